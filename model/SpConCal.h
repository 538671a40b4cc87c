#pragma once

namespace orvanta {

// Derives the working driver set from the base set for the current SpConNum. Any other code
// leaves the working set as it is; DIA, XMAX, the texts, N0 and SPL are never touched here.
void SpconCal();

} // namespace orvanta
