#pragma once

#include "platform/Events.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"

namespace orvanta {

// The texts last read from the size fields 349 and 350 of the Vent Design sheet.
inline PString s_DV10;
inline PString s_WV10;
inline PString s_HV10;

// Vent > "Vent Design...": the sheet on a copy of the committed vent.
int VentDesignMenuSelect();

// Builds and shows the Vent Design sheet (window 7) on the response window.
int VentDesignWnd();

// "Calc." (ok 0) and OK (ok 1): reads the typed sizes, recalculates and checks them; OK then
// commits the vent and closes the sheet. A refused size is put back with an alert.
int VentDesignCalcOKReturn(int ok);
// The commit; area is the accepted total area in cm^2.
int VentDesignCalcOkCommon(double area);
// Beep, redisplay and the alert of a refused size: kind 1 circular, 2 rectangular.
int VentDesignAlertCommon(int kind);
// Cancel (button 322, Escape): the sheet closes and the committed vent stays as it was.
int VentDesignCancel();

// The sheet's controls and keys after they changed the working vent's tab, kind or count.
int VentTypeTabChanged();
int VentTypeTabToggle();
int VentRadioChanged(int tab);
int VentNumChanged(int tab);
int VentRadioToggle();

// Keys of window 7: Return and Enter (with Option alone, "Calc."), Escape, space, Option-D, Tab.
OSStatus VentDesignWindowEvent(const EventRecord& event);

} // namespace orvanta
