/*
 * Runs the Vent Design sheet, where a circular or rectangular vent is edited as a port or a duct,
 * with ports offered just while VentForm10 is 1. VentDesignMenuSelect saves the vent parameters
 * before VentDesignWnd builds the sheet; edits then work directly on the shared vent values, so
 * Cancel has to restore them. OK and "Calc." share VentDesignCalcOKReturn, which picks one of four
 * checks by tab and kind. A refused entry has usable values put back, raises an alert and leaves
 * the sheet up; an accepted OK goes on to VentDesignCalcOkCommon, which stores the area and
 * redraws the response.
 */
#include "dialogs/VentDesign.h"

#include "dialogs/SheetControls.h"
#include "dialogs/VentDesignPanel.h"
#include "graphs/ResponsePlot.h"
#include "model/ChangeTracking.h"
#include "model/DesignRecords.h"
#include "model/KeptValues.h"
#include "model/VentDesign.h"
#include "model/VentParaChangeAndCal.h"
#include "model/VentRecalc.h"
#include "platform/Bundle.h"
#include "platform/CFStrings.h"
#include "platform/Controls.h"
#include "platform/NumberText.h"
#include "platform/Timers.h"
#include "platform/WindowUtilities.h"
#include "platform/Windows.h"
#include "shell/Alerts.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/PopMenu.h"
#include "shell/ResponseFields.h"

#include <cmath>
#include <initializer_list>

