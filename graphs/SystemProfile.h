#pragma once

namespace orvanta {

// The driver and box parameters under a printed graph (DoPrint 1).
void PrintSystemProfile();

} // namespace orvanta
