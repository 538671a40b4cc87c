/*
 * Builds and runs the small sheet that asks for input power (PIN) and, when there is a port,
 * baffle thickness (LVP). Window 2 follows System Select or the response window, and a second
 * sheet hangs on the Vent Design sheet; InitSetupWndNum records which one is up, so that one OK
 * and one Cancel entry serve both. Opening a sheet saves PIN and LVP, builds the controls from a
 * layout table, then sets the focus and shows it. OK reads the fields, and either puts saved
 * values back and redraws or commits them and refreshes the windows behind.
 */
#include "dialogs/InitialSetup.h"

#include "dialogs/SheetControls.h"
#include "dialogs/VentDesign.h"
#include "dialogs/VentDesignPanel.h"
#include "graphs/ResponsePlot.h"
#include "model/AsAlinCal.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SharedDefaults.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "model/VentParaChangeAndCal.h"
#include "model/VentRecalc.h"
#include "platform/Bundle.h"
#include "platform/CFStrings.h"
#include "platform/Events.h"
#include "platform/NumberText.h"
#include "platform/Timers.h"
#include "platform/WindowUtilities.h"
#include "platform/Windows.h"
#include "shell/Alerts.h"
#include "shell/CalcEntry.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvanta {

namespace {

constexpr int kWidth = 300;

struct TextRow {
    ControlNumber n;
    Rect rect;
    const char* text;
};

// What differs between the four layouts; the rest stands where layout A puts it.
struct SetupLayout {
    // Heights and tops are in the sheet's own coordinates. The buttons are 20 high, so
    // kFirstSetup's, at 215, end at 235 in a sheet 255 high.
    int height;
    TextRow title;           // 21
    TextRow row23;           // the port title, or "Pemax Ref." without a port
    TextRow row24;           // its unit
    bool port;               // field 108 and the Pemax row 25, 26
    bool note;               // 53
    ControlNumber separator; // 51, or 52 on window 3
    int separatorTop;
    int buttonsTop; // OK and Cancel
};

constexpr TextRow kPowerTitle{21, RectLTRB(43, 20, 280, 36), "Enter Current Electrical Input Power"};
constexpr TextRow kPortTitle{23, RectLTRB(42, 125, 280, 141), "Enter Thickness of Port cut in Baffle"};
constexpr TextRow kPortUnit{24, RectLTRB(195, 159, 230, 175), "mm"};
constexpr TextRow kPemaxLabel{25, RectLTRB(38, 88, 135, 104), "Pemax Ref."};
constexpr TextRow kPemaxUnit{26, RectLTRB(195, 88, 235, 104), "Watts"};

constexpr SetupLayout kFirstSetup{255, kPowerTitle, kPortTitle, kPortUnit, true, false, 51, 190, 215};
// Without a port the Pemax label and unit are drawn through rows 23 and 24, at the rectangles rows
// 25 and 26 use elsewhere, so they still line up with field 12.
constexpr SetupLayout kPowerOnly{180,
                                 kPowerTitle,
                                 {23, kPemaxLabel.rect, kPemaxLabel.text},
                                 {24, kPemaxUnit.rect, kPemaxUnit.text},
                                 false,
                                 false,
                                 51,
                                 117,
                                 140};
// The first layout with 35 more below the fields: height 255 becomes 290, the separator moves from
// 190 to 225 and the buttons from 215 to 250. The note takes the space freed, from 190 to 210.
constexpr SetupLayout kPowerAndPort{290, kPowerTitle, kPortTitle, kPortUnit, true, true, 51, 225, 250};
constexpr SetupLayout kVentSetup{290,
                                 {21, RectLTRB(67, 20, 250, 36), "Enter Electrical Input Power"},
                                 {23, RectLTRB(40, 125, 280, 141), kPortTitle.text},
                                 kPortUnit,
                                 true,
                                 true,
                                 52,
                                 225,
                                 250};

// The layout of window 2 for the design as it stands; none for a system type that has none.
std::optional<SetupLayout> Window2Layout()
{
    // Tested before the system type, so the first setup has the thickness field even for types 1
    // and 2. InitSetupOkReturn repeats this condition to know whether field 108 exists; the two
    // must change together.
    if (InitSetupFlag == 0)
        return kFirstSetup;
    if (SysSelBtnNum == 1 || SysSelBtnNum == 2)
        return kPowerOnly;
    if (SysSelBtnNum == 3)
        return kPowerAndPort;
    return std::nullopt;
}

void Text(const TextRow& row)
{
    SheetText(row.n, 0, row.rect, PString(row.text));
}

// Must run before BuildSetupSheet, which may overwrite PIN with PEMX: the saved value is the power
// from before the sheet.
void TakeRestorePoints()
{
    LVPbak = LVP;
    PINbak = PIN;
}

// Creates sheet n hidden and defines its controls; the caller sets the focus and shows it.
void BuildSetupSheet(WindowNumber n, const SetupLayout& layout)
{
    OpenWindow(-n, {.title = PString(),
                    .content = RectLTRB(0, 0, kWidth, layout.height),
                    .windowClass = WindowClass::Sheet,
                    .attributes = std::vector<int>{WindowAttribute::DoesNotCycle}});
    SetWindowBackground(ThemeBrush::DialogBackground, true);
    // The power has to be settled before the texts below are made, because field 107 shows s_PIN
    // and not PIN itself.
    InstallWindowHandler(n);

    // Window 2 shows Pemax as the power when the preference ties the two together.
    if (n == InitialSetupSheet && InputPowerCheck == 1)
        PIN = PEMX;
    // These texts fill the fields now and are handed to ReadTypedField again on OK, so they must
    // keep matching what the sheet shows.
    s_LVP = RoundedText(LVP, 100);
    s_PIN = RoundedText(PIN, 100);
    s_PEMX = RoundedText(PEMX, 100);

    Text(layout.title);
    Text({22, RectLTRB(195, 53, 235, 69), "Watts"});
    SheetField(107, 0, RectLTRB(115, 52, 185, 67), s_PIN, ControlState::Active);
    InstallControlHandler(107);
    SheetField(12, 0, RectLTRB(115, 87, 185, 102), s_PEMX, ControlState::Inactive);
    Text(layout.row23);
    Text(layout.row24);
    if (layout.port) {
        SheetField(108, 0, RectLTRB(115, 157, 185, 172), s_LVP, ControlState::Active);
        InstallControlHandler(108);
        Text(kPemaxLabel);
        Text(kPemaxUnit);
    }
    if (layout.note) {
        SheetText(53, 0, RectLTRB(50, 190, 300, 210), "Vent design is initialized !");
        SetButtonFontStyle(53, {.fontName = PString("Lucida Grande"),
                                .size = 16,
                                .face = TextFace::Plain,
                                .foreColor = RGBColor{65535, 25000, 0}});
    }
    const int top = layout.buttonsTop;
    SheetSeparator(layout.separator, 0, RectLTRB(0, layout.separatorTop, kWidth, layout.separatorTop + 10));
    SheetButton(105, 0, RectLTRB(190, top, 260, top + 20), "OK", ControlState::Marked);
    SheetButton(106, 0, RectLTRB(40, top, 110, top + 20), "Cancel", ControlState::Active);
}

// Leaves the sheet as the output window. The Tab handling in InitialSetupWindowEvent asks for the
// focus of whichever window that is.
void ShowSetupSheet(WindowNumber n, WindowNumber parent)
{
    ShowSheetWindow(FindWindowByNumber(n), FindWindowByNumber(parent));
    SetOutputWindow(n);
}

// A thickness taken from a setup: a duct is never shorter than the baffle it goes through.
void TakeThickness(double thickness)
{
    // LVD only ever grows here: with LVP 18 a duct of 30 becomes 38, while one of 50 stays 50.
    LVP = thickness;
    LVD = std::max(LVD, LVP + 20);
}

void ShowResponseWindowAgain()
{
    MenuResponseWnd();
    ReDispResposeWnd();
}

} // namespace

