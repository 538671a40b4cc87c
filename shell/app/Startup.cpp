/*
 * Brings the program from launch to its first window. StartUp sets the shared state, loads the
 * preferences, builds the menus and installs the event handlers, then starts a one-shot timer.
 * When that fires and neither a message nor a document has come in, the Default Parameters window
 * opens.
 */
#include "shell/app/Startup.h"

#include "dialogs/DefaultParameters.h"
#include "documents/OpenSave.h"
#include "documents/Snapshot.h"
#include "documents/UpdateCheck.h"
#include "documents/link/MessageSending.h"
#include "graphs/DrawingState.h"
#include "graphs/ResponsePlot.h"
#include "model/DesignRecords.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/StepPolynomials.h"
#include "model/VentDesign.h"
#include "platform/Application.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/Alerts.h"
#include "shell/AppLinkState.h"
#include "shell/CalcEntry.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/PopMenu.h"
#include "shell/Prefs.h"
#include "shell/app/AppCommands.h"
#include "shell/app/ControlDispatch.h"
#include "shell/app/WindowDispatch.h"

namespace orvanta {

namespace {

// Each timer keeps its own reference, so installing one again replaces that timer and leaves the
// other running.
TimerRef gSelfOpenTimerRef = 0;
TimerRef gShowResponseTimerRef = 0;

void SetStartValues()
{
    s_FrameFill = "Frame";
    ClippingFlag = 0;
    MouseDown = 0;
    ControlPictureProc = 305;
    DetailTriBtn = 0;
    RespNum = 1;
    StepMouseDown = 0;
    AppClickOpnFlag = 0;
    WndDeactiveFlag = 0;
    InitSetupFlag = 0;
    DoubleClick = 0;
    InterceptEvHnd = 0;
    InitSetupWndNum = 1;
    OpenWndNum = 0;
    BoundsSwFlag = 0;
    RePosiFlag = 0;
    VentOkFlag = 0;
    SnapNum = 0;
    LastPngFolder.clear();
    // "null" stands for no message yet; CarbonTimerActionSelfOpen compares with exactly this text.
    s_Masg = "null";
    s_MasgMenu = PString();
}

void SetDocumentStartValues()
{
    DirtyFlag = 0;
    FileOpenFlag = 0;
    SaveAsFlag = 0;
    SelfOpenFlag = 0;
    SaveFileNum = 0;
    DocFileName = "Response";
    DocFileNameCF = "Response";
    NavAskSDFlag = 0;
}

} // namespace

void StartUp()
{
    QDSwapTextFlags(7);
    SetUpdateCheckStartValues();
    JPManualName = CFString();
    SetPhysicalConstants();
    // Both this and the preference defaults must come before LoadPrefs, which falls back on those
    // defaults and may set InitSetupFlag to 1.
    SetStartValues();
    SetPreferenceDefaults();
    GPrintScale = 100;
    DIGT = 6;
    SetDocumentStartValues();
    LoadTestDriver();
    NSApplicationLoad();
    LoadPrefs();
    SndAppleEvent(kSndlClass, "BootedSndlFromOrvn", "Sindrel");
    // This sets JPManualName, the title of the second Help item, so it comes before InitMenu11
    // builds the bar.
    BuildPopMenu();
    // The routes are in place before the handler that can deliver events to them.
    SetEventRoutes({RouteControlEvent, RouteWindowEvent, DoMenuCommand});
    InstallApplicationHandler();
    ConnectModelAlertHook();
    InitMenu11();
    InitItemBoxParameters();
    // An interval of 0 makes the timer fire once, 1.2 seconds from now.
    InstallCarbonTimerSelfOpen(1.2, 0);
    InstallAEHandlers();
}

TimerRef InstallCarbonTimerSelfOpen(double delay, double interval)
{
    return ReinstallEventLoopTimer(gSelfOpenTimerRef, delay, interval, CarbonTimerActionSelfOpen, 0);
}

TimerRef InstallCarbonTimerShowResponse(double delay, double interval)
{
    return ReinstallEventLoopTimer(gShowResponseTimerRef, delay, interval, CarbonTimerActionShowResponse, 0);
}

void CarbonTimerActionSelfOpen(TimerRef, std::int32_t)
{
    // Any one of the three means that a design is already on its way, and opening the default
    // window would disturb it.
    if (s_Masg != PString("null") || FileOpenFlag != 0 || AppClickOpnFlag != 0)
        return;
    OriginalBoxParametersPass();
    InitItemBoxParameters();
    InitMenu11();
    DefaultParamWnd();
    OpenWndNum = DefaultParametersWindow;
    // From now on the test at the top stops a second run.
    AppClickOpnFlag = 1;
}

void CarbonTimerActionShowResponse(TimerRef, std::int32_t)
{
    // With "sys" chosen there is no redraw.
    if (s_Resp != PString("sys"))
        ReDispResposeWnd();
}

} // namespace orvanta
