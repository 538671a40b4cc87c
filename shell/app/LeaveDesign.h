#pragma once

namespace orvanta {

// Leaving the current design for a new one or for the driver database: with unsaved changes the
// save-changes prompt asks first and its answer goes on.
void AskThenChangeToSystemSelect();
void AskThenChangeToSpeakerSelect();

} // namespace orvanta