// Returns without a sheet when no layout fits, before InterceptEvHnd is set. Once the sheet is up
// that flag stays 1 until InitSetupOkReturn accepts the values or InitSetupCancel closes the
// sheet.
int InitialSetupWnd()
{
    TakeRestorePoints();
    const std::optional<SetupLayout> layout = Window2Layout();
    if (!layout) {
        // Nothing to show: give the menus back rather than leave them disabled.
        MenuResponseWnd();
        return 0;
    }
    BuildSetupSheet(InitialSetupSheet, *layout);
    if (InputPowerCheck == 1) {
        // With the power tied to Pemax it is not for typing: its title and field are dimmed and
        // the focus goes to the thickness, if the layout has one.
        SetControlState(21, ControlState::Inactive);
        SetControlState(107, ControlState::Inactive);
        if (layout->port)
            SetButtonFocus(108);
        edtFldID = 108;
    } else {
        SetButtonFocus(107);
        edtFldID = 107;
    }
    // A design started without the sheet has no setup yet either, but System Select is gone by
    // the time Misc. > "Initial Setup..." asks for it: the sheet hangs on the design instead.
    const bool onSystemSelect = InitSetupFlag == 0 && FindWindowByNumber(SystemSelectWindow);
    ShowSetupSheet(InitialSetupSheet, onSystemSelect ? SystemSelectWindow : ResponseWindow);
    InitSetupWndNum = 1;
    InterceptEvHnd = 1;
    SetThemeCursor(ThemeCursor::Arrow);
    return 0;
}

