/*
 * Builds menus from Mac-style item texts and checks their state, their shortcuts, the bars that
 * show them and the commands that choosing an item sends. The fixture installs an application
 * handler that collects commands, while control hits go to a second list, so a test can tell which
 * way a choice went. SetMenuItem does most of the building: item 0 stands for the menu itself, and
 * a number one past the last item appends. Later tests run the same menus through real windows,
 * pop-up buttons and the host window that carries the bar when no other window does.
 */
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "platform/PlatformInternal.h"
#include "platform/Windows.h"

#include "tests/platform/PlatformTestMain.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

namespace test = platform::test;

// Both lists sit outside the fixture because the handlers are plain functions, and SetUp empties
// them for each test.
std::vector<HICommand> commands;
std::vector<ControlNumber> hits;

// Answers that the command is handled, so nothing further is done with it.
OSStatus recordCommand(const EventRecord& event, std::int32_t)
{
    commands.push_back(event.command);
    return noErr;
}

OSStatus recordHit(const EventRecord& event, std::int32_t)
{
    hits.push_back(event.control);
    return noErr;
}

constexpr EventTypeSpec kCommandEvents[] = {{EventClass::Command, EventKind::CommandProcess}};
constexpr EventTypeSpec kHitEvents[] = {{EventClass::Control, EventKind::ControlHit}};

class Menus : public ::testing::Test {
  protected:
    void SetUp() override
    {
        commands.clear();
        hits.clear();
        // Installed for the whole application and not for a window, so commands arrive here
        // whichever window is in front.
        InstallApplicationEventHandler(&recordCommand, kCommandEvents, 0);
    }

    static void buildFileMenu(int menuState)
    {
        // Text given for item 0 creates the menu with that title; the items can be appended after
        // that.
        SetMenuItem(1, 0, 1, PString("File"));
        const char* items[] = {"New Box Design.../N", "Open.../O", "Close/W", "-", "Save/S", "Save As.../S"};
        // Incremented before use, so the items are numbered from 1 and the separator counts as
        // item 4.
        int n = 0;
        for (const char* item : items)
            SetMenuItem(1, ++n, 1, PString(item));
        // Turns off "Open...", without a text, so its title and key stay as they are.
        SetMenuItem(1, 2, 0);
        SetMenuItem(1, 0, menuState);
        // "Save" and "Save As..." have the same key, S; Shift on item 6 tells them apart.
        SetMenuItemModifiers(1, 6, MenuModifier::Shift);
    }
};

TEST_F(Menus, ItemTextsKeysAndSeparatorsComeFromTheMetacharacters)
{
    buildFileMenu(1);
    SetMenuItem(50, 0, 1, PString("Help"));
    // The first slash introduces the key and the second is the key itself, which gives Ctrl+/.
    SetMenuItem(50, 1, 1, PString("Orvanta's Manual//"));
    SetMenuItem(50, 2, 1, PString("x"));
    SetMenuItem(50, 2, 1, PString("Manual/1 (Japanese)")); // an existing item takes its text literally
    SetMenuItem(22, 0, 1, PString("Misc."));
    SetMenuItem(22, 1, 1, PString("Vent Design.../1"));
    SetMenuItemModifiers(22, 1, MenuModifier::Option);

    const auto file = test::menu(1);
    // The lookup may find no menu, so the test stops here before reading through the result.
    ASSERT_TRUE(file);
    EXPECT_EQ(file->title, "File");
    ASSERT_EQ(file->items.size(), 6u);
    EXPECT_EQ(file->items[0].text, "New Box Design...");
    EXPECT_EQ(file->items[0].shortcut, "Ctrl+N");
    EXPECT_TRUE(file->items[3].separator);
    EXPECT_EQ(file->items[5].text, "Save As...");
    EXPECT_EQ(file->items[5].shortcut, "Ctrl+Shift+S");
    EXPECT_EQ(test::menu(50)->items[0].shortcut, "Ctrl+/");
    EXPECT_EQ(test::menu(50)->items[1].text, "Manual/1 (Japanese)");
    EXPECT_EQ(test::menu(50)->items[1].shortcut, "");
    EXPECT_EQ(test::menu(22)->items[0].shortcut, "Ctrl+Alt+1");
    // The order is that of creation and not of the numbers: menu 50 was made before 22. The
    // application menu comes first.
    EXPECT_EQ(test::menuBar(), (std::vector<MenuID>{kApplicationMenu, 1, 50, 22}));
}

