#pragma once

namespace orvanta {

// The save-changes sheet on the response window for context 1 to 5.
int NavAskWind(int context);

} // namespace orvanta
