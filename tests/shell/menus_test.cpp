/*
 * Checks the menus from two sides. The builder tests put the model's globals into a known state
 * with DesignState, run a builder such as InitMenu11 or MenuResponseWnd, and read the menus back
 * through the platform's test seam. The command tests start the program, choose items by position
 * and compare the globals and check marks afterwards. Positions are 1-based and count separators,
 * so inserting an item shifts the numbers in the tables below. Builders see only the globals set
 * before they run, so a changed value needs another builder call before it shows.
 */
#include "tests/platform/PlatformTestMain.h"
#include "tests/shell/ShellStart.h"

#include "graphs/ResponsePlot.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SystemType.h"
#include "platform/Drawing.h"
#include "platform/Menus.h"
#include "platform/PrefsStore.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/InitMenu.h"
#include "shell/PopMenu.h"

#include <QKeySequence>

#include <map>
#include <string>
#include <vector>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

// PortableText spells a key the same way on every platform, so the expected shortcuts don't depend
// on where the tests run.
std::string Keys(QKeyCombination keys)
{
    return QKeySequence(keys).toString(QKeySequence::PortableText).toStdString();
}

// Qt's codes for upper-case letters, digits and ASCII punctuation equal their character codes, so
// the cast is enough: Cmd('N') gives "Ctrl+N". Pass letters in upper case, as a lower-case one has
// no matching key code.
const std::string Cmd(char key)
{
    return Keys(Qt::ControlModifier | Qt::Key(key));
}
// ShiftCmd('S') gives "Ctrl+Shift+S".
const std::string ShiftCmd(char key)
{
    return Keys(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key(key));
}
// OptCmd('A') gives "Ctrl+Alt+A".
const std::string OptCmd(char key)
{
    return Keys(Qt::ControlModifier | Qt::AltModifier | Qt::Key(key));
}

struct ExpectedItem {
    std::string text; // "-" for a separator
    // Empty when the item must have no shortcut; not compared for a separator.
    std::string keys;
};

// A menu that doesn't exist is recorded as a failure, but the test goes on with an empty MenuInfo.
// The result is a copy, so call this again after anything that changes the menu.
seam::MenuInfo Menu(MenuID id)
{
    const auto info = seam::menu(id);
    EXPECT_TRUE(info.has_value()) << "menu " << id;
    return info.value_or(seam::MenuInfo{});
}

// Takes the 1-based position and answers an out-of-range one with a default item instead of
// reading past the end. The reference points into the menu passed in, so with a temporary, as in
// Item(Menu(2), 1), it may be used only within the same statement.
const seam::MenuItemInfo& Item(const seam::MenuInfo& menu, int item)
{
    // Static, so that the reference is still valid after the return.
    static const seam::MenuItemInfo none;
    return item >= 1 && item <= int(menu.items.size()) ? menu.items[std::size_t(item - 1)] : none;
}

// Collects positions in rising order, so the expected lists must be sorted too. Comparing the
// whole list also catches a mark that should have been removed.
std::vector<int> CheckedItems(MenuID id)
{
    std::vector<int> checked;
    const seam::MenuInfo menu = Menu(id);
    for (std::size_t i = 0; i < menu.items.size(); ++i)
        if (menu.items[i].checked)
            checked.push_back(int(i + 1));
    return checked;
}

// A design of the test driver as the menus see it, without a window.
void DesignState(std::int32_t system)
{
    // The reset and the driver load come first, so that nothing they set can replace the values
    // assigned below. For the same reason a test that wants other values sets them after
    // DesignState and before the builder.
    RestoreStartupState();
    LoadTestDriver();
    OriginalBoxParametersPass();
    InitItemBoxParameters();
    SysSelBtnNum = system;
    s_MasgMenu = PString();
    JPManualName = CFString("Handbuch.pdf");
}

class MenuBarTest : public orvanta::testing::ShellTest {};

