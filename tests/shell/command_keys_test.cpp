// The menus' command keys typed on the response window while a design field has the focus: each
// enabled one acts as its command, whichever keys the field's key scheme takes for editing, and
// the keys that are not command keys still edit the field.

#include "ResponseWindowTestSupport.h"

#include "graphs/SharedShellState.h"
#include "platform/Menus.h"
#include "shell/AppLinkState.h"
#include "shell/InitMenu.h"

#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <vector>

namespace {

using namespace orvanta;
using orvanta::test::ResponseWindowTest;

std::vector<HICommand> commands;

OSStatus recordCommand(const EventRecord& event, std::int32_t)
{
    commands.push_back(event.command);
    return noErr;
}

constexpr EventTypeSpec kCommandEvents[] = {{EventClass::Command, EventKind::CommandProcess}};

// A field of a key scheme that takes every key for editing: each key is offered to it first.
class ClaimsEveryKey : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        event->accept();
        return true;
    }
};

// The command keys of a vented-box design window, with the driver database's menu on.
struct CommandKey {
    MenuID menu;
    int item;
    QKeyCombination keys;
};
const CommandKey kCommandKeys[] = {
    {kApplicationMenuCommandID, 4, Qt::ControlModifier | Qt::Key_Comma},
    {kApplicationMenuCommandID, 6, Qt::ControlModifier | Qt::Key_Q},
    {1, 1, Qt::ControlModifier | Qt::Key_N},
    {1, 3, Qt::ControlModifier | Qt::Key_W},
    {1, 5, Qt::ControlModifier | Qt::Key_S},
    {1, 6, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S},
    {1, 9, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_P},
    {1, 10, Qt::ControlModifier | Qt::Key_P},
    {7, 1, Qt::ControlModifier | Qt::AltModifier | Qt::Key_A},
    {7, 8, Qt::ControlModifier | Qt::AltModifier | Qt::Key_R},
    {7, 11, Qt::ControlModifier | Qt::AltModifier | Qt::Key_P},
    {7, 12, Qt::ControlModifier | Qt::AltModifier | Qt::Key_V},
    {7, 14, Qt::ControlModifier | Qt::AltModifier | Qt::Key_F},
    {7, 16, Qt::ControlModifier | Qt::AltModifier | Qt::Key_S},
    {9, 1, Qt::ControlModifier | Qt::Key_J},
    {9, 2, Qt::ControlModifier | Qt::Key_K},
    {9, 4, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_5},
    {9, 5, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_1},
    {9, 7, Qt::ControlModifier | Qt::Key_G},
    {9, 8, Qt::ControlModifier | Qt::Key_I},
    {21, 1, Qt::ControlModifier | Qt::AltModifier | Qt::Key_1},
    {22, 1, Qt::ControlModifier | Qt::Key_E},
    {22, 3, Qt::ControlModifier | Qt::Key_R},
    {22, 5, Qt::ControlModifier | Qt::Key_T},
    {22, 6, Qt::ControlModifier | Qt::Key_Y},
    {50, 1, Qt::ControlModifier | Qt::Key_Slash},
};

class CommandKeysTest : public ResponseWindowTest {
  protected:
    static QWindow* Native() { return platform::test::window(ResponseWindow)->windowHandle(); }

    // The design window's menus with every command key on, and the commands recorded instead
    // of done.
    static QLineEdit* FocusedFieldWithRecordedCommands()
    {
        OpenDesign(3);
        s_MasgMenu = "BootOrvn";
        MenuResponseWnd();
        InstallApplicationEventHandler(&recordCommand, kCommandEvents, 0);
        commands.clear();
        QLineEdit* field = Field(235);
        EXPECT_NE(field, nullptr);
        SetButtonFocus(235);
        field->setText(QStringLiteral("12.5"));
        return field;
    }

    static void ExpectEveryKeyActs(QLineEdit* field)
    {
        for (const CommandKey& c : kCommandKeys) {
            SCOPED_TRACE(QKeySequence(c.keys).toString().toStdString());
            commands.clear();
            QTest::keyClick(Native(), c.keys.key(), c.keys.keyboardModifiers());
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(commands[0].menuID, c.menu);
            EXPECT_EQ(commands[0].menuItem, c.item);
            EXPECT_EQ(field->text(), QStringLiteral("12.5"));
            EXPECT_TRUE(field->hasFocus());
        }
    }
};

TEST_F(CommandKeysTest, EveryCommandKeyActsOverAFocusedField)
{
    ExpectEveryKeyActs(FocusedFieldWithRecordedCommands());
}

// The desktop's own scheme takes more keys for editing (Ctrl+E moves to the end of the line,
// Ctrl+K deletes to it); none of them is kept from its command.
TEST_F(CommandKeysTest, EveryCommandKeyActsOverAFieldThatClaimsIt)
{
    QLineEdit* field = FocusedFieldWithRecordedCommands();
    ClaimsEveryKey claims;
    field->installEventFilter(&claims);
    ExpectEveryKeyActs(field);
}

// Keys of no enabled item edit: the Edit items are off in the design window.
TEST_F(CommandKeysTest, OtherKeysStillEditTheField)
{
    QLineEdit* field = FocusedFieldWithRecordedCommands();
    QTest::keyClick(Native(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), QStringLiteral("12.5"));
    QTest::keyClick(Native(), Qt::Key_7);
    EXPECT_EQ(field->text(), QStringLiteral("7"));
    QTest::keyClick(Native(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("12.5"));
    QTest::keyClick(Native(), Qt::Key_End);
    QTest::keyClick(Native(), Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("12."));
    EXPECT_TRUE(commands.empty());
}

// With the real commands: Ctrl+E opens System Select, Ctrl+Y the Speaker Connection sheet.
TEST_F(CommandKeysTest, SystemSelectAndSpeakerConnectionFromADesignField)
{
    OpenDesign(1);
    SetButtonFocus(235);
    QTest::keyClick(Native(), Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FindWindowByNumber(SpeakerConnectionSheet));
    platform::test::sendWindowEvent(SpeakerConnectionSheet,
                                    platform::test::keyEvent(EventKind::RawKeyDown, CharCode::Escape));
    ASSERT_FALSE(FindWindowByNumber(SpeakerConnectionSheet));

    SetButtonFocus(235);
    ClaimsEveryKey claims;
    Field(235)->installEventFilter(&claims);
    QTest::keyClick(Native(), Qt::Key_E, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));
}

} // namespace
