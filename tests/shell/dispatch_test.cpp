// Every routed control, key, window event and menu command, sent to the program in the state
// where it can come, with the effect a person would see; everything else is left to the platform.

#include "tests/documents/DocumentTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "documents/SavePrompts.h"
#include "documents/UpdateCheck.h"
#include "graphs/SharedShellState.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/VentDesign.h"
#include "platform/Bundle.h"
#include "shell/AppLinkState.h"
#include "shell/Prefs.h"
#include "shell/app/AppCommands.h"
#include "shell/app/ControlDispatch.h"
#include "shell/app/WindowDispatch.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

// Where an event can come: the windows on show.
enum class At {
    // The order of the states carries no meaning to Reach(), which groups them by the start they
    // share. The first three are stops on one walk through the first windows; the others begin
    // from a design of system 1, 2 or 3 and may put a sheet or another window over it.
    DefaultParameters,
    SystemSelect,
    InitialSetup,
    Design,
    ClosedBox,
    Vented,
    // This sheet and the save sheet, the Preferences and both update windows come up over a design
    // of system 1, while the vent sheets need system 3.
    SpeakerSheet,
    VentSheet,
    VentSheetWithForms, // a small power: the vents may be ported or ducted
    VentSetup,
    SaveSheet,
    Preferences,
    UpdateResult,    // the check's window with only "OK"
    UpdateAvailable, // with "Download..." and "Don't Download"
    // A design was open and has been closed, which is not the same as a program that has just
    // started and has its start-up timer still pending.
    NoWindow,
};

// True when the program has a window under this number. The rows ask it in both directions, so a
// closed window must no longer be found by its number.
bool Up(WindowNumber n)
{
    return bool(FindWindowByNumber(n));
}

// The event itself names neither window nor control. Both travel beside it, as arguments of the
// seam's send call or of RouteControlEvent().
EventRecord Hit()
{
    EventRecord event;
    event.eventClass = EventClass::Control;
    event.kind = EventKind::ControlHit;
    return event;
}

// Fills in the menu and item numbers and leaves the command's ID at its default. The Quit test
// does the reverse: it passes 0 for both numbers and sets the ID itself.
EventRecord Command(MenuID menu, int item)
{
    EventRecord event;
    event.eventClass = EventClass::Command;
    event.kind = EventKind::CommandProcess;
    event.command.menuID = menu;
    event.command.menuItem = item;
    return event;
}

// Brings the program into a named state, sends it one event and measures what came of it. The
// members are public, exitStatus included, because the effects in the tables are lambdas that take
// a DispatchTest&: a test body is a class derived from this one, and C++ does not let it reach
// protected members through a reference to the base.
class DispatchTest : public orvanta::testing::DocumentTest {
  public:
    using ShellTest::exitStatus;

    // Builds the state from nothing each time, so no row depends on the one before it and rows can
    // be added or moved freely. An ASSERT in here or in a helper ends just that function, not the
    // test; the row loops for controls and windows therefore check that their window is up before
    // they go on.
    void Reach(At at)
    {
        // The reset drops the seams with the rest of the platform, so they are set again before
        // the program starts. Reversed, the launch would run without the instant delays, the
        // recorded URLs and the exit hook.
        seam::reset();
        SetSeams();
        AnswerFileDialogs();
        // An earlier row may have ended the program with status 0. Left in place, that status
        // would let a later row that expects an exit pass without one.
        exitStatus.reset();
        switch (at) {
        // One walk with three stops: the timer brings the Default Parameters window, Return there
        // leads to System Select, and Return there leads to the Initial Setup sheet. InitialSetup
        // takes both steps, SystemSelect the first alone.
        case At::DefaultParameters:
        case At::SystemSelect:
        case At::InitialSetup:
            Start();
            // Start() alone shows no window. The Default Parameters window comes from the start-up
            // timer, which has to fire before Return can be pressed in it.
            seam::firePendingTimers();
            if (at != At::DefaultParameters)
                orvanta::testing::PressReturn(DefaultParametersWindow);
            if (at == At::InitialSetup)
                orvanta::testing::PressReturn(SystemSelectWindow);
            break;
        case At::Design:
        case At::SpeakerSheet:
        case At::SaveSheet:
        case At::Preferences:
        case At::UpdateResult:
        case At::UpdateAvailable:
        case At::NoWindow:
            // The remaining steps for these states follow after the switch. Design itself needs
            // none and is complete here.
            StartDesign(1);
            break;
        case At::ClosedBox:
            StartDesign(2);
            break;
        case At::Vented:
        case At::VentSheet:
        case At::VentSetup:
            StartDesign(3);
            break;
        case At::VentSheetWithForms:
            // This start is spelled out because the power and the system have to be set between
            // the launch, which begins from the start values, and the walk that builds the design
            // from them.
            Start();
            InputPowerCheck = 0;
            InputPower = 2;
            // System 3 is the vented box, the one whose design has a vent sheet to open.
            SysSelBtnNum = 3;
            Settle();
            ASSERT_TRUE(orvanta::testing::WalkNewDesign());
            break;
        }
        // From here on the sheets and windows are opened over the design by the program's own
        // commands, so a row finds them as a person's choice would leave them.
        if (at == At::SpeakerSheet)
            Choose(kMiscMenu, 6);
        // The vent's setup sheet is reached through the Vent Design sheet, so VentSetup opens that
        // one first and then hits its control 324.
        if (at == At::VentSheet || at == At::VentSheetWithForms || at == At::VentSetup)
            Choose(kVentMenu, 1);
        if (at == At::VentSetup)
            SendHit(VentDesignSheet, 324);
        if (at == At::SaveSheet) {
            SaveAs(Path("walk.orvnx"));
            // The bytes are kept after the save and before the change. The save sheet's rows
            // compare the file with them: equal means the changes were dropped, different means
            // they were written.
            saved = Bytes(Path("walk.orvnx"));
            ChangeDesign();
            NavAskSaveDontWnd();
        }
        if (at == At::Preferences)
            seam::sendCommand(Command(kApplicationMenuCommandID, 4));
        // Item 3 of the File menu closes the design window. The design has no changes at this
        // point, so no prompt stands in the way.
        if (at == At::NoWindow)
            Choose(kFileMenu, 3);
        if (at == At::UpdateResult || at == At::UpdateAvailable) {
            // As the menu's check shows its answer.
            CheckByMenuFlag = 1;
            // The flag selects which of the two answers the update window shows: 1 the one with
            // "Download...", 0 the one with just "OK". It has to be set before the window is
            // built.
            UpdateOkFlag = at == At::UpdateAvailable ? 1 : 0;
            CheckForUpdateWnd();
        }
        // Lets what the last step set going finish, pending timers included, so that a row's event
        // meets windows that are already up.
        Settle();
    }

    // Sends a hit and returns the router's answer, taken before Settle() so that nothing that runs
    // afterwards can change it.
    static OSStatus SendHit(WindowNumber w, ControlNumber n)
    {
        // Calls such as SetControlValue() and GetControlInfo() take a control number without a
        // window and work on the current one, so the hit's window is made current first.
        SetOutputWindow(w);
        const OSStatus status = seam::sendControlEvent(w, n, Hit());
        Settle();
        return status;
    }

    // Chooses item of the bevel button's menu as a click would.
    static void ChooseBevelItem(ControlNumber n, int item)
    {
        auto* button = qobject_cast<QToolButton*>(seam::control(ResponseWindow, n));
        // The ASSERT ends this helper alone; the row's effect then fails as well, because nothing
        // was chosen.
        ASSERT_TRUE(button && button->menu());
        // Menu items count from 1 and the action list from 0, so item 2 is actions().at(1).
        // Emitting the button's signal gives the program the choice without the menu popping up
        // and waiting for input.
        Q_EMIT button->triggered(button->menu()->actions().at(item - 1));
        Settle();
    }

