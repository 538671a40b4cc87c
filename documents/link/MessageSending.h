#pragma once

namespace orvanta {

// Leaves the current design to pick a driver in the driver database.
void ChangeToSpeakerSelect();

} // namespace orvanta
