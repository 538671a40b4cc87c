#pragma once

#include "platform/PString.h"
#include "platform/PlatformTypes.h"

#include <cstdint>
#include <optional>

namespace orvanta {

// The application menu, "Orvanta", first in the bar. SetMenuItem addresses it as 254; its
// commands arrive with the menu ID -20213.
inline constexpr MenuID kApplicationMenu = 254;
inline constexpr MenuID kApplicationMenuCommandID = -20213;

// Modifiers added to an item's command key; the command key itself is Ctrl.
namespace MenuModifier {
inline constexpr std::uint8_t Shift = 1;
inline constexpr std::uint8_t Option = 2;
inline constexpr std::uint8_t Control = 4;
inline constexpr std::uint8_t NoCommand = 8;
} // namespace MenuModifier

// Item 0 with a text makes the menu if it is missing (appended to the bar), titles it and removes
// its items; item 0 without a text enables (state not 0) or disables the whole menu. An item past
// the last is appended from the text, read with the metacharacters "/" key, "-" separator,
// "(" disabled, "!" mark and ";" next item; an existing item takes a text literally. State 0
// disables, 1 enables and clears the mark, 2 enables with a check mark. The menu's own state and
// its items' states are kept apart.
void SetMenuItem(MenuID menu, int item, int state, const std::optional<PString>& text = std::nullopt);

// Replaces the items this put at the top of the application menu before, then one separator.
void SetApplicationMenuItems(const PString& items);

// Check mark on the item, removed from the menu's other items.
void CheckOneItem(MenuID menu, int item);
// Sets or removes the check mark of one item; its enable state stays.
void CheckMenuItem(MenuID menu, int item, bool checked);
void SetMenuItemModifiers(MenuID menu, int item, std::uint8_t modifiers);
void SetMenuItemCommandID(MenuID menu, int item, FourCC command);

// Every item carrying the command.
void EnableMenuCommand(FourCC command);
void DisableMenuCommand(FourCC command);

void DeleteMenu(MenuID menu);
// The Window menu: Minimize, Bring All to Front and the open windows; it never reaches the
// application's handler.
void AppendStandardWindowMenu(MenuID menu);
// Out of the bar, still found by its ID (popup and bevel button menus).
void MoveMenuToHiddenList(MenuID menu);

} // namespace orvanta
