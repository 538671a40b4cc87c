#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// The state of the message link with the sibling programs that the shell reads: the start-up
// timer, the menus and the response window. The link itself owns it; it lives here, below its
// owner.
inline PString s_Masg = "null";       // last message received; "null" until the first
inline PString s_MasgMenu;            // "BootOrvn" once the driver database is known to run
inline std::uint8_t NavAskSDFlag = 0; // 1 while the Save/Don't Save sheet serves the standard edition
// Texts of the Qts and Vas fields of the last parameter message; the System Select alerts write
// the current value into them.
inline PString s_QTS;
inline PString s_VAS;

} // namespace orvanta
