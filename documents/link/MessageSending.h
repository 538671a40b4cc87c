#pragma once

// The sending half of the message link with the sibling programs: the message form, the link
// state beside shell/AppLinkState.h, sending, launching a sibling and Speaker Select.

#include "platform/PString.h"
#include "platform/PlatformTypes.h"

namespace orvanta {

// Message classes of the siblings: each program's code, which names it on the link (ours is
// kOrvnEventClass). Pelmora is launched by its
// creator code Plmr but receives on Plvo.
inline constexpr FourCC kSndlClass = MakeFourCC("Sndl");
inline constexpr FourCC kPlvoClass = MakeFourCC("Plvo");
inline constexpr FourCC kTvskClass = MakeFourCC("Tvsk");
inline constexpr FourCC kPlmrCreator = MakeFourCC("Plmr");

// First field of the last message received (empty when it has no two blanks), and the texts of
// the numeric fields of the last parameter message (s_QTS and s_VAS in shell/AppLinkState.h).
inline PString s_Dummy;
inline PString s_DIA, s_FS, s_QES, s_QMS, s_EFI, s_RE, s_PEMX, s_SD, s_XMAX, s_VD, s_LE;

// One message to every running program of that name; lost without notice when none runs.
void SndAppleEvent(FourCC classCode, const PString& text, const PString& processName);

// Starts the sibling, or leaves it running; no caller tests the status.
OSStatus LaunchAppX(FourCC creator, const PString& applicationName);

// Leaves the current design to pick a driver in the driver database, which sends it back as a
// parameter message.
void ChangeToSpeakerSelect();

} // namespace orvanta
