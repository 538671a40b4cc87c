#pragma once

// Seams for tests: they switch the platform's recorders and shortcuts on or look inside it; the
// program itself never calls them. Drawing calls are recorded by DrawingRecorder (Drawing.h).

#include "platform/Alerts.h"
#include "platform/Events.h"
#include "platform/FileDialogs.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPoint;
class QWidget;

namespace orvanta::platform::test {

// No windows, handlers, timers or recorded calls; only the application menu; the arrow cursor;
// transfers only to hosts of this machine. The exit hook stays: a test process that once caught
// its exit never really ends.
void reset();

struct Counters {
    int beeps = 0;
    std::vector<std::uint32_t> delays;   // each DelayMilliseconds, in milliseconds
    std::vector<std::string> openedUrls; // each OpenURL that was allowed
    int keyScripts = 0;
    std::vector<std::string> sounds; // file name of each sound asked for, played or not
};
Counters counters();

// DelayMilliseconds records without sleeping; OpenURL records without opening.
void setInstantDelays(bool instant);
void setRecordUrlsOnly(bool recordOnly);

int pendingTimerCount();
// Fires every pending timer now, in the order they are due, without waiting; returns how many.
int firePendingTimers();

// OpenURL, while it only records, reports this result.
void setOpenUrlResult(bool opened);

// The link takes this as our own user id, so that real callers look like another user's.
void setLinkOwnUid(unsigned uid);

// The network reported up or down instead of asking the system.
void setReachable(bool up);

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

// The page setup and print dialogs, answered the same way.
struct PageSetupValues {
    std::string paper = "A4"; // a Qt page size name: "A4", "Letter", ...
    bool landscape = false;
    double scale = 100; // percent
};
struct PageSetupAnswer {
    bool accepted = true;
    PageSetupValues values;
};
void setPageSetupAnswerer(std::function<PageSetupAnswer(const PageSetupValues& shown)> answerer);

struct PrintDialogRequest {
    std::string jobName; // UTF-8
    std::uint32_t minPage = 1;
    std::uint32_t maxPage = 1;
    std::uint32_t copies = 1;
};
struct PrintDialogAnswer {
    bool accepted = true;
    std::string pdfFile; // empty: the printer the dialog offers by default
    int fromPage = 0;    // a page range typed into the dialog; 0: all pages
    int toPage = 0;
};
void setPrintDialogAnswerer(std::function<PrintDialogAnswer(const PrintDialogRequest&)> answerer);
std::vector<PrintDialogRequest> printDialogs();
// The copies each document went to its printer or file with.
std::vector<std::uint32_t> printedCopies();

// Sounds are played as if there were an audio output, so that the wait for their end runs
// (where there is none, Qt reports them playing until the wait's bound).
void setAssumeAudioOutput(bool assume);

// FormatCurrentDateTime reads this local time instead of the clock; none for the clock.
void setClock(std::optional<std::tm> local);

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
