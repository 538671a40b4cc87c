#pragma once

#include <cstdint>

namespace orvanta {

// The automatic check of this run: 0 none yet; 1 after a parameter message, or finished; 255
// after a document load.
inline std::uint8_t CheckForUpFlag = 0;

void InitUpdateFlag();
void CheckForVersion();

} // namespace orvanta
