/*
 * Lets tests drive and inspect the platform layer through the state that the layer itself works
 * with. The setters write into the shared Hooks object and the recorders' lists are copied out of
 * it, while windows and controls are looked up in WindowRegistry by number. Events made by the two
 * factories are passed to the events functions that call the handlers. This state belongs to the
 * whole process, so reset() has to run between tests or one test's windows and hooks carry over
 * into the next.
 */
#include "platform/TestSeams.h"

#include "platform/Bundle.h"
#include "platform/HttpTransfer.h"
#include "platform/PlatformInternal.h"

#include <QAction>
#include <QApplication>
#include <QPoint>
#include <QTimer>

namespace orvanta::platform::test {

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

// The hooks are replaced first, so that whatever closing the windows sets off already runs with
// the default hooks and leaves no trace of the old test's answers.
void reset()
{
    // Moved out beforehand, because the assignment of a fresh Hooks would destroy it.
    std::function<void(int)> exitHook = std::move(hooks().exitHook);
    hooks() = Hooks{};
    hooks().exitHook = std::move(exitHook);
    // A test talks to servers of its own on this machine, never to the update address.
    hooks().loopbackOnly = true;
    setClock(std::nullopt);
    // Before the application object exists there is nothing on screen to take down.
    if (!qApp)
        return;
    WindowRegistry& registry = WindowRegistry::instance();
    // CloseWindow erases from the map, and takes a window's sheets along, so the numbers are
    // copied before closing. A sheet that went with its parent is then simply not found.
    std::vector<WindowNumber> open;
    for (const auto& [number, record] : registry.windows)
        open.push_back(number);
    for (const WindowNumber n : open)
        CloseWindow(n);
    // Closed windows are only marked with deleteLater; this destroys their widgets now instead of
    // in the next test's event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    registry.currentOutput = 0;
    registry.positionMethod = 0;
    registry.activationOrder.clear();
    resetTimers();
    // A transfer of the process before must not end in this one.
    endAllTransfers();
    resetLinkService();
    resetFileDialogs();
    resetMenus();
    resetCursor();
    events::clearApplicationHandler();
}

// The values follow the field order of Counters, so a field moved there must be moved here as
// well.
Counters counters()
{
    const Hooks& h = hooks();
    return {h.beeps, h.delays, h.openedUrls, h.keyScripts, h.sounds};
}

void setInstantDelays(bool instant)
{
    hooks().instantDelays = instant;
}

void setRecordUrlsOnly(bool recordOnly)
{
    hooks().recordUrlsOnly = recordOnly;
}

void setOpenUrlResult(bool opened)
{
    hooks().openUrlResult = opened;
}

void setLinkOwnUid(unsigned uid)
{
    hooks().linkOwnUid = uid;
}

void setReachable(bool up)
{
    hooks().reachable = up;
}

int pendingTimerCount()
{
    // The qualifier is needed: without it the name would find this very function and recurse
    // without end.
    return platform::pendingTimerCount();
}

int firePendingTimers()
{
    return platform::firePendingTimers();
}

void setExitHook(std::function<void(int)> hook)
{
    hooks().exitHook = std::move(hook);
}

void setPromptAnswerer(std::function<int(const PromptRequest&)> answerer)
{
    hooks().promptAnswerer = std::move(answerer);
}

// Returned by value, so a later reset() does not empty a list that the test still holds.
std::vector<PromptRequest> prompts()
{
    return hooks().prompts;
}

void setFileDialogAnswerer(
    std::function<std::optional<std::string>(const NavDialogCreationOptions&)> answerer)
{
    hooks().fileDialogAnswerer = std::move(answerer);
}

std::vector<NavDialogCreationOptions> fileDialogs()
{
    return hooks().fileDialogs;
}

void setPageSetupAnswerer(std::function<PageSetupAnswer(const PageSetupValues&)> answerer)
{
    hooks().pageSetupAnswerer = std::move(answerer);
}

void setPrintDialogAnswerer(std::function<PrintDialogAnswer(const PrintDialogRequest&)> answerer)
{
    hooks().printDialogAnswerer = std::move(answerer);
}

void setAssumeAudioOutput(bool assume)
{
    hooks().assumeAudioOutput = assume;
}

std::vector<PrintDialogRequest> printDialogs()
{
    return hooks().printDialogs;
}

std::vector<std::uint32_t> printedCopies()
{
    return hooks().printedCopies;
}

std::vector<MenuID> menuBar()
{
    return menuBarOrder();
}

std::optional<MenuInfo> menu(MenuID id)
{
    QString title;
    MenuInfo info;
    std::vector<MenuItemSnapshot> items;
    // menuInfo fills title, info and items in place; when it returns false, what was filled is
    // dropped and the result is none.
    if (!menuInfo(id, title, info.enabled, info.inMenuBar, items))
        return std::nullopt;
    info.title = utf8(title);
    for (const MenuItemSnapshot& s : items)
        info.items.push_back(
            {utf8(s.text), s.separator, utf8(s.shortcut), s.itemEnabled, s.enabled, s.checked, s.command});
    return info;
}

bool chooseMenuItem(MenuID id, int item)
{
    QAction* action = menuItemAction(id, item);
    if (!action || !action->isEnabled() || action->isSeparator())
        return false;
    // trigger() emits before it returns, so directly connected slots have already run when the
    // caller gets true.
    action->trigger();
    return true;
}

QWidget* window(WindowNumber n)
{
    const WindowRecord* record = WindowRegistry::instance().find(n);
    return record ? record->window.data() : nullptr;
}

QWidget* content(WindowNumber n)
{
    const WindowRecord* record = WindowRegistry::instance().find(n);
    return record ? record->content.data() : nullptr;
}

QWidget* control(WindowNumber n, ControlNumber control)
{
    WindowRecord* record = WindowRegistry::instance().find(n);
    const ControlRecord* c = record ? findControl(*record, control) : nullptr;
    return c ? c->widget.data() : nullptr;
}

QWidget* menuHost()
{
    return menuHostWidget();
}

// With a menu bar 24 pixels high above the content, (10, 5) becomes (10, 29). For a number that is
// not open the point comes back unchanged.
QPoint windowPoint(WindowNumber n, Point local)
{
    const WindowRecord* record = WindowRegistry::instance().find(n);
    return record ? contentOffset(*record) + QPoint(local.h, local.v) : QPoint(local.h, local.v);
}

std::optional<HelpTag> helpTag(WindowNumber n, ControlNumber control)
{
    WindowRecord* record = WindowRegistry::instance().find(n);
    const ControlRecord* c = record ? findControl(*record, control) : nullptr;
    if (!c || c->helpText.isEmpty())
        return std::nullopt;
    // Indexed by the numeric value of helpSide, 0 giving 'B' and 3 giving 'R', so the table must
    // stay in the order of those values and cover each of them.
    constexpr char sides[] = {'B', 'T', 'L', 'R'};
    return HelpTag{utf8(c->helpText), sides[int(c->helpSide)]};
}

int cursorShape()
{
    return int(currentCursorShape());
}

void simulateWindowDrag(WindowNumber n, Point contentOrigin)
{
    WindowRecord* record = WindowRegistry::instance().find(n);
    if (!record || !record->window)
        return;
    PlatformWindow* window = record->window;
    // setGeometryByProgram leaves a grace period and an expected position behind, which mark a
    // move as the program's own. Both are cleared here so that the coming move counts as the
    // user's.
    window->ignoreMovesUntil = 0;
    window->expectedPos = QPoint(INT_MIN, INT_MIN);
    // move() places the frame; the origin asked for is the content's.
    const QPoint frameOffset = window->geometry().topLeft() - window->pos();
    // Content asked for at (100, 100), with a content offset of (0, 24) and a frame offset of (4,
    // 30), moves the frame to (96, 46).
    window->move(QPoint(contentOrigin.h, contentOrigin.v) - contentOffset(*record) - frameOffset);
    // The move reaches the window from the event loop, as a real one does.
    QCoreApplication::processEvents();
    // Handlers run by processEvents may have closed the window, so the record is looked up again
    // instead of reused. Calling finishDrag directly spares the wait for the drag timer.
    if ((record = WindowRegistry::instance().find(n)))
        events::finishDrag(*record);
}

OSStatus sendWindowEvent(WindowNumber n, EventRecord event)
{
    WindowRecord* record = WindowRegistry::instance().find(n);
    return record ? events::deliverWindowEvent(*record, event) : eventNotHandledErr;
}

OSStatus sendControlEvent(WindowNumber n, ControlNumber control, EventRecord event)
{
    WindowRecord* record = WindowRegistry::instance().find(n);
    return record ? events::deliverControlEvent(*record, control, event) : eventNotHandledErr;
}

OSStatus sendCommand(EventRecord event)
{
    return events::deliverCommand(event);
}

EventRecord mouseEvent(WindowNumber n, std::uint32_t kind, Point local, std::uint32_t clickCount,
                       std::uint32_t modifiers)
{
    EventRecord event;
    event.eventClass = EventClass::Mouse;
    event.kind = kind;
    event.window = n;
    event.clickCount = clickCount;
    event.modifiers = modifiers;
    QPoint global(local.h, local.v);
    // The point is mapped through the content widget to global coordinates; without an open window
    // the local point is passed on as it is.
    if (const WindowRecord* record = WindowRegistry::instance().find(n); record && record->content)
        global = record->content->mapToGlobal(global);
    event.mouse = {double(global.x()), double(global.y())};
    return event;
}

EventRecord keyEvent(std::uint32_t kind, std::uint8_t charCode, std::uint32_t modifiers)
{
    EventRecord event;
    event.eventClass = EventClass::Keyboard;
    event.kind = kind;
    event.charCode = charCode;
    event.modifiers = modifiers;
    return event;
}

} // namespace orvanta::platform::test
