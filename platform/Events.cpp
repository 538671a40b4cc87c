/*
 * Turns Qt input and window events into Mac-style event records and hands them to the handlers the
 * program has installed for windows, controls and the application. Key and mouse events enter
 * through filterInput, changes of a window through windowEvent, and widget hits and pointer
 * crossings through userHit and pointerCrossed; each path fills an EventRecord and ends in one of
 * the deliver functions. A handler that returns noErr has taken the event, and any other result
 * leaves it to the default behaviour. Clicks, keys and control hits also set currentOutput in the
 * window registry before their handler runs. A handler may close its own window, so code that goes
 * on after a delivery looks the record up again by serial.
 */
#include "platform/Events.h"

#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/MacRoman.h"
#include "platform/PlatformInternal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace orvanta {

namespace platform {

namespace {

// Holds the single application-wide slot, made on first use. It is allocated and not deleted, so
// no destructor runs for it at program exit while something might still deliver a command.
HandlerSlot& applicationHandler()
{
    static auto* slot = new HandlerSlot;
    return *slot;
}

// Ctrl plays the part of Command here, and the Meta key that of Control. Ctrl+Shift thus gives
// Command | Shift. Other Qt flags, such as the keypad's, are dropped.
std::uint32_t macModifiers(Qt::KeyboardModifiers modifiers)
{
    std::uint32_t word = 0;
    if (modifiers & Qt::ControlModifier)
        word |= Modifier::Command;
    if (modifiers & Qt::ShiftModifier)
        word |= Modifier::Shift;
    if (modifiers & Qt::AltModifier)
        word |= Modifier::Option;
    if (modifiers & Qt::MetaModifier)
        word |= Modifier::Control;
    return word;
}

// The Mac Roman character a key gives. Letters come from the key, because with Ctrl held the
// text is a control character.
std::uint8_t macCharCode(const QKeyEvent& key)
{
    // Without the keypad flag, the exact comparison with Alt below depends on the real modifier
    // keys alone.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Return:
        return CharCode::Return;
    case Qt::Key_Enter:
        return CharCode::Enter;
    case Qt::Key_Escape:
        return CharCode::Escape;
    case Qt::Key_Left:
        return CharCode::LeftArrow;
    case Qt::Key_Right:
        return CharCode::RightArrow;
    case Qt::Key_Up:
        return CharCode::UpArrow;
    case Qt::Key_Down:
        return CharCode::DownArrow;
    case Qt::Key_Space:
        return CharCode::Space;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return CharCode::Tab;
    case Qt::Key_Backspace:
        return CharCode::Delete;
    case Qt::Key_Delete:
        return CharCode::ForwardDelete;
    default:
        break;
    }
    // The match is exact: with Shift or Ctrl held as well, the key falls through to the letters
    // and gives a plain D or d.
    if (key.key() == Qt::Key_D && modifiers == Qt::AltModifier)
        return CharCode::OptionD;
    // Shift alone decides the case; Caps Lock is not looked at. Ctrl+C has offset 2 and gives 'a'
    // + 2, which is 'c'.
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        const int offset = key.key() - Qt::Key_A;
        return std::uint8_t(((modifiers & Qt::ShiftModifier) ? 'A' : 'a') + offset);
    }
    // Digits, punctuation and accented characters come from the text, so they follow the keyboard
    // layout. toUcs4 joins a surrogate pair into one code point before the lookup. Text that
    // starts with a control character, or has no Mac Roman byte, falls through to the key code.
    const QString text = key.text();
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20)
        if (const auto byte = UnicodeToMacRoman(text.toUcs4().value(0)))
            return *byte;
    // Qt key codes in this range equal their ASCII characters, so a 1 without usable text still
    // gives 0x31. Function keys lie far above the range and give 0; their event is still
    // delivered, with that character code.
    if (key.key() >= 0x20 && key.key() <= 0x7e)
        return std::uint8_t(key.key());
    return 0;
}

