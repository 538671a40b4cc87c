#pragma once

// Drives the setup and vent sheets as a person would: clicks, typing and keys through the
// program's handlers, on a design started the way System Select's "Select" starts one.

#include "tests/dialogs/DialogsTestSupport.h"

#include "dialogs/InitialSetup.h"
#include "model/DesignRecords.h"
#include "model/EnclosureDesign.h"
#include "model/SystemType.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/QtText.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QString>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>

#include <string>

namespace orvanta::testing {

class SheetTest : public DialogTest {
  protected:
    void TearDown() override { platform::test::reset(); }

    // Start-up, then what "Select" does on the System Select window for a new design of the
    // system type: the Initial Setup sheet on window 5 with the preferred input power.
    void OpenFirstSetup(int system, double power)
    {
        Start();
        InputPowerCheck = 0;
        InputPower = power;
        SysSelBtnNum = system;
        OriginalBoxParametersPass();
        InitItemBoxParameters();
        // Stands for the System Select window, the sheet's parent.
        OpenWindow(SystemSelectWindow, {.title = PString("System Select"),
                                        .content = RectLTRB(100, 100, 560, 400),
                                        .windowClass = WindowClass::Document});
        PIN = InputPower;
        InitialSetupWnd();
        QCoreApplication::processEvents();
    }

    // The response window with the optimum design, through the first Initial Setup's OK.
    void OpenDesign(int system, double power)
    {
        OpenFirstSetup(system, power);
        Hit(InitialSetupSheet, 105);
        QCoreApplication::processEvents();
    }

    // A menu item chosen as a person would choose it.
    static bool Choose(MenuID menu, int item) { return platform::test::chooseMenuItem(menu, item); }

    // A choice in a popup, radio group or tab control, then its hit.
    static OSStatus Choose(WindowNumber w, ControlNumber n, std::int32_t value)
    {
        SetOutputWindow(w);
        SetControlValue(n, value);
        return Hit(w, n);
    }

    static bool IsOpen(WindowNumber w) { return platform::test::window(w) != nullptr; }

    static std::vector<PromptRequest> Prompts() { return platform::test::prompts(); }
};

} // namespace orvanta::testing
