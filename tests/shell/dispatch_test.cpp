// Every routed control, key, window event and menu command, sent to the program in the state
// where it can come, with the effect a person would see; everything else is left to the platform.

#include "tests/documents/DocumentTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "documents/SavePrompts.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/VentDesign.h"
#include "shell/Prefs.h"
#include "shell/app/ControlDispatch.h"
#include "shell/app/WindowDispatch.h"

#include <QAction>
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
    DefaultParameters,
    SystemSelect,
    InitialSetup,
    Design,
    ClosedBox,
    Vented,
    SpeakerSheet,
    VentSheet,
    VentSheetWithForms, // a design whose vents may be ported or ducted
    VentSetup,
    SaveSheet,
    Preferences,
    NoWindow,
};

bool Up(WindowNumber n)
{
    return bool(FindWindowByNumber(n));
}

EventRecord Hit()
{
    EventRecord event;
    event.eventClass = EventClass::Control;
    event.kind = EventKind::ControlHit;
    return event;
}

EventRecord Command(MenuID menu, int item)
{
    EventRecord event;
    event.eventClass = EventClass::Command;
    event.kind = EventKind::CommandProcess;
    event.command.menuID = menu;
    event.command.menuItem = item;
    return event;
}

class DispatchTest : public orvanta::testing::DocumentTest {
  public:
    using ShellTest::exitStatus;

    void Reach(At at)
    {
        seam::reset();
        SetSeams();
        AnswerFileDialogs();
        exitStatus.reset();
        switch (at) {
        case At::DefaultParameters:
        case At::SystemSelect:
        case At::InitialSetup:
            Start();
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
        case At::NoWindow:
            StartDesign(1);
            break;
        case At::ClosedBox:
            StartDesign(2);
            break;
        case At::Vented:
        case At::VentSheet:
        case At::VentSheetWithForms:
        case At::VentSetup:
            StartDesign(3);
            break;
        }
        if (at == At::SpeakerSheet)
            Choose(kMiscMenu, 6);
        if (at == At::VentSheetWithForms)
            VentForm1 = 1;
        if (at == At::VentSheet || at == At::VentSheetWithForms || at == At::VentSetup)
            Choose(kVentMenu, 1);
        if (at == At::VentSetup)
            SendHit(VentDesignSheet, 324);
        if (at == At::SaveSheet) {
            SaveAs(Path("walk.orvnx"));
            saved = Bytes(Path("walk.orvnx"));
            ChangeDesign();
            NavAskSaveDontWnd();
        }
        if (at == At::Preferences)
            seam::sendCommand(Command(kApplicationMenuCommandID, 4));
        if (at == At::NoWindow)
            Choose(kFileMenu, 3);
        Settle();
    }

    static OSStatus SendHit(WindowNumber w, ControlNumber n)
    {
        const OSStatus status = seam::sendControlEvent(w, n, Hit());
        Settle();
        return status;
    }

    // Chooses item of the bevel button's menu as a click would.
    static void ChooseBevelItem(ControlNumber n, int item)
    {
        auto* button = qobject_cast<QToolButton*>(seam::control(ResponseWindow, n));
        ASSERT_TRUE(button && button->menu());
        Q_EMIT button->triggered(button->menu()->actions().at(item - 1));
        Settle();
    }

    static void SetValue(WindowNumber w, ControlNumber n, std::int32_t value)
    {
        SetOutputWindow(w);
        SetControlValue(n, value);
    }

    // The Nyquist diagram with its slider, the marker at pixel h.
    static void NyquistWithReadoutAt(std::int32_t h)
    {
        seam::sendCommand(Command(kResponseMenu, 7));
        SetValue(ResponseWindow, 263, 1);
        SendHit(ResponseWindow, 263);
        CursorPosi = h;
    }

    static void TypeInto(ControlNumber n, const std::string& text)
    {
        if (auto* field = qobject_cast<QLineEdit*>(seam::control(ResponseWindow, n)))
            field->setText(QString::fromStdString(text));
    }

    int Beeps() const { return seam::counters().beeps - beepsBefore; }
    std::size_t FileDialogs() const { return seam::fileDialogs().size() - dialogsBefore; }
    std::size_t Prompts() const { return seam::prompts().size() - promptsBefore; }

    void NoteCounts()
    {
        beepsBefore = seam::counters().beeps;
        dialogsBefore = seam::fileDialogs().size();
        promptsBefore = seam::prompts().size();
    }

    // Answers the save-changes prompt with Cancel, so that it only shows.
    static void CancelPrompts()
    {
        seam::setPromptAnswerer([](const PromptRequest&) { return 3; });
    }

    int beepsBefore = 0;
    std::size_t dialogsBefore = 0;
    std::size_t promptsBefore = 0;
    double noted = 0;
    std::string saved;
};

struct ControlRow {
    At at;
    WindowNumber window;
    ControlNumber control;
    std::function<void(DispatchTest&)> prepare;
    std::function<void(DispatchTest&)> effect;
};