int InitialSetupWndForVentDesign()
{
    TakeRestorePoints();
    BuildSetupSheet(VentInitialSetupSheet, kVentSetup);
    SetButtonFocus(107);
    edtFldID = 107;
    ShowSetupSheet(VentInitialSetupSheet, VentDesignSheet);
    InitSetupWndNum = 2;
    return 0;
}

// Works on local copies, so PIN and LVP keep their values until the pair is accepted. Without a
// port there is no field 108 to read, and the present LVP stands in for the check.
int InitSetupOkReturn()
{
    SetOutputWindow(InitialSetupSheet);
    const double power = ReadTypedField(107, s_PIN);
    const bool port = InitSetupFlag == 0 || SysSelBtnNum == 3;
    const double thickness = port ? ReadTypedField(108, s_LVP) : LVP;
    // Each value is tried beside the saved other one. If only the power is refused, PIN returns to
    // PINbak while the typed thickness stays in LVP, and the sheet remains open for another try.
    if (!SetupValuesAcceptable(power, thickness)) {
        // Only the refused value goes back.
        PIN = SetupValuesAcceptable(power, LVPbak) ? power : PINbak;
        LVP = SetupValuesAcceptable(PINbak, thickness) ? thickness : LVPbak;
        InitialSetupDisp(InitialSetupSheet);
        SysBeep(1);
        return 0;
    }
    PIN = power;
    TakeThickness(thickness);
    SheetWndClose(InitialSetupSheet);
    CloseWindow(SystemSelectWindow);
    // The first time through, the response window does not exist yet and is created. Later only a
    // vented box needs its vent worked out again before the redraw.
    if (RespWndFlag == 0) {
        DocFileNameCF = "Response";
        ResponseWndDisp();
    } else if (SysSelBtnNum == 3) {
        // The sheet says the vent design is initialised: it is, for the new power and port.
        AsVentOpt();
    }
    SetOutputWindow(ResponseWindow);
    ShowResponseWindowAgain();
    // From here on Window2Layout and InitialSetupDisp go by the system type instead of the first
    // layout.
    InitSetupFlag = 1;
    SetInfoBtnHelpTag();
    InterceptEvHnd = 0;
    return 0;
}

// Unlike InitSetupOkReturn, this writes PIN and LVP directly, so a refusal puts both back, even if
// only one was wrong. On success the Vent Design sheet is closed too, and VentDesignWnd opens it
// afresh at the end, after the recalculation.
int InitSetupOkReturnForVentDesignWnd()
{
    SetOutputWindow(VentInitialSetupSheet);
    PIN = ReadTypedField(107, s_PIN);
    LVP = ReadTypedField(108, s_LVP);
    if (!SetupValuesAcceptable(PIN, LVP)) {
        LVP = LVPbak;
        PIN = PINbak;
        InitialSetupDisp(VentInitialSetupSheet);
        SysBeep(1);
        ShowSheetAlert(FindWindowByNumber(VentInitialSetupSheet),
                       PStringToCFString("ALERT!   Entered numerical value is too small."),
                       PStringToCFString("Enter larger value."));
        return 0;
    }
    SheetWndClose(VentInitialSetupSheet);
    // The typed power had to pass the check, but with the preference on it gives way to PEMX;
    // otherwise it is also kept in InputPower.
    if (InputPowerCheck == 1)
        PIN = PEMX;
    else
        InputPower = PIN;
    SetOutputWindow(VentDesignSheet);
    SetThemeCursor(ThemeCursor::Arrow);
    SheetWndClose(VentDesignSheet);
    // Set outright, not raised as in TakeThickness: with LVP 18 a duct of 50 becomes 38. It
    // precedes AsVentOpt, so the optimisation starts from the new length.
    LVD = LVP + 20;
    PostVentParameterChange();
    AsVentOpt();
    PreVentParameterChange();
    VentParameterBackupForCancel();
    // The committed vent and the power changed: the response window shows them at once.
    SetOutputWindow(ResponseWindow);
    SetInfoBtnHelpTag();
    ReDispResposeWnd();
    VentDesignWnd();
    return 0;
}

