#pragma once

// Drives the setup and vent sheets as a person would: clicks, typing and keys through the
// program's handlers, on a design started the way System Select's "Select" starts one.

#include "tests/shell/GrabSupport.h"
#include "tests/shell/ShellStart.h"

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

// Field and popup texts fit their text areas too.
inline void ExpectNoClippedFieldText(QWidget* root)
{
    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        if (field->text().isEmpty() || !field->isVisibleTo(root))
            continue;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect area = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const QFontMetrics metrics(field->font());
        // The field keeps a margin of 2 pixels on either side of its text.
        EXPECT_LE(metrics.horizontalAdvance(field->text()), area.width() - 4)
            << "field \"" << field->text().toStdString() << "\" is cut";
        EXPECT_LE(metrics.height(), area.height())
            << "field \"" << field->text().toStdString() << "\" is cut";
    }
    for (QComboBox* popup : root->findChildren<QComboBox*>()) {
        if (!popup->isVisibleTo(root))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(popup);
        option.rect = popup->rect();
        const QRect area =
            popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
        const QFontMetrics metrics(popup->font());
        for (int i = 0; i < popup->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(popup->itemText(i)), area.width())
                << "popup item \"" << popup->itemText(i).toStdString() << "\" is cut";
        EXPECT_LE(metrics.ascent(), area.height()) << "popup text is cut";
    }
}

class SheetTest : public ShellTest {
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

    // A click on control n: its window becomes the current output window, as with any input.
    static OSStatus Hit(WindowNumber w, ControlNumber n)
    {
        SetOutputWindow(w);
        EventRecord event;
        event.eventClass = EventClass::Control;
        event.kind = EventKind::ControlHit;
        event.window = w;
        event.control = n;
        return platform::test::sendControlEvent(w, n, event);
    }

    static OSStatus Key(WindowNumber w, std::uint8_t charCode, std::uint32_t modifiers = 0)
    {
        SetOutputWindow(w);
        return platform::test::sendWindowEvent(
            w, platform::test::keyEvent(EventKind::RawKeyDown, charCode, modifiers));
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

    static QLineEdit* Field(WindowNumber w, ControlNumber n)
    {
        return qobject_cast<QLineEdit*>(platform::test::control(w, n));
    }

    static std::string FieldText(WindowNumber w, ControlNumber n)
    {
        QLineEdit* field = Field(w, n);
        return field ? fromQString(field->text()).bytes() : std::string("<no field>");
    }

    // Typing replaces the field's text, as selecting it all and typing would.
    static void Type(WindowNumber w, ControlNumber n, const std::string& text)
    {
        if (QLineEdit* field = Field(w, n))
            field->setText(QString::fromStdString(text));
    }

    static bool IsOpen(WindowNumber w) { return platform::test::window(w) != nullptr; }

    static int Beeps() { return platform::test::counters().beeps; }

    static std::vector<PromptRequest> Prompts() { return platform::test::prompts(); }

    // A picture of the window for a person to look at, with every text checked for clipping.
    static void Grab(WindowNumber w, const std::string& name)
    {
        QCoreApplication::processEvents();
        QWidget* window = platform::test::window(w);
        ASSERT_NE(window, nullptr) << name;
        ExpectNoClippedText(window);
        ExpectNoClippedFieldText(window);
        SaveGrab(window, "dialogs", name);
    }
};

} // namespace orvanta::testing
