#include "dialogs/InitialSetup.h"

#include "graphs/ResponsePlot.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SharedDefaults.h"
#include "platform/Windows.h"
#include "shell/CalcEntry.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"

namespace orvanta {

// Until the sheet exists, the values it would show are accepted as they stand.
int InitialSetupWnd()
{
    if (InputPowerCheck == 1)
        PIN = PEMX;
    CloseWindow(SystemSelectWindow);
    if (RespWndFlag == 0) {
        DocFileNameCF = "Response";
        ResponseWndDisp();
    }
    MenuResponseWnd();
    ReDispResposeWnd();
    InitSetupFlag = 1;
    SetInfoBtnHelpTag();
    InterceptEvHnd = 0;
    return 0;
}

} // namespace orvanta
