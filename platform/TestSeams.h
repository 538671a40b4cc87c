#pragma once

// Seams for tests: they switch the platform's recorders and shortcuts on or look inside it; the
// program itself never calls them. Drawing calls are recorded by DrawingRecorder (Drawing.h).

#include "platform/Alerts.h"
#include "platform/Events.h"
#include "platform/FileDialogs.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPoint;
class QWidget;

namespace orvanta::platform::test {

// No windows, handlers, timers or recorded calls; only the application menu; the arrow cursor.
void reset();

struct Counters {
    int beeps = 0;
    std::vector<std::uint32_t> delays;   // each DelayMilliseconds, in milliseconds
    std::vector<std::string> openedUrls; // each OpenURL that was allowed
    int keyScripts = 0;
};
Counters counters();

// DelayMilliseconds records without sleeping; OpenURL records without opening.
void setInstantDelays(bool instant);
void setRecordUrlsOnly(bool recordOnly);

int pendingTimerCount();
// Fires every pending timer now, in the order they are due, without waiting; returns how many.
int firePendingTimers();

// ExitProcess calls this instead of ending the process.
void setExitHook(std::function<void(int status)> hook);

// Alerts and prompts are answered by this instead of a person, later, from the event loop.
void setPromptAnswerer(std::function<int(const PromptRequest&)> answerer);
std::vector<PromptRequest> prompts();

// File dialogs are answered by this instead of a person, later, from the event loop: a path
// chooses that file, nothing cancels.
void setFileDialogAnswerer(
    std::function<std::optional<std::string>(const NavDialogCreationOptions&)> answerer);
std::vector<NavDialogCreationOptions> fileDialogs();

struct MenuItemInfo {
    std::string text;
    bool separator = false;
    std::string shortcut; // "Ctrl+Shift+S"
    bool itemEnabled = true;
    bool enabled = true; // with the menu's own state
    bool checked = false;
    FourCC command = 0;
};
struct MenuInfo {
    std::string title;
    bool enabled = true;
    bool inMenuBar = true;
    std::vector<MenuItemInfo> items;
};
std::vector<MenuID> menuBar();
std::optional<MenuInfo> menu(MenuID id);
// Chooses the item as a person would: nothing happens when it cannot be chosen.
bool chooseMenuItem(MenuID id, int item);

QWidget* window(WindowNumber n);
QWidget* content(WindowNumber n);
QWidget* control(WindowNumber n, ControlNumber control);
QWidget* menuHost();
// A point of the content in the coordinates of the native window, for QTest.
QPoint windowPoint(WindowNumber n, Point local);

struct HelpTag {
    std::string text; // UTF-8, line breaks as "\n"
    char side = 'B';  // B, T, L or R
};
std::optional<HelpTag> helpTag(WindowNumber n, ControlNumber control);

// The shape of the program's cursor (a Qt::CursorShape).
int cursorShape();

// Moves the window as the user's drag would, and ends the drag at once.
void simulateWindowDrag(WindowNumber n, Point contentOrigin);

// The installed handlers called with a made-up event, through the same filters as real events.
OSStatus sendWindowEvent(WindowNumber n, EventRecord event);
OSStatus sendControlEvent(WindowNumber n, ControlNumber control, EventRecord event);
OSStatus sendCommand(EventRecord event);
// A mouse event at a point of the window's content, with the pointer in global coordinates.
EventRecord mouseEvent(WindowNumber n, std::uint32_t kind, Point local, std::uint32_t clickCount = 1,
                       std::uint32_t modifiers = 0);
EventRecord keyEvent(std::uint32_t kind, std::uint8_t charCode, std::uint32_t modifiers = 0);

} // namespace orvanta::platform::test
