#include "dialogs/SystemSelect.h"

#include "model/DesignRecords.h"
#include "model/DocumentState.h"
#include "model/SharedDefaults.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"

namespace orvanta {

void SystemSelectWnd()
{
    OpenWindow(SystemSelectWindow,
               {.title = PString("System Select"), .content = RectLTRB(100, 100, 560, 400)});
    OpenWndNum = SystemSelectWindow;
}

void ChangeToSystemSelect()
{
    CloseWindow(ResponseWindow);
    FileOpenFlag = 0;
    DirtyFlag = 0;
    SaveAsFlag = 0;
    RespWndFlag = 0;
    InitMenu11();
    InitItemBoxParameters();
}

void OpenSystemSelectWnd()
{
    s_MasgMenu = "BootOrvn";
    AppClickOpnFlag = 1;
    DirtyFlag = 0;
    SaveAsFlag = 0;
    FileOpenFlag = 0;
    OriginalBoxParametersPass();
    InitItemBoxParameters();
    MenuSysSelWnd();
    SystemSelectWnd();
}

} // namespace orvanta