namespace orvanta {

namespace {

constexpr ControlNumber kTab = 300;
constexpr ControlNumber kCircPane = 301;
constexpr ControlNumber kRectPane = 302;

double Hundredths(double v)
{
    // 12.344 becomes 1234.4, then 1234, then 12.34. The factor of 100 can overflow for huge
    // values, which RectangularPort guards against.
    return std::rint(100 * v) / 100;
}

// Two values are the same at 0.01 when they round to the same hundredth; a value that is not a
// number is the same as nothing.
bool SameAt001(double a, double b)
{
    // What counts is the rounded value and not the distance: 50.001 and 50.004 are the same, while
    // 50.004 and 50.006 differ although they lie closer together.
    return Hundredths(a) == Hundredths(b);
}

bool AllFinite(std::initializer_list<double> values)
{
    // One infinity or NaN is enough to fail the whole list, so a calculation that broke down
    // cannot pass as an accepted size.
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

void BringSheetForward()
{
    OpenWindow(VentDesignSheet);
}

void Panes()
{
    // The variant starts out holding a Rect because std::get below throws when it holds another
    // type. Both panes fill this same rectangle, so one of them at a time is brought up, by
    // VentTypeTab; a value other than 2 means the circular one.
    ButtonData area = Rect{};
    GetButtonData(kTab, 0, ControlDataTag::ContentRect, area);
    for (const ControlNumber pane : {kCircPane, kRectPane}) {
        DefineControl(
            -pane,
            {.state = ControlState::Active, .rect = std::get<Rect>(area), .kind = ControlKind::UserPane});
        EmbedButton(pane, kTab);
    }
    SetControlState(VentTypeTab == 2 ? kRectPane : kCircPane);
}

void VentForm(ControlNumber pane, ControlNumber group, ControlNumber radios, std::int32_t value,
              ControlNumber ported, ControlNumber ducted)
{
    // The parts nest: the group box in the pane, the radio group in the box, the two buttons in
    // the radio group. Each rectangle is relative to its container, and each container must be
    // defined before something is embedded in it. The radio group's value is 1 for ported and 2
    // for ducted.
    SheetGroup(group, pane, RectLTRB(3, 160, 183, 223), "Vent Form", ControlKind::GroupBoxSecondary);
    ButtonHelpSetText(group, "Radio Change is 'Option + D'\\@T");
    DefineControl(radios, {.state = ControlState::Active,
                           .value = value,
                           .rect = RectLTRB(5, 5, 178, 60),
                           .kind = ControlKind::RadioGroup});
    EmbedButton(radios, group);
    InstallControlHandler(radios);
    DefineControl(ported, {.state = ControlState::Active,
                           .title = PString("Ported"),
                           .rect = RectLTRB(15, 23, 80, 42),
                           .kind = ControlKind::RadioButton});
    EmbedButton(ported, radios);
    DefineControl(ducted, {.state = ControlState::Active,
                           .title = PString("Ducted"),
                           .rect = RectLTRB(90, 23, 180, 42),
                           .kind = ControlKind::RadioButton});
    EmbedButton(ducted, radios);
}

// Figure n: a group box holding the picture in the frame (x, y, width, height).
void Figure(ControlNumber n, ControlNumber pane, const char* picture, double x, double y, double w, double h)
{
    SheetGroup(n, pane, RectLTRB(3, 0, 183, 135), "Vent Figure", ControlKind::GroupBoxSecondary);
    SetHIViewImageEmbedBtn(n, x, y, w, h, picture, "Images");
}

void CountPopup(ControlNumber n, ControlNumber pane, std::int32_t count)
{
    // The minimum carries the menu's number, and the value is the chosen item. Since the value is
    // read back directly as the vent count, item 3 has to stand for three vents.
    DefineControl(n, {.state = ControlState::Active,
                      .value = count,
                      .minimum = kVentNumPopMenu,
                      .rect = RectLTRB(390, 247, 453, 261),
                      .kind = ControlKind::PopupButton});
    EmbedButton(n, pane);
    SetButtonData(n, 0, ControlDataTag::Size, ControlSize::Small);
    InstallControlHandler(n);
}

void PaneControls()
{
    // With another VentForm10 the radio controls do not exist, so code that works on them must
    // test it first, as VentRadioToggle does.
    if (VentForm10 == 1) {
        VentForm(kCircPane, 304, 305, CircVentRadio, 309, 310);
        VentForm(kRectPane, 306, 307, RectVentRadio, 311, 312);
    }
    // Each pane gets its own button, and likewise its own count popup and figures, because a
    // control belongs to one container.
    for (const auto& [n, pane] : {std::pair{324, kCircPane}, std::pair{325, kRectPane}})
        SheetButton(n, pane, RectLTRB(33, 243, 153, 263), "Initial Setup...", ControlState::Active,
                    "Show Initial Setup Window");
    Figure(326, kCircPane, "CircPortImage.png", 7, 21, 167, 108);
    Figure(327, kCircPane, "CircDuctImage.png", 6, 20, 167, 108);
    Figure(328, kRectPane, "RectPortImage.png", 7, 19, 167, 109);
    Figure(329, kRectPane, "RectDuctImage.png", 7, 19, 167, 110);
    CountPopup(313, kCircPane, CircVentNum);
    CountPopup(314, kRectPane, RectVentNum);
}

void SheetFoot()
{
    SheetSeparator(303, 0, RectLTRB(0, 355, 540, 365));
    // The title text sits inside box 308 and uses its coordinates. s_VentTitle is read once, so it
    // must be set before the sheet is built.
    DefineControl(
        308,
        {.state = ControlState::Active, .rect = RectLTRB(10, 375, 195, 405), .kind = ControlKind::GroupBox});
    SheetText(317, 308, RectLTRB(5, 6, 180, 24), "Current Vent : " + s_VentTitle);
    SetButtonFontStyle(317, {.fontName = PString("Lucida Grande"),
                             .size = 13,
                             .face = TextFace::Plain,
                             .just = TextJust::Center});
    SheetButton(320, 0, RectLTRB(460, 380, 530, 400), "OK", ControlState::Marked);
    SheetButton(321, 0, RectLTRB(380, 380, 450, 400), "Calc.", ControlState::Active,
                "Shortcut is 'Option + Enter'");
    SheetButton(322, 0, RectLTRB(300, 380, 370, 400), "Cancel", ControlState::Active);
    // "Initialize" starts inactive, as opposed to its three neighbours.
    SheetButton(323, 0, RectLTRB(210, 380, 290, 400), "Initialize", ControlState::Inactive,
                "Initialize Vent Size");
}

// Circular ports: nothing is typed, but ports whose count no area tunes are refused as a
// rectangular port is, and the one port of the baffle's thickness comes back.
bool CircularPorts()
{
    // This works out the ports for the current count; the tests below read the results it leaves
    // in the shared values.
    CircVentRadioClick();
    if (VentSearchFailed == 0 && AllFinite({CircPortDV10, CircPortSV10}) && CircPortSV10 > 0)
        return true;
    // The popup is set along with the count so that the two agree, and the recalculation comes
    // before the alert because the alert redraws the sheet from these values.
    CircVentNum = 1;
    SetControlValue(313, 1);
    CircVentRadioClick();
    VentDesignAlertCommon(2);
    return false;
}

// A refused circular duct: with both forms the ducts the sheet can accept come back.
void RestoreCircularDuct()
{
    // With ducts alone, the smallest diameter is put back and its length worked out again.
    if (VentForm10 == 2) {
        CircDuctDV10 = CircDuctDVmin10;
        CircDuctedVentOptLV_Calc();
    } else {
        CircDuctLVDtoDV_Calc();
    }
    VentDesignAlertCommon(1);
    // 0 marks a vent at its computed size, 1 one the user has changed. The other vent kinds use
    // their flags in the same way.
    CircDuctVentInit = 0;
}

// Circular ducts: the typed diameter, a duct length at least LVD. A diameter of 0 or less, or
// one whose ducts would tune short of LVD, is refused.
bool CircularDuct()
{
    // An empty field reads as 0 and is refused by the test below. The length is worked out just
    // for a positive diameter.
    CircDuctDV10 = ReadTypedField(349, s_DV10);
    bool accepted = CircDuctDV10 > 0;
    if (accepted) {
        CircDuctedVentOptLV_Calc();
        // DuctLVRaised tells that the length had to be lifted to LVD, which means the typed
        // diameter is too small for the count.
        accepted = DuctLVRaised == 0 && VentSearchFailed == 0 &&
                   AllFinite({CircDuctDV10, CircDuctLV10, CircDuctSV10});
    }
    if (!accepted) {
        RestoreCircularDuct();
        return false;
    }
    // A diameter equal to the minimum at 0.01 counts as unedited. Its length is then set to
    // exactly LVD where both forms are offered, since a difference below a hundredth in the
    // diameter would otherwise leave it slightly off.
    const bool minimum = SameAt001(CircDuctDVmin10, CircDuctDV10);
    CircDuctVentInit = minimum ? 0 : 1;
    if (minimum && VentForm10 == 1)
        CircDuctLV10 = LVD;
    return true;
}

// The port of the typed width that tunes the box. A width under 10 mm, one that tunes no port,
// or one whose port would keep no height at the committed hundredths is refused, and the port
// held before comes back whole.
bool RectangularPort()
{
    // The old values must be caught before the typed width overwrites the first of them, and the
    // flag is kept with them so that a refusal restores both.
    const KeptValues<double> before{&RectPortWV10, &RectPortHV10, &RectPortLV10, &RectPortSV10,
                                    &RectPortSVmin10};
    const KeptValues<std::int32_t> init{&RectPortVentInit};
    RectPortWV10 = ReadTypedField(349, s_WV10);
    bool accepted = RectPortWV10 >= 10;
    // The typed width is compared with the height held so far. With a height of 50, typing 50.002
    // asks for a square port, so the optimum is worked out afresh and the vent counts as unedited;
    // typing 60 has the height worked out for that width.
    if (accepted && !SameAt001(RectPortWV10, RectPortHV10)) {
        RectPortWVtoWH_Calc();
        if (RectPortWV10 > RectPortHV10)
            RectPortWVtoWH_Calc();
        RectPortVentInit = 1;
    } else if (accepted) {
        RectPortedVentOptLVP_Calc();
        RectPortVentInit = 0;
    }
    // The width is tested after multiplying by 100, as rounding to hundredths will do: 1e307 is
    // finite but a hundred times that is not. A height of 0.004 rounds to 0 and is refused too.
    accepted = accepted && VentSearchFailed == 0 &&
               AllFinite({100 * RectPortWV10, RectPortHV10, RectPortSV10}) && Hundredths(RectPortHV10) > 0;
    if (!accepted) {
        // The old port is back before the alert is raised, because the alert redraws the fields.
        before.Restore();
        init.Restore();
        VentDesignAlertCommon(2);
    }
    return accepted;
}

// The restored squares are never under the 10 mm the alert asks for: squares that many ducts
// would share the area out in are made 10 mm across, and the area and length follow.
void AtLeastTenMillimetreDucts()
{
    // One side under 10 is enough. A minimum area of 1 in four ducts gives sides of 5, which
    // become 10 here.
    if (RectDuctWV10 >= 10 && RectDuctHV10 >= 10)
        return;
    RectDuctWV10 = RectDuctHV10 = 10;
    RectDuctedVentOptLV_Calc();
}

bool RectangularDuct()
{
    // An empty field reads as 0, so a missing width or height fails the limit of 10 like one that
    // is too small.
    RectDuctWV10 = ReadTypedField(349, s_WV10);
    RectDuctHV10 = ReadTypedField(350, s_HV10);
    const bool large = RectDuctWV10 >= 10 && RectDuctHV10 >= 10;
    if (large)
        RectDuctWVandWHtoLV_Calc();
    if (!large || !AllFinite({RectDuctLV10, RectDuctSV10})) {
        // The areas are in square centimetres and the sides in millimetres, hence the factor of
        // 100. An area of 200 shared by two ducts gives the root of 10000, sides of 100 mm.
        if (VentForm10 == 2) {
            // Square ducts that share the minimum total area.
            RectDuctWV10 = RectDuctHV10 = std::sqrt(100 * RectDuctSVmin10 / RectVentNum);
        } else {
            RectDuctLVDtoWVandWH_Calc();
        }
        // The length must follow the restored sides, and the minimum of 10 is applied after it;
        // the alert comes last so that it shows the final values.
        RectDuctedVentOptLV_Calc();
        AtLeastTenMillimetreDucts();
        VentDesignAlertCommon(2);
        RectDuctVentInit = 0;
        return false;
    }
    if (VentForm10 == 2) {
        // Adding half a hundredth sends a value between two hundredths to the upper one. 12.341
        // and 12.349 both become 12.35 and count as equal, where SameAt001 would tell them apart.
        const auto up = [](double s) { return std::rint(100 * (s + 0.005)) / 100; };
        RectDuctVentInit = up(RectDuctSVmin10) != up(RectDuctSV10) ? 1 : 0;
    } else if (SameAt001(RectDuctSVmin10, RectDuctSV10)) {
        // An area equal to the minimum at 0.01 is treated as the unedited duct, and its length is
        // put at exactly LVD to remove any small remainder.
        RectDuctVentInit = 0;
        RectDuctLV10 = LVD;
    } else {
        RectDuctVentInit = 1;
    }
    return true;
}

void ShowSheetAlertWithTexts(const PString& message, const PString& informative)
{
    ShowSheetAlert(FindWindowByNumber(VentDesignSheet), PStringToCFString(message),
                   PStringToCFString(informative));
}

} // namespace

int VentDesignMenuSelect()
{
    // VentID tells VentDesignCalcOkCommon to store the area in SV11. The backup has to be taken
    // before the sheet opens, because from then on the shared values are edited in place.
    VentID = 1;
    s_VentTitle = "Vent";
    MenuDisable();
    PreVentParameterChange();
    VentParameterBackupForCancel();
    return VentDesignWnd();
}

int VentDesignWnd()
{
    OpenWindow(-VentDesignSheet,
               {.title = PString(),
                .content = RectLTRB(0, 0, 540, 420),
                .windowClass = WindowClass::Sheet,
                .attributes = std::vector<int>{WindowAttribute::DoesNotCycle, WindowAttribute::Compositing,
                                               WindowAttribute::StandardHandler}});
    SetWindowBackground(ThemeBrush::DialogBackground, true);
    InstallWindowHandler(VentDesignSheet);

    DefineControl(kTab, {.state = ControlState::Active,
                         .value = VentTypeTab,
                         .minimum = 1,
                         .maximum = 2,
                         .rect = RectLTRB(10, 10, 530, 340),
                         .kind = ControlKind::TabLarge});
    SetButtonData(kTab, 1, ControlDataTag::TabInfo, PString("   Circular   "));
    SetButtonData(kTab, 2, ControlDataTag::TabInfo, PString("Rectangular"));
    SetControlValue(kTab, VentTypeTab);
    ButtonHelpSetText(kTab, "Tab Change is 'Space Key'\\@T");
    InstallControlHandler(kTab);

    // The order matters: the panes take their rectangle from the tab control, and the controls are
    // embedded in the panes. VentDesignDisp then fills in the values before the sheet is shown.
    Panes();
    PaneControls();
    SheetFoot();
    VentDesignDisp();

    ShowSheetWindow(FindWindowByNumber(VentDesignSheet), FindWindowByNumber(ResponseWindow));
    SetOutputWindow(VentDesignSheet);
    InterceptEvHnd = 1;
    SetThemeCursor(ThemeCursor::Arrow);
    return 0;
}

int VentDesignCalcOKReturn(int ok)
{
    // With ok at 1 an accepted entry is committed and the sheet closes; with 0 it is just
    // calculated and shown. The checks read the typed fields, so the sheet must be the output
    // window first.
    SetOutputWindow(VentDesignSheet);
    // A tab other than the two commits nothing.
    bool accepted = false;
    double area = 0;
    // The port checks need both VentForm10 and the radio at 1, so a sheet that offers ducts alone
    // goes to the duct check whatever the radio value holds. Each area is read after its check,
    // which is what calculates it.
    if (VentTypeTab == 1 && VentForm10 == 1 && CircVentRadio == 1) {
        accepted = CircularPorts();
        area = CircPortSV10;
    } else if (VentTypeTab == 1) {
        accepted = CircularDuct();
        area = CircDuctSV10;
    } else if (VentTypeTab == 2 && VentForm10 == 1 && RectVentRadio == 1) {
        accepted = RectangularPort();
        area = RectPortSV10;
    } else if (VentTypeTab == 2) {
        accepted = RectangularDuct();
        area = RectDuctSV10;
    }
    // A refused OK passes on to the redisplay below, just as "Calc." does, so the sheet stays open
    // with the restored values.
    if (ok == 1 && accepted)
        return VentDesignCalcOkCommon(area);
    SetOutputWindow(VentDesignSheet);
    VentDesignDisp();
    return 0;
}

int VentDesignCalcOkCommon(double area)
{
    PostVentParameterChange();
    // The area changes from square centimetres to square metres: 150 becomes 0.015.
    if (VentID == 1)
        SV11 = area / (100.0 * 100.0);
    SheetWndClose(VentDesignSheet);
    InterceptEvHnd = 0;
    SetOutputWindow(ResponseWindow);
    MenuResponseWnd();
    // The graph is drawn from the values before they are rounded. The dirty check follows the
    // rounding, so it sees the values that the design keeps.
    ReDispResposeWnd();
    ValueRoundVentParameters();
    DirtyCheckVentParamCheck();
    return 0;
}

// "\xBF" and "\xB3" are the Mac Roman o-slash and greater-or-equal signs.
int VentDesignAlertCommon(int kind)
{
    SysBeep(1);
    // Redrawing first puts the accepted values behind the alert, so a caller must have restored
    // them already. A kind other than 1 gives the text about the 10 mm sides and LVD.
    VentDesignDisp();
    if (kind == 1)
        ShowSheetAlertWithTexts("ALERT!   Entered duct diameter is too small.",
                                "Enter larger value. Minimum vent diameter is  \xBF" +
                                    NumberToText(Hundredths(CircDuctDVmin10)) + " mm .");
    else
        ShowSheetAlertWithTexts("ALERT!   Entered duct value is too small.",
                                "Enter larger value. Minimum values are 10mm and Lv \xB3" +
                                    NumberToText(LVD) + " .");
    return 0;
}

int VentDesignCancel()
{
    SheetWndClose(VentDesignSheet);
    InterceptEvHnd = 0;
    // "Calc.", the radios and the count popups have already written to the shared vent values, so
    // closing the sheet alone would leave those edits in the design.
    VentParameterReturnForCancel();
    MenuResponseWnd();
    return 0;
}

int VentTypeTabChanged()
{
    // The tab control is handled first and its value read next; VentDesignDisp then shows the type
    // that VentTypeTab now names.
    HandleTabs(kTab);
    VentTypeTab = GetControlInfo(kTab, ControlInfo::ValueWhenActive);
    BringSheetForward();
    VentDesignDisp();
    return 0;
}

int VentTypeTabToggle()
{
    VentTypeTab = VentTypeTab == 1 ? 2 : 1;
    // A key press does not move the tab itself, so it is set here, and the rest runs as it does
    // after a click.
    SetControlValue(kTab, VentTypeTab);
    return VentTypeTabChanged();
}

int VentRadioChanged(int tab)
{
    if (tab == 1) {
        // The controls hold the new state at this point, so the radio and the count are both read
        // from them before the recalculation uses the shared values.
        CircVentRadio = GetControlInfo(305, ControlInfo::ValueWhenActive);
        CircVentNum = GetControlInfo(313, ControlInfo::ValueWhenActive);
        CircVentRadioClick();
    } else {
        RectVentRadio = GetControlInfo(307, ControlInfo::ValueWhenActive);
        RectVentNum = GetControlInfo(314, ControlInfo::ValueWhenActive);
        RectVentRadioClick();
    }
    BringSheetForward();
    VentDesignDisp();
    return 0;
}

int VentNumChanged(int tab)
{
    if (tab == 1) {
        CircVentNum = GetControlInfo(313, ControlInfo::ValueWhenActive);
        CircVentNumCalc();
    } else {
        RectVentNum = GetControlInfo(314, ControlInfo::ValueWhenActive);
        // The flag is raised for this one calculation and dropped straight after it; left at 1, it
        // would still be set for later calculations. VentRadioToggle calls the same calculation
        // without raising it.
        VentOkFlag = 1;
        RectVentNumCalc();
        VentOkFlag = 0;
    }
    BringSheetForward();
    VentDesignDisp();
    return 0;
}

// Only where the sheet offers both kinds: an enlarged duct has no port to change to.
int VentRadioToggle()
{
    if (VentForm10 != 1)
        return 0;
    if (VentTypeTab == 1) {
        CircVentRadio = CircVentRadio == 1 ? 2 : 1;
        // The key changes the shared value, so the radio control has to be set to match. The count
        // is then taken from the popup, the new kind worked out, and the count applied to it.
        SetControlValue(305, CircVentRadio);
        CircVentNum = GetControlInfo(313, ControlInfo::ValueWhenActive);
        CircVentRadioClick();
        CircVentNumCalc();
    } else if (VentTypeTab == 2) {
        RectVentRadio = RectVentRadio == 1 ? 2 : 1;
        SetControlValue(307, RectVentRadio);
        RectVentNum = GetControlInfo(314, ControlInfo::ValueWhenActive);
        RectVentRadioClick();
        RectVentNumCalc();
    }
    BringSheetForward();
    VentDesignDisp();
    return 0;
}

OSStatus VentDesignWindowEvent(const EventRecord& event)
{
    if (event.eventClass == EventClass::Window)
        return event.kind == EventKind::WindowActivated || event.kind == EventKind::WindowShown
                   ? noErr
                   : eventNotHandledErr;
    if (event.eventClass != EventClass::Keyboard)
        return eventNotHandledErr;
    const std::uint8_t c = event.charCode;
    // The focus is read when Tab is released, by which time the key press has had the chance to
    // move it to the next field.
    if (event.kind == EventKind::RawKeyUp && c == CharCode::Tab) {
        edtFldID = FocusedControlNumber(FindWindowByNumber(CurrentOutputWindow()));
        return noErr;
    }
    if (event.kind != EventKind::RawKeyDown)
        return eventNotHandledErr;
    if (c == CharCode::Return || c == CharCode::Enter) {
        // The modifiers must be exactly Option for a calculation without commit; Option held with
        // another modifier counts as a plain Return and acts as OK. Where the test below fails, as
        // for circular ports, the key is still taken but does nothing.
        if (event.modifiers != Modifier::Option)
            VentDesignCalcOKReturn(1);
        else if ((VentTypeTab == 1 && CircVentRadio == 2) || VentTypeTab == 2)
            VentDesignCalcOKReturn(0);
        return noErr;
    }
    switch (c) {
    case CharCode::Escape:
        VentDesignCancel();
        return noErr;
    // Reporting the key as handled keeps the space from being typed into a focused field, so it
    // can serve as the tab shortcut while a number is being edited.
    case CharCode::Space:
        VentTypeTabToggle();
        return noErr;
    case CharCode::OptionD:
        VentRadioToggle();
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

} // namespace orvanta
