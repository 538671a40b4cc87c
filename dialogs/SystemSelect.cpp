/*
 * Lets the user pick one of three enclosure systems for a new design, checks the driver against
 * that system and leads on to the Initial Setup sheet or straight to the response window.
 * SysSelBtnNum holds the pick, 1 for infinite baffle, 2 for closed and 3 for vented, and
 * PreSysSelBtnNum the one drawn before it. "Select" and a double click run InitialSetupSelect,
 * which tests Qts, then Vas where there is a box, and ends in InitialSetupSelectCommon. A failed
 * test raises an alert and leaves the window open. ChangeToSystemSelect and OpenSystemSelectWnd
 * reset the document flags and the design before they build the window.
 */
#include "dialogs/SystemSelect.h"

#include "dialogs/DialogControls.h"
#include "dialogs/InitialSetup.h"
#include "dialogs/SheetControls.h"
#include "graphs/ResponsePlot.h"
#include "model/DesignLimits.h"
#include "model/DesignRecords.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SharedDefaults.h"
#include "model/SystemType.h"
#include "platform/Bundle.h"
#include "platform/CFStrings.h"
#include "platform/Menus.h"
#include "shell/Alerts.h"
#include "shell/AppLinkState.h"
#include "shell/CalcEntry.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"

#include <array>
#include <string>