TEST_F(MenuBarTest, DesignWindowBarHoldsEveryMenuItemAndKey)
{
    DesignState(3);
    // Differs from the name DesignState sets, so the second Help row passes only if the builder
    // takes the text from this variable.
    JPManualName = CFString("Manual JP");
    // Two builders run in a row, so the checks also cover a bar that was rebuilt over an existing
    // one: a menu added twice would show in the list below.
    InitMenu11();
    MenuResponseWnd();

    // The order counts here and doesn't follow the IDs: Window (100) stands before Help (50).
    EXPECT_EQ(seam::menuBar(), (std::vector<MenuID>{kApplicationMenu, 1, 2, 7, 9, 21, 22, 100, 50}));

    // Keyed by menu ID, with one row per item including separators. The Window menu has no entry,
    // as only its title is checked, after the loop.
    const std::map<MenuID, std::pair<std::string, std::vector<ExpectedItem>>> expected = {
        {kApplicationMenu,
         {"Orvanta",
          {{"About Orvanta", ""},
           {"Check for Updates...", ""},
           {"-", ""},
           {"Preferences...", Cmd(',')},
           {"-", ""},
           {"Quit Orvanta", Cmd('Q')}}}},
        {1,
         {"File",
          {{"New Box Design...", Cmd('N')},
           {"Open...", Cmd('O')},
           {"Close", Cmd('W')},
           {"-", ""},
           {"Save", Cmd('S')},
           {"Save As...", ShiftCmd('S')},
           {"Save As Stationery...", ""},
           {"-", ""},
           {"Page Setup...", ShiftCmd('P')},
           {"Print...", Cmd('P')}}}},
        {2,
         {"Edit",
          {{"Undo", Cmd('Z')},
           {"Redo", ShiftCmd('Z')},
           {"-", ""},
           {"Cut", Cmd('X')},
           {"Copy", Cmd('C')},
           {"Paste", Cmd('V')},
           {"Delete", ""},
           {"Select All", Cmd('A')}}}},
        {7,
         {"Response",
          {{"Amplitude", OptCmd('A')},
           {"Power Rating", ""},
           {"Impedance", ""},
           {"Displacement", ""},
           {"Phase", ""},
           {"Group Delay", ""},
           {"Nyquist Diagram", ""},
           {"Air Vibration in Vent", OptCmd('R')},
           {"Step Response", ""},
           {"-", ""},
           {"System Profile", OptCmd('P')},
           {"Vent Information", OptCmd('V')},
           {"-", ""},
           {"Filter Circuit", OptCmd('F')},
           {"-", ""},
           {"Snapshot Response...", OptCmd('S')}}}},
        {9,
         {"View",
          {{"Relative", Cmd('J')},
           {"Absolute", Cmd('K')},
           {"-", ""},
           {"5dB per div", ShiftCmd('5')},
           {"10dB per div", ShiftCmd('1')},
           {"-", ""},
           {"All Characters", Cmd('G')},
           {"Comparison IB", Cmd('I')}}}},
        {21, {"Vent", {{"Vent Design...", OptCmd('1')}}}},
        {22,
         {"Misc.",
          {{"System Select", Cmd('E')},
           {"-", ""},
           {"Speaker Select", Cmd('R')},
           {"-", ""},
           {"Initial Setup...", Cmd('T')},
           {"Speaker Connect...", Cmd('Y')}}}},
        {50,
         {"Help",
          {{"Orvanta's Manual", Cmd('/')},
           {"Manual JP", ""},
           {"Thiele Small Parameters Description", ""},
           {"Boost Circuit Example", ""},
           {"Release Notes", ""},
           {"-", ""},
           {"Vorlund Web Site", ""},
           {"Mail to Vorlund", ""}}}},
    };
    for (const auto& [id, menu] : expected) {
        const seam::MenuInfo info = Menu(id);
        EXPECT_EQ(info.title, menu.first);
        // Must stop the test on a mismatch, because the loop below uses one index for both lists
        // and would read past the end of the shorter one.
        ASSERT_EQ(info.items.size(), menu.second.size()) << menu.first;
        for (std::size_t i = 0; i < info.items.size(); ++i) {
            const ExpectedItem& want = menu.second[i];
            SCOPED_TRACE(menu.first + " item " + std::to_string(i + 1));
            // Compared for every row, so a separator in the wrong place fails even though its text
            // and shortcut aren't looked at.
            EXPECT_EQ(info.items[i].separator, want.text == "-");
            if (want.text != "-") {
                EXPECT_EQ(info.items[i].text, want.text);
                EXPECT_EQ(info.items[i].shortcut, want.keys);
            }
        }
    }
    EXPECT_EQ(Menu(100).title, "Window");

    // Indexed by item position minus one. The 0 at index 2 stands for the separator, item 3, and
    // makes the loop skip it.
    const FourCC editCommands[] = {CommandID::Undo,  CommandID::Redo,     0,
                                   CommandID::Cut,   CommandID::Copy,     CommandID::Paste,
                                   CommandID::Clear, CommandID::SelectAll};
    for (int item = 1; item <= 8; ++item) {
        if (editCommands[item - 1] != 0) {
            EXPECT_EQ(Item(Menu(2), item).command, editCommands[item - 1]) << "Edit item " << item;
        }
    }
}