    // Changes the control's value and sends no event. The program learns of it from the hit that
    // follows, just as a click changes a control before its event arrives.
    static void SetValue(WindowNumber w, ControlNumber n, std::int32_t value)
    {
        SetOutputWindow(w);
        SetControlValue(n, value);
    }

    // The Nyquist diagram with its slider, the marker at pixel h.
    static void NyquistWithReadoutAt(std::int32_t h)
    {
        seam::sendCommand(Command(kResponseMenu, 7));
        // Opening the readout takes both steps: the value 1 in control 263 and then the hit that
        // makes the program read it.
        SetValue(ResponseWindow, 263, 1);
        SendHit(ResponseWindow, 263);
        // The marker is placed last because opening the readout puts CursorPosi back to 0. With h
        // = 100, control 265 must then move it to 101 and control 266 to 99.
        CursorPosi = h;
    }

    // Puts the text in the field without telling the program, which reads it at the next
    // calculation. If the control is no line edit nothing happens, and the row fails on its
    // effect.
    static void TypeInto(ControlNumber n, const std::string& text)
    {
        if (auto* field = qobject_cast<QLineEdit*>(seam::control(ResponseWindow, n)))
            field->setText(QString::fromStdString(text));
    }

    // These five give what has been added since NoteCounts(). The sizes are unsigned, so a list
    // that had become shorter since then would give a huge number instead of a negative one; note
    // the counts after Reach(), which resets the platform.
    int Beeps() const { return seam::counters().beeps - beepsBefore; }
    std::size_t FileDialogs() const { return seam::fileDialogs().size() - dialogsBefore; }
    std::size_t PrintDialogs() const { return seam::printDialogs().size() - printsBefore; }
    std::size_t Urls() const { return seam::counters().openedUrls.size() - urlsBefore; }
    std::size_t Prompts() const { return seam::prompts().size() - promptsBefore; }

    // Call it after a row's preparation and directly before its event. Beeps, dialogs or prompts
    // that belong to reaching the state then stay out of the comparison.
    void NoteCounts()
    {
        beepsBefore = seam::counters().beeps;
        dialogsBefore = seam::fileDialogs().size();
        promptsBefore = seam::prompts().size();
        printsBefore = seam::printDialogs().size();
        urlsBefore = seam::counters().openedUrls.size();
    }

    // Answers the save-changes prompt with Cancel, so that it only shows.
    static void CancelPrompts()
    {
        // Has to come after Reach(), whose SetSeams() puts the answer 1 back. It lasts until the
        // next Reach(), so one row's Cancel does not carry over to the next.
        seam::setPromptAnswerer([](const PromptRequest&) { return 3; });
    }

    // The totals at the last NoteCounts(); the differences above are taken against them.
    int beepsBefore = 0;
    std::size_t dialogsBefore = 0;
    std::size_t promptsBefore = 0;
    std::size_t printsBefore = 0;
    std::size_t urlsBefore = 0;
    // The document's bytes as last saved, set by Reach() for the SaveSheet state and used by the
    // rows of that state.
    std::string saved;
};

// One control in one state. The loop reaches the state, checks that the window is up, runs
// prepare, sends the hit, expects noErr and runs effect. What prepare sets should differ from what
// effect expects, or the row would pass even if the hit did nothing.
struct ControlRow {
    At at;
    WindowNumber window;
    ControlNumber control;
    std::function<void(DispatchTest&)> prepare;
    std::function<void(DispatchTest&)> effect;
};

