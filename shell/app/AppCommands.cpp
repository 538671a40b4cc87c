#include "shell/app/AppCommands.h"

#include "dialogs/VentDesign.h"
#include "graphs/ResponsePlot.h"
#include "model/DocumentState.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "platform/Menus.h"
#include "shell/InitMenu.h"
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

OSStatus ResponseCommand(int item)
{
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
    case kEditMenu:
        return noErr;
    case kResponseMenu:
        return ResponseCommand(command.menuItem);
    case kViewMenu:
        return ViewCommand(command.menuItem);
    case kVentMenu:
        return command.menuItem == 1 ? VentDesignMenuSelect() : eventNotHandledErr;
    default:
        // The application menu's windows, the File, Misc. and Help commands open windows,
        // documents and links that do not exist yet.
        return eventNotHandledErr;
    }
}

} // namespace orvanta