// Which menus and items can be chosen in each state; "E"/"D" for each listed item.
struct StateCase {
    const char* name;
    // The builder under test, run once after DesignState(system).
    int (*build)();
    std::int32_t system;
    // Whether the menu as a whole is enabled. This is separate from its items: in "no design,
    // vented box" menu 21 is off while its item 1 is on.
    std::map<MenuID, bool> menus;
    // Keyed by menu ID and 1-based position, compared with the item's own itemEnabled flag.
    std::map<std::pair<MenuID, int>, bool> items;
};

TEST_F(MenuBarTest, EachStateEnablesWhatItsTableSays)
{
    const std::map<std::pair<MenuID, int>, bool> appItems = {
        {{kApplicationMenu, 1}, true}, {{kApplicationMenu, 2}, true}, {{kApplicationMenu, 4}, true}};
    // Adds the application menu's rows, which are the same in every state. Quit, item 6, isn't
    // among them, as it is checked through another flag at the end of the loop.
    const auto with = [&](std::map<std::pair<MenuID, int>, bool> items) {
        items.insert(appItems.begin(), appItems.end());
        return items;
    };
    // Items per state: File 1 New, 2 Open, 3 Close, 5-7 and 9-10 the document items; Edit 1-2,
    // 4-6 and 8 editing, 7 Delete; Vent 1; Misc. 1 System Select, 3 Speaker Select, 5 and 6.
    const auto fileItems = [](bool fresh, bool document) {
        // fresh decides New alone and document the five save and print items. Open off and Close
        // on are fixed here, so a state that differs has to override them.
        return std::map<std::pair<MenuID, int>, bool>{
            {{1, 1}, fresh},    {{1, 2}, false},    {{1, 3}, true},     {{1, 5}, document},
            {{1, 6}, document}, {{1, 7}, document}, {{1, 9}, document}, {{1, 10}, document}};
    };
    // Entries of b win over those of a. The "after close" case relies on this: all(false, ...)
    // gives New off, Open off and Close on, and the second map turns them into on, on and off.
    const auto merged = [](std::map<std::pair<MenuID, int>, bool> a,
                           const std::map<std::pair<MenuID, int>, bool>& b) {
        for (const auto& [key, on] : b)
            a[key] = on;
        return a;
    };
    // Delete is expected off even when the other editing items are on.
    const auto editItems = [](bool on) {
        return std::map<std::pair<MenuID, int>, bool>{{{2, 1}, on}, {{2, 2}, on}, {{2, 4}, on},
                                                      {{2, 5}, on}, {{2, 6}, on}, {{2, 7}, false},
                                                      {{2, 8}, on}};
    };
    // Speaker Select is fixed to off because it depends on s_MasgMenu, which has a test of its
    // own.
    const auto miscItems = [](bool select, bool design) {
        return std::map<std::pair<MenuID, int>, bool>{
            {{22, 1}, select}, {{22, 3}, false}, {{22, 5}, design}, {{22, 6}, design}};
    };
    const auto helpItems = std::map<std::pair<MenuID, int>, bool>{
        {{50, 1}, true}, {{50, 2}, true}, {{50, 3}, true}, {{50, 4}, true},
        {{50, 5}, true}, {{50, 7}, true}, {{50, 8}, true}};
    // Builds the full item table of one state from six flags. For the design window, all(true,
    // true, false, true, true, true) means everything on but the editing items, along with the
    // entries the helpers fix.
    const auto all = [&](bool fresh, bool document, bool edit, bool select, bool design, bool vent) {
        return with(merged(
            merged(merged(merged(fileItems(fresh, document), editItems(edit)), miscItems(select, design)),
                   helpItems),
            {{{21, 1}, vent}}));
    };

    // With the closed box, system 2, InitMenu11 must switch the vent item itself off, while
    // MenuResponseWnd leaves that item on and greys only the Vent menu. The two levels therefore
    // need separate expectations.
    const std::vector<StateCase> cases = {
        {"no design, closed box",
         InitMenu11,
         2,
         {{1, false}, {2, true}, {7, false}, {9, false}, {21, false}, {22, true}, {50, true}},
         all(false, false, true, false, false, false)},
        {"no design, vented box",
         InitMenu11,
         3,
         {{1, false}, {2, true}, {7, false}, {9, false}, {21, false}, {22, true}, {50, true}},
         all(false, false, true, false, false, true)},
        {"after hide",
         InitMenu12,
         3,
         {{1, true}, {2, true}, {7, false}, {9, false}, {21, false}, {22, true}, {50, true}},
         all(false, true, false, true, false, true)},
        {"design window, closed box",
         MenuResponseWnd,
         2,
         {{1, true}, {2, true}, {7, true}, {9, true}, {21, false}, {22, true}, {50, true}},
         all(true, true, false, true, true, true)},
        {"design window, vented box",
         MenuResponseWnd,
         3,
         {{1, true}, {2, true}, {7, true}, {9, true}, {21, true}, {22, true}, {50, true}},
         all(true, true, false, true, true, true)},
        {"after close",
         MenuAfterCloseWnd,
         1,
         {{1, true}, {2, true}, {7, false}, {9, false}, {21, false}, {22, true}, {50, true}},
         merged(all(false, false, true, true, false, false),
                {{{1, 1}, true}, {{1, 2}, true}, {{1, 3}, false}})},
        {"system select",
         MenuSysSelWnd,
         1,
         {{1, true}, {2, true}, {7, false}, {9, false}, {21, false}, {22, true}, {50, true}},
         all(false, false, true, false, false, false)},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the globals afresh for each case, so that a row doesn't depend on the one before
        // it.
        DesignState(c.system);
        c.build();
        for (const auto& [id, on] : c.menus)
            EXPECT_EQ(Menu(id).enabled, on) << "menu " << id;
        for (const auto& [where, on] : c.items)
            EXPECT_EQ(Item(Menu(where.first), where.second).itemEnabled, on)
                << "menu " << where.first << " item " << where.second;
        // Reads enabled, the flag that MenuDisable is expected to clear on the application items,
        // and not the itemEnabled used by the table.
        EXPECT_TRUE(Item(Menu(kApplicationMenu), 6).enabled) << "Quit";
    }
}