// Drives the control table through the seam, as a click would come, and afterwards asks the router
// about numbers that it must leave alone.
TEST_F(DispatchTest, EveryRoutedControlReachesItsAction)
{
    using T = DispatchTest;
    const auto none = [](T&) {};
    // A hit on a typing field records that field's number in edtFldID.
    const auto field = [](ControlNumber n) { return [n](T&) { EXPECT_EQ(edtFldID, n); }; };
    // The three legend pictures are numbered 1 to 3 in RespNum: control 260 gives 260 - 259 = 1
    // and control 262 gives 3.
    const auto legend = [](ControlNumber n) { return [n](T&) { EXPECT_EQ(RespNum, n - 259); }; };
    // Builds the row for a preference check box. The box is set to the opposite of the present
    // setting, so the row works for either start value: a setting of 1 gives 1 - 1 = 0 in the box,
    // and the hit must bring the setting to 0.
    const auto pref = [](ControlNumber n, std::int32_t* global) {
        return ControlRow{At::Preferences, PreferencesWindow, n,
                          [n, global](T&) { SetValue(PreferencesWindow, n, 1 - *global); },
                          [n, global](T&) {
                              // GetControlInfo() names no window, so the Preferences window is
                              // made current again before its box is read.
                              SetOutputWindow(PreferencesWindow);
                              EXPECT_EQ(*global, GetControlInfo(n, ControlInfo::Value));
                              // A check box takes effect at once and must not close the window;
                              // control 518 is the one that does.
                              EXPECT_TRUE(Up(PreferencesWindow));
                          }};
    };
    const auto bevel = [](At at, ControlNumber n) {
        return ControlRow{at, ResponseWindow, n,
                          [n](T&) {
                              // Item 2 is chosen first, which leaves it as the button's choice.
                              // The setting and the check mark are then put back to item 1, so
                              // their return to 2 must come from the hit that the row sends.
                              ChooseBevelItem(n, 2);
                              OptAlin = 1;
                              CheckOneItem(kOptAlignmentBevelMenu, 1);
                          },
                          [](T&) {
                              EXPECT_EQ(OptAlin, 2);
                              // The menu's items count from 0 here, so items[1] is the second
                              // item, the one chosen.
                              EXPECT_TRUE(seam::menu(kOptAlignmentBevelMenu)->items[1].checked);
                          }};
    };

    // Each row begins from a fresh start, so the same control may appear more than once with
    // different preparations, as 201 does without and with changes.
    const std::vector<ControlRow> rows{
        {At::DefaultParameters, DefaultParametersWindow, 100, none,
         [](T&) {
             EXPECT_FALSE(Up(DefaultParametersWindow));
             EXPECT_TRUE(Up(SystemSelectWindow));
         }},
        {At::DefaultParameters, DefaultParametersWindow, 101, none, [](T& t) { EXPECT_EQ(t.exitStatus, 0); }},
        {At::SystemSelect, SystemSelectWindow, 102, none, [](T&) { EXPECT_TRUE(Up(InitialSetupSheet)); }},
        {At::SystemSelect, SystemSelectWindow, 103, none,
         [](T&) {
             EXPECT_FALSE(Up(SystemSelectWindow));
             // OpenWndNum 0 means that no window of the program counts as open.
             EXPECT_EQ(OpenWndNum, 0);
         }},
        {At::SystemSelect, SystemSelectWindow, 104, none, [](T&) { EXPECT_FALSE(Up(SystemSelectWindow)); }},
        {At::InitialSetup, InitialSetupSheet, 105, none,
         [](T&) {
             EXPECT_FALSE(Up(InitialSetupSheet));
             EXPECT_TRUE(Up(ResponseWindow));
         }},
        {At::InitialSetup, InitialSetupSheet, 106, none,
         [](T&) {
             EXPECT_FALSE(Up(InitialSetupSheet));
             EXPECT_FALSE(Up(ResponseWindow));
             EXPECT_TRUE(Up(SystemSelectWindow));
             // While a sheet is up InterceptEvHnd is 1 and keeps the pointer's events from the
             // window below. Leaving the sheet by Cancel has to clear it, or the window would go
             // on ignoring the pointer.
             EXPECT_EQ(InterceptEvHnd, 0);
         }},
        {At::VentSetup, VentInitialSetupSheet, 105, none,
         [](T&) {
             // Controls 105 and 106 stand on both setup sheets. Here they lead back to the Vent
             // Design sheet, whereas on the Initial Setup sheet they lead to the design or back to
             // System Select.
             EXPECT_FALSE(Up(VentInitialSetupSheet));
             EXPECT_TRUE(Up(VentDesignSheet));
         }},
        {At::VentSetup, VentInitialSetupSheet, 106,
         [](T&) {
             // Moves both values away from their backups, so that Cancel has something to take
             // back. The amounts do not matter as long as they are not 0.
             LVP = LVPbak + 5;
             PIN = PINbak + 1;
         },
         [](T&) {
             EXPECT_FALSE(Up(VentInitialSetupSheet));
             EXPECT_TRUE(Up(VentDesignSheet));
             EXPECT_EQ(LVP, LVPbak);
             EXPECT_EQ(PIN, PINbak);
             // The Vent Design sheet is still up over the design and keeps the pointer's events.
             EXPECT_EQ(InterceptEvHnd, 1);
         }},
        {At::InitialSetup, InitialSetupSheet, 107, none, field(107)},
        {At::InitialSetup, InitialSetupSheet, 108, none, field(108)},
        {At::SpeakerSheet, SpeakerConnectionSheet, 109, [](T&) { SpConNum = 4; },
         [](T&) {
             EXPECT_FALSE(Up(SpeakerConnectionSheet));
             // OK makes the choice the new backup, the value a later Cancel goes back to.
             EXPECT_EQ(SpConNumBak, 4);
         }},
        {At::SpeakerSheet, SpeakerConnectionSheet, 110, [](T&) { SpConNum = 4; },
         [](T&) {
             EXPECT_FALSE(Up(SpeakerConnectionSheet));
             // Cancel drops the 4 and returns to connection 1, the one the design had when the
             // sheet opened.
             EXPECT_EQ(SpConNum, 1);
         }},
        {At::Design, ResponseWindow, 201, none,
         [](T&) {
             // Without changes the window closes with no question and System Select follows.
             // Control 202 closes the design as well, but its row expects nothing about System
             // Select.
             EXPECT_FALSE(Up(ResponseWindow));
             EXPECT_TRUE(Up(SystemSelectWindow));
         }},
        {At::Design, ResponseWindow, 201,
         [](T&) {
             // With changes the same control must ask first. Cancel then leaves the design window
             // where it was.
             DirtyFlag = 1;
             CancelPrompts();
         },
         [](T& t) {
             EXPECT_EQ(t.Prompts(), 1u);
             EXPECT_TRUE(Up(ResponseWindow));
         }},
        {At::Design, ResponseWindow, 202, none, [](T&) { EXPECT_FALSE(Up(ResponseWindow)); }},
        {At::Design, ResponseWindow, 203, [](T&) { SetValue(ResponseWindow, 203, 2); },
         [](T&) { EXPECT_EQ(DesignTabID, 2); }},
        {At::Design, ResponseWindow, 205, none, [](T&) { EXPECT_TRUE(Up(ResponseWindow)); }},
        {At::Vented, ResponseWindow, 221, none, field(221)},
        {At::Vented, ResponseWindow, 222, none, field(222)},
        {At::ClosedBox, ResponseWindow, 223, none, field(223)},
        {At::Design, ResponseWindow, 235, none, field(235)},
        {At::Design, ResponseWindow, 236, none, field(236)},
        {At::Design, ResponseWindow, 254, none, field(254)},
        {At::Design, ResponseWindow, 255, none, field(255)},
        {At::Design, ResponseWindow, 256, none, field(256)},
        {At::ClosedBox, ResponseWindow, 224, [](T&) { SetValue(ResponseWindow, 224, 2); },
         [](T&) { EXPECT_EQ(QA, 7); }},
        {At::Vented, ResponseWindow, 225, [](T&) { SetValue(ResponseWindow, 225, 3); },
         [](T&) { EXPECT_EQ(QL, 7); }},
        bevel(At::Design, 226),
        bevel(At::ClosedBox, 228),
        bevel(At::Vented, 229),
        {At::ClosedBox, ResponseWindow, 227,
         [](T&) {
             ChooseBevelItem(227, 2);
             // The same pattern as in the alignment buttons above: item 2 stays chosen in the
             // button while the setting and the check mark go back to 1, so the hit has to restore
             // both.
             CBBoxAlin = 1;
             CheckOneItem(kCBAlignmentBevelMenu, 1);
         },
         [](T&) {
             EXPECT_EQ(CBBoxAlin, 2);
             EXPECT_TRUE(seam::menu(kCBAlignmentBevelMenu)->items[1].checked);
         }},
        {At::Design, ResponseWindow, 237, [](T&) { TypeInto(236, " 61"); }, [](T&) { EXPECT_EQ(FPK, 61); }},
        {At::Design, ResponseWindow, 257, [](T&) { SetValue(ResponseWindow, 257, 3); },
         [](T&) {
             // The popup's items count from 1. Item 3 is 0.33, one step below the 0.47 of item 4
             // that the calculation tests start from.
             EXPECT_EQ(C1PopItem, 3);
             EXPECT_DOUBLE_EQ(C1, 0.33);
         }},
        {At::Design, ResponseWindow, 258,
         [](T&) {
             // Selects the second tab, the one with the filter's fields, as a person would before
             // typing there.
             SetValue(ResponseWindow, 203, 2);
             SendHit(ResponseWindow, 203);
             // The calculation refuses a filter without a peak, which is the case when R2 is no
             // more than twice R1. With 2000 typed here, the design's own R2 has to lie above 4000
             // for the row to pass.
             TypeInto(255, " 2000");
         },
         [](T&) { EXPECT_EQ(R1, 2000); }},
        {At::Design, ResponseWindow, 238, none, [](T& t) { EXPECT_EQ(t.FileDialogs(), 1u); }},
        {At::Design, ResponseWindow, 259, none, [](T& t) { EXPECT_EQ(t.FileDialogs(), 1u); }},
        {At::Design, ResponseWindow, 260, none, legend(260)},
        {At::Design, ResponseWindow, 261, none, legend(261)},
        {At::Design, ResponseWindow, 262, none, legend(262)},
        {At::Design, ResponseWindow, 263,
         [](T&) {
             SetValue(ResponseWindow, 263, 1);
             // Both values are set away from where the readout starts, so that opening it must
             // reset them.
             CursorPosi = 100;
             ffpn = 500;
         },
         [](T&) {
             EXPECT_EQ(DetailTriBtn, 1);
             EXPECT_EQ(CursorPosi, 0);
             // The readout opens at the left end of the plot, where the value is 10 and its
             // base-10 logarithm, in logff, is 1.
             EXPECT_EQ(ffpn, 10);
             EXPECT_EQ(logff, 1);
         }},
        {At::Design, ResponseWindow, 265, [](T&) { NyquistWithReadoutAt(100); },
         [](T&) { EXPECT_EQ(CursorPosi, 101); }},
        {At::Design, ResponseWindow, 266, [](T&) { NyquistWithReadoutAt(100); },
         [](T&) { EXPECT_EQ(CursorPosi, 99); }},
        {At::VentSheet, VentDesignSheet, 300, [](T&) { SetValue(VentDesignSheet, 300, 2); },
         [](T&) { EXPECT_EQ(VentTypeTab, 2); }},
        {At::VentSheetWithForms, VentDesignSheet, 305, [](T&) { SetValue(VentDesignSheet, 305, 2); },
         [](T&) { EXPECT_EQ(CircVentRadio, 2); }},
        {At::VentSheetWithForms, VentDesignSheet, 307, [](T&) { SetValue(VentDesignSheet, 307, 2); },
         [](T&) { EXPECT_EQ(RectVentRadio, 2); }},
        {At::VentSheet, VentDesignSheet, 313, [](T&) { SetValue(VentDesignSheet, 313, 3); },
         [](T&) { EXPECT_EQ(CircVentNum, 3); }},
        {At::VentSheet, VentDesignSheet, 314, [](T&) { SetValue(VentDesignSheet, 314, 3); },
         [](T&) { EXPECT_EQ(RectVentNum, 3); }},
        {At::VentSheet, VentDesignSheet, 320, none, [](T&) { EXPECT_FALSE(Up(VentDesignSheet)); }},
        {At::VentSheet, VentDesignSheet, 321, none, [](T&) { EXPECT_TRUE(Up(VentDesignSheet)); }},
        {At::VentSheet, VentDesignSheet, 322, none,
         [](T&) {
             EXPECT_FALSE(Up(VentDesignSheet));
             // Closing the Vent Design sheet gives the pointer's events back to the design window.
             // After leaving the setup sheet above it, the flag still had to be 1.
             EXPECT_EQ(InterceptEvHnd, 0);
         }},
        {At::VentSheet, VentDesignSheet, 323, [](T&) { CircDuctVentInit = 1; },
         [](T&) { EXPECT_EQ(CircDuctVentInit, 0); }},
        {At::VentSheet, VentDesignSheet, 324, none, [](T&) { EXPECT_TRUE(Up(VentInitialSetupSheet)); }},
        {At::VentSheet, VentDesignSheet, 325,
         [](T&) {
             // Control 325 belongs to the sheet's second vent type, so that tab is selected before
             // the hit; control 324 does the same on the first tab, the one the sheet opens with.
             SetValue(VentDesignSheet, 300, 2);
             SendHit(VentDesignSheet, 300);
         },
         [](T&) { EXPECT_TRUE(Up(VentInitialSetupSheet)); }},
        {At::SaveSheet, SaveChangesSheet, 403, none,
         [](T& t) {
             EXPECT_FALSE(Up(SaveChangesSheet));
             EXPECT_FALSE(Up(ResponseWindow));
             // Saving writes the changed design, so the file no longer holds the bytes that
             // Reach() kept.
             EXPECT_NE(Bytes(t.Path("walk.orvnx")), t.saved);
         }},
        {At::SaveSheet, SaveChangesSheet, 404, none,
         [](T& t) {
             EXPECT_FALSE(Up(SaveChangesSheet));
             EXPECT_FALSE(Up(ResponseWindow));
             // The window closes without saving, and the file is left byte for byte as it was.
             EXPECT_EQ(Bytes(t.Path("walk.orvnx")), t.saved);
         }},
        pref(502, &BoundsCheck),
        pref(503, &SoundCheck),
        pref(504, &SystemCheck),
        pref(505, &InitSetupCheck),
        pref(506, &PrintParamCheck),
        pref(507, &PrintDateCheck),
        pref(508, &UpdateForCheck),
        pref(509, &SnapRegionCheck),
        pref(510, &InputPowerCheck),
        {At::Preferences, PreferencesWindow, 518, none, [](T&) { EXPECT_FALSE(Up(PreferencesWindow)); }},
        {At::UpdateResult, UpdateWindow, 601, none, [](T&) { EXPECT_FALSE(Up(UpdateWindow)); }},
        {At::UpdateAvailable, UpdateWindow, 603, none, [](T&) { EXPECT_FALSE(Up(UpdateWindow)); }},
        {At::UpdateResult, UpdateWindow, 608, [](T&) { SetValue(UpdateWindow, 608, 1 - UpdateForCheck); },
         [](T&) {
             SetOutputWindow(UpdateWindow);
             // This box shows the same setting as control 508 in the Preferences, so the same
             // comparison of setting and control applies.
             EXPECT_EQ(UpdateForCheck, GetControlInfo(608, ControlInfo::Value));
         }},
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE("control " + std::to_string(row.control) + " of window " + std::to_string(row.window));
        Reach(row.at);
        // An ASSERT in the test body ends the whole test, so a state that cannot be reached stops
        // the table instead of sending events to a window that is not there.
        ASSERT_TRUE(Up(row.window));
        row.prepare(*this);
        // After prepare, because some preparations send hits or commands of their own, and these
        // must not count towards the effect.
        NoteCounts();
        // noErr means that the program took the hit. Any other status would pass it on to the
        // platform, even where the effect looks right.
        EXPECT_EQ(SendHit(row.window, row.control), noErr);
        row.effect(*this);
    }

    // The numbers no table lists, and the fields that only carry the handler.
    for (const ControlNumber n : {0,   99,  111, 200, 204, 206, 220, 230, 264, 299, 301, 315, 348, 351,
                                  400, 402, 405, 500, 501, 511, 516, 517, 519, 600, 609, 700, 9999}) {
        // The router is asked directly, so no control with such a number needs to exist.
        EXPECT_EQ(RouteControlEvent(Hit(), n), eventNotHandledErr) << n;
    }
}

