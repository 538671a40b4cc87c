#pragma once

#include <cstdint>

namespace orvanta {

// 1 infinite baffle, 2 closed box, 3 vented box.
inline std::int32_t SysSelBtnNum = 1;
// The System Select window's previous pick.
inline std::int32_t PreSysSelBtnNum = 0;

} // namespace orvanta
