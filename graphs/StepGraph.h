#pragma once

#include <cstdint>

namespace orvanta {

// The step-response frame over F(t) -2 to +2 with a linear time axis; chooses the time window
// from sqrt(FS x FPK) and leaves it in CursorScale and timeScale.
std::int32_t StepGraph();

} // namespace orvanta