// The arguments are in the order the rows use most, with the character first; the seam's own
// function takes the kind first.
EventRecord Key(std::uint8_t c, std::uint32_t modifiers = 0, std::uint32_t kind = EventKind::RawKeyDown)
{
    return seam::keyEvent(kind, c, modifiers);
}

// The program follows Tab when the key is released. The key-down belongs to the platform and is
// listed with the unrouted events further down. As a plain function it can stand in a row's event
// column without a lambda.
EventRecord TabUp()
{
    return Key(CharCode::Tab, 0, EventKind::RawKeyUp);
}

// Says what happened but not to which window; the window's number is passed beside it.
EventRecord WindowEvent(std::uint32_t kind)
{
    EventRecord event;
    event.eventClass = EventClass::Window;
    event.kind = kind;
    return event;
}

bool SameRect(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// The content region leaves out the title bar and the frame. The program stores the same region,
// so the two can be compared side by side.
Rect ContentBounds(WindowNumber n)
{
    return GetWindowBounds(FindWindowByNumber(n), WindowRegion::Content);
}

// Like ControlRow, but the event varies from row to row. It is a function and not a ready value,
// so it is built once the state has been reached: a mouse event is made for a window, which has to
// exist by then.
struct WindowRow {
    const char* what;
    At at;
    WindowNumber window;
    std::function<EventRecord()> event;
    std::function<void(DispatchTest&)> prepare;
    std::function<void(DispatchTest&)> effect;
    // Rows may end with another status. A click in the System Select panel, for example, is noted
    // by the program and still handed on, so its row expects eventNotHandledErr together with a
    // visible effect.
    OSStatus status = noErr;
};

TEST_F(DispatchTest, EveryRoutedKeyAndWindowEventReachesItsAction)
{
    using T = DispatchTest;
    const auto none = [](T&) {};
    // Returns a function that makes the key event, in the form the event column takes.
    const auto key = [](std::uint8_t c, std::uint32_t modifiers = 0) {
        return [=] { return Key(c, modifiers); };
    };
    const auto window = [](std::uint32_t kind) { return [=] { return WindowEvent(kind); }; };
    const auto closed = [](WindowNumber n) { return [n](T&) { EXPECT_FALSE(Up(n)); }; };
    const auto opened = [](WindowNumber n) { return [n](T&) { EXPECT_TRUE(Up(n)); }; };
    // Gives a matching preparation and effect for one setting: it starts at from and must end at
    // to. The lambdas are wrapped in std::function so that both halves have the type of the row's
    // columns.
    const auto pick = [](std::int32_t* global, std::int32_t from, std::int32_t to) {
        return std::pair{std::function<void(T&)>([=](T&) { *global = from; }),
                         std::function<void(T&)>([=](T&) { EXPECT_EQ(*global, to); })};
    };
    // Arrows in System Select, starting from system 1 of three. Left wraps round to 3, Right goes
    // to 2, and Up and Down leave the choice at 1.
    const auto system = [&](std::uint8_t c, std::int32_t to) {
        const auto [prepare, effect] = pick(&SysSelBtnNum, 1, to);
        return WindowRow{"arrow", At::SystemSelect, SystemSelectWindow, key(c), prepare, effect};
    };
    // The same for the speaker connections, where Left from 1 wraps round to 5.
    const auto connection = [&](std::uint8_t c, std::int32_t to) {
        const auto [prepare, effect] = pick(&SpConNum, 1, to);
        return WindowRow{"arrow", At::SpeakerSheet, SpeakerConnectionSheet, key(c), prepare, effect};
    };
    const auto focusThen = [](WindowNumber n, ControlNumber field) {
        return [=](T&) {
            SetOutputWindow(n);
            SetButtonFocus(field);
            // Cleared after the focus is set, so that the number must come from the Tab event and
            // not from focusing the field.
            edtFldID = 0;
        };
    };
    const auto saveSheetKey = [](const char* what, std::uint8_t c, std::uint32_t modifiers, bool saves) {
        return WindowRow{what,
                         At::SaveSheet,
                         SaveChangesSheet,
                         [=] { return Key(c, modifiers); },
                         [](T&) {},
                         [saves](T& t) {
                             EXPECT_FALSE(Up(SaveChangesSheet));
                             // The comparison is true when the file has changed, so one check
                             // serves the keys that save and those that do not.
                             EXPECT_EQ(Bytes(t.Path("walk.orvnx")) != t.saved, saves);
                         }};
    };

    const std::vector<WindowRow> rows{
        {"Return", At::InitialSetup, InitialSetupSheet, key(CharCode::Return), none, opened(ResponseWindow)},
        {"Enter", At::InitialSetup, InitialSetupSheet, key(CharCode::Enter), none, opened(ResponseWindow)},
        {"Escape", At::InitialSetup, InitialSetupSheet, key(CharCode::Escape), none,
         [](T&) {
             EXPECT_FALSE(Up(InitialSetupSheet));
             EXPECT_TRUE(Up(SystemSelectWindow));
             EXPECT_EQ(InterceptEvHnd, 0);
         }},
        {"Tab", At::InitialSetup, InitialSetupSheet, TabUp, focusThen(InitialSetupSheet, 108),
         [](T&) { EXPECT_EQ(edtFldID, 108); }},
        {"Return", At::VentSetup, VentInitialSetupSheet, key(CharCode::Return), none,
         closed(VentInitialSetupSheet)},
        {"Escape", At::VentSetup, VentInitialSetupSheet, key(CharCode::Escape), [](T&) { LVP = LVPbak + 5; },
         [](T&) {
             EXPECT_FALSE(Up(VentInitialSetupSheet));
             EXPECT_TRUE(Up(VentDesignSheet));
             EXPECT_EQ(LVP, LVPbak);
         }},
        {"Return", At::Design, ResponseWindow, key(CharCode::Return), [](T&) { TypeInto(236, " 61"); },
         [](T&) { EXPECT_EQ(FPK, 61); }},
        {"Return on the filter tab", At::Design, ResponseWindow, key(CharCode::Return),
         [](T&) {
             // Space moves to the filter tab, and Return then calculates the filter instead of the
             // box.
             seam::sendWindowEvent(ResponseWindow, Key(CharCode::Space));
             TypeInto(255, " 2000");
         },
         [](T&) { EXPECT_EQ(R1, 2000); }},
        {"space", At::Design, ResponseWindow, key(CharCode::Space), none,
         [](T&) {
             EXPECT_EQ(DesignTabID, 2);
             SetOutputWindow(ResponseWindow);
             // The tab control has to follow the key too, or the tab on show and DesignTabID would
             // disagree.
             EXPECT_EQ(GetControlInfo(203, ControlInfo::Value), 2);
         }},
        {"option-d", At::Design, ResponseWindow, key(CharCode::OptionD, Modifier::Option), none,
         [](T&) { EXPECT_EQ(DetailTriBtn, 1); }},
        {"Tab", At::Design, ResponseWindow, TabUp, focusThen(ResponseWindow, 236),
         [](T&) {
             EXPECT_EQ(edtFldID, 236);
             // The design window keeps the focused field in a second place as well, and both must
             // follow Tab.
             EXPECT_EQ(IBBtnFocusID, 236);
         }},
        {"activated", At::Design, ResponseWindow, window(EventKind::WindowActivated),
         [](T&) {
             // Both are set to what a window in the background would leave, so activation has to
             // correct each of them.
             WndDeactiveFlag = 1;
             OpenWndNum = 0;
         },
         [](T&) {
             EXPECT_EQ(WndDeactiveFlag, 0);
             EXPECT_EQ(OpenWndNum, ResponseWindow);
         }},
        {"deactivated", At::Design, ResponseWindow, window(EventKind::WindowDeactivated), none,
         [](T&) { EXPECT_EQ(WndDeactiveFlag, 1); }},
        {"shown", At::Design, ResponseWindow, window(EventKind::WindowShown), none, opened(ResponseWindow)},
        {"close", At::Design, ResponseWindow, window(EventKind::WindowClose), none, closed(ResponseWindow)},
        {"close with changes", At::Design, ResponseWindow, window(EventKind::WindowClose),
         [](T&) {
             DirtyFlag = 1;
             CancelPrompts();
         },
         [](T& t) {
             EXPECT_EQ(t.Prompts(), 1u);
             EXPECT_TRUE(Up(ResponseWindow));
         }},
        {"drag started", At::Design, ResponseWindow, window(EventKind::WindowDragStarted), none,
         [](T&) { EXPECT_EQ(BoundsSwFlag, 1); }},
        {"drag completed", At::Design, ResponseWindow, window(EventKind::WindowDragCompleted),
         [](T&) {
             // The state in the middle of a drag, with empty bounds, so the row passes if the end
             // of the drag stores the window's real place.
             BoundsSwFlag = 1;
             RespWndBounds = Rect{};
         },
         [](T&) {
             EXPECT_TRUE(SameRect(RespWndBounds, ContentBounds(ResponseWindow)));
             EXPECT_EQ(RePosiFlag, 1);
             // The drag's start raised this flag and its end has to lower it again.
             EXPECT_EQ(BoundsSwFlag, 0);
         }},
        {"pointer moved", At::Design, ResponseWindow,
         [] { return seam::mouseEvent(ResponseWindow, EventKind::MouseMoved, {.v = 100, .h = 275}); },
         [](T&) {
             // The pointer is followed while the readout is open, so the preparation opens it by
             // setting the flag directly.
             DetailTriBtn = 1;
             ffpn = 0;
         },
         [](T&) { EXPECT_NEAR(ffpn, 100, 0.01); }},
        {"click in the plot", At::Design, ResponseWindow,
         [] { return seam::mouseEvent(ResponseWindow, EventKind::MouseDown, {.v = 100, .h = 275}); },
         [](T&) { DetailTriBtn = 1; },
         [](T&) {
             EXPECT_EQ(MouseDown, 1);
             // The marker lies 45 pixels less than the pointer's h: 275 - 45 = 230. Together with
             // the row before, 230 pixels stand for the value 100, and the readout's start at 0
             // for 10.
             EXPECT_EQ(CursorPosi, 230);
         }},
        {"Return", At::SystemSelect, SystemSelectWindow, key(CharCode::Return), none,
         opened(InitialSetupSheet)},
        {"Escape", At::SystemSelect, SystemSelectWindow, key(CharCode::Escape), none,
         [](T&) {
             EXPECT_FALSE(Up(SystemSelectWindow));
             EXPECT_EQ(OpenWndNum, 0);
         }},
        system(CharCode::LeftArrow, 3),
        system(CharCode::RightArrow, 2),
        system(CharCode::UpArrow, 1),
        system(CharCode::DownArrow, 1),
        {"activated", At::SystemSelect, SystemSelectWindow, window(EventKind::WindowActivated), none,
         opened(SystemSelectWindow)},
        {"close", At::SystemSelect, SystemSelectWindow, window(EventKind::WindowClose), none,
         [](T&) {
             EXPECT_FALSE(Up(SystemSelectWindow));
             EXPECT_EQ(OpenWndNum, 0);
         }},
        {"drag completed", At::SystemSelect, SystemSelectWindow, window(EventKind::WindowDragCompleted),
         [](T&) { SysSelWndBounds = Rect{}; },
         [](T&) { EXPECT_TRUE(SameRect(SysSelWndBounds, ContentBounds(SystemSelectWindow))); }},
        {"click in the panel", At::SystemSelect, SystemSelectWindow,
         [] { return seam::mouseEvent(SystemSelectWindow, EventKind::MouseDown, {.v = 100, .h = 300}, 2); },
         [](T&) { DoubleClick = 0; }, [](T&) { EXPECT_EQ(DoubleClick, 1); }, eventNotHandledErr},
        {"Return", At::SpeakerSheet, SpeakerConnectionSheet, key(CharCode::Return), none,
         closed(SpeakerConnectionSheet)},
        {"Escape", At::SpeakerSheet, SpeakerConnectionSheet, key(CharCode::Escape), [](T&) { SpConNum = 4; },
         [](T&) {
             EXPECT_FALSE(Up(SpeakerConnectionSheet));
             EXPECT_EQ(SpConNum, 1);
         }},
        connection(CharCode::LeftArrow, 5),
        connection(CharCode::RightArrow, 2),
        connection(CharCode::UpArrow, 1),
        connection(CharCode::DownArrow, 1),
        {"activated", At::SpeakerSheet, SpeakerConnectionSheet, window(EventKind::WindowActivated), none,
         opened(SpeakerConnectionSheet)},
        {"shown", At::SpeakerSheet, SpeakerConnectionSheet, window(EventKind::WindowShown),
         [](T&) {
             // The sheet counts as up, and PreSpCon is given a value that no connection has, so
             // being shown must copy the present choice into it.
             InterceptEvHnd = 1;
             PreSpCon = 0;
         },
         [](T&) { EXPECT_EQ(PreSpCon, SpConNum); }},
        {"click in the panel", At::SpeakerSheet, SpeakerConnectionSheet,
         [] { return seam::mouseEvent(SpeakerConnectionSheet, EventKind::MouseDown, {.v = 300, .h = 100}); },
         [](T&) { DoubleClick = 1; },
         [](T&) {
             EXPECT_EQ(DoubleClick, 0);
             // The point v = 300, h = 100 lies on the picture of connection 4. A single click
             // chooses it and clears the mark of an earlier double click, and the sheet is not
             // asked to close.
             EXPECT_EQ(SpConNum, 4);
         }},
        {"option-Return on a ported vent", At::VentSheet, VentDesignSheet,
         key(CharCode::Return, Modifier::Option), none, opened(VentDesignSheet)},
        {"Return", At::VentSheet, VentDesignSheet, key(CharCode::Return), none, closed(VentDesignSheet)},
        {"Escape", At::VentSheet, VentDesignSheet, key(CharCode::Escape), none,
         [](T&) {
             EXPECT_FALSE(Up(VentDesignSheet));
             EXPECT_EQ(InterceptEvHnd, 0);
         }},
        {"space", At::VentSheet, VentDesignSheet, key(CharCode::Space), none,
         [](T&) { EXPECT_EQ(VentTypeTab, 2); }},
        {"option-d", At::VentSheetWithForms, VentDesignSheet, key(CharCode::OptionD, Modifier::Option), none,
         [](T&) { EXPECT_EQ(CircVentRadio, 2); }},
        {"Tab", At::VentSheet, VentDesignSheet, TabUp, [](T&) { edtFldID = 0; },
         [](T&) { EXPECT_NE(edtFldID, 0); }},
        {"activated", At::VentSheet, VentDesignSheet, window(EventKind::WindowActivated), none,
         opened(VentDesignSheet)},
        {"shown", At::VentSheet, VentDesignSheet, window(EventKind::WindowShown), none,
         opened(VentDesignSheet)},
        {"Return", At::DefaultParameters, DefaultParametersWindow, key(CharCode::Return), none,
         opened(SystemSelectWindow)},
        saveSheetKey("Return", CharCode::Return, 0, true),
        saveSheetKey("Enter", CharCode::Enter, 0, true),
        saveSheetKey("command-d", 'd', Modifier::Command, false),
        saveSheetKey("command-Delete", CharCode::Delete, Modifier::Command, false),
        {"d alone", At::SaveSheet, SaveChangesSheet, key('d'), none, opened(SaveChangesSheet),
         eventNotHandledErr},
        {"Return", At::Preferences, PreferencesWindow, key(CharCode::Return), none,
         closed(PreferencesWindow)},
        {"Return", At::UpdateResult, UpdateWindow, key(CharCode::Return), none, closed(UpdateWindow)},
        {"bounds changed under another current window", At::Preferences, PreferencesWindow,
         window(EventKind::WindowBoundsChanged),
         [](T&) {
             SetOutputWindow(ResponseWindow);
             PrefeBounds = Rect{};
         },
         [](T&) { EXPECT_TRUE(SameRect(PrefeBounds, ContentBounds(PreferencesWindow))); }},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(std::string(row.what) + " in window " + std::to_string(row.window));
        Reach(row.at);
        ASSERT_TRUE(Up(row.window));
        row.prepare(*this);
        NoteCounts();
        // Input makes its window the one the program works on.
        SetOutputWindow(row.window);
        // The status is compared per row, because a few events are left to the platform on
        // purpose.
        EXPECT_EQ(seam::sendWindowEvent(row.window, row.event()), row.status);
        // Sheets and windows may finish opening or closing after the event has returned, so the
        // effect is checked once things have settled.
        Settle();
        row.effect(*this);
    }

    // What no table lists goes on to the platform, in every window.
    const std::vector<EventRecord> unrouted{
        Key('x'),
        Key(CharCode::Return, 0, EventKind::RawKeyRepeat),
        Key(CharCode::Return, 0, EventKind::RawKeyUp),
        Key(CharCode::Tab),
        WindowEvent(EventKind::WindowCollapsed),
        WindowEvent(EventKind::WindowGetClickActivation),
    };
    // None of these windows needs to be up, because the router is asked directly. Repeated and
    // released Return are in the list, so holding the key down must not act a second time.
    for (const WindowNumber n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
        for (const EventRecord& event : unrouted) {
            EXPECT_EQ(RouteWindowEvent(event, n), eventNotHandledErr)
                << "window " << n << " kind " << event.kind;
        }
        // The remaining checks take events that some windows do handle and ask about the others. A
        // change of bounds is for the Preferences window alone.
        if (n != PreferencesWindow) {
            EXPECT_EQ(RouteWindowEvent(WindowEvent(EventKind::WindowBoundsChanged), n), eventNotHandledErr)
                << n;
        }
        // The start of a drag matters to the design window alone.
        if (n != ResponseWindow) {
            EXPECT_EQ(RouteWindowEvent(WindowEvent(EventKind::WindowDragStarted), n), eventNotHandledErr)
                << n;
        }
        // The design and System Select windows store their place after a drag and close by their
        // own close event; for the other windows both events go to the platform.
        if (n != ResponseWindow && n != SystemSelectWindow) {
            EXPECT_EQ(RouteWindowEvent(WindowEvent(EventKind::WindowDragCompleted), n), eventNotHandledErr)
                << n;
            EXPECT_EQ(RouteWindowEvent(WindowEvent(EventKind::WindowClose), n), eventNotHandledErr) << n;
        }
    }
}

// A command names no window: which one it acts on follows from the state, so this row has no
// window column.
struct CommandRow {
    At at;
    MenuID menu;
    int item;
    std::function<void(DispatchTest&)> prepare;
    std::function<void(DispatchTest&)> effect;
};

// The windows on show, to tell that a command touched none.
std::vector<WindowNumber> WindowsUp()
{
    std::vector<WindowNumber> up;
    // The numbers rise, so two results can be compared as they are, without sorting.
    for (WindowNumber n = 1; n <= 13; ++n)
        if (Up(n))
            up.push_back(n);
    return up;
}

TEST_F(DispatchTest, EveryMenuCommandReachesItsAction)
{
    using T = DispatchTest;
    const auto none = [](T&) {};
    const auto opened = [](WindowNumber n) { return [n](T&) { EXPECT_TRUE(Up(n)); }; };
    // Counts from NoteCounts(), so exactly one dialog must come from the command itself.
    const auto fileDialog = [](T& t) { EXPECT_EQ(t.FileDialogs(), 1u); };
    // The seams record addresses instead of opening them, so no browser starts and the count shows
    // the effect.
    const auto url = [](T& t) { EXPECT_EQ(t.Urls(), 1u); };
    // Choosing a response must change three things together: its code in s_Resp, its item number
    // in respID and the check mark in the menu. For item 7 these are "nq", 7 and items.at(6).
    const auto kind = [none](int item, const char* code) {
        return CommandRow{At::Design, kResponseMenu, item, none, [=](T&) {
                              EXPECT_EQ(s_Resp, PString(code));
                              EXPECT_EQ(respID, item);
                              EXPECT_TRUE(seam::menu(kResponseMenu)->items.at(std::size_t(item - 1)).checked);
                          }};
    };
    const auto view = [](int item, std::int32_t* global, std::int32_t value) {
        // Starts from 0, which none of the rows expects, so an item that is already the present
        // choice still has to set its value.
        return CommandRow{At::Design, kViewMenu, item, [=](T&) { *global = 0; },
                          [=](T&) { EXPECT_EQ(*global, value); }};
    };

    // Not const, since the Edit menu's rows are added in a loop below.
    std::vector<CommandRow> rows{
        {At::Design, kFileMenu, 1, none,
         [](T&) {
             EXPECT_FALSE(Up(ResponseWindow));
             EXPECT_TRUE(Up(SystemSelectWindow));
         }},
        {At::Design, kFileMenu, 2, none, fileDialog},
        {At::Design, kFileMenu, 3, none, [](T&) { EXPECT_FALSE(Up(ResponseWindow)); }},
        {At::Design, kFileMenu, 5, none, fileDialog},
        {At::Design, kFileMenu, 6, none, fileDialog},
        {At::Design, kFileMenu, 7, none, fileDialog},
        {At::Design, kFileMenu, 9, none,
         [](T&) {
             // Page Setup has no window number, so it is looked up by its title among the visible
             // top-level widgets. It does not hold up the command, or the test would not get this
             // far with the dialog still open.
             QDialog* setup = nullptr;
             for (QWidget* widget : QApplication::topLevelWidgets())
                 if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Page Setup"))
                     setup = qobject_cast<QDialog*>(widget);
             ASSERT_TRUE(setup);
             // Dismissed here, so that it does not stay on screen for the rows that follow.
             setup->reject();
         }},
        {At::Design, kFileMenu, 10,
         [](T& t) {
             // The path is captured by value because the answerer runs later, when the command
             // prints and this preparation has returned.
             seam::setPrintDialogAnswerer([pdf = t.Path("walk.pdf")](const seam::PrintDialogRequest&) {
                 return seam::PrintDialogAnswer{true, pdf, 0, 0};
             });
         },
         [](T& t) {
             EXPECT_EQ(t.PrintDialogs(), 1u);
             // rfind with position 0 can match at the start alone, so this tests that the output
             // begins as a PDF does. The text that Bytes() gives for an absent file would fail it.
             EXPECT_EQ(Bytes(t.Path("walk.pdf")).rfind("%PDF", 0), 0u);
         }},
        kind(1, "amp"),
        kind(2, "pw"),
        kind(3, "imp"),
        kind(4, "dp"),
        kind(5, "ph"),
        kind(6, "gd"),
        kind(7, "nq"),
        kind(8, "as"),
        kind(9, "st"),
        kind(11, "sys"),
        kind(12, "vent"),
        kind(14, "filetr"),
        {At::Design, kResponseMenu, 16, none, fileDialog},
        view(1, &magni, 1),
        view(2, &magni, 2),
        view(4, &scale, 5),
        view(5, &scale, 10),
        view(7, &disp, 1),
        view(8, &disp, 2),
        {At::Vented, kVentMenu, 1, none, opened(VentDesignSheet)},
        {At::Design, kMiscMenu, 1, none, opened(SystemSelectWindow)},
        {At::Design, kMiscMenu, 3, none, [](T&) { EXPECT_FALSE(Up(ResponseWindow)); }},
        {At::Design, kMiscMenu, 5, none, opened(InitialSetupSheet)},
        {At::Design, kMiscMenu, 6, none, opened(SpeakerConnectionSheet)},
        {At::Design, kApplicationMenuCommandID, 1, none, opened(AboutWindow)},
        {At::Design, kApplicationMenuCommandID, 4, none, opened(PreferencesWindow)},
        {At::Design, kApplicationMenuCommandID, 2, [](T&) { seam::setReachable(false); },
         [](T&) { EXPECT_EQ(CheckByMenuFlag, 1); }},
        {At::Design, kHelpMenu, 1, none, url},
        {At::Design, kHelpMenu, 2, none, url},
        {At::Design, kHelpMenu, 3, none, url},
        {At::Design, kHelpMenu, 4, none, url},
        {At::Design, kHelpMenu, 5, none, url},
        {At::Design, kHelpMenu, 7, none, url},
        {At::Design, kHelpMenu, 8, none, url},
    };
    // The Edit menu's items belong to the fields: handled, and nothing else happens.
    for (int item = 1; item <= 8; ++item)
        rows.push_back({At::Design, kEditMenu, item, none, [](T&) {
                            // The list must hold the design window and nothing else, so a window
                            // opened or closed by mistake shows up.
                            EXPECT_EQ(WindowsUp(), std::vector<WindowNumber>{ResponseWindow});
                            EXPECT_EQ(DirtyFlag, 0);
                        }});
    for (const CommandRow& row : rows) {
        SCOPED_TRACE("menu " + std::to_string(row.menu) + " item " + std::to_string(row.item));
        Reach(row.at);
        row.prepare(*this);
        NoteCounts();
        EXPECT_EQ(seam::sendCommand(Command(row.menu, row.item)), noErr);
        Settle();
        row.effect(*this);
        // A command that can do its work never beeps; the beep is for commands without their
        // window, tested below.
        EXPECT_EQ(Beeps(), 0);
    }

    // Items no table lists, in the design's menu bar.
    const std::vector<std::pair<MenuID, int>> unrouted{
        {kFileMenu, 4},
        {kFileMenu, 8},
        {kFileMenu, 11},
        {kResponseMenu, 10},
        {kResponseMenu, 13},
        {kResponseMenu, 15},
        {kResponseMenu, 17},
        {kViewMenu, 3},
        {kViewMenu, 6},
        {kViewMenu, 9},
        {kVentMenu, 2},
        {kMiscMenu, 2},
        {kMiscMenu, 4},
        {kMiscMenu, 7},
        {kHelpMenu, 6},
        {kHelpMenu, 9},
        {kApplicationMenuCommandID, 3},
        {kApplicationMenuCommandID, 5},
        {99, 1},
    };
    // One start serves all of these, since a command that is not routed changes nothing.
    Reach(At::Design);
    for (const auto& [menu, item] : unrouted) {
        HICommand command;
        command.menuID = menu;
        command.menuItem = item;
        // The gaps between the listed items, the number after a menu's last item and an unknown
        // menu must all fall through to the platform.
        EXPECT_EQ(DoMenuCommand(command), eventNotHandledErr) << menu << " " << item;
    }
}

// Without the response window, the File commands that need it only beep, and the commands of the
// design leave every window as it is, in each menu bar that has no design window. Close in the
// System Select window closes it (the System Select tests).
TEST_F(DispatchTest, CommandsForAGoneDesignWindowTouchNoWindow)
{
    // These need a design window and tell the person so with one beep.
    const std::vector<std::pair<MenuID, int>> fileCommands{{kFileMenu, 3}, {kFileMenu, 5}, {kFileMenu, 6},
                                                           {kFileMenu, 7}, {kFileMenu, 9}, {kFileMenu, 10}};
    // These act on the design and do nothing at all without its window, not even beep.
    const std::vector<std::pair<MenuID, int>> designCommands{
        {kResponseMenu, 1}, {kResponseMenu, 11}, {kResponseMenu, 16}, {kViewMenu, 2},
        {kVentMenu, 1},     {kMiscMenu, 5},      {kMiscMenu, 6}};
    for (const At at : {At::DefaultParameters, At::SystemSelect, At::NoWindow}) {
        for (const bool file : {true, false}) {
            for (const auto& [menu, item] : file ? fileCommands : designCommands) {
                // Close has a window to close in this state, so the expectations below do not hold
                // for it.
                if (at == At::SystemSelect && menu == kFileMenu && item == 3)
                    continue;
                SCOPED_TRACE("state " + std::to_string(int(at)) + " menu " + std::to_string(menu) + " item " +
                             std::to_string(item));
                Reach(at);
                // Taken once the state is reached. It may be empty, as for NoWindow, and the
                // command must then leave it empty.
                const std::vector<WindowNumber> before = WindowsUp();
                NoteCounts();
                // The command still counts as handled although it can do nothing; it must not go
                // on to the platform.
                EXPECT_EQ(seam::sendCommand(Command(menu, item)), noErr);
                Settle();
                EXPECT_EQ(WindowsUp(), before);
                EXPECT_EQ(Beeps(), file ? 1 : 0);
                // Adding the two counts is enough, since neither can be negative and the sum is 0
                // only if both are.
                EXPECT_EQ(FileDialogs() + PrintDialogs(), 0u);
            }
        }
    }
}

TEST_F(DispatchTest, QuitEndsOrAsksFirst)
{
    Reach(At::Design);
    // Quit is recognised by its command ID, with menu and item both 0.
    EXPECT_EQ(seam::sendCommand([] {
                  EventRecord quit = Command(0, 0);
                  quit.command.commandID = CommandID::Quit;
                  return quit;
              }()),
              noErr);
    // The exit hook records the status instead of ending the test process, so 0 here means that
    // the program asked to end normally.
    EXPECT_EQ(exitStatus, 0);

    // A new start also clears the recorded exit status, without which the check for no exit below
    // would see the first half's 0.
    Reach(At::Design);
    DirtyFlag = 1;
    CancelPrompts();
    NoteCounts();
    EventRecord quit = Command(0, 0);
    quit.command.commandID = CommandID::Quit;
    EXPECT_EQ(seam::sendCommand(quit), noErr);
    Settle();
    EXPECT_EQ(Prompts(), 1u);
    EXPECT_FALSE(exitStatus.has_value());
    // Cancel stops the quit as a whole: no exit, and the design is still on show.
    EXPECT_TRUE(Up(ResponseWindow));
}

// The I-beam over the fields that take typing in the layout on show, the pointing hand over the
// legend pictures while the readout is open; the arrow again on leaving any control.
TEST_F(DispatchTest, PointerEntryShowsTheCursorOfTheFieldsLayout)
{
    // The settings that decide which fields the design window shows: the tab, the system, the
    // closed box's alignment and whether the readout is open.
    struct Layout {
        std::int32_t tab, system, boxAlignment, detail;
    };
    struct Case {
        Layout layout;
        std::vector<ControlNumber> typing; // I-beam
        std::vector<ControlNumber> others; // left alone, not handled
    };
    const std::vector<ControlNumber> fields{221, 222, 223, 235, 236, 254, 255, 256};
    // The first tab has the box's fields, the second the filter's three, whatever the system. A
    // closed box takes 221 with alignment 1 and 223 with alignment 2. Fields of the setup sheets,
    // such as 107 and 349, take typing in any layout and are tried once.
    const std::vector<Case> cases{
        {{1, 1, 1, 0}, {235, 236, 107, 108, 349, 350}, {221, 222, 223, 254, 255, 256, 205, 237}},
        {{1, 2, 1, 0}, {221, 235, 236}, {222, 223, 254, 255, 256}},
        {{1, 2, 2, 0}, {223, 235, 236}, {221, 222, 254, 255, 256}},
        {{1, 3, 1, 0}, {221, 222, 235, 236}, {223, 254, 255, 256}},
        {{2, 1, 1, 0}, {254, 255, 256}, {221, 222, 223, 235, 236}},
        {{2, 3, 2, 0}, {254, 255, 256}, {221, 222, 223, 235, 236}},
    };
    // No window is opened: the router picks the cursor from the settings and the control's number,
    // so setting the globals is enough.
    Start();
    EventRecord entered;
    entered.eventClass = EventClass::Control;
    entered.kind = EventKind::ControlTrackingAreaEntered;
    EventRecord exited = entered;
    exited.kind = EventKind::ControlTrackingAreaExited;
    for (const Case& c : cases) {
        DesignTabID = c.layout.tab;
        SysSelBtnNum = c.layout.system;
        CBBoxAlin = c.layout.boxAlignment;
        DetailTriBtn = c.layout.detail;
        for (const bool typing : {true, false}) {
            for (const ControlNumber n : typing ? c.typing : c.others) {
                SCOPED_TRACE("tab " + std::to_string(c.layout.tab) + " system " +
                             std::to_string(c.layout.system) + " alignment " +
                             std::to_string(c.layout.boxAlignment) + " control " + std::to_string(n));
                // Starts from the arrow, so a control that is left alone must still show it
                // afterwards.
                SetThemeCursor(ThemeCursor::Arrow);
                EXPECT_EQ(RouteControlEvent(entered, n), typing ? noErr : eventNotHandledErr);
                EXPECT_EQ(seam::cursorShape(), typing ? int(Qt::IBeamCursor) : int(Qt::ArrowCursor));
                // Leaving is handled for any control, including those whose entry was not, so the
                // arrow always comes back.
                EXPECT_EQ(RouteControlEvent(exited, n), noErr);
                EXPECT_EQ(seam::cursorShape(), int(Qt::ArrowCursor));
            }
        }
    }
    for (const std::int32_t detail : {0, 1}) {
        DetailTriBtn = detail;
        for (const ControlNumber n : {260, 261, 262}) {
            SetThemeCursor(ThemeCursor::Arrow);
            // Entry over a legend picture counts as handled in both cases; the readout decides
            // just the shape of the cursor.
            EXPECT_EQ(RouteControlEvent(entered, n), noErr);
            EXPECT_EQ(seam::cursorShape(), detail ? int(Qt::PointingHandCursor) : int(Qt::ArrowCursor)) << n;
        }
    }
}

// Start-up leaves the first window to whatever comes first: the Default Parameters window after
// the start-up timer when nothing came, the document when one was handed in, nothing of its own
// when a sibling's message came.
TEST_F(DispatchTest, StartUpTimerOpensTheFirstWindowOnlyWhenNothingCame)
{
    // Makes a real document for the Document case below. It stays on disk when the platform is
    // reset.
    StartDesign(1);
    SaveAs(Path("first.orvnx"));
    // Makes sure that the file exists, so that a failed save is reported here and not as a failed
    // start-up.
    ASSERT_NE(Bytes(Path("first.orvnx")), "<missing>");

    enum class First { Nothing, Document, Message };
    for (const First first : {First::Nothing, First::Document, First::Message}) {
        SCOPED_TRACE(int(first));
        seam::reset();
        SetSeams();
        if (first == First::Document)
            Start({Path("first.orvnx")});
        else
            Start();
        // Directly after the launch no window is up, not even for a document that was handed in.
        // The windows come when things settle.
        EXPECT_FALSE(Up(DefaultParametersWindow));
        EXPECT_FALSE(Up(ResponseWindow));
        if (first == First::Message)
            s_Masg = "StopActivateOrvnFromSndl"; // what the link's reception keeps of the message
        // The start-up timer fires in here, after the message has been put in place, so it can
        // find that something came first.
        Settle();
        EXPECT_EQ(Up(DefaultParametersWindow), first == First::Nothing);
        EXPECT_EQ(Up(ResponseWindow), first == First::Document);
        if (first != First::Message) {
            // Left out for the message, because what becomes of the windows is then the sibling's
            // affair.
            EXPECT_EQ(OpenWndNum, first == First::Nothing ? DefaultParametersWindow : ResponseWindow);
        }
        // The start-up timer fires once and is not set again, whichever way the program began.
        EXPECT_EQ(seam::pendingTimerCount(), 0);
    }
}

} // namespace
