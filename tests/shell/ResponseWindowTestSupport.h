#pragma once

#include "model/DesignRecords.h"
#include "model/SystemType.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Drawing.h"
#include "platform/Events.h"
#include "platform/QtText.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"
#include "shell/app/Startup.h"
#include "tests/shell/NewDesignPath.h"
#include "tests/shell/PrivateConfig.h"
#include "tests/support/ProgramDriver.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace orvanta::test {

// Runs the program's start-up in this process, lets the start-up timer open the Default
// Parameters window and walks a new design of the built-in test driver, for the system type asked
// for, to the response window.
class ResponseWindowTest : public ::testing::Test {
  protected:
    void TearDown() override { platform::test::reset(); }

    static void OpenDesign(int system)
    {
        static int argc = 1;
        static char name[] = "orvanta_shell_test";
        static char* argv[] = {name, nullptr};
        InitPlatformLayer(argc, argv);
        platform::test::reset();
        RestoreStartupState();
        StartUp();
        platform::test::setInstantDelays(true);
        SysSelBtnNum = system;
        platform::test::firePendingTimers();
        ASSERT_TRUE(orvanta::testing::WalkNewDesign());
        SetOutputWindow(ResponseWindow);
    }

    static QWidget* Control(ControlNumber n) { return platform::test::control(ResponseWindow, n); }

    static QLineEdit* Field(ControlNumber n) { return qobject_cast<QLineEdit*>(Control(n)); }

    // What the field shows, as the program reads it.
    static std::string FieldText(ControlNumber n)
    {
        QLineEdit* field = Field(n);
        return field ? fromQString(field->text()).bytes() : std::string("<no field>");
    }

    // Typing replaces the field's text, as a person selecting it and typing would.
    static void Type(ControlNumber n, const std::string& text)
    {
        if (QLineEdit* field = Field(n))
            field->setText(QString::fromStdString(text));
    }

    static OSStatus Hit(ControlNumber n)
    {
        return platform::test::sendControlEvent(ResponseWindow, n, driver::ControlHit(ResponseWindow, n));
    }

    static OSStatus Key(std::uint32_t kind, std::uint8_t charCode, std::uint32_t modifiers = 0)
    {
        return driver::ResponseKey(kind, charCode, modifiers);
    }

    static OSStatus Mouse(std::uint32_t kind, int h, int v) { return driver::ResponseMouse(kind, h, v); }

    static int Beeps() { return platform::test::counters().beeps; }
    static std::vector<std::uint32_t> Delays() { return platform::test::counters().delays; }
};

} // namespace orvanta::test