// The first three cases vary the system, and the others set one driver value to zero. Zero VD
// takes away Power Rating (2), zero RE or QMS takes away Impedance (3), and any system but 3 takes
// away the two vent items (8 and 12).
TEST_F(MenuBarTest, ResponseItemsFollowTheDriverAndTheSystem)
{
    struct Case {
        const char* name;
        std::int32_t system;
        double vd, re, qms;
        bool power, impedance, vent;
    };
    const Case cases[] = {
        {"test driver, vented", 3, 100, 6, 5, true, true, true},
        {"closed box", 2, 100, 6, 5, true, true, false},
        {"infinite baffle", 1, 100, 6, 5, true, true, false},
        {"no Vd", 3, 0, 6, 5, false, true, true},
        {"no Re", 3, 100, 0, 5, true, false, true},
        {"no Qms", 3, 100, 6, 0, true, false, true},
    };
    // Runs every case with each of the three builders, 18 combinations in all, since each builder
    // has to apply the same conditions.
    for (const Case& c : cases)
        for (int (*build)() : {InitMenu11, InitMenu12, MenuResponseWnd}) {
            SCOPED_TRACE(c.name);
            // Has to come before the three assignments, because it loads the test driver and would
            // overwrite them.
            DesignState(c.system);
            VD = c.vd;
            RE = c.re;
            QMS = c.qms;
            build();
            const seam::MenuInfo response = Menu(7);
            EXPECT_EQ(Item(response, 2).itemEnabled, c.power);
            EXPECT_EQ(Item(response, 3).itemEnabled, c.impedance);
            EXPECT_EQ(Item(response, 8).itemEnabled, c.vent);
            EXPECT_EQ(Item(response, 12).itemEnabled, c.vent);
            // The nine items left after the four conditional ones and the separators at 10, 13 and
            // 15; they must stay on in every case.
            for (int item : {1, 4, 5, 6, 7, 9, 11, 14, 16})
                EXPECT_TRUE(Item(response, item).itemEnabled) << item;
        }
}