EventRecord recordFor(const WindowRecord& window, FourCC eventClass, std::uint32_t kind)
{
    EventRecord event;
    event.eventClass = eventClass;
    event.kind = kind;
    event.window = window.number;
    return event;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

// Returns true only if the window's handler took the key. The window becomes the current output
// even when no handler wants the event.
bool deliverKey(WindowRecord& window, const QKeyEvent& key, std::uint32_t kind)
{
    // A modifier key alone changes the modifiers; it is no key event of its own.
    if (isModifierKey(key.key()))
        return false;
    WindowRegistry::instance().currentOutput = window.number;
    EventRecord event = recordFor(window, EventClass::Keyboard, kind);
    event.charCode = macCharCode(key);
    event.modifiers = macModifiers(key.modifiers());
    return events::deliverWindowEvent(window, event) == noErr;
}

bool deliverMouse(WindowRecord& window, const QMouseEvent& mouse, std::uint32_t kind,
                  std::uint32_t clickCount)
{
    // Clicks in a window's menu bar belong to the menus.
    if (mouse.position().y() < contentOffset(window).y())
        return false;
    // Clicks make their window the one the program works on; the pointer passing over does not.
    if (kind == EventKind::MouseDown || kind == EventKind::MouseUp)
        WindowRegistry::instance().currentOutput = window.number;
    // The position goes out in global coordinates; GlobalToLocal turns it into a point of the
    // window's content.
    EventRecord event = recordFor(window, EventClass::Mouse, kind);
    event.mouse = {mouse.globalPosition().x(), mouse.globalPosition().y()};
    event.modifiers = macModifiers(mouse.modifiers());
    event.clickCount = clickCount;
    return events::deliverWindowEvent(window, event) == noErr;
}

// Each press is compared with the one before it, not with the first of the series. With an
// interval of 400 ms, presses on one spot at 1000, 1300 and 1600 ms count 1, 2 and 3, and one at
// 2100 ms starts again at 1. A negative lastPressTime means there is no earlier press.
std::uint32_t countClick(PlatformWindow& window, const QMouseEvent& mouse)
{
    const QPoint pos = mouse.position().toPoint();
    const qint64 time = qint64(mouse.timestamp());
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const bool again =
        window.lastPressTime >= 0 &&
        time - window.lastPressTime <= QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (pos - window.lastPressPos).manhattanLength() <= distance;
    // The count must be settled before the next two lines overwrite the press it was compared
    // with.
    window.clickCount = again ? window.clickCount + 1 : 1;
    window.lastPressTime = time;
    window.lastPressPos = pos;
    return window.clickCount;
}

// For events that report something that has already happened: the handler's answer changes nothing
// and is dropped.
void deliverSimple(WindowRecord& window, std::uint32_t kind)
{
    EventRecord event = recordFor(window, EventClass::Window, kind);
    events::deliverWindowEvent(window, event);
}

// Every move of a visible window reports changed bounds, but only a move by the user counts as a
// drag. Three moves in one drag give three WindowBoundsChanged events and a single
// WindowDragStarted. The guarded pointer and the serial are taken first because the record itself
// may be gone after a delivery.
void noteMove(WindowRecord& record)
{
    const QPointer<PlatformWindow> window = record.window;
    const std::uint64_t serial = record.serial;
    if (!window || !window->isVisible())
        return;
    // A move is the program's own if it falls in the quiet period or ends at the expected
    // position. This is decided before the delivery, since the handler can move the window and so
    // change what is compared.
    const bool byProgram =
        nowMs() < window->ignoreMovesUntil || window->geometry().topLeft() == window->expectedPos;
    deliverSimple(record, EventKind::WindowBoundsChanged);
    // The handler may have closed the window.
    WindowRecord* again = WindowRegistry::instance().bySerial(serial);
    if (byProgram || !again || !window)
        return;
    // The flag is set before the event goes out, so a further move arriving from inside the
    // handler does not start a second drag.
    if (!window->dragging) {
        window->dragging = true;
        deliverSimple(*again, EventKind::WindowDragStarted);
    }
    // The drag-start handler may close the window too, hence the second lookup. Starting a running
    // timer restarts it, so each move puts off its timeout.
    if (window && WindowRegistry::instance().bySerial(serial))
        window->dragTimer->start();
}

} // namespace

