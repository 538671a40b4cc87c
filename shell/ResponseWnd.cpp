/*
 * Builds the response window and keeps a few pieces of its state in step. ResponseWnd opens the
 * window, lets BuildTabs make the two panes, then fills pane 1 with the driver, box and filter
 * fields and pane 2 with the filter circuit. The small helpers at the top define, embed, style and
 * hook up the numbered controls. What appears depends on shared globals such as SysSelBtnNum,
 * DesignTabID and the design values, so these must be set before the window is built. The
 * remaining functions switch the editable closed-box field and the detail readout.
 */
#include "shell/ResponseWnd.h"

#include "graphs/ResponsePlot.h"
#include "model/ChangeTracking.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SystemType.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/NumberText.h"
#include "platform/WindowUtilities.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/EventHandlers.h"
#include "shell/InterfaceState.h"
#include "shell/PopMenu.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"

#include <string>

namespace orvanta {

namespace {

// The placard 200 in BuildTabs spans the full 540 across and ends at 690, so a change of either
// size has to be made there as well.
constexpr int kWidth = 540;
constexpr int kHeight = 690;

// Text styles of the window's controls.
const ControlFontStyle kLabel{.fontName = PString("Lucida Grande"), .size = 13, .face = TextFace::Plain};
const ControlFontStyle kField{
    .fontName = PString("Lucida Grande"), .size = 13, .face = TextFace::Plain, .just = TextJust::Center};
const ControlFontStyle kCircuitLabel{
    .fontName = PString("Lucida Grande"), .size = 12, .face = TextFace::Plain};
const ControlFontStyle kCircuitNote{.fontName = PString("Lucida Grande"), .size = 9, .face = TextFace::Plain};

// Defines control n in the container with the rectangle (left, top, right, bottom in the
// container's coordinates).
void Place(ControlNumber n, int kind, ControlNumber container, const Rect& rect, int state,
           const PString& title = PString())
{
    DefineControl(n, {.state = state, .title = title, .rect = rect, .kind = kind});
    // Container 0 means no embedding, as for the placard and the arrow buttons. EmbedButton works
    // on an existing control, so the definition comes first.
    if (container != 0)
        EmbedButton(n, container);
}

void SmallSize(ControlNumber n)
{
    SetButtonData(n, 0, ControlDataTag::Size, ControlSize::Small);
}

void Label(ControlNumber n, ControlNumber container, const Rect& rect, const PString& text,
           const ControlFontStyle& style = kLabel)
{
    Place(n, ControlKind::StaticText, container, rect, ControlState::Active, text);
    // The style goes to a control that already exists, hence after Place.
    SetButtonFontStyle(n, style);
}

void HelpLabel(ControlNumber n, ControlNumber container, const Rect& rect, const PString& text,
               const PString& help)
{
    Label(n, container, rect, text);
    ButtonHelpSetText(n, help);
}

// Leaves the event handler to the caller. The driver fields 211 to 213 go without one because they
// only display; the box, filter and device fields each get theirs right after this call.
void Field(ControlNumber n, ControlNumber container, const Rect& rect, const PString& text, int state)
{
    Place(n, ControlKind::EditUnicodeText, container, rect, state, text);
    SetButtonFontStyle(n, kField);
}

void Group(ControlNumber n, ControlNumber container, const Rect& rect, const PString& title)
{
    Place(n, ControlKind::GroupBoxSecondary, container, rect, ControlState::Active, title);
}

void PushButton(ControlNumber n, ControlNumber container, const Rect& rect, const PString& title, int state,
                const PString& help, bool small)
{
    Place(n, ControlKind::PushButton, container, rect, state, title);
    if (small)
        SmallSize(n);
    ButtonHelpSetText(n, help);
    InstallControlHandler(n);
}

// A popup button carries its menu in the minimum and the chosen item in the value. Place passes
// neither, so the control is defined directly here.
void Popup(ControlNumber n, ControlNumber container, const Rect& rect, MenuID menu, std::int32_t item)
{
    DefineControl(n, {.state = ControlState::Active,
                      .value = item,
                      .minimum = menu,
                      .rect = rect,
                      .kind = ControlKind::PopupButton});
    EmbedButton(n, container);
    SmallSize(n);
    InstallControlHandler(n);
}

// A rounded bevel button, with a picture or with a menu of commands.
void Bevel(ControlNumber n, ControlNumber container, const Rect& rect, int state, const PString& title)
{
    Place(n, ControlKind::BevelButtonSmall, container, rect, state, title);
    SetButtonData(n, 0, ControlDataTag::BevelKind, 15);
}

// Goes straight into pane 1, so the rectangle is in that pane's coordinates.
void BevelMenu(ControlNumber n, const Rect& rect, const PString& title, MenuID menu, const PString& help)
{
    Bevel(n, 1, rect, ControlState::Active, title);
    // The menu ID is converted explicitly to a 32-bit integer; the brace form would not compile if
    // the conversion could lose bits.
    SetButtonData(n, 0, ControlDataTag::Menu, std::int32_t{menu});
    ButtonHelpSetText(n, help);
    InstallControlHandler(n);
}

void ArrowButton(ControlNumber n, const Rect& rect, int state, const char* picture, const PString& help)
{
    Bevel(n, 0, rect, state, PString());
    BevelButtonSetCGImage(n, CreateCGImageFromBundleResource(picture, "Images"));
    // Bound with the same arguments as the placard 200 over which the arrows lie. Change both
    // calls together, or the arrows and their background may part when the window's layout
    // changes.
    BindToParent(FindControlByNumber(n), true, false, false, true);
    ButtonHelpSetText(n, help);
    InstallControlHandler(n);
}

// Each system type has its own number for this button: 226 for type 1, 228 for the closed box, 229
// for the vented one. Place, menu and help are the same for all three.
void OptimumAlignmentButton(ControlNumber n)
{
    BevelMenu(n, RectLTRB(258, 184, 388, 203), "Optimum Alignment", kOptAlignmentBevelMenu,
              "Select Peak Boost Level '+3dB' or '+6dB'");
}

// The controls nest: the tab control 203 sits in the placard 200, and the panes 1 and 2 sit in the
// tab control. Each container must therefore exist before its content, and this function must run
// before the pane builders.
void BuildTabs()
{
    Place(200, ControlKind::Placard, 0, RectLTRB(0, 405, 540, 690), ControlState::Active);
    BindToParent(FindControlByNumber(200), true, false, false, true);
    ArrowButton(201, RectLTRB(468, 410, 490, 425), ControlState::Active, "SysSelArrow.png", "System Select");
    ArrowButton(202, RectLTRB(498, 410, 520, 425),
                s_MasgMenu == PString("BootOrvn") ? ControlState::Active : ControlState::Inactive,
                "SpSelArrow.png", "Speaker Select");

    // The minimum and maximum give two tabs, numbered as the panes are. The value 1 is only a
    // start; ResponseWnd sets the tab from DesignTabID once the panes are filled.
    DefineControl(203, {.state = ControlState::Active,
                        .value = 1,
                        .minimum = 1,
                        .maximum = 2,
                        .rect = RectLTRB(20, 11, 520, 265),
                        .kind = ControlKind::TabSmall});
    EmbedButton(203, 200);
    SetButtonData(203, 1, ControlDataTag::TabInfo, PString(" Box Design "));
    SetButtonData(203, 2, ControlDataTag::TabInfo, PString("Filter Design"));
    ButtonHelpSetText(203, "Tab Change is 'Space Key'\\@T");
    InstallControlHandler(203);

    // Starts out holding a Rect, the alternative that std::get reads below; std::get throws if the
    // data holds another type. The content rectangle is asked for after the tabs are set up, and
    // both panes share it.
    ButtonData area = Rect{};
    GetButtonData(203, 0, ControlDataTag::ContentRect, area);
    const Rect paneArea = std::get<Rect>(area);
    for (const ControlNumber pane : {1, 2}) {
        // The pane is defined under its negated number but addressed by the positive one from then
        // on, here by EmbedButton and below by SetControlState.
        DefineControl(-pane,
                      {.state = ControlState::Active, .rect = paneArea, .kind = ControlKind::UserPane});
        EmbedButton(pane, 203);
    }
    // Only 1 and 2 name panes. With another DesignTabID both stay as they were defined.
    if (DesignTabID == 1 || DesignTabID == 2)
        SetControlState(DesignTabID);
}

void BuildDriverGroup()
{
    Group(204, 1, RectLTRB(18, 0, 238, 114), "Driver Parameters (" + s_SP + ")");
    HelpLabel(206, 204, RectLTRB(24, 28, 65, 44), "Vas :", "Driver Acoustic Volume");
    HelpLabel(207, 204, RectLTRB(24, 56, 65, 72), "Fs   :", "Driver Free Air Resonance");
    HelpLabel(208, 204, RectLTRB(24, 82, 65, 98), "Qts :", "Driver Total Q Factor");
    Label(209, 204, RectLTRB(163, 28, 204, 44), "Liter");
    Label(210, 204, RectLTRB(163, 56, 204, 72), "Hz");
    Place(205, ControlKind::PushButton, 204, RectLTRB(163, 82, 204, 99), ControlState::Active, "Info");
    SmallSize(205);
    // Works on button 205, so it has to follow the button's definition.
    SetInfoBtnHelpTag();
    InstallControlHandler(205);
    // Only the text is rounded, the variables keep their full value. A VAS of 45.6784 shows as
    // 45.678 with multiplier 1000, and an FS of 31.456 as 31.46 with multiplier 100.
    Field(211, 204, RectLTRB(74, 28, 144, 42), RoundedText(VAS, 1000), ControlState::Inactive);
    Field(212, 204, RectLTRB(74, 56, 144, 70), RoundedText(FS, 100), ControlState::Inactive);
    Field(213, 204, RectLTRB(74, 84, 144, 98), RoundedText(QTS, 1000), ControlState::Inactive);
}

// The Box Parameters group of a closed (2) or vented (3) box.
void BuildBoxGroup()
{
    // Everything but 2 is laid out as a vented box, so the caller lets only 2 and 3 through.
    const bool closed = SysSelBtnNum == 2;
    // The closed box has a fourth row, Qa, 28 below the Qtc row, so its group ends at 142 instead
    // of 114. The Box Alignment button at 154 fits just under it.
    Group(214, 1, closed ? RectLTRB(258, 0, 478, 142) : RectLTRB(258, 0, 478, 114), "Box Parameters");
    HelpLabel(215, 214, RectLTRB(24, 28, 65, 44), "Vb  :", "Box Volume");
    HelpLabel(216, 214, RectLTRB(26, 56, 67, 72), closed ? "Fc  :" : "Fb  :", "Box Tuning Frequency");
    HelpLabel(217, 214, RectLTRB(24, 82, 65, 98),
              closed ? "Qtc :" : "Qb  :", closed ? "Closed Box System Total Q Factor" : "Box Loss Factor Q");
    if (closed)
        HelpLabel(220, 214, RectLTRB(24, 110, 65, 126), "Qa  :", "Box Loss Factor Q");
    Label(218, 214, RectLTRB(163, 28, 204, 44), "Liter");
    Label(219, 214, RectLTRB(163, 56, 204, 72), "Hz");

    // Closed and vented designs keep their volume and tuning in separate variables: VB and FC
    // against VB1 and FB1. Code that reads or writes fields 221 and 222 must pick the pair by
    // system type.
    Field(221, 214, RectLTRB(75, 28, 145, 42), NumberToText(closed ? VB : VB1), ControlState::Active);
    InstallControlHandler(221);
    // The tuning can be typed in for a vented box only. For a closed box the field starts inactive
    // but still gets its handler.
    Field(222, 214, RectLTRB(75, 56, 145, 70), NumberToText(closed ? FC : FB1),
          closed ? ControlState::Inactive : ControlState::Active);
    InstallControlHandler(222);
    if (closed) {
        // Starts inactive, with the volume field 221 active. ShowCBBoxAlignEditField swaps the two
        // when the alignment is designed from Qtc.
        Field(223, 214, RectLTRB(75, 84, 145, 98), NumberToText(QTC), ControlState::Inactive);
        InstallControlHandler(223);
        Popup(224, 214, RectLTRB(73, 111, 148, 128), kQaPopMenu, QaPopItem);
        BevelMenu(227, RectLTRB(258, 154, 388, 173), "Box Alignment", kCBAlignmentBevelMenu,
                  "Select Box Alignment From 'Vb' or 'Qtc'");
        OptimumAlignmentButton(228);
    } else {
        Popup(225, 214, RectLTRB(73, 83, 148, 100), kQbPopMenu, QbPopItem);
        OptimumAlignmentButton(229);
    }
}

void BuildFilterGroup()
{
    Group(230, 1, RectLTRB(18, 118, 238, 203), "Filter Parameters");
    HelpLabel(231, 230, RectLTRB(9, 28, 95, 43), "Peak Boost :", "Filter Peak Boost Level");
    HelpLabel(232, 230, RectLTRB(9, 56, 95, 71), "Peak Freq.  :", "Filter Peak Frequency");
    Label(233, 230, RectLTRB(186, 28, 214, 46), "dB");
    Label(234, 230, RectLTRB(186, 56, 214, 74), "Hz");
    Field(235, 230, RectLTRB(99, 28, 169, 42), NumberToText(PDB), ControlState::Active);
    InstallControlHandler(235);
    Field(236, 230, RectLTRB(99, 56, 169, 70), NumberToText(FPK), ControlState::Active);
    InstallControlHandler(236);
}

// System type 1 gets no box group, only its alignment button, and a type outside 1 to 3 gets
// neither. Fields 221 and 222 therefore exist for types 2 and 3 only, and 223 just for type 2. The
// driver and filter groups are built for every type.
void BuildBoxDesignPane()
{
    BuildDriverGroup();
    if (SysSelBtnNum == 1)
        OptimumAlignmentButton(226);
    else if (SysSelBtnNum == 2 || SysSelBtnNum == 3)
        BuildBoxGroup();
    BuildFilterGroup();
    PushButton(237, 1, RectLTRB(408, 183, 478, 203), "Calc.", ControlState::Marked,
               "Calculate Custom Alignment.\rThen the Vent Design is Initialized !", false);
    PushButton(238, 1, RectLTRB(418, 154, 468, 171), "Snap", ControlState::Active, "Snapshot Response.",
               true);
}

void BuildFilterDesignPane()
{
    Group(239, 2, RectLTRB(18, 0, 268, 203), "Filter Circuit");
    // The labels 241 to 245 are positioned by hand against this picture. Moving or replacing it
    // means adjusting their rectangles too.
    SetHIViewImageEmbedBtn(239, 9, 43, 230, 148, "FilterCircuitImage.png", "Images");
    Label(241, 239, RectLTRB(32, 68, 54, 83), "C1", kCircuitLabel);
    Label(242, 239, RectLTRB(71, 68, 94, 83), "C1", kCircuitLabel);
    Label(243, 239, RectLTRB(81, 128, 99, 143), "R2", kCircuitLabel);
    Label(244, 239, RectLTRB(130, 28, 149, 41), "R1", kCircuitLabel);
    Label(245, 239, RectLTRB(146, 101, 182, 112), "OP-AMP", kCircuitNote);

    Group(246, 2, RectLTRB(288, 0, 478, 143), "Value of Device");
    Popup(257, 246, RectLTRB(85, 27, 170, 44), kCapacitorValPopMenu, C1PopItem);
    HelpLabel(247, 246, RectLTRB(20, 28, 75, 44), "C1 Ref. :", "C1 Reference Standard Capacitor Value");
    HelpLabel(248, 246, RectLTRB(20, 59, 50, 75), "C1 :", "C1 : Capacitor value");
    HelpLabel(249, 246, RectLTRB(20, 85, 50, 101), "R1 :", "R1 : Resistor value");
    HelpLabel(250, 246, RectLTRB(20, 113, 50, 129), "R2 :", "R2 : Resistor value");
    Label(251, 246, RectLTRB(148, 59, 185, 75), "uF");
    Label(252, 246, RectLTRB(148, 87, 185, 103), "Ohm");
    Label(253, 246, RectLTRB(148, 115, 185, 131), "Ohm");
    Field(254, 246, RectLTRB(60, 59, 130, 73), "0.47", ControlState::Active);
    InstallControlHandler(254);
    Field(255, 246, RectLTRB(60, 87, 130, 101), NumberToText(R1), ControlState::Active);
    InstallControlHandler(255);
    Field(256, 246, RectLTRB(60, 115, 130, 129), NumberToText(R2), ControlState::Active);
    InstallControlHandler(256);

    PushButton(258, 2, RectLTRB(408, 183, 478, 203), "Calc.", ControlState::Marked, "Change Value of Device.",
               false);
    PushButton(259, 2, RectLTRB(418, 154, 468, 171), "Snap", ControlState::Active,
               "Snapshot Response to PNG File.", true);
}

// The modified mark follows the change tracking.
void ConnectWindowHooks()
{
    // Reads RespWndRef at the moment of the call, not when the hook is installed. The hook may
    // therefore be connected before the window exists, and a change reported while there is no
    // window is ignored.
    RespWndModifiedHook = [](bool modified) {
        if (RespWndRef)
            SetWindowModified(RespWndRef, modified);
    };
}

} // namespace

// The order matters: the window comes first, then BuildTabs, whose panes the two pane builders
// embed into, then the menu checks and the tab value, and last the second OpenWindow. The globals
// that other code consults, such as RespWndRef and OpenWndNum, are set only near the end. Always
// returns 0.
int ResponseWnd()
{
    // Copied before anything is opened, so a change to g_FsRef during the calls below does not
    // reach the proxy file set at the end.
    const std::string proxy = g_FsRef;
    ConnectWindowHooks();

    // The saved origin when the user asked for it or moved the window in this run, else centred.
    WindowSettings settings{
        .title = PString(),
        .windowClass = WindowClass::Document,
        .attributes = std::vector<int>{WindowAttribute::CloseBox, WindowAttribute::CollapseBox,
                                       WindowAttribute::Compositing, WindowAttribute::StandardHandler}};
    const bool savedOrigin = BoundsCheck == 1 || RePosiFlag == 1;
    if (savedOrigin) {
        // Only the left and top of the saved bounds count; the size comes from the constants. A
        // saved origin of 100, 80 gives the rectangle 100, 80, 640, 770.
        settings.content = RectLTRB(RespWndBounds.left, RespWndBounds.top, RespWndBounds.left + kWidth,
                                    RespWndBounds.top + kHeight);
    } else {
        settings.content = RectLTRB(0, 0, kWidth, kHeight);
        NewWindowPositionMethod(1);
    }
    OpenWindow(-ResponseWindow, settings);
    // Puts the position method back to 0, so that the centring chosen above does not carry over to
    // windows opened later.
    NewWindowPositionMethod(0);
    HideGrowBox(FindWindowByNumber(ResponseWindow));
    InstallWindowHandler(ResponseWindow);

    BuildTabs();
    BuildBoxDesignPane();
    BuildFilterDesignPane();
    CheckOneItem(kCBAlignmentBevelMenu, CBBoxAlin);
    CheckOneItem(kOptAlignmentBevelMenu, OptAlin);
    SetControlValue(203, DesignTabID);
    // Type 1 has no volume field 221, so the peak boost field 235 takes its place as the starting
    // field.
    edtFldID = SysSelBtnNum == 1 ? 235 : 221;

    RespWndRef = FindWindowByNumber(ResponseWindow);
    OpenWindow(ResponseWindow);
    // Read back from the open window, so a centred window also leaves its real position in
    // RespWndBounds.
    RespWndBounds = GetWindowBounds(RespWndRef, WindowRegion::Content);
    RespWndFlag = 1;
    // The About window uses this number to decide which menus to restore when it closes.
    OpenWndNum = ResponseWindow;
    SetWindowTitle(RespWndRef, CFString(DocFileNameCF));
    // The design belongs to a file here, so the title bar gets the file's proxy and the modified
    // mark is cleared.
    if (SaveAsFlag == 1) {
        SetWindowProxyFile(RespWndRef, proxy);
        SetWindowModified(RespWndRef, false);
    }
    return 0;
}

// Volume and Qtc are never both opened for editing here: CBBoxAlin 1 picks field 221, 2 picks
// field 223, and any other value changes nothing. Other system types return at once because field
// 223 exists only for the closed box.
int ShowCBBoxAlignEditField()
{
    if (SysSelBtnNum != 2)
        return 0;
    if (CBBoxAlin == 1) {
        SetControlState(221, ControlState::Active);
        // The focus moves after the new field becomes active and before the old one goes inactive,
        // so it is not left on a field that takes no input.
        SetButtonFocus(221);
        SetControlState(223, ControlState::Inactive);
        BDBtnFocusID = 221;
    } else if (CBBoxAlin == 2) {
        SetControlState(223, ControlState::Active);
        SetButtonFocus(223);
        SetControlState(221, ControlState::Inactive);
        BDBtnFocusID = 223;
    }
    return 0;
}

// Sets the readout variables for the state DetailTriBtn already has; it does not toggle. Closing
// also clears the mouse-down states, so that no drag outlives the readout. The redraw comes last
// because it has to see the new values.
void DetailTriBtnChanged()
{
    if (DetailTriBtn == 0) {
        ControlPictureProc = 305;
        MouseDown = 0;
        StepMouseDown = 0;
    } else {
        // The readout opens at 10 Hz with no marker placed.
        ffpn = 10;
        // Matches ffpn: the base-10 logarithm of 10 is 1. Change the two together.
        logff = 1;
        CursorPosi = 0;
        StepCursPoint = 0;
        ControlPictureProc = 304;
    }
    ReDispResposeWnd();
}

// Toggles DetailTriBtn, copies it to control 263 and leaves the rest to DetailTriBtnChanged.
// Opening the window first makes it the one whose control 263 is set. Any nonzero state counts as
// open and becomes 0.
int DetailTriBtnHandler()
{
    OpenWindow(ResponseWindow);
    DetailTriBtn = DetailTriBtn == 0 ? 1 : 0;
    SetControlValue(263, DetailTriBtn);
    DetailTriBtnChanged();
    // DetailTriBtnChanged leaves the cursor alone, so the arrow is restored here once the readout
    // has closed.
    if (DetailTriBtn == 0)
        SetThemeCursor(ThemeCursor::Arrow);
    return 0;
}

} // namespace orvanta
