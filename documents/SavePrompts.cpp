/*
 * Guards unsaved changes before a design is closed or replaced or the program quits, and carries
 * out those closings. SaveChangesFirst asks through NavAskWind only for a changed design;
 * NavAskHandler then saves if told to and hands the context to GoOn, which does what was wanted.
 * NavAskSaveDontWnd builds a separate sheet whose numbered result is handled by
 * NavAskSaveDontWndHandler. A cancelled prompt or failed save ends in NavUserActionCancelMenu,
 * with the design still open.
 */
#include "documents/SavePrompts.h"

#include "dialogs/SystemSelect.h"
#include "documents/OpenSave.h"
#include "documents/link/MessageSending.h"
#include "graphs/ResponsePlot.h"
#include "graphs/SharedShellState.h"
#include "model/DocumentState.h"
#include "model/ResponseKind.h"
#include "platform/Alerts.h"
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/FileDialogs.h"
#include "platform/Menus.h"
#include "platform/WindowUtilities.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/PopMenu.h"
#include "shell/Prefs.h"

namespace orvanta {

namespace {

const FourCC kSndl = MakeFourCC("Sndl");

void StoreResponseWindowBounds();

void StartReceivedDesign()
{
    // The bounds are read first, while the response window is still open.
    StoreResponseWindowBounds();
    CloseWindows();
    GPrintScale = 100;
    OpenSystemSelectWnd();
}

// What follows Save or Don't Save.
void GoOn(int context)
{
    switch (context) {
    case SaveContext::SystemSelect:
        ChangeToSystemSelect();
        break;
    case SaveContext::SpeakerSelect:
        ChangeToSpeakerSelect();
        break;
    case SaveContext::Close:
        ResposeWindowClose();
        break;
    case SaveContext::Quit:
        QuitMenuSelect(0);
        break;
    case SaveContext::OpenFile:
        // The path is already in g_FsRef, and the timer action loads it only while SelfOpenFlag is
        // 1, which ClikOpenDocm set before asking.
        InstallCarbonTimerFileOpen(0.01, 0);
        break;
    case SaveContext::ReceivedDriver:
        StartReceivedDesign();
        break;
    default:
        break;
    }
}

// Without a response window the bounds stored last are kept. In the \"sys\" view a top of 100
// gives a bottom of 790, whatever the window's real height.
void StoreResponseWindowBounds()
{
    if (!RespWndRef)
        return;
    RespWndBounds = GetWindowBounds(RespWndRef, WindowRegion::Content);
    // The graph layout's height, also while the taller system profile is shown.
    if (s_Resp == PString("sys"))
        RespWndBounds.bottom = static_cast<std::int16_t>(RespWndBounds.top + 690);
}

void DriverDatabaseTakesOver()
{
    SndAppleEvent(kSndl, "OpenFileSndlFromOrvn", "Sindrel");
    LaunchAppX(kSndl, "Sindrel.app");
}

void Text(ControlNumber n, const Rect& rect, const PString& text, const ControlFontStyle& style)
{
    DefineControl(n, {.state = ControlState::Active, .rect = rect, .kind = ControlKind::StaticText});
    SetButtonFontStyle(n, style);
    SetButtonTextString(n, text);
}

void Button(ControlNumber n, const Rect& rect, const PString& title, int state)
{
    DefineControl(n, {.state = state, .title = title, .rect = rect, .kind = ControlKind::PushButton});
    InstallControlHandler(n);
}

} // namespace

// An unchanged design goes on at once. Quit then passes 1 to QuitMenuSelect, which allows the quit
// message to Sindrel; GoOn passes 0 and sends none.
void SaveChangesFirst(int context)
{
    if (DirtyFlag == 1)
        NavAskWind(context);
    else if (context == SaveContext::Quit)
        QuitMenuSelect(1);
    else
        GoOn(context);
}

void OpenSystemSelectForReceivedDriver()
{
    SaveChangesFirst(SaveContext::ReceivedDriver);
}

void NavAskWind(int context)
{
    MenuDisable();
    const std::string name = CopyWindowTitleAsCFString(RespWndRef).utf8();
    PromptRequest prompt;
    prompt.parent = ResponseWindow;
    prompt.alertType = AlertType::Caution;
    prompt.message = "Do you want to save the changes you made in the document \u201C" + name + "\u201D?";
    prompt.informative = "Your changes will be lost if you don't save them.";
    prompt.buttons = {"Save", "Don't Save", "Cancel"};
    prompt.defaultButton = 1;
    prompt.cancelButton = 3;
    // The context is captured by value, as it is needed when the answer comes. An answer other
    // than 1 or 2 counts as Cancel, so nothing is discarded by default.
    AskPrompt(prompt, [context](int answer) {
        const int action = answer == 1   ? NavAskAnswer::Save
                           : answer == 2 ? NavAskAnswer::DontSave
                                         : NavAskAnswer::Cancel;
        NavAskHandler(action, context);
    });
}

void NavAskHandler(int userAction, int context)
{
    switch (userAction) {
    case NavAskAnswer::Save:
        // GoOn may close or replace the design, so it runs only after SaveFile has reported
        // success; a failed save is handled like Cancel.
        if (SaveFile())
            GoOn(context);
        else
            NavUserActionCancelMenu();
        break;
    case NavAskAnswer::DontSave:
        GoOn(context);
        break;
    case NavAskAnswer::Cancel:
        NavUserActionCancelMenu();
        break;
    default:
        break;
    }
}

void NavUserActionCancelMenu()
{
    InterceptEvHnd = 0;
    MenuResponseWnd();
    CheckOneItem(kResponseMenu, respID);
    MenuPlotForResponse();
}

void NavAskSaveDontWnd()
{
    // The negative number builds the sheet unseen; it is shown at the end with its controls in
    // place, as a sheet on the response window or, without one, as a window of its own.
    OpenWindow(-SaveChangesSheet, {.title = PString(),
                                   .content = RectLTRB(0, 0, 420, 131),
                                   .windowClass = WindowClass::Sheet,
                                   .attributes = std::vector<int>{WindowAttribute::Compositing}});
    SetWindowBackground(ThemeBrush::DialogBackground, true);
    InstallWindowHandler(SaveChangesSheet);
    CreateAppIconControlNoTrack(400, RectLTRB(24, 16, 88, 80), MakeFourCC("APPL"));
    Text(401, RectLTRB(105, 16, 410, 80), "Do you want to save the changes you made to this document?",
         {.fontName = PString("Lucida Grande"), .size = 13, .face = TextFace::Bold});
    Text(402, RectLTRB(105, 60, 455, 80), "Your changes will be lost if you don't save them.",
         {.fontName = PString("Lucida Grande"), .size = 11, .face = TextFace::Plain});
    Button(403, RectLTRB(320, 91, 400, 111), "Save", ControlState::Marked);
    Button(404, RectLTRB(170, 91, 280, 111), "Don't Save", ControlState::Active);
    if (RespWndRef)
        ShowSheetWindow(FindWindowByNumber(SaveChangesSheet), RespWndRef);
    else
        OpenWindow(SaveChangesSheet);
    SetOutputWindow(SaveChangesSheet);
}

namespace {

// The design stays, unsaved, and nobody else is told.
void SaveDontStopped()
{
    NavAskSDFlag = 0;
    NavUserActionCancelMenu();
}

// Results 1 and 2 close the design and bring up the driver database; 3 and 4 quit. For 1 and 3 the
// caller has already saved.
void SaveDontGoOn(std::int16_t result)
{
    switch (result) {
    case 1:
    case 2:
        if (result == 2)
            DirtyFlag = 0;
        ResposeWindowClose();
        DriverDatabaseTakesOver();
        break;
    case 3:
    case 4:
        QuitMenuSelect(0);
        break;
    default:
        break;
    }
    NavAskSDFlag = 0;
}

} // namespace

void NavAskSaveDontWndHandler(std::int16_t result)
{
    // This sheet has to go first, since Save As may raise its own on the same window.
    SheetWndClose(SaveChangesSheet);
    const bool save = result == 1 || result == 3;
    if (save && FileOpenFlag == 0 && RespWndRef) {
        // A design without a file gets its name first.
        SaveAsFileThen([result](bool saved) { saved ? SaveDontGoOn(result) : SaveDontStopped(); });
        // The rest waits for the callback of the Save As sheet; going on here would close the
        // design before it was written.
        return;
    }
    if (save && !SaveFile()) {
        SaveDontStopped();
        return;
    }
    SaveDontGoOn(result);
}

// Closes the design and resets its state, the print scale included, so that the next one starts
// afresh. The bounds must be stored before the window closes.
void ResposeWindowClose()
{
    StoreResponseWindowBounds();
    CloseWindow(SystemSelectWindow);
    CloseWindow(ResponseWindow);
    FileOpenFlag = 0;
    DirtyFlag = 0;
    InitSetupFlag = 0;
    OpenWndNum = 0;
    GPrintScale = 100;
    MenuAfterCloseWnd();
}

// Unlike ResposeWindowClose, this sets neither DirtyFlag nor FileOpenFlag and stores no bounds; a
// caller that needs that does it itself.
void CloseWindows()
{
    // Sheets and dialogs end through their Cancel, so that no counter or flag stays raised.
    CancelOpenFileDialogs();
    for (const WindowNumber n : {10, 8, 2, 3, 7, 6, 5, 4}) {
        if (!FindWindowByNumber(n))
            continue;
        // These four are first asked to close, so that their own Cancel runs; CloseWindow then
        // follows for each window found.
        if (n == 2 || n == 3 || n == 6 || n == 7)
            RequestWindowClose(n);
        CloseWindow(n);
    }
    InterceptEvHnd = 0;
}

// The message to Sindrel goes out only for a fromMenu of 1 with NavAskSDFlag at 0. The bounds are
// stored before SavePrefs so that they are current when the preferences are written.
void QuitMenuSelect(int fromMenu)
{
    if (fromMenu == 1 && NavAskSDFlag == 0)
        SndAppleEvent(kSndl, "QuitSndl", "Sindrel");
    StoreResponseWindowBounds();
    SavePrefs();
    ExitProcess(0);
}

} // namespace orvanta