// Returns true when the input is used up and must not reach the widgets. For a key press the order
// matters: menu commands come first, then the window's handler, and last the block on Ctrl+Alt
// keys.
bool events::filterInput(WindowRecord& record, QEvent* event)
{
    PlatformWindow* window = record.window;
    if (!window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A command key comes this far only when the focused field took it for editing: the
        // command goes first all the same, as it does with no field focused.
        if (record.menuBar && chooseByCommandKey(key))
            return true;
        if (deliverKey(record, key, key.isAutoRepeat() ? EventKind::RawKeyRepeat : EventKind::RawKeyDown))
            return true;
        // A Command-Option key that no enabled menu item took (a disabled Vent Design... or Vent
        // Information) must not type, like every Command key, though a field takes Ctrl+Alt as AltGr.
        const Qt::KeyboardModifiers mods = key.modifiers();
        // This is reached only after the handler has declined the key, so handlers still see these
        // combinations. A modifier pressed alone is let through.
        return mods.testFlag(Qt::ControlModifier) && mods.testFlag(Qt::AltModifier) &&
               !isModifierKey(key.key());
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A held key repeats without being released in between.
        return !key.isAutoRepeat() && deliverKey(record, key, EventKind::RawKeyUp);
    }
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // The press is counted before delivery, so one in the menu bar, which deliverMouse
        // declines, still counts towards a double click.
        const std::uint32_t clicks = countClick(*window, mouse);
        // The window outlives its handlers' events: a close inside them deletes it later.
        window->lastPressConsumed = deliverMouse(record, mouse, EventKind::MouseDown, clicks);
        return window->lastPressConsumed;
    }
    case QEvent::MouseButtonDblClick:
        // The second press was the double click; the widgets get this only if they got the press.
        return window->lastPressConsumed;
    // The release carries the count of its press, so both halves of a double click report 2.
    case QEvent::MouseButtonRelease:
        return deliverMouse(record, static_cast<const QMouseEvent&>(*event), EventKind::MouseUp,
                            window->clickCount);
    // Any button held makes the move a drag. Moves carry a click count of 0, and the count kept in
    // the window is left alone.
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        return deliverMouse(record, mouse,
                            mouse.buttons() == Qt::NoButton ? EventKind::MouseMoved : EventKind::MouseDragged,
                            0);
    }
    default:
        return false;
    }
}

void events::windowEvent(WindowRecord& record, QEvent* event)
{
    WindowRegistry& registry = WindowRegistry::instance();
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Removing the serial before inserting it at the front keeps each window in the list once,
        // most recent first: activating 2 in 3, 1, 2 gives 2, 3, 1. The list is up to date before
        // the handler runs.
        std::erase(registry.activationOrder, record.serial);
        registry.activationOrder.insert(registry.activationOrder.begin(), record.serial);
        deliverSimple(record, EventKind::WindowActivated);
        break;
    case QEvent::WindowDeactivate:
        deliverSimple(record, EventKind::WindowDeactivated);
        break;
    // For 500 ms after a window is shown, noteMove takes its moves as not the user's, so placement
    // by the window manager reports new bounds but starts no drag. The deadline is set before the
    // handler runs, so it already covers moves made there.
    case QEvent::Show:
        if (record.window)
            record.window->ignoreMovesUntil = nowMs() + 500;
        deliverSimple(record, EventKind::WindowShown);
        break;
    case QEvent::Move:
        noteMove(record);
        break;
    // Sizes set before the window is visible are not reported.
    case QEvent::Resize:
        if (record.window && record.window->isVisible())
            deliverSimple(record, EventKind::WindowBoundsChanged);
        break;
    // Qt sends this for maximising and restoring as well; only a change that leaves the window
    // minimised is reported.
    case QEvent::WindowStateChange:
        if (record.window && record.window->isMinimized())
            deliverSimple(record, EventKind::WindowCollapsed);
        break;
    case QEvent::Leave:
        // The program's cursor must not stay on over other windows.
        SetThemeCursor(ThemeCursor::Arrow);
        break;
    default:
        break;
    }
}

