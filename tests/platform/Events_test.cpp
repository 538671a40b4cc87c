/*
 * Sends simulated Qt input to platform windows and checks which event records reach the installed
 * handlers and what is left for the widgets. One recording handler serves windows and controls
 * alike: it appends to a shared list and answers with a function the running test may set, or with
 * "not handled" when there is none. A test creates a window under its negative number, attaches
 * handlers and controls, and opens it under the positive number before sending input. It then
 * filters the list by event class and kind, in order of arrival.
 */
#include "platform/Alerts.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Windows.h"

#include "tests/platform/PlatformTestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orvanta {
namespace {

namespace test = platform::test;

// The record is copied because the handler gets it by reference. userData is the number passed at
// installation, so it tells whose handler was called.
struct Seen {
    EventRecord event;
    std::int32_t userData;
};
// Kept outside the fixture because the handler is a plain function, which has no fixture object to
// store into.
std::vector<Seen> seen;
// An empty function means that events are left unhandled and go on to the standard behaviour.
std::function<OSStatus(const EventRecord&)> reply;

OSStatus recordEvent(const EventRecord& event, std::int32_t userData)
{
    // Recorded before the reply runs, so an event is listed whatever the answer is, and events
    // caused by the reply come after it in the list.
    seen.push_back({event, userData});
    return reply ? reply(event) : eventNotHandledErr;
}

// The handler receives just the kinds listed here. MouseMoved is left out, and the first test
// depends on that.
constexpr EventTypeSpec kWindowEvents[] = {
    {EventClass::Window, EventKind::WindowClose},
    {EventClass::Window, EventKind::WindowDragStarted},
    {EventClass::Window, EventKind::WindowDragCompleted},
    {EventClass::Mouse, EventKind::MouseDown},
    {EventClass::Mouse, EventKind::MouseUp},
    {EventClass::Keyboard, EventKind::RawKeyDown},
    {EventClass::Keyboard, EventKind::RawKeyUp},
};
// Control hits have their own list because they are installed on a control, not on the window.
constexpr EventTypeSpec kControlEvents[] = {{EventClass::Control, EventKind::ControlHit}};

class Events : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The list and the reply outlive a single test, so they are reset here; otherwise counts
        // would include events of the test before.
        seen.clear();
        reply = nullptr;
    }

    // A window with a menu bar, so that content and native window coordinates differ.
    static void openWindow(WindowNumber n, int windowClass = WindowClass::Document,
                           std::vector<int> attributes = {WindowAttribute::Compositing})
    {
        // The negative number defines the window from the given description; a later call with the
        // positive number and no description opens it.
        OpenWindow(-n, {.title = "Events",
                        .content = RectLTRB(80, 120, 540, 420),
                        .windowClass = windowClass,
                        .attributes = std::move(attributes)});
        // The window must exist by now, since the handler is attached to the reference found by
        // its number. The same number is passed as userData.
        InstallWindowEventHandler(FindWindowByNumber(n), &recordEvent, kWindowEvents, n);
    }

    // Defines the control first and then looks it up by number to attach the handler, so its hits
    // land in the same list as the window's events.
    static void defineButton(ControlNumber n, int kind, Rect rect)
    {
        DefineControl(n, {.state = 1, .title = "B", .rect = rect, .kind = kind});
        InstallControlEventHandler(FindControlByNumber(n), &recordEvent, kControlEvents, n);
    }

    // Input goes to the native window and not to a child widget, so Qt itself picks the receiving
    // widget, as for real input. Call this after the window is open, because a widget has no
    // window handle before its native window is made.
    static QWindow* native(WindowNumber n) { return test::window(n)->windowHandle(); }

    // Returns copies in order of arrival, so front() is the earliest event of that kind and back()
    // the latest.
    static std::vector<EventRecord> ofKind(FourCC eventClass, std::uint32_t kind)
    {
        std::vector<EventRecord> out;
        for (const Seen& s : seen)
            if (s.event.eventClass == eventClass && s.event.kind == kind)
                out.push_back(s.event);
        return out;
    }
};

