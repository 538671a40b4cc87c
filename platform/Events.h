#pragma once

#include "platform/Handles.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <cstdint>
#include <span>

namespace orvanta {

namespace EventClass {
inline constexpr FourCC Control = MakeFourCC("cntl");
inline constexpr FourCC Window = MakeFourCC("wind");
inline constexpr FourCC Mouse = MakeFourCC("mous");
inline constexpr FourCC Keyboard = MakeFourCC("keyb");
inline constexpr FourCC Command = MakeFourCC("cmds");
} // namespace EventClass

// Kinds are numbered within their class.
namespace EventKind {
inline constexpr std::uint32_t ControlHit = 1;
inline constexpr std::uint32_t ControlHitTest = 3;
inline constexpr std::uint32_t ControlDraw = 4;
inline constexpr std::uint32_t ControlTrackingAreaEntered = 23;
inline constexpr std::uint32_t ControlTrackingAreaExited = 24;

inline constexpr std::uint32_t WindowActivated = 5;
inline constexpr std::uint32_t WindowDeactivated = 6;
inline constexpr std::uint32_t WindowGetClickActivation = 7;
inline constexpr std::uint32_t WindowShown = 24;
inline constexpr std::uint32_t WindowBoundsChanged = 27;
inline constexpr std::uint32_t WindowDragStarted = 30;
inline constexpr std::uint32_t WindowDragCompleted = 31;
inline constexpr std::uint32_t WindowCollapsed = 67;
inline constexpr std::uint32_t WindowClose = 72;

inline constexpr std::uint32_t MouseDown = 1;
inline constexpr std::uint32_t MouseUp = 2;
inline constexpr std::uint32_t MouseMoved = 5;
inline constexpr std::uint32_t MouseDragged = 6;

inline constexpr std::uint32_t RawKeyDown = 1;
inline constexpr std::uint32_t RawKeyRepeat = 2;
inline constexpr std::uint32_t RawKeyUp = 3;

inline constexpr std::uint32_t CommandProcess = 1;
} // namespace EventKind

struct EventTypeSpec {
    FourCC eventClass = 0;
    std::uint32_t eventKind = 0;
};

// Modifier word of key and mouse events: Ctrl is the command key, Alt the option key.
namespace Modifier {
inline constexpr std::uint32_t Command = 0x100;
inline constexpr std::uint32_t Shift = 0x200;
inline constexpr std::uint32_t Option = 0x800;
inline constexpr std::uint32_t Control = 0x1000;
} // namespace Modifier

// Character codes of the keys the handlers look at (Mac Roman).
namespace CharCode {
inline constexpr std::uint8_t Enter = 3; // keypad Enter
inline constexpr std::uint8_t Delete = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Return = 13;
inline constexpr std::uint8_t Escape = 27;
inline constexpr std::uint8_t LeftArrow = 28;
inline constexpr std::uint8_t RightArrow = 29;
inline constexpr std::uint8_t UpArrow = 30;
inline constexpr std::uint8_t DownArrow = 31;
inline constexpr std::uint8_t Space = 32;
inline constexpr std::uint8_t ForwardDelete = 127;
inline constexpr std::uint8_t OptionD = 0xB6;
} // namespace CharCode

namespace CommandID {
inline constexpr FourCC Quit = MakeFourCC("quit");
inline constexpr FourCC Undo = MakeFourCC("undo");
inline constexpr FourCC Redo = MakeFourCC("redo");
inline constexpr FourCC Cut = MakeFourCC("cut ");
inline constexpr FourCC Copy = MakeFourCC("copy");
inline constexpr FourCC Paste = MakeFourCC("past");
inline constexpr FourCC Clear = MakeFourCC("clea");
inline constexpr FourCC SelectAll = MakeFourCC("sall");
} // namespace CommandID

struct HICommand {
    std::uint32_t attributes = 0;
    FourCC commandID = 0;
    MenuID menuID = 0;
    std::uint16_t menuItem = 0;
};

// A point in global coordinates, as the pointer reports it.
struct HIPoint {
    double x = 0;
    double y = 0;
};

// One event as a handler receives it. Which members carry data depends on the class: the
// control for control events, the character and modifiers for keys, the pointer, modifiers and
// click count for the mouse, the command for menu commands.
struct EventRecord {
    FourCC eventClass = 0;
    std::uint32_t kind = 0;
    WindowNumber window = 0;
    ControlNumber control = 0;
    std::uint8_t charCode = 0;
    std::uint32_t modifiers = 0;
    HIPoint mouse;
    std::uint32_t clickCount = 0;
    std::int16_t part = 0;
    HICommand command;
};

// 0 (noErr) when the handler acted on the event, eventNotHandledErr to let the standard
// handling go on.
using EventHandlerProc = OSStatus (*)(const EventRecord& event, std::int32_t userData);

// One handler per window, per control and for the application; installing again replaces it.
// Only the listed event types reach it.
OSStatus InstallWindowEventHandler(WindowRef window, EventHandlerProc handler,
                                   std::span<const EventTypeSpec> types, std::int32_t userData);
OSStatus InstallControlEventHandler(ControlRef control, EventHandlerProc handler,
                                    std::span<const EventTypeSpec> types, std::int32_t userData);
OSStatus InstallApplicationEventHandler(EventHandlerProc handler, std::span<const EventTypeSpec> types,
                                        std::int32_t userData);

// Pointer entry and exit of the whole control reach its handler only once it has a tracking area.
OSStatus NewTrackingArea(ControlRef control);

// A global point, truncated, in the coordinates of the window's content (0, 0 at its top left).
Point GlobalToLocal(WindowNumber window, HIPoint global);

// The control of the window that holds the keyboard focus, or 0.
ControlNumber FocusedControlNumber(WindowRef window);

// Keyboard scripts do not exist here; the Roman script is always on.
void KeyScript(int code);

} // namespace orvanta
