/*
 * Sends window, mouse and keyboard events to the handler for the window's number, which sorts them
 * by class and kind, updates shared shell variables and calls the dialog, graph or calculation
 * code. The return value decides what follows: noErr ends the event here, eventNotHandledErr hands
 * it on to the standard handling. Nothing is remembered locally. The placed marker, the current
 * picks and a drag in progress sit in globals such as MouseDown, SysSelBtnNum and BoundsSwFlag, so
 * the effect of an event depends on what earlier events left there.
 */
#include "shell/app/WindowDispatch.h"

#include "dialogs/DefaultParameters.h"
#include "dialogs/InitialSetup.h"
#include "dialogs/PreferencesWnd.h"
#include "dialogs/SpeakerConnection.h"
#include "dialogs/SystemSelect.h"
#include "dialogs/VentDesign.h"
#include "documents/SavePrompts.h"
#include "documents/UpdateCheck.h"
#include "graphs/PointerReadout.h"
#include "graphs/ResponsePlot.h"
#include "graphs/StepReadout.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/SystemType.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/WindowUtilities.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/CalcEntry.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"
#include "shell/ResponseWnd.h"
#include "shell/app/About.h"
#include "shell/app/AppCommands.h"
#include "shell/app/Startup.h"

#include <cmath>

namespace orvanta {

namespace {

// Pixels per decade of the frequency axis, as the pointer reads it.
constexpr double kDecadePerPixel = 0.004347826087;

void CrossCursor()
{
    ChangeCursor("CrossPointCursor", "png", "Images");
}

void ArrowCursor()
{
    SetThemeCursor(ThemeCursor::Arrow);
}

bool InPlotArea(const Point& p)
{
    // Window coordinates, edges included: 460 pixels across from 45 and 280 down from 50.
    // CursorPosi and StepCursPoint are offsets from the left edge, so a point that passes this
    // test gives them 0 to 460.
    return p.h >= 45 && p.h <= 505 && p.v >= 50 && p.v <= 330;
}

// The pointer follows the graph only with the readout open on a frequency or step graph of the
// active window, and never while printing.
bool PointerFollowsGraph()
{
    return WndDeactiveFlag == 0 && DetailTriBtn == 1 && DoPrint == 0 && s_Resp != PString("nq") &&
           s_Resp != PString("sys") && s_Resp != PString("vent") && s_Resp != PString("filetr");
}

void PointerFrequency(int h)
{
    // The left edge stands for a logarithm of 1 and each pixel adds 1/230, so h = 45 gives 10, h =
    // 275 gives 100 and h = 505 gives 1000. The formula does not clamp; both callers test
    // InPlotArea first.
    logff = (h - 45) * kDecadePerPixel + 1;
    ffpn = std::pow(10, logff);
}

OSStatus MouseMoved(const Point& p)
{
    // With InterceptEvHnd set, a move inside the plot matches neither this branch nor the one for
    // the arrow, so it goes on unhandled and the readout stays as it is.
    if (InPlotArea(p) && InterceptEvHnd == 0) {
        if (s_Resp == PString("st")) {
            // A placed marker freezes the readout: moves leave StepCursPoint alone until a second
            // click clears StepMouseDown. The frequency graphs do the same with their own flag,
            // MouseDown.
            if (StepMouseDown != 0)
                return eventNotHandledErr;
            CrossCursor();
            StepCursPoint = p.h - 45;
            DrawStepRespnseValue(static_cast<float>(StepCursPoint));
        } else {
            if (MouseDown != 0)
                return eventNotHandledErr;
            CrossCursor();
            // logff and ffpn are set before the drawing call, which is given no position of its
            // own.
            PointerFrequency(p.h);
            DrawPointerContorol();
        }
        return noErr;
    }
    // The arrow comes back only in the surroundings of the plot above v = 350. At h = 20, v = 100
    // it is set; at v = 400 the event goes on unhandled and the cursor is not touched here.
    if (!InPlotArea(p) && p.v > 0 && p.v < 350 && p.h >= 0) {
        ArrowCursor();
        return noErr;
    }
    return eventNotHandledErr;
}

// A click in the plot places the marker; the next one releases it there.
OSStatus MouseDownInPlot(const Point& p)
{
    if (!InPlotArea(p))
        return eventNotHandledErr;
    if (s_Resp == PString("st")) {
        StepCursPoint = p.h - 45;
        // StepMouseDown is the toggle: 0 places the marker, anything else releases it. On release
        // the flag is cleared before the window is redrawn, and the value at the clicked offset is
        // drawn after that redraw.
        if (StepMouseDown == 0) {
            StepMouseDown = 1;
            ArrowCursor();
            DrawStepVerticalLineMarker();
        } else {
            StepMouseDown = 0;
            CrossCursor();
            ReDispResposeWnd();
        }
        DrawStepRespnseValue(static_cast<float>(StepCursPoint));
    } else {
        CursorPosi = p.h - 45;
        if (MouseDown == 0) {
            MouseDown = 1;
            ArrowCursor();
            DrawVerticalLineMarker();
        } else {
            MouseDown = 0;
            CrossCursor();
            // Moves were ignored while the marker stood, so logff and ffpn are stale by now. They
            // are taken from the releasing click before the redraw.
            PointerFrequency(p.h);
            ReDispResposeWnd();
        }
    }
    return noErr;
}

void SwitchTabByKey()
{
    // Tab 1 becomes 2, and 2 or any other value becomes 1. The control is set before HandleTabs
    // runs, and the tab is read back from the control afterwards, so DesignTabID ends with the
    // control's value even if it differs from the one asked for.
    DesignTabID = DesignTabID == 1 ? 2 : 1;
    SetControlValue(203, DesignTabID);
    HandleTabs(203);
    DesignTabID = GetControlInfo(203, ControlInfo::ValueWhenActive);
    ButtonFocus();
}

void TabKeyReleased()
{
    // The press of Tab is left to the standard handling; only its release is taken. The focused
    // field's number is read before KeyScript runs and then handed to SetRefocusField.
    edtFldID = FocusedControlNumber(RespWndRef);
    KeyScript(-17);
    SetRefocusField(edtFldID);
}

OSStatus ResponseWindowKey(const EventRecord& event)
{
    const std::uint8_t c = event.charCode;
    if (event.kind == EventKind::RawKeyUp) {
        if (c != CharCode::Tab)
            return eventNotHandledErr;
        TabKeyReleased();
        return noErr;
    }
    if (event.kind != EventKind::RawKeyDown)
        return eventNotHandledErr;
    // The open tab picks the calculation. With DesignTabID at neither 1 nor 2 the key is passed on
    // instead of being swallowed.
    if (c == CharCode::Return || c == CharCode::Enter) {
        if (DesignTabID == 1)
            BoxTabCalcReturn();
        else if (DesignTabID == 2)
            FilterDesignCalcReturn();
        else
            return eventNotHandledErr;
        return noErr;
    }
    // Taken whichever field has the focus, so a space switches the tab and does not reach the
    // field as text.
    if (c == CharCode::Space) {
        SwitchTabByKey();
        return noErr;
    }
    if (c == CharCode::OptionD) {
        DetailTriBtnHandler();
        return noErr;
    }
    return eventNotHandledErr;
}

OSStatus ResponseWindowMouse(const EventRecord& event)
{
    if (!PointerFollowsGraph())
        return eventNotHandledErr;
    // The plot limits are window coordinates while the event carries a global position, so the
    // conversion has to come before either handler tests it.
    const Point p = GlobalToLocal(ResponseWindow, event.mouse);
    switch (event.kind) {
    case EventKind::MouseMoved:
        return MouseMoved(p);
    case EventKind::MouseDown:
        return MouseDownInPlot(p);
    default:
        return eventNotHandledErr;
    }
}

OSStatus ResponseWindowEvent(const EventRecord& event)
{
    switch (event.kind) {
    case EventKind::WindowActivated:
        // PointerFollowsGraph reads this flag: between deactivation and the next activation, moves
        // and clicks in the plot are passed on untouched.
        WndDeactiveFlag = 0;
        OpenWndNum = ResponseWindow;
        KeyScript(-17);
        return noErr;
    case EventKind::WindowDeactivated:
        WndDeactiveFlag = 1;
        return noErr;
    case EventKind::WindowShown:
        return noErr;
    case EventKind::WindowClose:
        // noErr keeps the standard handling from closing the window, so what happens to it is left
        // to SaveChangesFirst.
        SaveChangesFirst(SaveContext::Close);
        return noErr;
    case EventKind::WindowDragStarted:
        BoundsSwFlag = 1;
        return noErr;
    case EventKind::WindowDragCompleted:
        // The bounds are stored once per drag, and only if its start was seen. The timer below is
        // armed in either case, and the redraw runs from it, not from within this event.
        if (BoundsSwFlag == 1) {
            RespWndBounds = GetWindowBounds(RespWndRef, WindowRegion::Content);
            RePosiFlag = 1;
            BoundsSwFlag = 0;
        }
        InstallCarbonTimerShowResponse(0.001, 0);
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

OSStatus ResponseWindowRoute(const EventRecord& event)
{
    if (event.eventClass == EventClass::Window)
        return ResponseWindowEvent(event);
    if (event.eventClass == EventClass::Mouse)
        return ResponseWindowMouse(event);
    if (event.eventClass == EventClass::Keyboard)
        return ResponseWindowKey(event);
    return eventNotHandledErr;
}

bool IsReturnOrEnter(const EventRecord& event)
{
    return event.kind == EventKind::RawKeyDown &&
           (event.charCode == CharCode::Return || event.charCode == CharCode::Enter);
}

// One step through the picks 1 to last, wrapping at both ends.
void Step(std::int32_t& pick, int step, int last)
{
    // With last = 3, stepping right from 3 gives 4 and wraps to 1, and stepping left from 1 gives
    // 0 and wraps to 3. A pick that starts out of range also lands within 1 to last.
    pick += step;
    if (pick < 1)
        pick = last;
    else if (pick > last)
        pick = 1;
}

// The left and right arrows step, up and down do nothing; 0 for any other key.
int ArrowStep(std::uint8_t c)
{
    switch (c) {
    case CharCode::LeftArrow:
        return -1;
    case CharCode::RightArrow:
        return 1;
    default:
        return 0;
    }
}

bool IsArrow(std::uint8_t c)
{
    // Relies on the four arrow codes being contiguous, with left the lowest and down the highest.
    return c >= CharCode::LeftArrow && c <= CharCode::DownArrow;
}

// A mouse-down in a pick panel's band: its position and whether it was the second click.
bool PanelClick(const EventRecord& event, WindowNumber window, int bottom)
{
    const Point p = GlobalToLocal(window, event.mouse);
    // mouseH and mouseV are stored before the tests, so they follow every mouse event that gets
    // here, also those answered with false.
    mouseH = p.h;
    mouseV = p.v;
    // Both edges of the band count as inside. A third click in quick succession is refused, and
    // DoubleClick then keeps its earlier value.
    if (event.kind != EventKind::MouseDown || p.v < 35 || p.v > bottom ||
        (event.clickCount != 1 && event.clickCount != 2))
        return false;
    DoubleClick = event.clickCount == 2 ? 1 : 0;
    return true;
}

OSStatus SystemSelectKey(const EventRecord& event)
{
    if (IsReturnOrEnter(event)) {
        InitialSetupSelect();
        return noErr;
    }
    if (event.kind != EventKind::RawKeyDown)
        return eventNotHandledErr;
    if (event.charCode == CharCode::Escape) {
        CloseSystemSelectWnd();
        return noErr;
    }
    if (!IsArrow(event.charCode))
        return eventNotHandledErr;
    // Up and down give a step of 0: the pick stays, yet the key still counts as handled and goes
    // no further.
    if (const int step = ArrowStep(event.charCode)) {
        Step(SysSelBtnNum, step, 3);
        SystemSelectDoEvent();
        // Updated last, so PreSysSelBtnNum is not yet overwritten with the new pick when
        // SystemSelectDoEvent runs.
        PreSysSelBtnNum = SysSelBtnNum;
    }
    return noErr;
}

OSStatus SystemSelectRoute(const EventRecord& event)
{
    if (event.eventClass == EventClass::Window) {
        switch (event.kind) {
        case EventKind::WindowActivated:
            return noErr;
        case EventKind::WindowClose:
            CloseSystemSelectWnd();
            return noErr;
        case EventKind::WindowDragCompleted:
            SysSelWndBounds = GetWindowBounds(FindWindowByNumber(SystemSelectWindow), WindowRegion::Content);
            return noErr;
        default:
            return eventNotHandledErr;
        }
    }
    if (event.eventClass == EventClass::Mouse) {
        // The window's own handling goes on: the click also reaches the controls.
        if (PanelClick(event, SystemSelectWindow, 189))
            DoEventSystemSelect();
        return eventNotHandledErr;
    }
    if (event.eventClass == EventClass::Keyboard)
        return SystemSelectKey(event);
    return eventNotHandledErr;
}

void SpeakerConnectionCancelled()
{
    // Cancelling is accepting the saved choice: the backup goes into SpConNum first, then the same
    // call runs as for Return. In the other order the abandoned pick would still be in place
    // during that call.
    SpConNum = SpConNumBak;
    SpConSelectDoDialg();
}

OSStatus SpeakerConnectionKey(const EventRecord& event)
{
    if (IsReturnOrEnter(event)) {
        SpConSelectDoDialg();
        return noErr;
    }
    if (event.kind != EventKind::RawKeyDown)
        return eventNotHandledErr;
    if (event.charCode == CharCode::Escape) {
        SpeakerConnectionCancelled();
        return noErr;
    }
    if (!IsArrow(event.charCode))
        return eventNotHandledErr;
    if (const int step = ArrowStep(event.charCode)) {
        // Five connections here against three system types; from 5 the right arrow goes to 1.
        Step(SpConNum, step, 5);
        SpConSelectByCursorKey();
    }
    return noErr;
}

OSStatus SpeakerConnectionRoute(const EventRecord& event)
{
    if (event.eventClass == EventClass::Window) {
        switch (event.kind) {
        case EventKind::WindowActivated:
            return noErr;
        case EventKind::WindowShown:
            // The panel is set up only while InterceptEvHnd is 1; otherwise the event is answered
            // with noErr and nothing is drawn. PreSpCon then starts out equal to the current pick.
            if (InterceptEvHnd == 1) {
                OpenWindow(SpeakerConnectionSheet);
                SpConSelBottan();
                GetPictSpConSel();
                PreSpCon = SpConNum;
            }
            return noErr;
        default:
            return eventNotHandledErr;
        }
    }
    if (event.eventClass == EventClass::Mouse) {
        OpenWindow(SpeakerConnectionSheet);
        if (!PanelClick(event, SpeakerConnectionSheet, 365))
            return eventNotHandledErr;
        // Unlike in the System Select window, a click in the band ends here and is not passed on
        // to the standard handling.
        DoEventSpConSelect();
        return noErr;
    }
    if (event.eventClass == EventClass::Keyboard)
        return SpeakerConnectionKey(event);
    return eventNotHandledErr;
}

OSStatus DefaultParametersRoute(const EventRecord& event)
{
    // Only the press of Return or Enter is taken; window and mouse events are left to the standard
    // handling.
    if (event.eventClass != EventClass::Keyboard || !IsReturnOrEnter(event))
        return eventNotHandledErr;
    DefaultParamWndOKReturn();
    return noErr;
}

OSStatus PreferencesRoute(const EventRecord& event)
{
    if (event.eventClass == EventClass::Window && event.kind == EventKind::WindowBoundsChanged) {
        // The bounds of the window that moved, whichever window is current.
        PrefeBounds = GetWindowBounds(FindWindowByNumber(PreferencesWindow), WindowRegion::Content);
        return noErr;
    }
    if (event.eventClass != EventClass::Keyboard || !IsReturnOrEnter(event))
        return eventNotHandledErr;
    PreferenceWndOKReturn();
    return noErr;
}

OSStatus UpdateWindowKey(const EventRecord& event)
{
    if (event.eventClass != EventClass::Keyboard)
        return eventNotHandledErr;
    // Escape leaves the window as its OK or "Don't Download" does, also while a download runs.
    if (event.kind == EventKind::RawKeyDown && event.charCode == CharCode::Escape) {
        CheckForUpdateWndOkButton();
        return noErr;
    }
    // The window keeps the menus away, so it takes their Quit.
    if (event.kind == EventKind::RawKeyDown && (event.charCode == 'q' || event.charCode == 'Q') &&
        event.modifiers == Modifier::Command) {
        // Quit runs through the same command handler as the menu item, and its result is returned
        // as the result of the key.
        HICommand quit;
        quit.commandID = CommandID::Quit;
        return DoMenuCommand(quit);
    }
    if (!IsReturnOrEnter(event))
        return eventNotHandledErr;
    // checkUpdateBtn decides which button Return stands for. For a value other than 601, 602 and
    // 604 the key is swallowed without effect.
    if (checkUpdateBtn == 601 || checkUpdateBtn == 604)
        CheckForUpdateWndOkButton();
    else if (checkUpdateBtn == 602)
        CheckForUpdateWndDownloadButton();
    return noErr;
}

// Return or Enter saves, Command-D or Command-Delete does not.
OSStatus SaveChangesSheetKey(const EventRecord& event)
{
    if (event.eventClass != EventClass::Keyboard || event.kind != EventKind::RawKeyDown)
        return eventNotHandledErr;
    const std::uint8_t c = event.charCode;
    if (c == CharCode::Return || c == CharCode::Enter) {
        // NavAskSDFlag selects the pair of codes: at 0, saving is 1 and not saving is 2; otherwise
        // they are 3 and 4. Both key branches must use the same pair.
        NavAskSaveDontWndHandler(NavAskSDFlag == 0 ? 1 : 3);
        return noErr;
    }
    if ((c == 'd' || c == CharCode::Delete) && event.modifiers == Modifier::Command) {
        NavAskSaveDontWndHandler(NavAskSDFlag == 0 ? 2 : 4);
        return noErr;
    }
    return eventNotHandledErr;
}

} // namespace

// The window argument alone selects the route; event.window is not consulted. The two setup sheets
// share one handler, and a number without a case is left to the standard handling.
OSStatus RouteWindowEvent(const EventRecord& event, WindowNumber window)
{
    switch (window) {
    case ResponseWindow:
        return ResponseWindowRoute(event);
    case SystemSelectWindow:
        return SystemSelectRoute(event);
    case SpeakerConnectionSheet:
        return SpeakerConnectionRoute(event);
    case DefaultParametersWindow:
        return DefaultParametersRoute(event);
    case PreferencesWindow:
        return PreferencesRoute(event);
    case InitialSetupSheet:
    case VentInitialSetupSheet:
        return InitialSetupWindowEvent(event);
    case VentDesignSheet:
        return VentDesignWindowEvent(event);
    case AboutWindow:
        return AboutWindowRoute(event);
    case SaveChangesSheet:
        return SaveChangesSheetKey(event);
    case UpdateWindow:
        return UpdateWindowKey(event);
    default:
        return eventNotHandledErr;
    }
}

} // namespace orvanta