TEST_F(Events, MouseDownsArriveInContentCoordinatesWithTheirClickCount)
{
    openWindow(SystemSelectWindow);
    OpenWindow(SystemSelectWindow);
    // If the two origins were the same, a missing conversion between window and content
    // coordinates would go unnoticed.
    ASSERT_GT(test::windowPoint(SystemSelectWindow, {0, 0}).y(), 0); // below the menu bar

    // Platform points here give the vertical coordinate first: {100, 50} is 100 down and 50
    // across.
    QTest::mouseClick(native(SystemSelectWindow), Qt::LeftButton, {},
                      test::windowPoint(SystemSelectWindow, {100, 50}));
    QTest::mouseDClick(native(SystemSelectWindow), Qt::LeftButton, {},
                       test::windowPoint(SystemSelectWindow, {100, 50}));

    const auto downs = ofKind(EventClass::Mouse, EventKind::MouseDown);
    // A lower bound, because a simulated double click can deliver more than one press. The first
    // press belongs to the single click, the last to the double click.
    ASSERT_GE(downs.size(), 2u);
    // The record holds global coordinates, so they are turned back into content coordinates before
    // the comparison.
    EXPECT_EQ(GlobalToLocal(SystemSelectWindow, downs.front().mouse), (Point{100, 50}));
    EXPECT_EQ(downs.front().clickCount, 1u);
    EXPECT_EQ(downs.back().clickCount, 2u);
    EXPECT_EQ(downs.back().window, SystemSelectWindow);
    EXPECT_EQ(seen.back().userData, SystemSelectWindow);
    EXPECT_FALSE(ofKind(EventClass::Mouse, EventKind::MouseUp).empty());

    // A kind the handler was not installed for never reaches it.
    EventRecord moved = test::mouseEvent(SystemSelectWindow, EventKind::MouseMoved, {10, 10});
    EXPECT_EQ(test::sendWindowEvent(SystemSelectWindow, moved), eventNotHandledErr);
    // This is the check that counts. The result above would be the same if the handler had been
    // called, since it answers "not handled" without a reply.
    EXPECT_TRUE(ofKind(EventClass::Mouse, EventKind::MouseMoved).empty());
}

TEST_F(Events, KeysCarryMacCharactersAndModifierWords)
{
    openWindow(DefaultParametersWindow, WindowClass::MovableModal, {});
    OpenWindow(DefaultParametersWindow);
    // Each row gives a Qt key and the expected character and modifier word. The word adds up bits:
    // Control gives 0x100 and Shift 0x200, so both give 0x300, while Alt gives 0x800 and Meta
    // 0x1000. The keypad flag adds nothing. Shift also turns 'd' into 'D', and Alt with D gives
    // the MacRoman character 0xB6.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::uint8_t charCode;
        std::uint32_t word;
    } keys[] = {
        {Qt::Key_Return, {}, 13, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, 3, 0},
        {Qt::Key_Escape, {}, 27, 0},
        {Qt::Key_Left, {}, 28, 0},
        {Qt::Key_Down, {}, 31, 0},
        {Qt::Key_Space, {}, 32, 0},
        {Qt::Key_Tab, {}, 9, 0},
        {Qt::Key_Backspace, {}, 8, 0},
        {Qt::Key_D, Qt::AltModifier, 0xB6, 0x800},
        {Qt::Key_D, Qt::ControlModifier, 'd', 0x100},
        {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, 'D', 0x300},
        {Qt::Key_Backspace, Qt::ControlModifier, 8, 0x100},
        {Qt::Key_5, Qt::MetaModifier, '5', 0x1000},
    };
    for (const auto& k : keys) {
        // Cleared for each key so that the counts below belong to this key alone.
        seen.clear();
        QTest::keyClick(native(DefaultParametersWindow), k.key, k.modifiers);
        const auto downs = ofKind(EventClass::Keyboard, EventKind::RawKeyDown);
        // Must stop the test on a mismatch, because the next lines index the first element.
        ASSERT_EQ(downs.size(), 1u) << k.key;
        EXPECT_EQ(downs[0].charCode, k.charCode) << k.key;
        EXPECT_EQ(downs[0].modifiers, k.word) << k.key;
        EXPECT_EQ(ofKind(EventClass::Keyboard, EventKind::RawKeyUp).size(), 1u) << k.key;
    }
}

