#pragma once

#include "platform/LinkService.h"
#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// The handler of the Text messages from the sibling programs: keeps the text in s_Masg and acts
// on it. A parameter message that is refused leaves everything as it was, s_Masg included.
// Always noErr.
OSStatus DoAppleEvent(const AppleEvent& event, std::int32_t refcon);

// Acts on s_Masg: the parameter message, then the first text of the vocabulary that equals it.
// False when a parameter message was refused.
bool DoAppleEventCommon();

// Splits s_Masg at its pairs of blanks into s_Dummy and, for a parameter message ("DUMMY#"), the
// base driver set. A parameter message with a number that is not finite, or with an Fs, Vas, Qes,
// Qms or Re that cannot be designed (0 or less, or too large), is refused: false, and nothing but
// s_Dummy changes.
bool MasageTextToParameter();

} // namespace orvanta
