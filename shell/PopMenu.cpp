/*
 * Fills the menus of the popup and bevel buttons and moves them to the hidden list. An entry's
 * position in its list, counted from 1, is its item number. BuildPopMenu also reads the second
 * manual's name, so it has to run before AddHelpMenu uses that name.
 */
#include "shell/PopMenu.h"

#include "platform/Bundle.h"
#include "platform/Menus.h"

#include <initializer_list>

namespace orvanta {

namespace {

// The numbers are padded with blanks so that they end in one column in the system font.
int BuildHiddenMenu(MenuID menu, std::initializer_list<const char*> items)
{
    SetMenuItem(menu, 0, 1, PString(""));
    int item = 0;
    for (const char* text : items)
        SetMenuItem(menu, ++item, 1, PString(text));
    MoveMenuToHiddenList(menu);
    return 0;
}

} // namespace

int BuildPopMenu()
{
    // Without the bundle entry the name stays empty, and the Help menu keeps its greyed
    // placeholder.
    JPManualName = CFStringDeleteExtension(GetCFBundleVersion("JapaneseString-1").value_or(CFString()));
    BuildQaPopMenu(kQaPopMenu);
    BuildQbPopMenu(kQbPopMenu);
    BuildCapacitorValPopMenu(kCapacitorValPopMenu);
    BuildCBAlignmentBevelMenu(kCBAlignmentBevelMenu);
    BuildOptAlignmentBevelMenu(kOptAlignmentBevelMenu);
    BuildVentNumPopMenu(kVentNumPopMenu);
    return 0;
}

int BuildQaPopMenu(MenuID menu)
{
    // QaPopupCalc is given the item number, not the text, so the order matters: item 3 is 10 here
    // but 7 in the Qb menu, which starts at 3.
    return BuildHiddenMenu(menu, {"      5", "      7", "    10", "    15", "    20"});
}

int BuildQbPopMenu(MenuID menu)
{
    return BuildHiddenMenu(menu, {"      3", "      5", "      7", "    10", "    15", "    20"});
}

int BuildCapacitorValPopMenu(MenuID menu)
{
    return BuildHiddenMenu(menu, {"0.1  uF", "0.22uF", "0.33uF", "0.47uF", "0.68uF", "1.0  uF", "2.2  uF"});
}

int BuildCBAlignmentBevelMenu(MenuID menu)
{
    return BuildHiddenMenu(menu, {"Box Volume", "Qtc"});
}

int BuildOptAlignmentBevelMenu(MenuID menu)
{
    return BuildHiddenMenu(menu, {"+6dB Boost", "+3dB Boost"});
}

int BuildVentNumPopMenu(MenuID menu)
{
    return BuildHiddenMenu(
        menu, {"    1", "    2", "    3", "    4", "    5", "    6", "    7", "    8", "    9", "  10"});
}

} // namespace orvanta
