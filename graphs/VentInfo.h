#pragma once

namespace orvanta {

// The "vent" view: the committed vent's figure in a grey panel and its sizes in value boxes.
void VentInfo();

void DrawVentBackGroundColor(); // the panel behind the figure
void GetVentImageForVentInfo(); // the figure of the vent kind
void VentInfoDisp();            // labels, units, rule and value boxes

} // namespace orvanta
