#pragma once

#include "model/SharedDefaults.h"
#include "platform/Handles.h"
#include "platform/PString.h"
#include "platform/WindowNumbers.h"

#include <cstdint>

namespace orvanta {

// What the handlers, window builders and dialogs share about the user interface. The focus
// fields, the design tab and RespWndFlag are reset for each design by the model and live in
// model/SharedDefaults.h.

inline WindowRef RespWndRef;             // window 4; reads null once it is closed
inline WindowNumber OpenWndNum = 0;      // working main window: 0 none, 4, 5 or 8
inline std::uint8_t WndDeactiveFlag = 0; // 1 while window 4 is not the active window
inline std::uint8_t InterceptEvHnd = 0;  // 1 while a sheet or modal window of ours is up
inline std::uint8_t InitSetupFlag = 0;   // 1 once an Initial Setup was accepted for this design
inline std::int32_t InitSetupWndNum = 1; // setup sheet up: 1 window 2, 2 window 3
inline ControlNumber edtFldID = 0;       // edit field that has or last had the focus
inline std::int32_t mouseH = 0;          // last mouse position in window 5 or 6
inline std::int32_t mouseV = 0;
inline std::uint8_t DoubleClick = 0; // last mouse-down in window 5 or 6 was a double click
inline double LVPbak = 0;            // restore points of a setup sheet or the Preferences
inline double PINbak = 0;
inline std::int32_t VentID = 0; // 1: the Vent Design sheet came from the Vent menu
inline PString s_VentTitle;
inline std::uint8_t BoundsSwFlag = 0; // 1 while window 4 is being dragged
inline std::uint8_t RePosiFlag = 0;   // 1 once window 4 was dragged in this run

} // namespace orvanta