// One text can append several items; the call's state is the first one's, and the others keep
// what "(" and "!" say.
TEST_F(Menus, ItemsAfterASemicolonKeepTheirDisabledAndMarkCharacters)
{
    SetMenuItem(22, 0, 1, PString("Misc."));
    // Semicolons split this into five items: "First" disabled with key K, "Off" disabled, "On"
    // with the mark character \x12, a separator and "Plain". The state 0 of the call reaches just
    // the first, so "Plain" is enabled.
    SetMenuItem(22, 1, 0, PString("(First/K;(Off;!\x12On;-;Plain"));
    const auto misc = test::menu(22);
    ASSERT_TRUE(misc);
    ASSERT_EQ(misc->items.size(), 5u);
    const struct {
        const char* text;
        bool separator, enabled, checked;
    } expected[] = {
        {"First", false, false, false}, {"Off", false, false, false},  {"On", false, true, true},
        {"", true, true, false},        {"Plain", false, true, false},
    };
    for (std::size_t i = 0; i < misc->items.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(misc->items[i].text, expected[i].text);
        EXPECT_EQ(misc->items[i].separator, expected[i].separator);
        // The enabled and checked values of a separator are not compared.
        if (!expected[i].separator) {
            EXPECT_EQ(misc->items[i].enabled, expected[i].enabled);
            EXPECT_EQ(misc->items[i].checked, expected[i].checked);
        }
    }
    EXPECT_EQ(misc->items[0].shortcut, "Ctrl+K");

    // State 1 on an appended "(" item enables it and clears a mark, as on an existing one.
    SetMenuItem(22, 6, 1, PString("(!\x12Last"));
    EXPECT_TRUE(test::menu(22)->items[5].enabled);
    EXPECT_FALSE(test::menu(22)->items[5].checked);
}

TEST_F(Menus, MenuAndItemEnableStatesAreKeptApart)
{
    buildFileMenu(1);
    EXPECT_FALSE(test::menu(1)->items[1].enabled);
    EXPECT_TRUE(test::menu(1)->items[0].enabled);

    SetMenuItem(1, 0, 0);
    // Here "enabled" combines the states of menu and item, while "itemEnabled" is the item's own.
    // Item 1 therefore reads as off in one and on in the other.
    const auto off = test::menu(1);
    for (const auto& item : off->items)
        EXPECT_TRUE(item.separator || !item.enabled) << item.text;
    EXPECT_TRUE(test::menu(1)->items[0].itemEnabled);
    // An item that is enabled itself still cannot be chosen while its menu is off.
    EXPECT_FALSE(test::chooseMenuItem(1, 1));

    SetMenuItem(1, 0, 1);
    EXPECT_TRUE(test::menu(1)->items[0].enabled);
    EXPECT_FALSE(test::menu(1)->items[1].enabled) << "the item keeps its own state";
    SetMenuItem(99, 0, 1); // no such menu: nothing happens
    EXPECT_FALSE(test::menu(99));
}

TEST_F(Menus, StatesAndMarks)
{
    SetMenuItem(7, 0, 1, PString("Response"));
    for (int i = 1; i <= 3; ++i)
        SetMenuItem(7, i, 1, PString("Kind"));
    // State 2 enables the item and marks it.
    SetMenuItem(7, 2, 2);
    EXPECT_TRUE(test::menu(7)->items[1].checked);
    // Moves the mark: item 3 gets it and item 2 loses it.
    CheckOneItem(7, 3);
    EXPECT_FALSE(test::menu(7)->items[1].checked);
    EXPECT_TRUE(test::menu(7)->items[2].checked);
    SetMenuItem(7, 3, 1);
    EXPECT_FALSE(test::menu(7)->items[2].checked) << "state 1 clears the mark";
    CheckMenuItem(7, 1, true);
    // State 0 clears the mark as well as disabling the item.
    SetMenuItem(7, 1, 0);
    EXPECT_FALSE(test::menu(7)->items[0].checked);
    EXPECT_FALSE(test::menu(7)->items[0].enabled);
}

