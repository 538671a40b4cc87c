#include "shell/app/AppCommands.h"

#include "documents/Printing.h"
#include "documents/Snapshot.h"
#include "graphs/ResponsePlot.h"
#include "model/DocumentState.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "platform/Menus.h"
#include "platform/Timers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/app/About.h"
#include "shell/app/Startup.h"

#include <array>

namespace orvanta {

namespace {

// The kind each Response item stands for; separators and the snapshot stand for none.
const char* ResponseKindOfItem(int item)
{
    static constexpr std::array<const char*, 17> kinds = {nullptr, "amp",   "pw",     "imp",   "dp",    "ph",
                                                          "gd",    "nq",    "as",     "st",    nullptr, "sys",
                                                          "vent",  nullptr, "filetr", nullptr, nullptr};
    return item >= 0 && item < int(kinds.size()) ? kinds[item] : nullptr;
}

OSStatus QuitCommand()
{
    // Unsaved changes wait for the save-changes prompt, which is not built yet; quitting without
    // it would lose them.
    if (DirtyFlag == 0)
        QuitMenuSelect(1);
    return noErr;
}

OSStatus ApplicationCommand(int item)
{
    if (item != 1)
        return eventNotHandledErr;
    MenuDisable();
    AboutWnd();
    return noErr;
}

// Page Setup and Print act on the response window; once it is gone they only beep.
OSStatus PrintCommand(int item)
{
    if (item != 9 && item != 10)
        return eventNotHandledErr;
    if (!RespWndRef) {
        SysBeep(30);
        return noErr;
    }
    MenuDisable();
    if (item == 9)
        MyDoPageSetup(RespWndRef);
    else
        MyDoPrint(RespWndRef, 1);
    return noErr;
}

OSStatus ResponseCommand(int item)
{
    if (item == 16) {
        SnapShot();
        return noErr;
    }
    const char* kind = ResponseKindOfItem(item);
    if (!kind)
        return eventNotHandledErr;
    s_Resp = kind;
    CheckOneItem(kResponseMenu, item);
    respID = item;
    if (s_Resp == PString("imp") || s_Resp == PString("as") || (s_Resp == PString("pw") && RespNum > 2))
        RespNum = 1;
    ReDispResposeWnd();
    return noErr;
}

OSStatus ViewCommand(int item)
{
    switch (item) {
    case 1:
        magni = 1;
        break;
    case 2:
        magni = 2;
        break;
    case 4:
        scale = 5;
        break;
    case 5:
        scale = 10;
        break;
    case 7:
        disp = 1;
        break;
    case 8:
        disp = 2;
        break;
    default:
        return eventNotHandledErr;
    }
    ReDispResposeWnd();
    return noErr;
}

} // namespace

OSStatus DoMenuCommand(const HICommand& command)
{
    if (command.commandID == CommandID::Quit)
        return QuitCommand();
    switch (command.menuID) {
    case kApplicationMenuCommandID:
        return ApplicationCommand(command.menuItem);
    case kFileMenu:
        return PrintCommand(command.menuItem);
    case kHelpMenu:
        return HelpMenuCommand(command.menuItem);
    case kEditMenu:
        return noErr;
    case kResponseMenu:
        return ResponseCommand(command.menuItem);
    case kViewMenu:
        return ViewCommand(command.menuItem);
    default:
        // The application menu's windows, the File, Vent, Misc. and Help commands open windows,
        // documents and links that do not exist yet.
        return eventNotHandledErr;
    }
}

} // namespace orvanta
