/*
 * Builds the whole menu bar for the state the program is in and greys what cannot be used there.
 * The public entry points pick a state and go through one builder, which deletes the menus and
 * adds them again in a fixed order, reading shared values such as the system type, the shown
 * response and the driver parameters as it goes. Two of them then adjust the finished bar, so
 * their changes must come after the rebuild. A change in those shared values shows only once the
 * bar is rebuilt or the item is set again.
 */
#include "shell/InitMenu.h"

#include "graphs/ResponsePlot.h"
#include "model/DriverParameters.h"
#include "model/ResponseKind.h"
#include "model/SystemType.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "shell/AppLinkState.h"
#include "shell/InterfaceState.h"
#include "shell/PopMenu.h"

#include <initializer_list>

namespace orvanta {

namespace {

enum class MenuBarState { NoDesign, AfterHide, DesignWindow };

int Enabled(bool on)
{
    return on ? 1 : 0;
}

// The text carries menu metacharacters: "Save/S" shows Save with Command-S, and "-" alone is a
// separator. State is 1 for enabled, 0 for greyed.
struct Item {
    const char* text;
    int state;
};

// Creates the menu with its title and appends the items, each in its state.
void AddMenu(MenuID menu, const char* title, std::initializer_list<Item> items)
{
    SetMenuItem(menu, 0, 1, PString(title));
    // Items are numbered from 1 in list order, separators included, and 0 addresses the title.
    // Inserting a line therefore shifts the literal item numbers used elsewhere in this file.
    int n = 0;
    for (const Item& item : items)
        SetMenuItem(menu, ++n, item.state, PString(item.text));
}

void AddModifiers(MenuID menu, std::initializer_list<int> items, std::uint8_t modifiers)
{
    for (int item : items)
        SetMenuItemModifiers(menu, item, modifiers);
}

void EnableApplicationItems(bool on)
{
    // Item 3 is the separator. Quit is switched by its command ID, not by an item number.
    for (int item : {1, 2, 4})
        SetMenuItem(kApplicationMenu, item, Enabled(on));
    if (on)
        EnableMenuCommand(CommandID::Quit);
    else
        DisableMenuCommand(CommandID::Quit);
}

void AddFileMenu(MenuBarState state)
{
    const int design = Enabled(state == MenuBarState::DesignWindow);
    const int document = Enabled(state != MenuBarState::NoDesign);
    AddMenu(kFileMenu, "File",
            {{"New Box Design.../N", design},
             {"Open.../O", 0},
             {"Close/W", 1},
             {"-", 1},
             {"Save/S", document},
             {"Save As.../S", document},
             {"Save As Stationery...", document},
             {"-", 1},
             {"Page Setup.../P", document},
             {"Print.../P", document}});
    // The title follows the document state, so without a design the menu is closed although Close
    // itself is enabled.
    SetMenuItem(kFileMenu, 0, document);
    // Save As shares S with Save, and Page Setup shares P with Print; Shift tells each pair apart.
    AddModifiers(kFileMenu, {6, 9}, MenuModifier::Shift);
}

void AddEditMenu(MenuBarState state)
{
    // Editing items are live only while there is no design. The title is left enabled in each
    // state.
    const int editing = Enabled(state == MenuBarState::NoDesign);
    AddMenu(kEditMenu, "Edit",
            {{"Undo/Z", editing},
             {"Redo/Z", editing},
             {"-", 1},
             {"Cut/X", editing},
             {"Copy/C", editing},
             {"Paste/V", editing},
             {"Delete", 0},
             {"Select All/A", editing}});
    // Indexed by item number minus 1; the 0 stands at the separator, item 3, which gets no
    // command.
    const FourCC commands[] = {CommandID::Undo,  CommandID::Redo,     0,
                               CommandID::Cut,   CommandID::Copy,     CommandID::Paste,
                               CommandID::Clear, CommandID::SelectAll};
    for (int item = 1; item <= 8; ++item)
        if (commands[item - 1] != 0)
            SetMenuItemCommandID(kEditMenu, item, commands[item - 1]);
    AddModifiers(kEditMenu, {2}, MenuModifier::Shift);
}

void AddResponseMenu(MenuBarState state)
{
    AddMenu(kResponseMenu, "Response",
            {{"Amplitude/A", 1},
             {"Power Rating", 1},
             {"Impedance", 1},
             {"Displacement", 1},
             {"Phase", 1},
             {"Group Delay", 1},
             {"Nyquist Diagram", 1},
             {"Air Vibration in Vent/R", 1},
             {"Step Response", 1},
             {"-", 1},
             {"System Profile/P", 1},
             {"Vent Information/V", 1},
             {"-", 1},
             {"Filter Circuit/F", 1},
             {"-", 1},
             {"Snapshot Response.../S", 1}});
    AddModifiers(kResponseMenu, {1, 8, 11, 12, 14, 16}, MenuModifier::Option);
    // These are the items with a condition in ResponseItemEnabled; a new case there needs its
    // number here too.
    for (const int item : {2, 3, 8, 12})
        SetMenuItem(kResponseMenu, item, Enabled(ResponseItemEnabled(item)));
    CheckOneItem(kResponseMenu, respID);
    SetMenuItem(kResponseMenu, 0, Enabled(state == MenuBarState::DesignWindow));
}

void AddViewMenu(MenuBarState state)
{
    AddMenu(kViewMenu, "View",
            {{"Relative/J", 1},
             {"Absolute/K", 1},
             {"-", 1},
             {"5dB per div/5", 1},
             {"10dB per div/1", 1},
             {"-", 1},
             {"All Characters/G", 1},
             {"Comparison IB/I", 1}});
    AddModifiers(kViewMenu, {4, 5}, MenuModifier::Shift);
    SetItemMarkOnViewMenu();
    SetMenuItem(kViewMenu, 0, Enabled(state == MenuBarState::DesignWindow));
}

void AddVentMenu(MenuBarState state)
{
    const bool vented = SysSelBtnNum == 3;
    AddMenu(kVentMenu, "Vent", {{"Vent Design.../1", 1}});
    AddModifiers(kVentMenu, {1}, MenuModifier::Option);
    // With the design window up, the title carries the vented-box condition and the item stays
    // enabled. Otherwise the title is off and the item holds the condition.
    if (state == MenuBarState::DesignWindow) {
        SetMenuItem(kVentMenu, 0, Enabled(vented));
    } else {
        SetMenuItem(kVentMenu, 1, Enabled(vented));
        SetMenuItem(kVentMenu, 0, 0);
    }
}

void AddMiscMenu(MenuBarState state)
{
    const int design = Enabled(state == MenuBarState::DesignWindow);
    AddMenu(kMiscMenu, "Misc.",
            {{"System Select/E", Enabled(state != MenuBarState::NoDesign)},
             {"-", 1},
             {"Speaker Select/R", Enabled(s_MasgMenu == PString("BootOrvn"))},
             {"-", 1},
             {"Initial Setup.../T", design},
             {"Speaker Connect.../Y", design}});
    SetMenuItem(kMiscMenu, 0, 1);
}

void AddHelpMenu()
{
    AddMenu(kHelpMenu, "Help",
            {{"Orvanta's Manual//", 1},
             {kMissingManualText, 0},
             {"Thiele Small Parameters Description", 1},
             {"Boost Circuit Example", 1},
             {"Release Notes", 1},
             {"-", 1},
             {"Vorlund Web Site", 1},
             {"Mail to Vorlund", 1}});
    // Set on the existing item, so the file name is taken literally, never as metacharacters;
    // without a second manual, or one whose name cannot be shown, the item keeps its place, greyed.
    if (const PString name = CFtoP(JPManualName); !name.empty())
        SetMenuItem(kHelpMenu, 2, 1, name);
    SetMenuItem(kHelpMenu, 0, 1);
}

int BuildMenuBar(MenuBarState state)
{
    DelMenu();
    // Set only in this state, so the other states rely on an earlier build without a design for
    // these items.
    if (state == MenuBarState::NoDesign)
        SetApplicationMenuItems("About Orvanta;Check for Updates...;-;Preferences.../,");
    // Undoes MenuDisable, which greys the same items.
    EnableApplicationItems(true);
    AddFileMenu(state);
    AddEditMenu(state);
    AddResponseMenu(state);
    AddViewMenu(state);
    AddVentMenu(state);
    AddMiscMenu(state);
    AppendStandardWindowMenu(kWindowMenu);
    AddHelpMenu();
    return 0;
}

} // namespace

// Power rating needs a positive VD, impedance both RE and QMS positive, and the two vent items a
// vented box (system 3). A NaN parameter compares false and greys its item.
bool ResponseItemEnabled(int item)
{
    switch (item) {
    case 2:
        return VD > 0;
    case 3:
        return RE > 0 && QMS > 0;
    case 8:
    case 12:
        return SysSelBtnNum == 3;
    default:
        return true;
    }
}

int DelMenu()
{
    for (MenuID menu :
         {kFileMenu, kEditMenu, kResponseMenu, kViewMenu, kVentMenu, kMiscMenu, kWindowMenu, kHelpMenu})
        DeleteMenu(menu);
    return 0;
}

int InitMenu11()
{
    return BuildMenuBar(MenuBarState::NoDesign);
}

int InitMenu12()
{
    return BuildMenuBar(MenuBarState::AfterHide);
}

int MenuResponseWnd()
{
    return BuildMenuBar(MenuBarState::DesignWindow);
}

// Starts from the bar without a design, then opens File with New and Open enabled and Close
// greyed, and makes System Select available. AddFileMenu greys Open in each state, so it is
// enabled only here.
int MenuAfterCloseWnd()
{
    InitMenu11();
    SetMenuItem(kFileMenu, 0, 1);
    SetMenuItem(kFileMenu, 1, 1);
    SetMenuItem(kFileMenu, 2, 1);
    SetMenuItem(kFileMenu, 3, 0);
    SetMenuItem(kMiscMenu, 0, 1);
    SetMenuItem(kMiscMenu, 1, 1);
    SetMenuItem(kHelpMenu, 0, 1);
    return 0;
}

// Opening the File title leaves Close as its one live command, since the build without a design
// greys the rest.
int MenuSysSelWnd()
{
    InitMenu11();
    SetMenuItem(kFileMenu, 0, 1);
    SetMenuItem(kHelpMenu, 0, 1);
    return 0;
}

int MenuOfWorkingWindow()
{
    switch (OpenWndNum) {
    case 0:
        return MenuAfterCloseWnd();
    case DefaultParametersWindow:
        return InitMenu11();
    case SystemSelectWindow:
        return MenuSysSelWnd();
    case ResponseWindow:
        return MenuResponseWnd();
    // Another window number leaves the present bar untouched.
    default:
        return 0;
    }
}

// Greys titles without deleting anything, so item states survive underneath. Edit stays open and
// the Window menu is not touched; a rebuild through BuildMenuBar brings the application items
// back.
int MenuDisable()
{
    EnableApplicationItems(false);
    for (MenuID menu : {kFileMenu, kResponseMenu, kViewMenu, kVentMenu, kMiscMenu, kHelpMenu})
        SetMenuItem(menu, 0, 0);
    SetMenuItem(kEditMenu, 0, 1);
    return 0;
}

} // namespace orvanta
