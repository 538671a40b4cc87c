#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// Members of the interface, drawing and document records that the per-design defaults set.
// They live here, below their owners, so that the model can reset them; the owners' headers
// include this one.

// Interface state
inline std::int32_t DesignTabID = 0;  // 1 Box Design, 2 Filter Design
inline std::int32_t IBBtnFocusID = 0; // field refocused on the Box Design tab, infinite baffle
inline std::int32_t BDBtnFocusID = 0; // the same for a closed or vented box
inline std::int32_t FDBtnFocusID = 0; // field refocused on the Filter Design tab
inline std::uint8_t RespWndFlag = 0;  // 1 once window 4 is built for the current design

// Drawing state: 0 draws into the window, otherwise onto the page being printed
inline std::uint8_t DoPrint = 0;

// Carried by design documents only
inline PString s_Imp;
inline std::int32_t ImpID = 0;

} // namespace orvanta