// Ends the drag that noteMove began. With no drag under way it does nothing, so repeated calls
// give one WindowDragCompleted. The timer and flag are reset before delivery, so a handler that
// leads back here finds the drag already over.
void events::finishDrag(WindowRecord& record)
{
    PlatformWindow* window = record.window;
    if (!window || !window->dragging)
        return;
    window->dragTimer->stop();
    window->dragging = false;
    deliverSimple(record, EventKind::WindowDragCompleted);
}

// A handler that returns noErr has dealt with the request, and the window is not closed here.
// Otherwise the window closes if it still exists and has a close box. For a sheet the result of
// the Escape key is ignored: if no handler acts on it, the sheet stays open.
void events::closeRequested(WindowRecord& record)
{
    // Sheets have no close box; the window manager's close means the same as Escape.
    if (record.windowClass == WindowClass::Sheet) {
        EventRecord escape = recordFor(record, EventClass::Keyboard, EventKind::RawKeyDown);
        escape.charCode = CharCode::Escape;
        events::deliverWindowEvent(record, escape);
        return;
    }
    const std::uint64_t serial = record.serial;
    EventRecord close = recordFor(record, EventClass::Window, EventKind::WindowClose);
    if (deliverWindowEvent(record, close) == noErr)
        return;
    const WindowRecord* again = WindowRegistry::instance().bySerial(serial);
    if (again && again->has(WindowAttribute::CloseBox))
        CloseWindow(again->number);
}

// An event the handler did not sign up for gives eventNotHandledErr, so callers that test for
// noErr treat a missing handler and a declining one alike.
OSStatus events::deliverWindowEvent(WindowRecord& record, EventRecord& event)
{
    event.window = record.number;
    if (!record.handler.wants(event.eventClass, event.kind))
        return eventNotHandledErr;
    // The call works on a copy of the slot, because the handler may install another one or close
    // the window, and with it the record, while it runs.
    const HandlerSlot slot = record.handler;
    return slot.proc(event, slot.userData);
}

// An unknown control number counts as not handled.
OSStatus events::deliverControlEvent(WindowRecord& record, ControlNumber control, EventRecord& event)
{
    const ControlRecord* target = findControl(record, control);
    event.window = record.number;
    event.control = control;
    if (!target || !target->handler.wants(event.eventClass, event.kind))
        return eventNotHandledErr;
    // Pointer crossings need two things: a handler that lists the event, and an earlier
    // NewTrackingArea call for the control.
    if ((event.kind == EventKind::ControlTrackingAreaEntered ||
         event.kind == EventKind::ControlTrackingAreaExited) &&
        !target->trackingArea)
        return eventNotHandledErr;
    const HandlerSlot slot = target->handler;
    return slot.proc(event, slot.userData);
}

OSStatus events::deliverCommand(EventRecord& event)
{
    const HandlerSlot slot = applicationHandler();
    if (!slot.wants(event.eventClass, event.kind))
        return eventNotHandledErr;
    return slot.proc(event, slot.userData);
}

// Called with the widget the user operated. A widget that belongs to no known control is ignored.
void events::userHit(const QWidget* widget)
{
    WindowRecord* window = WindowRegistry::instance().ofWidget(widget);
    const ControlRecord* control = window ? controlOfWidget(*window, widget) : nullptr;
    if (!control)
        return;
    WindowRegistry::instance().currentOutput = window->number;
    EventRecord event = recordFor(*window, EventClass::Control, EventKind::ControlHit);
    deliverControlEvent(*window, control->number, event);
}

void events::pointerCrossed(const QWidget* widget, bool entered)
{
    WindowRecord* window = WindowRegistry::instance().ofWidget(widget);
    const ControlRecord* control = window ? controlOfWidget(*window, widget) : nullptr;
    // Only the control's own widget counts. A crossing of another widget that resolves to the same
    // control is dropped, so movement within a control does not report entering it again. Unlike a
    // hit, a crossing leaves currentOutput as it is.
    if (!control || control->widget != widget)
        return;
    EventRecord event =
        recordFor(*window, EventClass::Control,
                  entered ? EventKind::ControlTrackingAreaEntered : EventKind::ControlTrackingAreaExited);
    deliverControlEvent(*window, control->number, event);
}

