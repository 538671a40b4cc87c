/*
 * Turns the model's closed-box alerts into caution sheets on the response window.
 * ConnectModelAlertHook installs a handler that picks the sheet by the alert's value. The sheets
 * read the global QTC when they are shown, so it must already hold the limit to be quoted when the
 * alert is raised.
 */
#include "shell/Alerts.h"

#include "model/AlertHook.h"
#include "model/EnclosureDesign.h"
#include "platform/Alerts.h"
#include "shell/InterfaceState.h"
#include "shell/ResponseFields.h"

namespace orvanta {

void ShowSheetAlert(WindowRef parent, const CFString& message, const CFString& informative)
{
    ShowStandardAlertSheet(parent, AlertType::Caution, message, informative);
}

// "\xB2" and "\xB3" are the Mac Roman less-or-equal and greater-or-equal signs.
void ShowCBQtcLargeSheet()
{
    ShowSheetAlert(
        RespWndRef, PStringToCFString("ALERT!   Unavailable alignment.  Qtc is too Large."),
        PStringToCFString("Enter smaller Qtc.  ( Possible Qtc  \xB2 " + RoundedText(QTC, 1000) + " )"));
}

void ShowCBQtcSmallSheet()
{
    ShowSheetAlert(
        RespWndRef, PStringToCFString("ALERT!   Impossible alignment.  Qtc is too small."),
        PStringToCFString("Enter larger Qtc.  ( Possible Qtc  \xB3 " + RoundedText(QTC, 1000) + " )"));
}

void ConnectModelAlertHook()
{
    // The lambda captures nothing and the switch has no default: an alert without a case here
    // shows no sheet.
    SetModelAlertHook([](ModelAlert alert) {
        switch (alert) {
        case ModelAlert::CBQtcLarge:
            ShowCBQtcLargeSheet();
            break;
        case ModelAlert::CBQtcSmall:
            ShowCBQtcSmallSheet();
            break;
        }
    });
}

} // namespace orvanta