TEST_F(Menus, ChosenItemsReachTheApplicationHandlerByMenuAndItem)
{
    buildFileMenu(1);
    SetMenuItem(2, 0, 1, PString("Edit"));
    SetMenuItem(2, 1, 1, PString("Undo/Z"));
    SetMenuItemCommandID(2, 1, CommandID::Undo);
    // These become items 1 to 4, counting the separator. The platform adds a separator and Quit
    // after them, so Preferences is item 4 and Quit item 6.
    SetApplicationMenuItems(PString("About Orvanta;Check for Updates...;-;Preferences.../,"));
    AppendStandardWindowMenu(100);

    EXPECT_TRUE(test::chooseMenuItem(1, 5));
    EXPECT_TRUE(test::chooseMenuItem(2, 1));
    EXPECT_TRUE(test::chooseMenuItem(kApplicationMenu, 4));
    EXPECT_TRUE(test::chooseMenuItem(kApplicationMenu, 6));
    // Triggered directly on the Qt action; the count of four below shows that it sent no command.
    platform::menuOf(100)->actions().at(1)->trigger(); // Bring All to Front stays with the platform
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].menuID, 1);
    EXPECT_EQ(commands[0].menuItem, 5);
    EXPECT_EQ(commands[1].commandID, CommandID::Undo);
    // Commands from the application menu carry a menu number of their own, not the
    // kApplicationMenu used to choose the item.
    EXPECT_EQ(commands[2].menuID, kApplicationMenuCommandID);
    EXPECT_EQ(commands[2].menuItem, 4);
    EXPECT_EQ(commands[3].commandID, CommandID::Quit);
}

TEST_F(Menus, ApplicationMenuItemsAreReplacedNotRepeated)
{
    // The second call must replace the first set of items and keep a single Quit at the end.
    for (int i = 0; i < 2; ++i)
        SetApplicationMenuItems(PString("About Orvanta;Check for Updates...;-;Preferences.../,"));
    const auto app = test::menu(kApplicationMenu);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->title, "Orvanta");
    std::vector<std::string> texts;
    for (const auto& item : app->items)
        texts.push_back(item.separator ? "-" : item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"About Orvanta", "Check for Updates...", "-", "Preferences...",
                                               "-", "Quit Orvanta"}));
    EXPECT_EQ(app->items[3].shortcut, "Ctrl+,");
    EXPECT_EQ(app->items[5].shortcut, "Ctrl+Q");
    // Finds the item by its command, so the caller need not know its position.
    DisableMenuCommand(CommandID::Quit);
    EXPECT_FALSE(test::menu(kApplicationMenu)->items[5].enabled);
}

TEST_F(Menus, CommandKeysWorkInWindowsWithTheBarAndNotWhileTheirMenuIsOff)
{
    buildFileMenu(1);
    OpenWindow(ResponseWindow, {.title = "Response", .content = RectLTRB(50, 80, 590, 770)});
    QWindow* window = platform::test::window(ResponseWindow)->windowHandle();
    // Qt fires window shortcuts just for the active window, so the window is activated before the
    // keys are sent.
    QApplication::setActiveWindow(platform::test::window(ResponseWindow));

    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(commands.size(), 1u);
    // Shift selects "Save As...", item 6, and not "Save", item 5, which has the same letter.
    EXPECT_EQ(commands[0].menuItem, 6);
    SetMenuItem(1, 0, 0);
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    // "New Box Design..." is enabled itself; the menu being off is what stops its key.
    EXPECT_EQ(commands.size(), 1u);
}

TEST_F(Menus, PopupMenusLeaveTheBarAndServeTheirControls)
{
    SetMenuItem(240, 0, 1, PString(""));
    SetMenuItem(240, 1, 1, PString("+6dB Boost"));
    SetMenuItem(240, 2, 1, PString("+3dB Boost"));
    // Takes the menu out of the bar but keeps it available by number for the button.
    MoveMenuToHiddenList(240);
    CheckOneItem(240, 1);
    EXPECT_EQ(test::menuBar(), (std::vector<MenuID>{kApplicationMenu}));

    OpenWindow(ResponseWindow, {.title = "Response",
                                .content = RectLTRB(50, 80, 590, 770),
                                .attributes = std::vector<int>{WindowAttribute::Compositing}});
    DefineControl(229, {.state = 1,
                        .title = "Optimum Alignment",
                        .rect = RectLTRB(258, 184, 388, 203),
                        .kind = ControlKind::BevelButtonSmall});
    // Links the button to menu 240, which it then pops up.
    SetButtonData(229, 0, ControlDataTag::Menu, std::int32_t(240));
    InstallControlEventHandler(FindControlByNumber(229), &recordHit, kHitEvents, 229);

    // Choose the second item in the menu the button pops up.
    QTimer::singleShot(50, [] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            popup->actions().at(1)->trigger();
            popup->close();
        }
    });
    qobject_cast<QToolButton*>(test::control(ResponseWindow, 229))->showMenu();

    EXPECT_EQ(hits, std::vector<ControlNumber>{229});
    EXPECT_EQ(GetControlInfo(229, ControlInfo::ChosenMenuItem), 2);
    // The choice is reported as a hit on the button and not as an application command.
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(test::menu(240)->items[0].checked) << "the mark is the program's to move";
}

