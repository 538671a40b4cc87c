#pragma once

namespace orvanta {

// Builds and shows the System Select window (window 5).
void SystemSelectWnd();

// Leaves the current design for a new one: the response window closes, the design is untied
// from its file and the System Select window opens.
void ChangeToSystemSelect();

// A new design for the driver set the driver database sent: the System Select window.
void OpenSystemSelectWnd();

} // namespace orvanta