TEST_F(MenuBarTest, CheckMarksShowTheKindAndTheView)
{
    DesignState(3);
    // For the Response menu the kind's number is also the item's position, so 14 marks Filter
    // Circuit.
    respID = 14;
    // The View menu maps three pairs of values to positions: magni 1 or 2 to items 1 or 2, scale 5
    // or 10 to items 4 or 5, and disp 1 or 2 to items 7 or 8. The values 2, 10 and 1 therefore
    // mark 2, 5 and 7.
    magni = 2;
    scale = 10;
    disp = 1;
    MenuResponseWnd();
    EXPECT_EQ(CheckedItems(7), std::vector<int>{14});
    EXPECT_EQ(CheckedItems(9), (std::vector<int>{2, 5, 7}));

    // A value of neither pair leaves its marks as they were.
    magni = 1;
    // Neither 5 nor 10, and disp below is neither 1 nor 2, so marks 5 and 7 stay while the valid
    // magni moves its mark from 2 to 1.
    scale = 7;
    disp = 0;
    SetItemMarkOnViewMenu();
    EXPECT_EQ(CheckedItems(9), (std::vector<int>{1, 5, 7}));

    // Marks leave the enable states alone.
    SetMenuItem(kViewMenu, 4, 0);
    // Selects item 4, which was greyed just above: it must get the mark without being switched on
    // again.
    scale = 5;
    SetItemMarkOnViewMenu();
    EXPECT_TRUE(Item(Menu(9), 4).checked);
    EXPECT_FALSE(Item(Menu(9), 4).itemEnabled);
}

// Four builder calls in a row must leave one set of items. Comparing the whole list catches a
// repeated item as well as a lost or reordered one.
TEST_F(MenuBarTest, RebuildingKeepsTheProgramsItemsOnceInTheApplicationMenu)
{
    DesignState(1);
    InitMenu11();
    MenuResponseWnd();
    InitMenu11();
    InitMenu11();
    std::vector<std::string> texts;
    // Looping over a member of the temporary is fine, as binding a reference to the member keeps
    // the whole MenuInfo alive until the loop ends. A reference returned by a function such as
    // Item would not do that.
    for (const seam::MenuItemInfo& item : Menu(kApplicationMenu).items)
        texts.push_back(item.separator ? "-" : item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"About Orvanta", "Check for Updates...", "-", "Preferences...",
                                               "-", "Quit Orvanta"}));
}