// Returns true if a focused, enabled field in one of the registered windows claims the command. A
// read-only field claims the editing commands too but does nothing for them, while Copy and Select
// All work in it as usual.
bool events::offerToFocusedField(FourCC command)
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field || !field->isEnabled() || !WindowRegistry::instance().ofWidget(field))
        return false;
    const bool editable = !field->isReadOnly();
    switch (command) {
    case CommandID::Undo:
        if (editable)
            field->undo();
        return true;
    case CommandID::Redo:
        if (editable)
            field->redo();
        return true;
    case CommandID::Cut:
        if (editable)
            field->cut();
        return true;
    case CommandID::Copy:
        field->copy();
        return true;
    case CommandID::Paste:
        if (editable)
            field->paste();
        return true;
    case CommandID::Clear:
        if (editable)
            field->del();
        return true;
    case CommandID::SelectAll:
        field->selectAll();
        return true;
    default:
        return false;
    }
}

// Puts an empty slot in place of the old one, so neither the former handler nor its user data
// stays behind.
void events::clearApplicationHandler()
{
    applicationHandler() = {};
}

} // namespace platform

using platform::WindowRecord;
using platform::WindowRegistry;

// A window has one slot, so a second call replaces the handler, its user data and its whole list
// of types; nothing is added to the earlier list. A null handler gives paramErr and leaves the
// installed one in place.
OSStatus InstallWindowEventHandler(WindowRef window, EventHandlerProc handler,
                                   std::span<const EventTypeSpec> types, std::int32_t userData)
{
    WindowRecord* record = platform::recordOf(window);
    if (!record || !handler)
        return paramErr;
    record->handler = {handler, userData, {types.begin(), types.end()}};
    return noErr;
}

// Follows the same rule of one slot with full replacement, kept per control.
OSStatus InstallControlEventHandler(ControlRef control, EventHandlerProc handler,
                                    std::span<const EventTypeSpec> types, std::int32_t userData)
{
    platform::ControlRecord* record = platform::controlOfRef(control);
    if (!record || !handler)
        return paramErr;
    record->handler = {handler, userData, {types.begin(), types.end()}};
    return noErr;
}

OSStatus InstallApplicationEventHandler(EventHandlerProc handler, std::span<const EventTypeSpec> types,
                                        std::int32_t userData)
{
    if (!handler)
        return paramErr;
    platform::applicationHandler() = {handler, userData, {types.begin(), types.end()}};
    return noErr;
}

OSStatus NewTrackingArea(ControlRef control)
{
    platform::ControlRecord* record = platform::controlOfRef(control);
    if (!record)
        return paramErr;
    // The flag lets deliverControlEvent pass crossings on; the attribute makes Qt send the widget
    // hover events and repaint it when the pointer enters or leaves. Calling this again changes
    // nothing.
    record->trackingArea = true;
    record->widget->setAttribute(Qt::WA_Hover);
    return noErr;
}

// Fractions are cut towards zero before mapping. With the content's corner at (100, 50), the
// global point (130.6, 90.2) becomes (130, 90) and then (30, 40) locally. An unknown window gives
// a default Point.
Point GlobalToLocal(WindowNumber window, HIPoint global)
{
    const WindowRecord* record = WindowRegistry::instance().find(window);
    if (!record || !record->content)
        return {};
    const QPoint local =
        record->content->mapFromGlobal(QPoint(int(std::trunc(global.x)), int(std::trunc(global.y))));
    // A Point takes the vertical coordinate first, so the example is returned as {40, 30}.
    return {std::int16_t(local.y()), std::int16_t(local.x())};
}

// Asks the window for its own focus widget, which Qt remembers while another window is active. The
// result is 0 when the focus is on no control.
ControlNumber FocusedControlNumber(WindowRef window)
{
    WindowRecord* record = platform::recordOf(window);
    if (!record || !record->window)
        return 0;
    const platform::ControlRecord* control =
        platform::controlOfWidget(*record, record->window->focusWidget());
    return control ? control->number : 0;
}

// The script code is ignored; only the number of calls is kept.
void KeyScript(int)
{
    ++platform::hooks().keyScripts;
}

} // namespace orvanta