TEST_F(Events, WhatTheHandlersLeaveGoesOnToTheWidgets)
{
    openWindow(ResponseWindow);
    DefineControl(235, {.state = 1, .rect = RectLTRB(99, 28, 169, 42), .kind = ControlKind::EditUnicodeText});
    defineButton(237, ControlKind::PushButton, RectLTRB(408, 183, 478, 203));
    OpenWindow(ResponseWindow);
    // Typed keys need a focused field to end up in; without this the text check below would prove
    // nothing.
    SetButtonFocus(235);
    // Takes spaces and mouse presses and leaves the rest, including the releases, to the widgets.
    reply = [](const EventRecord& e) {
        const bool space = e.eventClass == EventClass::Keyboard && e.charCode == CharCode::Space;
        const bool press = e.eventClass == EventClass::Mouse && e.kind == EventKind::MouseDown;
        return space || press ? noErr : eventNotHandledErr;
    };

    for (const char c : {'a', ' ', 'b'})
        QTest::keyClick(native(ResponseWindow), c);
    // Three keys were sent, but the handler took the space, so "ab" is what reaches the field.
    EXPECT_EQ(qobject_cast<QLineEdit*>(test::control(ResponseWindow, 235))->text(), QStringLiteral("ab"));

    // A handled mouse-down never reaches the button, so there is no hit.
    QTest::mouseClick(native(ResponseWindow), Qt::LeftButton, {},
                      test::windowPoint(ResponseWindow, {193, 443}));
    EXPECT_TRUE(ofKind(EventClass::Control, EventKind::ControlHit).empty());
    // The same click at {193, 443}, inside the button (183 to 203 down, 408 to 478 across), is now
    // left to the widgets. The list was not cleared, so a count of one covers both clicks.
    reply = nullptr;
    QTest::mouseClick(native(ResponseWindow), Qt::LeftButton, {},
                      test::windowPoint(ResponseWindow, {193, 443}));
    EXPECT_EQ(ofKind(EventClass::Control, EventKind::ControlHit).size(), 1u);
}

// A Command-Option key that no menu item took (its item is disabled) types nothing into the
// focused field; the same key without the modifiers types.
TEST_F(Events, ACommandOptionKeyLeftByTheMenusTypesNothing)
{
    openWindow(ResponseWindow);
    DefineControl(235, {.state = 1, .rect = RectLTRB(99, 28, 169, 42), .kind = ControlKind::EditUnicodeText});
    OpenWindow(ResponseWindow);
    SetButtonFocus(235);

    // These keys would type text if they were sent plain, so an empty field shows that the
    // modifiers held them back.
    for (const char c : {'1', 'r', 'v'})
        QTest::keyClick(native(ResponseWindow), c, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(native(ResponseWindow), 'R', Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(qobject_cast<QLineEdit*>(test::control(ResponseWindow, 235))->text(), QString());
    // Three plain letters or digits and one with Shift make four key-downs.
    EXPECT_EQ(ofKind(EventClass::Keyboard, EventKind::RawKeyDown).size(), 4u)
        << "the handlers still see them";
    // Shows that the field had the focus all along, so the empty text above was not caused by keys
    // going elsewhere.
    QTest::keyClick(native(ResponseWindow), '1');
    EXPECT_EQ(qobject_cast<QLineEdit*>(test::control(ResponseWindow, 235))->text(), QStringLiteral("1"));
}

TEST_F(Events, ControlHitsComeFromTheUserOnly)
{
    openWindow(PreferencesWindow, WindowClass::MovableModal);
    defineButton(518, ControlKind::PushButton, RectLTRB(240, 200, 310, 220));
    defineButton(502, ControlKind::CheckBox, RectLTRB(40, 40, 300, 60));
    OpenWindow(PreferencesWindow);

    // Changes the value both ways, so that a notification on either change would be caught, and
    // leaves the box at 0 for the click below.
    SetControlValue(502, 1);
    SetControlValue(502, 0);
    EXPECT_TRUE(seen.empty());

    // {210, 275} falls inside button 518 and {50, 48} inside check box 502, which fixes the order
    // of the two hits.
    QTest::mouseClick(native(PreferencesWindow), Qt::LeftButton, {},
                      test::windowPoint(PreferencesWindow, {210, 275}));
    QTest::mouseClick(native(PreferencesWindow), Qt::LeftButton, {},
                      test::windowPoint(PreferencesWindow, {50, 48}));
    const auto hits = ofKind(EventClass::Control, EventKind::ControlHit);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].control, 518);
    EXPECT_EQ(hits[0].window, PreferencesWindow);
    EXPECT_EQ(hits[1].control, 502);
    // The program left the value at 0, so 1 means that the click itself switched the box.
    EXPECT_EQ(GetControlInfo(502, ControlInfo::Value), 1);
}

