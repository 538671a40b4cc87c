#pragma once

// The dialogs as a person meets them: the program started in the test process, events sent to
// the handlers of its windows, and the pictures of the windows for a person to look at.

#include "tests/shell/GrabSupport.h"
#include "tests/shell/NewDesignPath.h"
#include "tests/shell/ShellStart.h"

#include "graphs/SharedShellState.h"
#include "platform/Alerts.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/QtText.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include <string>

namespace orvanta::testing {

class DialogTest : public ShellTest {
  protected:
    // Everything on screen gone and the seams set again, for the next case of a table.
    void Reset()
    {
        platform::test::reset();
        SetSeams();
    }

    // Start-up and its timer: the Default Parameters window.
    void StartToDefaultParameters()
    {
        Start();
        platform::test::firePendingTimers();
        QCoreApplication::processEvents();
    }

    // On to the System Select window.
    void StartToSystemSelect()
    {
        StartToDefaultParameters();
        Hit(DefaultParametersWindow, 100);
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

    static OSStatus Click(WindowNumber w, int h, int v, std::uint32_t clicks = 1)
    {
        const OSStatus status = platform::test::sendWindowEvent(
            w, platform::test::mouseEvent(w, EventKind::MouseDown, Point{std::int16_t(v), std::int16_t(h)},
                                          clicks));
        QCoreApplication::processEvents();
        return status;
    }

    static OSStatus Command(MenuID menu, int item)
    {
        EventRecord event;
        event.eventClass = EventClass::Command;
        event.kind = EventKind::CommandProcess;
        event.command.menuID = menu;
        event.command.menuItem = std::uint16_t(item);
        const OSStatus status = platform::test::sendCommand(event);
        QCoreApplication::processEvents();
        return status;
    }

    static bool MenuEnabled(MenuID id)
    {
        return platform::test::menu(id).value_or(platform::test::MenuInfo{}).enabled;
    }

    static bool ItemEnabled(MenuID id, int item)
    {
        const auto menu = platform::test::menu(id);
        return menu && item >= 1 && item <= int(menu->items.size()) &&
               menu->items[std::size_t(item - 1)].itemEnabled;
    }

    static QLineEdit* Field(WindowNumber w, ControlNumber n)
    {
        return qobject_cast<QLineEdit*>(platform::test::control(w, n));
    }

    // Typing replaces the field's text, as a person selecting it and typing would.
    static void Type(WindowNumber w, ControlNumber n, const std::string& text)
    {
        if (QLineEdit* field = Field(w, n))
            field->setText(QString::fromStdString(text));
    }

    static std::string FieldText(WindowNumber w, ControlNumber n)
    {
        QLineEdit* field = Field(w, n);
        return field ? fromQString(field->text()).bytes() : std::string("<no field>");
    }

    static int Beeps() { return platform::test::counters().beeps; }

    // The window as a person sees it, checked for cut texts and saved.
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