TEST_F(MenuBarTest, MenuDisableGreysAllButEditAndKeepsItemStates)
{
    DesignState(3);
    InitMenu11();
    MenuResponseWnd();
    MenuDisable();
    // The menus are greyed as a whole here; the itemEnabled checks further down show that the
    // state of the items beneath is kept.
    for (MenuID id : {1, 7, 9, 21, 22, 50})
        EXPECT_FALSE(Menu(id).enabled) << id;
    EXPECT_TRUE(Menu(2).enabled);
    // The application menu is checked item by item, with Quit (6) among them; 3 and 5 are
    // separators.
    for (int item : {1, 2, 4, 6})
        EXPECT_FALSE(Item(Menu(kApplicationMenu), item).enabled) << item;
    EXPECT_TRUE(Item(Menu(7), 8).itemEnabled);
    EXPECT_TRUE(Item(Menu(1), 1).itemEnabled);

    // Quit cannot be chosen until the next builder runs.
    EXPECT_FALSE(seam::chooseMenuItem(kApplicationMenu, 6));
    // Still empty, so the refused choice never got as far as quitting.
    EXPECT_FALSE(exitStatus.has_value());
    MenuResponseWnd();
    EXPECT_TRUE(Item(Menu(kApplicationMenu), 6).enabled);
}

TEST_F(MenuBarTest, SpeakerSelectNeedsTheDriverDatabase)
{
    for (int (*build)() : {InitMenu11, InitMenu12, MenuResponseWnd}) {
        // Clears s_MasgMenu, so the text has to be set after this call.
        DesignState(2);
        s_MasgMenu = "BootOrvn";
        build();
        EXPECT_TRUE(Item(Menu(22), 3).itemEnabled);
        // One character longer than the text that enables the item, so a comparison of the
        // beginning alone would fail here. The builder runs over the menu it has just enabled and
        // must therefore actively grey the item again.
        s_MasgMenu = "BootOrvnX";
        build();
        EXPECT_FALSE(Item(Menu(22), 3).itemEnabled);
    }
}

TEST_F(MenuBarTest, SecondManualKeepsItsPlaceWithAnyName)
{
    struct Case {
        CFString name;
        std::string text;
        bool enabled;
    };
    // Each name must fill exactly one item at position 2. In Mac menu text notation "(" greys an
    // item, ";" starts a new one and "/" assigns a key, so the last name would fail the enabled,
    // count or shortcut check if it were read that way.
    const Case cases[] = {
        {CFString(), kMissingManualText, false},
        // A name with no Mac Roman form is shown as a missing one.
        {CFString("\u30DE\u30CB\u30E5\u30A2\u30EB"), kMissingManualText, false},
        // Metacharacters in a file name are part of the name.
        {CFString("Manual (JP); v2/3"), "Manual (JP); v2/3", true},
    };
    for (const Case& c : cases) {
        DesignState(1);
        JPManualName = c.name;
        MenuResponseWnd();
        const seam::MenuInfo help = Menu(50);
        // Guards the positions read below and catches a name that was split into several items.
        ASSERT_EQ(help.items.size(), 8u);
        EXPECT_EQ(Item(help, 2).text, c.text);
        EXPECT_EQ(Item(help, 2).shortcut, "");
        EXPECT_EQ(Item(help, 2).itemEnabled, c.enabled);
        // A later item still at its usual place shows that nothing was inserted or dropped before
        // it.
        EXPECT_EQ(Item(help, 7).text, "Vorlund Web Site");
    }
}

