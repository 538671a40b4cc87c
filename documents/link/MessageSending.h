#pragma once

#include "platform/PString.h"
#include "platform/PlatformTypes.h"

namespace orvanta {

// Sends one text message to the sibling program of that class; nothing happens when it does not
// run.
void SndAppleEvent(FourCC classCode, const PString& text, const PString& processName);

// Starts a sibling program, or brings it forward when it runs.
OSStatus LaunchAppX(FourCC creator, const PString& applicationName);

// Leaves the current design to pick a driver in the driver database.
void ChangeToSpeakerSelect();

} // namespace orvanta
