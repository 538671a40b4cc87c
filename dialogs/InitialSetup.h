#pragma once

#include "documents/link/MessageSending.h"
#include "platform/Events.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

namespace orvanta {

// Texts of the setup sheets' fields: input power and port thickness (the baffle); the Pemax text
// s_PEMX is the link's, which fills it from a parameter message.
inline PString s_PIN;
inline PString s_LVP;

// Window 2: the input power and port thickness of a design, on the System Select window for a
// new design, else on the response window (System Select's "Select", Misc. > "Initial Setup...").
int InitialSetupWnd();
// Window 3, on the Vent Design sheet ("Initial Setup..." there).
int InitialSetupWndForVentDesign();

// OK (button 105, Return, Enter) of window 2 and of window 3.
int InitSetupOkReturn();
int InitSetupOkReturnForVentDesignWnd();
// OK and Cancel (button 106, Escape) of the sheet that is up, as InitSetupWndNum tells.
int InitSetupOk();
int InitSetupCancel();

// Keys of windows 2 and 3: Return and Enter, Escape, Tab.
OSStatus InitialSetupWindowEvent(const EventRecord& event);

// Puts the values back into the fields of window 2 or 3 after a refused OK.
int InitialSetupDisp(WindowNumber n);

// "Initialize" of the Vent Design sheet: the edited vent back to its computed size.
int InitSetupOkReturnAndInitializeCalc();

} // namespace orvanta