TEST_F(MenuBarTest, PopupMenusStayOutOfTheBar)
{
    Start();
    // The comparison is exact, so the padding blanks are part of the expected texts.
    const std::map<MenuID, std::vector<std::string>> expected = {
        {200, {"      5", "      7", "    10", "    15", "    20"}},
        {210, {"      3", "      5", "      7", "    10", "    15", "    20"}},
        {220, {"0.1  uF", "0.22uF", "0.33uF", "0.47uF", "0.68uF", "1.0  uF", "2.2  uF"}},
        {230, {"Box Volume", "Qtc"}},
        {240, {"+6dB Boost", "+3dB Boost"}},
        {250, {"    1", "    2", "    3", "    4", "    5", "    6", "    7", "    8", "    9", "  10"}},
    };
    // Rebuilds the bar after the start, to show that neither builder pulls the pop-up menus into
    // it or removes them.
    MenuResponseWnd();
    InitMenu11();
    for (const auto& [id, texts] : expected) {
        const seam::MenuInfo menu = Menu(id);
        EXPECT_FALSE(menu.inMenuBar) << id;
        EXPECT_EQ(menu.title, "") << id;
        std::vector<std::string> got;
        for (const seam::MenuItemInfo& item : menu.items) {
            got.push_back(item.text);
            EXPECT_TRUE(item.itemEnabled);
            EXPECT_FALSE(item.checked);
            EXPECT_EQ(item.shortcut, "");
        }
        EXPECT_EQ(got, texts) << id;
    }
    const std::vector<MenuID> bar = seam::menuBar();
    // The same nine menus as in the full bar test, so no pop-up ID has been added.
    EXPECT_EQ(bar.size(), 9u);
}

// The commands, chosen from the menus of a running program.
class MenuCommandTest : public orvanta::testing::ShellTest {};

TEST_F(MenuCommandTest, ResponseItemsSetTheKindAndMoveTheMark)
{
    // Stored before the start, because the system number is read from the preferences then. System
    // 3 is needed for items 8 and 12, which are greyed for the others.
    CFPrefsSetLong("SysSelBtnNum", 3);
    StartWithDesign();
    ASSERT_TRUE(FindWindowByNumber(ResponseWindow));
    // Pairs each item with the code it must put into s_Resp. Amplitude comes last because a
    // started design already shows "amp"; as the first entry it could pass without the command
    // doing anything.
    const std::pair<int, const char*> kinds[] = {{2, "pw"},   {3, "imp"},   {4, "dp"},      {5, "ph"},
                                                 {6, "gd"},   {7, "nq"},    {8, "as"},      {9, "st"},
                                                 {11, "sys"}, {12, "vent"}, {14, "filetr"}, {1, "amp"}};
    for (const auto& [item, code] : kinds) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(seam::chooseMenuItem(kResponseMenu, item));
        EXPECT_EQ(s_Resp, PString(code));
        EXPECT_EQ(respID, item);
        EXPECT_EQ(CheckedItems(kResponseMenu), std::vector<int>{item});
    }
}

TEST_F(MenuCommandTest, ResponseItemsPutTheReadoutOnACurveTheGraphHas)
{
    struct Case {
        int item;
        std::int32_t before, after;
    };
    // Power Rating keeps readout 2 but turns 3 into 1, and Impedance turns both 2 and 3 into 1.
    // Amplitude, Displacement and System Profile leave the number alone.
    const Case cases[] = {
        {2, 3, 1}, {2, 2, 2}, {3, 2, 1}, {3, 3, 1}, {8, 2, 1}, {1, 3, 3}, {4, 2, 2}, {11, 3, 3},
    };
    CFPrefsSetLong("SysSelBtnNum", 3);
    StartWithDesign();
    for (const Case& c : cases) {
        // Set before each choice, since the previous command may have changed it.
        RespNum = c.before;
        ASSERT_TRUE(seam::chooseMenuItem(kResponseMenu, c.item));
        EXPECT_EQ(RespNum, c.after) << "item " << c.item << " from " << c.before;
    }
}