TEST_F(Menus, TheHostWindowShowsTheBarWhileNoWindowHasOne)
{
    // The host's visibility is settled in the event loop, so events are processed before each
    // check of it.
    QCoreApplication::processEvents();
    ASSERT_TRUE(test::menuHost());
    EXPECT_TRUE(test::menuHost()->isVisible());
    EXPECT_EQ(test::menuHost()->windowTitle(), QStringLiteral("Orvanta"));
    OpenWindow(SystemSelectWindow, {.title = "System Select", .content = RectLTRB(50, 80, 510, 380)});
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::menuHost()->isVisible());
    CloseWindow(SystemSelectWindow);
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::menuHost()->isVisible());
}

// The host carries the whole bar of the no-design state: no title hides behind the overflow arrow.
TEST_F(Menus, TheHostBarShowsEveryMenuTitle)
{
    const std::pair<MenuID, const char*> menus[] = {{1, "File"}, {2, "Edit"},  {7, "Response"},
                                                    {9, "View"}, {21, "Vent"}, {22, "Misc."}};
    for (const auto& [id, title] : menus)
        SetMenuItem(id, 0, 1, PString(title));
    AppendStandardWindowMenu(100);
    SetMenuItem(50, 0, 1, PString("Help"));
    QCoreApplication::processEvents();

    ASSERT_TRUE(test::menuHost());
    auto* bar = test::menuHost()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    int titles = 0;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible())
            continue;
        ++titles;
        // A title that does not fit has an empty place or one outside the bar, and the two checks
        // below catch both.
        const QRect place = bar->actionGeometry(action);
        EXPECT_FALSE(place.isEmpty()) << action->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(place)) << action->text().toStdString();
    }
    // The six menus of the table, Window and Help make eight.
    EXPECT_EQ(titles, 9) << "the application menu and the eight of the bar";
}

// Each bar, the host's and a window's, shows the titles of the menus in the bar in their order
// while menus are added, deleted, hidden, renamed and the Window menu is put in again.
TEST_F(Menus, EveryBarFollowsTheMenusThroughAddsDeletesAndHides)
{
    OpenWindow(ResponseWindow, {.title = "Response", .content = RectLTRB(40, 60, 580, 750)});
    QCoreApplication::processEvents();
    auto* windowBar = test::window(ResponseWindow)->findChild<QMenuBar*>();
    auto* hostBar = test::menuHost()->findChild<QMenuBar*>();
    ASSERT_TRUE(windowBar);
    ASSERT_TRUE(hostBar);
    // Reads the titles straight from the Qt actions, with no event processing between steps, so
    // the bars must be up to date as soon as a menu call returns.
    const auto titles = [](QMenuBar* bar) {
        std::vector<std::string> shown;
        for (QAction* action : bar->actions())
            shown.push_back(action->text().toStdString());
        return shown;
    };
    // Compares both bars with one list; the step's name shows which change a failure belongs to.
    const auto expectBars = [&](const std::vector<std::string>& expected, const char* step) {
        EXPECT_EQ(titles(windowBar), expected) << step;
        EXPECT_EQ(titles(hostBar), expected) << step;
    };

    for (const auto& [id, title] : {std::pair<MenuID, const char*>{1, "File"}, {2, "Edit"}, {7, "Response"}})
        SetMenuItem(id, 0, 1, PString(title));
    AppendStandardWindowMenu(100);
    expectBars({"Orvanta", "File", "Edit", "Response", "Window"}, "added");
    DeleteMenu(2);
    expectBars({"Orvanta", "File", "Response", "Window"}, "a middle menu deleted");
    // A deleted menu does not get its old place back: it goes behind Window.
    SetMenuItem(2, 0, 1, PString("Edit"));
    expectBars({"Orvanta", "File", "Response", "Window", "Edit"}, "added again at the end");
    MoveMenuToHiddenList(7);
    expectBars({"Orvanta", "File", "Window", "Edit"}, "hidden");
    // A second call moves the Window menu to the end and adds no second one.
    AppendStandardWindowMenu(100);
    expectBars({"Orvanta", "File", "Edit", "Window"}, "window menu rebuilt");
    // New text for an existing menu changes its title and leaves its position alone.
    SetMenuItem(1, 0, 1, PString("Fichier"));
    expectBars({"Orvanta", "Fichier", "Edit", "Window"}, "renamed");
    CloseWindow(ResponseWindow);
}

} // namespace
} // namespace orvanta