int InitSetupOk()
{
    if (InitSetupWndNum == 1)
        return InitSetupOkReturn();
    if (InitSetupWndNum == 2)
        return InitSetupOkReturnForVentDesignWnd();
    return 0;
}

// Returning noErr ends the handling of a key, and eventNotHandledErr lets it travel on to other
// handlers, so ordinary typing still reaches the fields.
OSStatus InitialSetupWindowEvent(const EventRecord& event)
{
    if (event.eventClass != EventClass::Keyboard)
        return eventNotHandledErr;
    const std::uint8_t c = event.charCode;
    // Read on key up, after the key press has had its chance to move the focus. InitialSetupDisp
    // uses edtFldID to return to the same field after a refusal.
    if (event.kind == EventKind::RawKeyUp && c == CharCode::Tab) {
        edtFldID = FocusedControlNumber(FindWindowByNumber(CurrentOutputWindow()));
        KeyScript(-17);
        return noErr;
    }
    if (event.kind != EventKind::RawKeyDown)
        return eventNotHandledErr;
    if (c == CharCode::Return || c == CharCode::Enter) {
        InitSetupOk();
        return noErr;
    }
    if (c == CharCode::Escape) {
        InitSetupCancel();
        return noErr;
    }
    return eventNotHandledErr;
}

int InitSetupCancel()
{
    if (InitSetupWndNum == 1) {
        SheetWndClose(InitialSetupSheet);
        InterceptEvHnd = 0;
        // With no response window to go back to, the user returns to System Select, with that
        // window's menus set first.
        if (RespWndFlag == 1) {
            SetOutputWindow(ResponseWindow);
            ShowResponseWindowAgain();
        } else {
            MenuSysSelWnd();
            OpenWindow(SystemSelectWindow);
        }
    } else if (InitSetupWndNum == 2) {
        SheetWndClose(VentInitialSetupSheet);
        LVP = LVPbak;
        PIN = PINbak;
        // The Vent Design sheet is still up: it keeps the events to itself.
        OpenWindow(VentDesignSheet);
    }
    return 0;
}

int InitialSetupDisp(WindowNumber n)
{
    SetOutputWindow(n);
    // The same case as kPowerOnly: that sheet has no field 108, so only the power is rewritten and
    // the focus cannot go to the thickness.
    if (n == InitialSetupSheet && InitSetupFlag == 1 && (SysSelBtnNum == 1 || SysSelBtnNum == 2)) {
        SetButtonTextString(107, RoundedText(PIN, 100));
        SetButtonFocus(107);
        return 0;
    }
    s_PIN = RoundedText(PIN, 100);
    s_LVP = RoundedText(LVP, 100);
    SetButtonTextString(107, s_PIN);
    SetButtonTextString(108, s_LVP);
    SetButtonFocus(edtFldID);
    return 0;
}

// Works out starting dimensions for the vent kind on the current tab, clears that kind's Init flag
// alone, and redraws the sheet. Another tab number skips the calculation but still redraws.
int InitSetupOkReturnAndInitializeCalc()
{
    if (VentTypeTab == 1) {
        if (VentForm10 == 2) {
            CircDuctDV10 = CircDuctDVmin10;
        } else {
            // The ducts of minimum length, then the length search, as the rectangular tab does.
            CircDuctLVDtoDV_Calc();
        }
        CircDuctedVentOptLV_Calc();
        CircDuctVentInit = 0;
    } else if (VentTypeTab == 2) {
        // The port route needs both conditions. With VentForm10 at 2 and RectVentRadio at 1 the
        // duct branch runs instead, and goes straight to the length search without the
        // minimum-length step.
        if (VentForm10 == 1 && RectVentRadio == 1) {
            RectPortLVPtoWVandWH_Calc();
            RectPortedVentOptLVP_Calc();
            RectPortVentInit = 0;
        } else {
            if (VentForm10 == 1)
                RectDuctLVDtoWVandWH_Calc();
            RectDuctedVentOptLV_Calc();
            RectDuctVentInit = 0;
        }
    }
    OpenWindow(VentDesignSheet);
    VentDesignDisp();
    return 0;
}

} // namespace orvanta
