/*
 * Routes menu commands to the dialogs, documents and plots that carry them out. DoMenuCommand
 * looks for Quit first and then picks a handler by menu, which switches on the item number; the
 * numbers must therefore follow the menus as they are built. Commands that open a sheet or window
 * grey the bar with MenuDisable first, and those that depend on a design test RespWndRef before
 * that. Response and View commands change shared plot settings and then redraw.
 */
#include "shell/app/AppCommands.h"

#include "dialogs/InitialSetup.h"
#include "dialogs/PreferencesWnd.h"
#include "dialogs/SpeakerConnection.h"
#include "dialogs/VentDesign.h"
#include "documents/OpenSave.h"
#include "documents/Printing.h"
#include "documents/SavePrompts.h"
#include "documents/Snapshot.h"
#include "documents/UpdateCheck.h"
#include "graphs/ResponsePlot.h"
#include "model/DocumentState.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "platform/Menus.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/app/About.h"

namespace orvanta {

namespace {

// The commands that need the response window do nothing but beep once it is gone.
void WithDesignWindow(void (*command)())
{
    // RespWndRef reads null once the window is closed, so this test also covers a command that
    // arrives late.
    if (RespWndRef)
        command();
    else
        SysBeep(1);
}

OSStatus FileCommand(int item)
{
    switch (item) {
    case 1:
        SaveChangesFirst(SaveContext::SystemSelect);
        break;
    case 2:
        OpenDialogFile();
        break;
    case 3:
        // The close also ends a design that has only its System Select window open.
        if (RespWndRef || FindWindowByNumber(SystemSelectWindow))
            SaveChangesFirst(SaveContext::Close);
        else
            SysBeep(1);
        break;
    case 5:
        // WithDesignWindow takes a plain function pointer, so the lambdas passed to it cannot
        // capture anything; they work on the shared state alone.
        WithDesignWindow([] {
            // A design that is already tied to a file is written to it; any other goes through
            // Save As.
            if (FileOpenFlag == 1)
                SaveFile();
            else
                SaveAsFile();
        });
        break;
    case 6:
        WithDesignWindow(SaveAsFile);
        break;
    case 7:
        WithDesignWindow(SaveAsStationeryFile);
        break;
    case 9:
        WithDesignWindow([] {
            MenuDisable();
            MyDoPageSetup(RespWndRef);
        });
        break;
    case 10:
        WithDesignWindow([] {
            MenuDisable();
            MyDoPrint(RespWndRef, 1);
        });
        break;
    default:
        return eventNotHandledErr;
    }
    return noErr;
}

OSStatus ResponseCommand(int item)
{
    // The snapshot is no response kind. It is taken before the table lookup, so the chosen
    // response and its check mark stay as they were.
    if (item == 16) {
        SnapShot();
        return noErr;
    }
    const char* kind = ResponseKindOfItem(item);
    if (!kind)
        return eventNotHandledErr;
    // s_Resp, the check mark and respID describe the same choice and change together. An unknown
    // item has returned by now, so none of them is touched for it.
    s_Resp = kind;
    CheckOneItem(kResponseMenu, item);
    respID = item;
    // "imp" and "as" go back to RespNum 1 from any number, "pw" only from above 2: under "pw" a 3
    // becomes 1 and a 2 stays. This has to happen before the redraw below.
    if (s_Resp == PString("imp") || s_Resp == PString("as") || (s_Resp == PString("pw") && RespNum > 2))
        RespNum = 1;
    ReDispResposeWnd();
    return noErr;
}

OSStatus ViewCommand(int item)
{
    // Items 1 and 2 set magni, 4 and 5 scale, 7 and 8 disp. Each pair leaves the other two
    // settings alone, and the numbers between the pairs have no route.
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

OSStatus ApplicationCommand(int item)
{
    switch (item) {
    case 1:
        MenuDisable();
        AboutWnd();
        break;
    case 2:
        // Quit is enabled after this call, because MenuDisable would grey it again.
        MenuDisable();
        // Quit stays while the check runs.
        EnableMenuCommand(CommandID::Quit);
        InitUpdateFlag();
        CheckByMenuFlag = 1;
        CheckForVersion();
        break;
    case 4:
        MenuDisable();
        PreferenceWnd();
        break;
    default:
        return eventNotHandledErr;
    }
    return noErr;
}

OSStatus MiscCommand(int item)
{
    switch (item) {
    case 1:
        SaveChangesFirst(SaveContext::SystemSelect);
        break;
    case 3:
        SaveChangesFirst(SaveContext::SpeakerSelect);
        break;
    case 5:
        // The test stands before MenuDisable: with no window there would be no sheet, and the bar
        // would be left grey. Unlike the File commands, this one stays silent.
        if (RespWndRef) {
            MenuDisable();
            InitialSetupWnd();
        }
        break;
    case 6:
        if (RespWndRef) {
            MenuDisable();
            SpConSelectWnd();
        }
        break;
    default:
        return eventNotHandledErr;
    }
    return noErr;
}

} // namespace

OSStatus DoMenuCommand(const HICommand& command)
{
    // Quit is known by its command ID, whichever menu it came from, so it is tested before the
    // menu switch. The update check is ended before the save prompt, as Quit remains usable while
    // a check runs.
    if (command.commandID == CommandID::Quit) {
        EndUpdateCheckForQuit();
        SaveChangesFirst(SaveContext::Quit);
        return noErr;
    }
    switch (command.menuID) {
    case kApplicationMenuCommandID:
        return ApplicationCommand(command.menuItem);
    case kHelpMenu:
        return HelpMenuCommand(command.menuItem);
    case kFileMenu:
        return FileCommand(command.menuItem);
    case kMiscMenu:
        return MiscCommand(command.menuItem);
    case kEditMenu:
        // Edit items are reported as handled, so they are not passed on to the standard handling.
        return noErr;
    case kResponseMenu:
        return ResponseCommand(command.menuItem);
    case kViewMenu:
        return ViewCommand(command.menuItem);
    case kVentMenu:
        if (command.menuItem != 1)
            return eventNotHandledErr;
        // The sheets of the design stand on its window; a command that outlived it opens none.
        return RespWndRef ? VentDesignMenuSelect() : noErr;
    default:
        return eventNotHandledErr;
    }
}

} // namespace orvanta