namespace orvanta {

namespace {

constexpr int kWidth = 460;
constexpr int kHeight = 300;

// The order gives SysSelBtnNum its meaning, which InitialSetupSelect relies on when it compares it
// with 1 and 3. Positions are x, y, width and height inside group box 10.
const std::array<PickSlot, 3> kSystems{{
    {{18, 18, 114, 149}, "SysBtnUnSelect.png", "SysBtnSelect.png", {57, 25, 34, 134}, "InfiniteImage.png"},
    {{153, 18, 114, 149}, "SysBtnUnSelect.png", "SysBtnSelect.png", {171, 25, 84, 134}, "ClosedImage.png"},
    {{288, 18, 114, 149}, "SysBtnUnSelect.png", "SysBtnSelect.png", {306, 25, 84, 134}, "VentedImage.png"},
}};

// Window coordinates of the same frames, as left, top, right and bottom, with the group box's
// corner (20, 20) added and a small margin around them. The first frame begins at 18 + 20 = 38 and
// its area at 35.
const std::array<PickArea, 3> kSystemAreas{{{35, 35, 155, 189}, {170, 35, 290, 189}, {305, 35, 425, 189}}};

const ControlFontStyle kModelName{
    .fontName = PString("Lucida Grande"), .size = 12, .face = TextFace::Plain, .just = TextJust::Center};

// Byte 13 breaks the informative text; at most 63 characters of a limit are used.
PString Informative(const char* lead, const PString& limit, const char* unit, const char* current,
                    const PString& value, const char* valueUnit)
{
    // A limit shorter than 63 bytes passes whole. For a limit of "0.09" and a Qts of 0.05 the
    // first line ends in "0.09 )" and the second reads "Current Qts = 0.05".
    const PString shortLimit(limit.bytes().substr(0, 63));
    return PString(lead) + shortLimit + unit + "\r" + current + value + valueUnit;
}

void RaiseOnSystemSelect(const char* message, const PString& informative)
{
    ShowSheetAlert(FindWindowByNumber(SystemSelectWindow), PStringToCFString(message),
                   PStringToCFString(informative));
}

} // namespace

void SystemSelectWnd()
{
    OpenWindow(
        -SystemSelectWindow,
        DialogPlacement(
            {.title = PString("System Select"),
             .windowClass = WindowClass::Document,
             .attributes = std::vector<int>{WindowAttribute::CloseBox, WindowAttribute::CollapseBox,
                                            WindowAttribute::Compositing, WindowAttribute::StandardHandler}},
            kWidth, kHeight, BoundsCheck == 1, SysSelWndBounds));
    NewWindowPositionMethod(0);
    SetWindowBackground(ThemeBrush::DialogBackground, true);

    DefineControl(10, {.state = ControlState::Active,
                       .value = 2,
                       .rect = RectLTRB(20, 20, 440, 220),
                       .kind = ControlKind::GroupBox});
    SheetText(11, 0, RectLTRB(56, 192, 145, 208), "Infinite Baffle");
    SheetText(12, 0, RectLTRB(195, 192, 270, 208), "Closed Box");
    SheetText(13, 0, RectLTRB(330, 192, 405, 208), "Vented Box");
    SheetSeparator(31, 0, RectLTRB(0, 235, 460, 245));
    DefineControl(21, {.state = ControlState::Active,
                       .value = 2,
                       .rect = RectLTRB(20, 256, 240, 286),
                       .kind = ControlKind::GroupBoxSecondary});
    DialogControl(22, ControlKind::StaticText, RectLTRB(25, 263, 235, 278), ControlState::Active);
    SetButtonFontStyle(22, kModelName);
    SetButtonTextString(22, "Model Name : " + s_SP);

    // The button that leads to speaker selection works just when s_MasgMenu is "BootOrvn", the
    // text OpenSystemSelectWnd sets. The state is decided once, while the window is built.
    DefineControl(104,
                  {.state = s_MasgMenu == PString("BootOrvn") ? ControlState::Active : ControlState::Inactive,
                   .value = 0,
                   .minimum = 0,
                   .maximum = 0,
                   .rect = RectLTRB(250, 260, 280, 280),
                   .kind = ControlKind::BevelButtonSmall});
    SetButtonData(104, 0, ControlDataTag::BevelKind, 15);
    ButtonHelpSetText(104, "Speaker Select\\@B");
    BevelButtonSetCGImage(104, CreateCGImageFromBundleResource("SysSelBigArrow.png", "Images"));
    DialogControl(102, ControlKind::PushButton, RectLTRB(370, 260, 440, 280), ControlState::Marked, "Select");
    DialogControl(103, ControlKind::PushButton, RectLTRB(290, 260, 360, 280), ControlState::Active, "Cancel");
    for (ControlNumber n : {104, 102, 103})
        InstallControlHandler(n);
    InstallWindowHandler(SystemSelectWindow);

    // Group box 10 exists by now, as the frames and pictures need. PreSysSelBtnNum is matched to
    // the drawn pick, so the first click redraws from the right frame.
    SysSelBottan();
    GetPictSysSel();
    PreSysSelBtnNum = SysSelBtnNum;
    OpenWindow(SystemSelectWindow);
    OpenWndNum = SystemSelectWindow;
}

void SysSelBottan()
{
    DrawPickFrames(10, kSystems, SysSelBtnNum);
}

void GetPictSysSel()
{
    DrawPickPictures(10, kSystems);
}

void BoxSelDispAfter()
{
    RedrawPick(10, kSystems, PreSysSelBtnNum, SysSelBtnNum);
}

void DoEventSystemSelect()
{
    // A click outside the three areas gives 0 and changes neither the pick nor the drawing.
    if (const int pick = PickAt(kSystemAreas, mouseH, mouseV)) {
        SysSelBtnNum = pick;
        SystemSelectDoEvent();
    }
    // Clearing the position keeps one click from being tested twice, since (0, 0) is in none of
    // the areas. The previous pick is updated last because the redraw above still needs the old
    // one.
    mouseH = 0;
    mouseV = 0;
    PreSysSelBtnNum = SysSelBtnNum;
}

void SystemSelectDoEvent()
{
    // A single click moves the selection; a double click acts like "Select", and the flag is then
    // cleared for the next click.
    if (DoubleClick == 0) {
        BoxSelDispAfter();
    } else {
        InitialSetupSelect();
        DoubleClick = 0;
    }
}

void InitialSetupSelect()
{
    const bool vented = SysSelBtnNum == 3;
    if (SysSelBtnNum < 1 || SysSelBtnNum > 3)
        return;
    // QtsFitFor makes the decision, and the strings below are just what the user is told. A change
    // to the limits there needs the same change here: 0.09 at the low end, and 1.2 for a vented
    // box or 0.8 otherwise at the high end.
    const QtsFit fit = QtsFitFor(SysSelBtnNum, QTS);
    if (fit == QtsFit::TooSmall) {
        ShowQtsSmallAlert("0.09");
    } else if (fit == QtsFit::TooLarge) {
        ShowQtsLargeAlert(vented ? "1.2" : "0.8");
    } else if (SysSelBtnNum == 1) {
        // An infinite baffle has no box to be sized from Vas, so that test is skipped.
        InitialSetupSelectCommon();
    } else {
        CheckVas();
    }
}

void CheckVas()
{
    // The negated comparison also refuses a VAS that is not a number, because comparing NaN with
    // >= gives false.
    if (!(VAS >= 0.0011))
        ShowVasAlert("0.001");
    else
        InitialSetupSelectCommon();
}

void InitialSetupSelectCommon()
{
    // The sheet needs both the preference and an InitSetupFlag of 0. System Select stays open
    // beneath it, as the early return skips the closing below. PIN is given the default power
    // first, unless the preference ties power to Pemax. Without the sheet, a PIN of 0.4 or less,
    // or one that is not a number, is replaced, while 0.5 is kept.
    if (InitSetupFlag == 0 && InitSetupCheck == 1) {
        if (InputPowerCheck == 0)
            PIN = InputPower;
        SetMenuItem(kFileMenu, 0, 0);
        InitialSetupWnd();
        return;
    }
    // Without the sheet, the first design of a run has no input power yet, and its vent would be
    // sized for none: it takes the one the sheet would have offered.
    if (!(PIN > 0.4))
        PIN = InputPowerCheck == 1 ? PEMX : InputPower;
    CloseWindow(SystemSelectWindow);
    DocFileNameCF = "Response";
    ResponseWndDisp();
    MenuResponseWnd();
    ReDispResposeWnd();
}

// "\xB3" and "\xB2" are the Mac Roman greater-or-equal and less-or-equal signs.
void ShowQtsSmallAlert(const PString& limit)
{
    // The text is renewed from QTS first, so that the alert quotes the value just tested and not
    // an older text.
    s_QTS = RoundedText(QTS, 1000);
    RaiseOnSystemSelect("ALERT!   Uncalculate.  Qts is too small.",
                        Informative("Select larger Qts unit.  ( Available Qts  \xB3 ", limit, " )",
                                    "Current Qts = ", s_QTS, ""));
}

void ShowQtsLargeAlert(const PString& limit)
{
    s_QTS = RoundedText(QTS, 1000);
    RaiseOnSystemSelect("ALERT!   Uncalculate.  Qts is too Large.",
                        Informative("Select smaller Qts unit.  ( Available Qts \xB2 ", limit, " )",
                                    "Current Qts = ", s_QTS, ""));
}

void ShowVasAlert(const PString& limit)
{
    s_VAS = RoundedText(VAS, 1000);
    RaiseOnSystemSelect("ALERT!   Uncalculate.  Vas is too small.",
                        Informative("Select larger Vas unit.  ( Available Vas  \xB3 ", limit, " Liter )",
                                    "Current Vas = ", s_VAS, " Liter"));
}

void CloseSystemSelectWnd()
{
    // OpenWndNum of 0 stands for no working window. It is cleared last, after the menus have been
    // set for the state without a design.
    CloseWindow(SystemSelectWindow);
    MenuAfterCloseWnd();
    OpenWndNum = 0;
}

void ChangeToSystemSelect()
{
    // The old design's window goes first, then the flags that tie the session to its file, so that
    // the new design starts neither dirty nor linked to that file.
    CloseWindow(ResponseWindow);
    FileOpenFlag = 0;
    DirtyFlag = 0;
    SaveAsFlag = 0;
    RespWndFlag = 0;
    GPrintScale = 100;
    InitMenu11();
    SetMenuItem(kFileMenu, 0, 1);
    SetMenuItem(kHelpMenu, 0, 1);
    SetThemeCursor(ThemeCursor::Arrow);
    InitItemBoxParameters();
    // The defaults make the connection "Single" again; the working driver must follow, or the new
    // design would be worked out for the last design's pair of drivers under the name of one.
    OriginalBoxParametersPass();
    SystemSelectWnd();
}

void OpenSystemSelectWnd()
{
    // This has to be set before SystemSelectWnd runs, because button 104 takes its active or
    // inactive state from it while the window is being built.
    s_MasgMenu = "BootOrvn";
    AppClickOpnFlag = 1;
    DirtyFlag = 0;
    SaveAsFlag = 0;
    FileOpenFlag = 0;
    OriginalBoxParametersPass();
    InitItemBoxParameters();
    MenuSysSelWnd();
    SystemSelectWnd();
}

} // namespace orvanta