TEST_F(DispatchTest, EveryRoutedControlReachesItsAction)
{
    using T = DispatchTest;
    const auto none = [](T&) {};
    const auto field = [](ControlNumber n) { return [n](T&) { EXPECT_EQ(edtFldID, n); }; };
    const auto legend = [](ControlNumber n) { return [n](T&) { EXPECT_EQ(RespNum, n - 259); }; };
    const auto pref = [](ControlNumber n, std::int32_t* global) {
        return ControlRow{At::Preferences, PreferencesWindow, n,
                          [n, global](T&) { SetValue(PreferencesWindow, n, 1 - *global); },
                          [n, global](T&) {
                              SetOutputWindow(PreferencesWindow);
                              EXPECT_EQ(*global, GetControlInfo(n, ControlInfo::Value));
                              EXPECT_TRUE(Up(PreferencesWindow));
                          }};
    };
    const auto bevel = [](At at, ControlNumber n) {
        return ControlRow{at, ResponseWindow, n,
                          [n](T&) {
                              ChooseBevelItem(n, 2);
                              OptAlin = 1;
                              CheckOneItem(kOptAlignmentBevelMenu, 1);
                          },
                          [](T&) {
                              EXPECT_EQ(OptAlin, 2);
                              EXPECT_TRUE(seam::menu(kOptAlignmentBevelMenu)->items[1].checked);
                          }};
    };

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
             EXPECT_EQ(InterceptEvHnd, 0);
         }},
        {At::InitialSetup, InitialSetupSheet, 107, none, field(107)},
        {At::InitialSetup, InitialSetupSheet, 108, none, field(108)},
        {At::SpeakerSheet, SpeakerConnectionSheet, 109, [](T&) { SpConNum = 4; },
         [](T&) {
             EXPECT_FALSE(Up(SpeakerConnectionSheet));
             EXPECT_EQ(SpConNumBak, 4);
         }},
        {At::SpeakerSheet, SpeakerConnectionSheet, 110, [](T&) { SpConNum = 4; },
         [](T&) {
             EXPECT_FALSE(Up(SpeakerConnectionSheet));
             EXPECT_EQ(SpConNum, 1);
         }},
        {At::Design, ResponseWindow, 201, none,
         [](T&) {
             EXPECT_FALSE(Up(ResponseWindow));
             EXPECT_TRUE(Up(SystemSelectWindow));
         }},
        {At::Design, ResponseWindow, 201,
         [](T&) {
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
             CBBoxAlin = 1;
             CheckOneItem(kCBAlignmentBevelMenu, 1);
         },
         [](T&) {
             EXPECT_EQ(CBBoxAlin, 2);
             EXPECT_TRUE(seam::menu(kCBAlignmentBevelMenu)->items[1].checked);
         }},
        {At::Design, ResponseWindow, 237, [](T&) { TypeInto(236, " 61"); }, [](T&) { EXPECT_EQ(FPK, 61); }},
        {At::Design, ResponseWindow, 257,
         [](T& t) {
             t.noted = C1;
             SetValue(ResponseWindow, 257, 3);
         },
         [](T& t) { EXPECT_NE(C1, t.noted); }},
        {At::Design, ResponseWindow, 258,
         [](T&) {
             SetValue(ResponseWindow, 203, 2);
             SendHit(ResponseWindow, 203);
             TypeInto(255, " 2000");
         },
         [](T&) { EXPECT_EQ(R1, 2000); }},
        {At::Design, ResponseWindow, 260, none, legend(260)},
        {At::Design, ResponseWindow, 261, none, legend(261)},
        {At::Design, ResponseWindow, 262, none, legend(262)},
        {At::Design, ResponseWindow, 263, [](T&) { SetValue(ResponseWindow, 263, 1); },
         [](T&) { EXPECT_EQ(DetailTriBtn, 1); }},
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
             EXPECT_EQ(InterceptEvHnd, 0);
         }},
        {At::VentSheet, VentDesignSheet, 323, [](T&) { CircDuctVentInit = 1; },
         [](T&) { EXPECT_EQ(CircDuctVentInit, 0); }},
        {At::VentSheet, VentDesignSheet, 324, none, [](T&) { EXPECT_TRUE(Up(VentInitialSetupSheet)); }},
        {At::VentSheet, VentDesignSheet, 325,
         [](T&) {
             SetValue(VentDesignSheet, 300, 2);
             SendHit(VentDesignSheet, 300);
         },
         [](T&) { EXPECT_TRUE(Up(VentInitialSetupSheet)); }},
        {At::SaveSheet, SaveChangesSheet, 403, none,
         [](T& t) {
             EXPECT_FALSE(Up(SaveChangesSheet));
             EXPECT_FALSE(Up(ResponseWindow));
             EXPECT_NE(Bytes(t.Path("walk.orvnx")), t.saved);
         }},
        {At::SaveSheet, SaveChangesSheet, 404, none,
         [](T& t) {
             EXPECT_FALSE(Up(SaveChangesSheet));
             EXPECT_FALSE(Up(ResponseWindow));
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
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE("control " + std::to_string(row.control) + " of window " + std::to_string(row.window));
        Reach(row.at);
        ASSERT_TRUE(Up(row.window));
        row.prepare(*this);
        NoteCounts();
        EXPECT_EQ(SendHit(row.window, row.control), noErr);
        row.effect(*this);
    }

    // The numbers no table lists, and the fields that only carry the handler.
    for (const ControlNumber n : {0,   99,  111, 200, 204, 206, 220, 230, 264, 299, 301, 315, 348, 351,
                                  400, 402, 405, 500, 501, 511, 516, 517, 519, 600, 609, 700, 9999}) {
        EXPECT_EQ(RouteControlEvent(Hit(), n), eventNotHandledErr) << n;
    }
}

} // namespace
