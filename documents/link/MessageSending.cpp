#include "documents/link/MessageSending.h"

#include "model/DocumentState.h"
#include "platform/Bundle.h"
#include "platform/Events.h"
#include "platform/LinkService.h"
#include "platform/Menus.h"
#include "platform/SiblingLaunch.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/InitMenu.h"

namespace orvanta {

namespace {

constexpr double kSpeakerSelectWaitSeconds = 15;
TimerRef gSpeakerSelectTimer = 0;

void SpeakerSelectUnanswered(TimerRef, std::int32_t)
{
    const bool designStarted = FindWindowByNumber(SystemSelectWindow) || FindWindowByNumber(ResponseWindow) ||
                               FindWindowByNumber(DefaultParametersWindow);
    if (!designStarted && !ModalWindowUp())
        MenuAfterCloseWnd();
}

} // namespace

void SndAppleEvent(FourCC classCode, const PString& text, const PString& processName)
{
    SendAppleEventToProcess(classCode, kTextEventID, text, processName);
}

OSStatus LaunchAppX(FourCC creator, const PString& applicationName)
{
    return launchSibling(creator, applicationName, creator == kPlmrCreator ? kPlvoClass : creator);
}

void ChangeToSpeakerSelect()
{
    CloseWindow(ResponseWindow);
    CloseWindow(SystemSelectWindow);
    FileOpenFlag = 0;
    DirtyFlag = 0;
    SaveAsFlag = 0;
    GPrintScale = 100;
    MenuDisable();
    SetThemeCursor(ThemeCursor::Arrow);
    // With the database gone for good nothing would ever bring the menus back: leave them usable.
    if (LaunchAppX(kSndlClass, "Sindrel.app") != noErr) {
        MenuAfterCloseWnd();
        return;
    }
    SndAppleEvent(kSndlClass, "ShowSndl", "Sindrel");
    // Quit stays, and a database that never sends a driver gives the menus back after a while.
    EnableMenuCommand(CommandID::Quit);
    ReinstallEventLoopTimer(gSpeakerSelectTimer, kSpeakerSelectWaitSeconds, 0, SpeakerSelectUnanswered, 0);
}

} // namespace orvanta
