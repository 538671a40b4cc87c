#pragma once

namespace orvanta {

// The Initial Setup sheet (window 2) for a new design or from Misc. > "Initial Setup...".
int InitialSetupWnd();

} // namespace orvanta
