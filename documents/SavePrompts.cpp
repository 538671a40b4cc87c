#include "documents/SavePrompts.h"

#include "documents/link/MessageSending.h"
#include "graphs/SharedShellState.h"
#include "model/ResponseKind.h"
#include "platform/Application.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

namespace orvanta {

void NavAskWind(int) {}

void NavAskSaveDontWnd()
{
    OpenWindow(SaveChangesSheet, {.title = PString("Save"), .content = RectLTRB(100, 100, 400, 200)});
}

void ResposeWindowClose()
{
    CloseWindow(ResponseWindow);
}

void CloseWindows()
{
    for (const WindowNumber n : {10, 8, 2, 3, 7, 6, 5, 4})
        CloseWindow(n);
}

void QuitMenuSelect(int fromMenu)
{
    if (fromMenu == 1 && NavAskSDFlag == 0)
        SndAppleEvent(kSndlClass, "QuitSndl", "Sindrel");
    if (RespWndRef) {
        RespWndBounds = GetWindowBounds(RespWndRef, WindowRegion::Content);
        if (s_Resp == PString("sys"))
            RespWndBounds.bottom = static_cast<std::int16_t>(RespWndBounds.top + 690);
    }
    SavePrefs();
    ExitProcess(0);
}

} // namespace orvanta
