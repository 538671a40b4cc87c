/*
 * Builds the Preferences window from the stored preferences and, on OK, checks its two numbers and
 * carries them into the current design. PreferenceWnd defines the window and its controls first
 * and opens it last, keeping the two defaults in PINbak and LVPbak on the way.
 * PreferenceWndOKReturn either writes those kept values back and leaves the window up, or stores
 * the new numbers, closes the window and refreshes the Info tag and the response graph. The OK
 * path does not read the check boxes; it tests InputPowerCheck as it stands at that moment.
 */
#include "dialogs/PreferencesWnd.h"

#include "dialogs/DialogControls.h"
#include "dialogs/SheetControls.h"
#include "graphs/ResponsePlot.h"
#include "model/AsAlinCal.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/Bundle.h"
#include "platform/NumberText.h"
#include "platform/Timers.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"

#include <algorithm>
#include <cstdint>

namespace orvanta {

namespace {

const ControlFontStyle kGroupTitle{.fontName = PString("Lucida Grande"), .size = 13};

void Group(ControlNumber n, const Rect& rect, const PString& title)
{
    DefineControl(n, {.state = ControlState::Active,
                      .value = 2,
                      .title = title,
                      .rect = rect,
                      .kind = ControlKind::GroupBoxSecondary});
    SetButtonFontStyle(n, kGroupTitle);
}

// The box starts from the preference's own value, and the control handler is installed at once so
// that a click on it is reported.
void CheckBox(ControlNumber n, const Rect& rect, const PString& title, std::int32_t value)
{
    DefineControl(n, {.state = ControlState::Active,
                      .value = value,
                      .title = title,
                      .rect = rect,
                      .kind = ControlKind::CheckBox});
    InstallControlHandler(n);
}

// The scale of 100 is the one a refused OK uses to write the values back, so a restored field
// reads just as it did when the window opened.
void NumberField(ControlNumber n, const Rect& rect, double value)
{
    SheetField(n, 0, rect, RoundedText(value, 100), ControlState::Active);
    InstallControlHandler(n);
}

} // namespace

int PreferenceWnd()
{
    OpenWindow(-PreferencesWindow,
               DialogPlacement({.title = PString("Orvanta Preferences"),
                                .windowClass = WindowClass::MovableModal,
                                .attributes = std::vector<int>{WindowAttribute::Compositing}},
                               330, 525, BoundsCheck == 1, PrefeBounds));
    NewWindowPositionMethod(0);
    SetWindowBackground(ThemeBrush::DialogBackground, true);
    InstallWindowHandler(PreferencesWindow);

    Group(501, RectLTRB(20, 10, 310, 285), " Orvanta State on Launch");
    CheckBox(502, RectLTRB(40, 40, 300, 60), " Save Current Position of Window", BoundsCheck);
    CheckBox(509, RectLTRB(40, 70, 300, 90), " Included Edit Region in Snapshot", SnapRegionCheck);
    CheckBox(503, RectLTRB(40, 100, 300, 120), " Use Snapshot Sound Effect", SoundCheck);
    CheckBox(504, RectLTRB(40, 130, 300, 150), " Save Current System Selected Item", SystemCheck);
    CheckBox(505, RectLTRB(40, 160, 300, 180), " Show Initial Setup Window Each Time", InitSetupCheck);
    CheckBox(506, RectLTRB(40, 190, 300, 210), " Print T/S Parameters at Printing", PrintParamCheck);
    CheckBox(507, RectLTRB(40, 220, 300, 240), " Print Date at Printing", PrintDateCheck);
    CheckBox(508, RectLTRB(40, 250, 300, 270), " Check for New Updates on Launch", UpdateForCheck);
    Group(511, RectLTRB(20, 295, 310, 465), " Default Initial Setup Values");
    CheckBox(510, RectLTRB(40, 322, 300, 342), " Input Power is Set Same as Pemax", InputPowerCheck);
    SheetText(512, 0, RectLTRB(72, 348, 280, 364), "Default Electrical Input Power");
    SheetText(513, 0, RectLTRB(215, 376, 250, 392), "Watts");
    SheetText(514, 0, RectLTRB(72, 405, 280, 421), "Thickness of Port Cut in Baffle");
    SheetText(515, 0, RectLTRB(215, 432, 250, 448), "mm");

    // These copies are what a refused OK puts back. They come from the stored defaults rather than
    // from the field texts, so no digits are lost to the rounding of the display.
    LVPbak = PortThickness;
    PINbak = InputPower;
    NumberField(516, RectLTRB(130, 375, 200, 391), InputPower);
    NumberField(517, RectLTRB(130, 430, 200, 446), PortThickness);
    SheetButton(518, 0, RectLTRB(240, 485, 310, 505), "OK", ControlState::Marked);

    SetButtonFocus(516);
    OpenWindow(PreferencesWindow);
    InterceptEvHnd = 1;
    SetThemeCursor(ThemeCursor::Arrow);
    return 0;
}

// The numbers are read into locals: a refused one never reaches the preferences or the design,
// not even when the program quits while the window is still up.
int PreferenceWndOKReturn()
{
    // The control calls work on the current output window, so this one must be current before
    // fields 516 and 517 are read.
    SetOutputWindow(PreferencesWindow);
    PString s_PIN;
    PString s_LVP;
    const double power = ReadTypedField(516, s_PIN);
    const double thickness = ReadTypedField(517, s_LVP);
    // The two numbers are judged together: one bad entry refuses both, and a good number typed
    // beside it is replaced by its old value as well.
    if (!SetupValuesAcceptable(power, thickness)) {
        SetButtonTextString(516, RoundedText(PINbak, 100));
        SetButtonTextString(517, RoundedText(LVPbak, 100));
        SysBeep(1);
        InterceptEvHnd = 0;
        return 0;
    }
    InputPower = power;
    PortThickness = thickness;
    // The design takes the new thickness along with the default. With a thickness of 30, an LVD of
    // 40 then becomes 50, while an LVD of 60 stays; this step can raise LVD but not lower it.
    LVP = thickness;
    // A duct is never shorter than the baffle it goes through.
    LVD = std::max(LVD, LVP + 20);

    CloseWindow(PreferencesWindow);
    // The output window has just been closed, so the working window becomes current again,
    // provided it still exists.
    if (FindWindowByNumber(OpenWndNum))
        SetOutputWindow(OpenWndNum);
    // The typed power has gone to the default InputPower. The design's own PIN changes here just
    // when the preference ties it to PEMX; otherwise an open design keeps the power it has.
    if (InputPowerCheck == 1)
        PIN = PEMX;
    // The Info tag is worked out from the design, so it is renewed only where a design is shown:
    // without one its sensitivity step would leave an infinite Fc behind.
    const bool design = bool(FindWindowByNumber(ResponseWindow));
    if (design)
        SetInfoBtnHelpTag();
    MenuOfWorkingWindow();
    // The redraw asks for more than the tag above: the response window must also be the working
    // one. The tag is set again afterwards, so that it follows the values the redraw leaves.
    if (design && OpenWndNum == ResponseWindow) {
        ReDispResposeWnd();
        SetInfoBtnHelpTag();
    }
    InterceptEvHnd = 0;
    return 0;
}

} // namespace orvanta