// Clicking the tab on show is a hit as well as clicking the other one, and each click one hit.
TEST_F(Events, EveryClickOnATabIsAHit)
{
    openWindow(ResponseWindow);
    // Installed by hand because defineButton sets no maximum. The maximum of 2 matches the two
    // tabs titled below, as parts 1 and 2.
    DefineControl(
        203, {.state = 1, .maximum = 2, .rect = RectLTRB(20, 11, 440, 200), .kind = ControlKind::TabSmall});
    SetButtonData(203, 1, ControlDataTag::TabInfo, PString("Box Design"));
    SetButtonData(203, 2, ControlDataTag::TabInfo, PString("Filter Design"));
    InstallControlEventHandler(FindControlByNumber(203), &recordEvent, kControlEvents, 203);
    OpenWindow(ResponseWindow);
    auto* bar = test::control(ResponseWindow, 203)->findChild<QTabBar*>();
    ASSERT_TRUE(bar);

    // The control counts tabs from 1 and the Qt bar from 0, so tab 2 is clicked at tabRect(1). The
    // repeats click a tab that is already on show.
    for (const int tab : {1, 1, 2, 2}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
        EXPECT_EQ(GetControlInfo(203, ControlInfo::Value), tab);
    }
    const auto hits = ofKind(EventClass::Control, EventKind::ControlHit);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits.front().control, 203);
}

TEST_F(Events, AWindowClosedInsideItsOwnHandlerCanBeOpenedAgainAtOnce)
{
    openWindow(SystemSelectWindow);
    defineButton(103, ControlKind::PushButton, RectLTRB(290, 260, 360, 280));
    OpenWindow(SystemSelectWindow);
    // Kept to show later that a reference follows one particular window and not whichever window
    // has its number.
    const WindowRef first = FindWindowByNumber(SystemSelectWindow);
    // Used below just for comparing addresses; the widget may be gone by then, so it must not be
    // dereferenced.
    QWidget* firstWidget = test::window(SystemSelectWindow);

    WindowRef second;
    reply = [&](const EventRecord& e) {
        // Mouse events have to pass, or the click would not reach the button and no hit would
        // arrive.
        if (e.eventClass != EventClass::Control)
            return eventNotHandledErr;
        // Runs while the button of the window being closed is still delivering its hit, so the old
        // widgets have to outlast this call although the number is reused at once.
        CloseWindow(SystemSelectWindow);
        OpenWindow(-SystemSelectWindow, {.title = "Again", .content = RectLTRB(80, 120, 540, 420)});
        DefineControl(103, {.state = 1,
                            .title = "C",
                            .rect = RectLTRB(290, 260, 360, 280),
                            .kind = ControlKind::PushButton});
        OpenWindow(SystemSelectWindow);
        second = FindWindowByNumber(SystemSelectWindow);
        return noErr;
    };
    QTest::mouseClick(native(SystemSelectWindow), Qt::LeftButton, {},
                      test::windowPoint(SystemSelectWindow, {270, 325}));
    // Runs pending deferred deletions now, so the checks below also cover the state after old
    // widgets have been destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The old reference is false and reports number 0 even though a window with the same number is
    // open again.
    EXPECT_FALSE(first);
    EXPECT_EQ(first.number(), 0);
    ASSERT_TRUE(second);
    EXPECT_EQ(second.number(), SystemSelectWindow);
    EXPECT_NE(test::window(SystemSelectWindow), firstWidget);
    EXPECT_EQ(CopyWindowTitleAsCFString(second), CFString("Again"));
    EXPECT_EQ(ButtonTextString(103), PString("C"));
}

