#include "dialogs/SystemSelect.h"

#include "model/DesignRecords.h"
#include "model/DocumentState.h"
#include "model/SharedDefaults.h"
#include "platform/Windows.h"
#include "shell/InitMenu.h"

namespace orvanta {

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

} // namespace orvanta
