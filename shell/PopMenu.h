#pragma once

#include "platform/CFStrings.h"
#include "platform/PlatformTypes.h"

namespace orvanta {

// Title of the second Help item: the second manual's file name without ".pdf"; empty until
// BuildPopMenu runs or when the bundle names no such manual.
inline CFString JPManualName;

// The menus of the popup and bevel buttons; they never show in the menu bar.
inline constexpr MenuID kQaPopMenu = 200;
inline constexpr MenuID kQbPopMenu = 210;
inline constexpr MenuID kCapacitorValPopMenu = 220;
inline constexpr MenuID kCBAlignmentBevelMenu = 230;
inline constexpr MenuID kOptAlignmentBevelMenu = 240;
inline constexpr MenuID kVentNumPopMenu = 250;

// Sets JPManualName, then builds the six menus. Once, at start-up.
int BuildPopMenu();

int BuildQaPopMenu(MenuID menu);
int BuildQbPopMenu(MenuID menu);
int BuildCapacitorValPopMenu(MenuID menu);
int BuildCBAlignmentBevelMenu(MenuID menu);
int BuildOptAlignmentBevelMenu(MenuID menu);
int BuildVentNumPopMenu(MenuID menu);

} // namespace orvanta