TEST_F(Events, UserDragsAreReportedAndTheProgramsMovesAreNot)
{
    openWindow(ResponseWindow);
    OpenWindow(ResponseWindow);
    const WindowRef window = FindWindowByNumber(ResponseWindow);
    SetWindowContentBounds(window, RectLTRB(60, 100, 600, 790));
    // Gives late move events from the window system time to arrive; without the wait, an empty
    // list could just mean that it was read too early.
    QTest::qWait(20);
    EXPECT_TRUE(ofKind(EventClass::Window, EventKind::WindowDragStarted).empty());

    test::simulateWindowDrag(ResponseWindow, {150, 40});
    EXPECT_EQ(ofKind(EventClass::Window, EventKind::WindowDragStarted).size(), 1u);
    EXPECT_EQ(ofKind(EventClass::Window, EventKind::WindowDragCompleted).size(), 1u);
    // The drag target {150, 40} is vertical first, so the content ends up with its top at 150 and
    // its left edge at 40.
    const Rect bounds = GetWindowBounds(window, WindowRegion::Content);
    EXPECT_EQ(bounds.left, 40);
    EXPECT_EQ(bounds.top, 150);
}

TEST_F(Events, ClosesFromTheWindowManagerFollowTheWindowsKind)
{
    openWindow(DefaultParametersWindow, WindowClass::MovableModal, {});
    OpenWindow(DefaultParametersWindow);
    test::window(DefaultParametersWindow)->close();
    EXPECT_TRUE(FindWindowByNumber(DefaultParametersWindow)) << "no close box: the close is ignored";
    // The handler is still told about the attempt, even though the window stays open.
    EXPECT_EQ(ofKind(EventClass::Window, EventKind::WindowClose).size(), 1u);
    // A close asked for by the program is separate from the ignored one above, and clears the
    // window away before the next case.
    CloseWindow(DefaultParametersWindow);

    openWindow(UpdateWindow, WindowClass::MovableAlert, {WindowAttribute::CloseBox});
    OpenWindow(UpdateWindow);
    test::window(UpdateWindow)->close();
    EXPECT_FALSE(FindWindowByNumber(UpdateWindow)) << "not handled: the standard close";

    openWindow(ResponseWindow);
    OpenWindow(ResponseWindow);
    openWindow(SpeakerConnectionSheet, WindowClass::Sheet);
    ShowSheetWindow(FindWindowByNumber(SpeakerConnectionSheet), FindWindowByNumber(ResponseWindow));
    // Drops the events of the earlier cases, so the key-down found below can only come from
    // closing the sheet.
    seen.clear();
    test::window(SpeakerConnectionSheet)->close();
    const auto keys = ofKind(EventClass::Keyboard, EventKind::RawKeyDown);
    ASSERT_EQ(keys.size(), 1u);
    // For a sheet, the close request arrives as an Escape key-down. The handler leaves it, and the
    // sheet stays open.
    EXPECT_EQ(keys[0].charCode, CharCode::Escape);
    EXPECT_TRUE(FindWindowByNumber(SpeakerConnectionSheet));

    // A sheet goes with its window.
    CloseWindow(ResponseWindow);
    EXPECT_FALSE(FindWindowByNumber(SpeakerConnectionSheet));
}

TEST_F(Events, AlertsAreAnsweredLaterFromTheEventLoop)
{
    openWindow(SystemSelectWindow);
    OpenWindow(SystemSelectWindow);
    int answered = 0;
    // Counts its calls, which lets the test tell an alert that has been asked for from one that
    // has been answered.
    test::setPromptAnswerer([&](const PromptRequest& request) {
        ++answered;
        return request.defaultButton;
    });
    ShowStandardAlertSheet(FindWindowByNumber(SystemSelectWindow), AlertType::Caution,
                           CFString("ALERT!   Uncalculate.  Qts is too small."),
                           CFString("Current Qts =  0.08"));
    ASSERT_EQ(test::prompts().size(), 1u);
    EXPECT_EQ(test::prompts()[0].parent, SystemSelectWindow);
    EXPECT_EQ(test::prompts()[0].message, "ALERT!   Uncalculate.  Qts is too small.");
    // The request is already recorded, but the caller gets control back before an answer is given.
    EXPECT_EQ(answered, 0);
    // One pass of the event loop delivers the answer.
    QCoreApplication::processEvents();
    EXPECT_EQ(answered, 1);
}

} // namespace
} // namespace orvanta