TEST_F(MenuCommandTest, ViewItemsSetTheViewAndItsMarks)
{
    StartWithDesign();
    struct Case {
        int item;
        std::int32_t magni, scale, disp;
        std::vector<int> marks;
    };
    // Each row expects the state left by the rows above plus its own change, so the order matters.
    // The first row changes only magni and takes scale 5 and disp 1 from the start; the last
    // repeats item 7 and must change nothing.
    const Case cases[] = {
        {2, 2, 5, 1, {2, 4, 7}}, {5, 2, 10, 1, {2, 5, 7}}, {8, 2, 10, 2, {2, 5, 8}}, {1, 1, 10, 2, {1, 5, 8}},
        {4, 1, 5, 2, {1, 4, 8}}, {7, 1, 5, 1, {1, 4, 7}},  {7, 1, 5, 1, {1, 4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        ASSERT_TRUE(seam::chooseMenuItem(kViewMenu, c.item));
        EXPECT_EQ(magni, c.magni);
        EXPECT_EQ(scale, c.scale);
        EXPECT_EQ(disp, c.disp);
        EXPECT_EQ(CheckedItems(kViewMenu), c.marks);
    }
    // Choosing the value already set still redraws.
    DrawingRecorder::start();
    // Recording starts only just before this choice, so drawing from the earlier rows can't
    // satisfy the check.
    ASSERT_TRUE(seam::chooseMenuItem(kViewMenu, 7));
    EXPECT_FALSE(DrawingRecorder::calls().empty());
    DrawingRecorder::stop();
}

TEST_F(MenuCommandTest, CommandsWithoutATargetAreLeftToThePlatform)
{
    StartWithDesign();
    // Sends the command event directly instead of choosing an item, so that positions such as
    // separators reach the handler too. It returns the handler's status code.
    const auto command = [](MenuID menu, int item) {
        EventRecord event;
        event.eventClass = EventClass::Command;
        event.kind = EventKind::CommandProcess;
        event.command.menuID = menu;
        event.command.menuItem = std::uint16_t(item);
        return seam::sendCommand(event);
    };
    // Includes position 3, the separator: the Edit menu counts as handled for every position.
    for (int item = 1; item <= 8; ++item)
        EXPECT_EQ(command(kEditMenu, item), noErr) << "Edit " << item;
    // The positions used here for the application, File, Response, Misc., Help and View menus are
    // separators, which have no command of their own.
    EXPECT_EQ(command(kApplicationMenuCommandID, 3), eventNotHandledErr);
    EXPECT_EQ(command(kFileMenu, 4), eventNotHandledErr);
    EXPECT_EQ(command(kResponseMenu, 15), eventNotHandledErr);
    EXPECT_EQ(command(kMiscMenu, 4), eventNotHandledErr);
    EXPECT_EQ(command(kHelpMenu, 6), eventNotHandledErr);
    EXPECT_EQ(command(kWindowMenu, 1), eventNotHandledErr);
    EXPECT_EQ(command(kViewMenu, 3), eventNotHandledErr);
    // The Response separator sent above must not have changed the kind shown at the start.
    EXPECT_EQ(s_Resp, PString("amp"));
    // Nothing greyed the menus on the way.
    EXPECT_TRUE(Menu(kResponseMenu).enabled);
}

TEST_F(MenuCommandTest, QuitWithoutChangesEndsWithStatusZero)
{
    StartWithDesign();
    ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 6));
    // exitStatus is an optional, so this fails both for another status and when none was set.
    EXPECT_EQ(exitStatus, 0);
}

TEST_F(MenuCommandTest, QuitWithUnsavedChangesDoesNotEndTheProgram)
{
    StartWithDesign();
    DirtyFlag = 1;
    // The choice itself must still succeed: the command is accepted, and only the end of the
    // program is held back.
    ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 6));
    EXPECT_FALSE(exitStatus.has_value());
}

} // namespace
