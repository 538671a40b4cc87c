#pragma once

#include "platform/CFStrings.h"
#include "platform/Handles.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

namespace WindowClass {
inline constexpr int Alert = 1;
inline constexpr int MovableAlert = 2;
inline constexpr int Modal = 3;
inline constexpr int MovableModal = 4;
inline constexpr int Document = 6;
inline constexpr int Sheet = 11;
} // namespace WindowClass

// Attribute bit numbers, as listed in a window's attribute list.
namespace WindowAttribute {
inline constexpr int CloseBox = 1;
inline constexpr int ZoomBox = 2;
inline constexpr int CollapseBox = 4;
inline constexpr int Resizable = 5;
inline constexpr int DoesNotCycle = 16;
inline constexpr int NoActivates = 18;
inline constexpr int Compositing = 20;
inline constexpr int StandardHandler = 26;
} // namespace WindowAttribute

namespace WindowRegion {
inline constexpr int Structure = 32;
inline constexpr int Content = 33;
} // namespace WindowRegion

namespace ThemeBrush {
inline constexpr int DialogBackground = 1;
}

// What OpenWindow is told; an omitted member is not given. The content rectangle is global,
// written with RectLTRB(left, top, right, bottom).
struct WindowSettings {
    std::optional<PString> title = std::nullopt;
    std::optional<Rect> content = std::nullopt;
    std::optional<int> windowClass = std::nullopt;
    std::optional<std::vector<int>> attributes = std::nullopt;
};

// A negative number creates window -n hidden and makes it the current output window. A positive
// number shows, selects and makes current an existing window when no title and no rectangle (or
// empty ones) are given, else creates the window shown. Creating a window whose number is open
// closes the old one first.
void OpenWindow(WindowNumber n, const WindowSettings& settings = {});

// Closes and forgets window n, and its sheets; an unknown number does nothing. The window with
// the user focus then becomes the current output window. Safe inside the window's own handlers.
void CloseWindow(WindowNumber n);

// Asks window n to close as the window manager's close button does: a sheet's handler hears
// Escape, any other window's handler the close event. An unknown number does nothing.
void RequestWindowClose(WindowNumber n);

WindowRef FindWindowByNumber(WindowNumber n);
// Whether a prompt, a sheet, a file dialog or a modal window is shown, window except aside.
bool ModalWindowUp(WindowNumber except = 0);

// The window that control, text and drawing operations act on; 0 when there is none.
void SetOutputWindow(WindowNumber n);
WindowNumber CurrentOutputWindow();

// 1 centres the windows created from now on on the main screen; 0 places them at their rectangles.
void NewWindowPositionMethod(int method);

// Brush 1 gives the current output window the dialog background; clear repaints it.
void SetWindowBackground(int brush, bool clear);

// Global, region 33 the content, 32 the whole window with its frame.
Rect GetWindowBounds(WindowRef window, int region);
// Moves and sizes the window so that its content fills the global rectangle.
void SetWindowContentBounds(WindowRef window, const Rect& content);
// The content rectangle moved up or down, its size kept, so that the whole window with its frame
// and menu bar lies in the available geometry of its screen; a window taller than that keeps
// its top inside.
Rect constrainContentToScreen(WindowRef window, const Rect& content);

// The title read back is the one set, without the modified mark.
void SetWindowTitle(WindowRef window, const CFString& title);
CFString CopyWindowTitleAsCFString(WindowRef window);

// The document a window stands for (a path), and whether it has unsaved changes.
void SetWindowProxyFile(WindowRef window, const std::optional<std::string>& path);
std::optional<std::string> GetWindowProxyFile(WindowRef window);
void SetWindowModified(WindowRef window, bool modified);
bool IsWindowModified(WindowRef window);

// Our windows are never resizable, so there is no grow box to hide.
inline void HideGrowBox(WindowRef) {}

// A sheet is a window of the sheet class shown modal on its parent window; it stays the
// parent's until it is closed.
void ShowSheetWindow(WindowRef sheet, WindowRef parent);
void HideSheetWindow(WindowRef sheet);

// Values kept with a window as long as it lives, by creator and tag; none when not set.
void SetWindowProperty(WindowRef window, FourCC creator, FourCC tag, std::any value);
const std::any* GetWindowProperty(WindowRef window, FourCC creator, FourCC tag);
void RemoveWindowProperty(WindowRef window, FourCC creator, FourCC tag);

} // namespace orvanta
