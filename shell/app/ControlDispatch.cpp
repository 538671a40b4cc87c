/*
 * A control event is narrowed by class and kind, then a switch on the control's number picks the
 * dialog, calculation or drawing function to call. Check boxes are looked up before that switch,
 * because they share one action: copying their value into a preference variable. Nothing is kept
 * here; the handlers read and write shared variables such as DesignTabID, edtFldID and
 * DetailTriBtn. A case with an empty body still counts as routed and gives noErr.
 */
#include "shell/app/ControlDispatch.h"

#include "dialogs/DefaultParameters.h"
#include "dialogs/InitialSetup.h"
#include "dialogs/PreferencesWnd.h"
#include "dialogs/SpeakerConnection.h"
#include "dialogs/SystemSelect.h"
#include "dialogs/VentDesign.h"
#include "documents/SavePrompts.h"
#include "documents/Snapshot.h"
#include "documents/UpdateCheck.h"
#include "documents/link/MessageSending.h"
#include "graphs/NyquistReadout.h"
#include "graphs/PointerReadout.h"
#include "graphs/ResponsePlot.h"
#include "graphs/StepReadout.h"
#include "model/EnclosureDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/SystemType.h"
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/Timers.h"
#include "platform/WindowUtilities.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/CalcEntry.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/PopMenu.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"
#include "shell/ResponseWnd.h"

