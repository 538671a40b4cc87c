#pragma once

#include <functional>

namespace orvanta {

// The two closed-box alerts that the filter design raises. The model knows no windows: the
// shell connects a hook that shows the sheet; until then an alert does nothing.
enum class ModelAlert {
    CBQtcSmall, // "Qtc is too small"
    CBQtcLarge, // "Qtc is too Large"
};

using ModelAlertHook = std::function<void(ModelAlert)>;

void SetModelAlertHook(ModelAlertHook hook);

// Raise the alerts; both read QTC for the text.
void ShowCBQtcSmallAlert();
void ShowCBQtcLargeAlert();

// No hook, as at process start.
void ResetAlertHook();

} // namespace orvanta
