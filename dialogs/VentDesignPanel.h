#pragma once

namespace orvanta {

// The values table of the Vent Design sheet for the tab and vent kind chosen, from the working
// vent; also the figure shown and the states of "Calc." and "Initialize". Window 7 must be the
// current output window.
void VentDesignDisp();

} // namespace orvanta
