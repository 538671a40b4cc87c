#pragma once

namespace orvanta {

// Builds and shows the System Select window (window 5).
void SystemSelectWnd();

// A new design for the driver set the driver database sent: the System Select window.
void OpenSystemSelectWnd();

} // namespace orvanta
