#pragma once

namespace orvanta {

// The Preferences window (window 10): the check-box preferences, the default input power and the
// baffle thickness of ported vents.
int PreferenceWnd();

// "OK", Return or Enter: the two numbers checked and, only when both are accepted, stored.
int PreferenceWndOKReturn();

} // namespace orvanta