namespace orvanta {

namespace {

std::int32_t Value(ControlNumber n)
{
    return GetControlInfo(n, ControlInfo::ValueWhenActive);
}

// A click into a design field: it is the field to refocus on its tab.
void FieldClicked(ControlNumber n)
{
    edtFldID = n;
    SetRefocusField(n);
}

// Field 221 gets special treatment: if it is the recorded field, SetButtonFocus(235) runs before
// the tabs are handled. DesignTabID is read back from control 203 after HandleTabs, so that later
// tests of it, in IsEditableField and for the Return key, use the control's value at that point.
void TabClicked()
{
    if (edtFldID == 221)
        SetButtonFocus(235);
    HandleTabs(203);
    DesignTabID = Value(203);
    ButtonFocus();
}

// Controls 226, 228 and 229 share this handler, so the number says which menu button to read.
// Whichever it was, the choice goes into the one OptAlin and the tick into the one menu.
void OptimumAlignmentChosen(ControlNumber n)
{
    OptAlin = GetControlInfo(n, ControlInfo::ChosenMenuItem);
    CheckOneItem(kOptAlignmentBevelMenu, OptAlin);
    ResponseWndDisp();
    ReDispResposeWnd();
}

// CBBoxAlin also decides which fields IsEditableField accepts when SysSelBtnNum is 2.
void BoxAlignmentChosen()
{
    CBBoxAlin = GetControlInfo(227, ControlInfo::ChosenMenuItem);
    CheckOneItem(kCBAlignmentBevelMenu, CBBoxAlin);
    ShowCBBoxAlignEditField();
}

void DisclosureTriangleClicked()
{
    DetailTriBtn = Value(263);
    DetailTriBtnChanged();
}

// CursorPosi is shared with the marker in the frequency graphs, where a click stores the plot
// column. Slider 264 is moved to the new position before NyquistSliderPushControl runs.
void NyquistArrowClicked(int step)
{
    CursorPosi += step;
    SetControlValue(264, CursorPosi);
    NyquistSliderPushControl();
}

// The pictures choose the curve at any time; the readout shows it only while it is open.
void LegendPictureClicked(ControlNumber n)
{
    // Controls 260, 261 and 262 give curves 1, 2 and 3.
    RespNum = n - 259;
    if (DetailTriBtn != 1)
        return;
    if (s_Resp == PString("nq"))
        SetNyquistSliderPushInit();
    else if (s_Resp == PString("st"))
        DrawStepRespnseValue(static_cast<float>(StepCursPoint));
    else
        DrawPointerContorol();
}

// Only the verified archive is opened, with the desktop's application for it, and the program
// quits only when that worked; nothing downloaded is ever run by the program itself.
void LaunchInstallerAndQuit()
{
    // A failed launch ends here with a beep, before any window has been closed.
    if (LSLaunchURLInDownloadsFolder(downFileZip) != noErr) {
        SysBeep(1);
        return;
    }
    CloseWindows();
    DelayMilliseconds(1000);
    QuitMenuSelect(1);
}

// The check boxes of the Preferences window and of the update window take effect at once.
std::int32_t* PreferenceOfCheckBox(ControlNumber n)
{
    switch (n) {
    case 502:
        return &BoundsCheck;
    case 503:
        return &SoundCheck;
    case 504:
        return &SystemCheck;
    case 505:
        return &InitSetupCheck;
    case 506:
        return &PrintParamCheck;
    case 507:
        return &PrintDateCheck;
    // One preference has a check box in two windows, so either number leads to the same variable.
    case 508:
    case 608:
        return &UpdateForCheck;
    case 509:
        return &SnapRegionCheck;
    case 510:
        return &InputPowerCheck;
    // A null result tells RouteHit that the number is no check box and that its own switch must
    // decide.
    default:
        return nullptr;
    }
}

OSStatus RouteHit(ControlNumber n)
{
    if (std::int32_t* preference = PreferenceOfCheckBox(n)) {
        *preference = Value(n);
        return noErr;
    }
    switch (n) {
    case 100:
        DefaultParamWndOKReturn();
        break;
    case 101:
        ExitProcess(0);
        break;
    case 102:
        InitialSetupSelect();
        break;
    case 103:
        CloseSystemSelectWnd();
        break;
    case 104:
        ChangeToSpeakerSelect();
        break;
    case 109:
        SpConSelectDoDialg();
        break;
    // Control 110 first puts back the backed-up choice, then leaves by the same call as 109, which
    // therefore acts on the old value.
    case 110:
        SpConNum = SpConNumBak;
        SpConSelectDoDialg();
        break;
    case 105:
        InitSetupOk();
        break;
    case 106:
        InitSetupCancel();
        break;
    // These dialog fields only record their number; the refocus memory that FieldClicked sets
    // belongs to the design tabs.
    case 107:
    case 108:
        edtFldID = n;
        break;
    case 201:
        SaveChangesFirst(SaveContext::SystemSelect);
        break;
    case 202:
        SaveChangesFirst(SaveContext::SpeakerSelect);
        break;
    case 518:
        PreferenceWndOKReturn();
        break;
    case 203:
        TabClicked();
        break;
    case 205:
        break;
    case 221:
    case 222:
    case 223:
    case 235:
    case 236:
    case 254:
    case 255:
    case 256:
        FieldClicked(n);
        break;
    case 224:
        QaPopupCalc(Value(224));
        break;
    case 225:
        QbPopupCalc(Value(225));
        break;
    case 226:
    case 228:
    case 229:
        OptimumAlignmentChosen(n);
        break;
    case 227:
        BoxAlignmentChosen();
        break;
    case 237:
        BoxTabCalcReturn();
        break;
    case 258:
        FilterDesignCalcReturn();
        break;
    case 238:
    case 259:
        SnapShot();
        break;
    case 257:
        C1PopupCalc(Value(257));
        break;
    case 260:
    case 261:
    case 262:
        LegendPictureClicked(n);
        break;
    case 263:
        DisclosureTriangleClicked();
        break;
    case 265:
        NyquistArrowClicked(1);
        break;
    case 266:
        NyquistArrowClicked(-1);
        break;
    case 300:
        VentTypeTabChanged();
        break;
    case 305:
    case 307:
        VentRadioChanged(n == 305 ? 1 : 2);
        break;
    case 313:
    case 314:
        VentNumChanged(n == 313 ? 1 : 2);
        break;
    case 320:
    case 321:
        VentDesignCalcOKReturn(n == 320 ? 1 : 0);
        break;
    case 322:
        VentDesignCancel();
        break;
    case 323:
        InitSetupOkReturnAndInitializeCalc();
        break;
    case 324:
    case 325:
        InitialSetupWndForVentDesign();
        break;
    case 349:
    case 350:
        break;
    // NavAskSDFlag picks the pair of answers: 1 and 2 when it is 0, otherwise 3 and 4.
    // SaveChangesSheetKey uses the same mapping and must stay in step.
    case 403:
        NavAskSaveDontWndHandler(NavAskSDFlag == 0 ? 1 : 3);
        break;
    case 404:
        NavAskSaveDontWndHandler(NavAskSDFlag == 0 ? 2 : 4);
        break;
    case 601:
    case 603:
    case 604:
        CheckForUpdateWndOkButton();
        break;
    case 602:
        CheckForUpdateWndDownloadButton();
        break;
    case 605:
        LaunchInstallerAndQuit();
        break;
    default:
        return eventNotHandledErr;
    }
    return noErr;
}

// The design fields that take typing in the current layout.
bool IsEditableField(ControlNumber n)
{
    if (DesignTabID == 2)
        return n == 254 || n == 255 || n == 256;
    if (DesignTabID != 1)
        return false;
    const bool peak = n == 235 || n == 236;
    switch (SysSelBtnNum) {
    case 1:
        return peak;
    case 2:
        // The alignment decides the extra field: with CBBoxAlin 1 it is 221, with 2 it is 223, and
        // the other one is refused. For a third value no field is accepted, not even 235 or 236.
        return (CBBoxAlin == 1 && (peak || n == 221)) || (CBBoxAlin == 2 && (peak || n == 223));
    case 3:
        return peak || n == 221 || n == 222;
    default:
        return false;
    }
}

OSStatus RouteEntered(ControlNumber n)
{
    if (n >= 260 && n <= 262) {
        // With the readout closed the cursor stays as it is, but the event still counts as routed.
        if (DetailTriBtn == 1)
            SetThemeCursor(ThemeCursor::PointingHand);
        return noErr;
    }
    const bool dialogField = n == 107 || n == 108 || n == 349 || n == 350;
    // A design field that takes no typing in the current layout is turned away here, before the
    // I-beam is set.
    if (!dialogField && !IsEditableField(n))
        return eventNotHandledErr;
    KeyScript(-17);
    SetThemeCursor(ThemeCursor::IBeam);
    return noErr;
}

} // namespace

OSStatus RouteControlEvent(const EventRecord& event, ControlNumber control)
{
    if (event.eventClass != EventClass::Control)
        return eventNotHandledErr;
    switch (event.kind) {
    case EventKind::ControlHit:
        return RouteHit(control);
    case EventKind::ControlTrackingAreaEntered:
        return RouteEntered(control);
    case EventKind::ControlTrackingAreaExited:
        // The arrow comes back whatever the number, so leaving needs no record of which cursor
        // entering had set.
        SetThemeCursor(ThemeCursor::Arrow);
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

} // namespace orvanta
