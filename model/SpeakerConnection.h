#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// 1 "Single", 2 "Dual Parallel", 3 "Dual Series", 4 "Push-Pull Parallel", 5 "Push-Pull Series".
inline std::int32_t SpConNum = 1;
inline PString s_SpConType = "Single";
// The connection the response window's design was last computed for.
inline std::int32_t SpConNumBak = 0;
// The Speaker Connection sheet's previous pick.
inline std::int32_t PreSpCon = 0;

} // namespace orvanta
