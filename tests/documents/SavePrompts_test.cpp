/*
 * Drives the ways out of an open design and checks what the save prompt does with unsaved changes:
 * whether it appears, what each button leads to, and what is left in memory, on disk and in the
 * preferences. WaysOut pairs each action with a test of its outcome, and two table tests run it
 * with and without changes. The other tests cover a save that fails, a prompt closed without a
 * button, the separate save sheet and the bounds stored on closing. They share the program's
 * global state, so each pass of a loop clears the exit status before it starts and resets the
 * seams when it ends.
 */
#include "tests/documents/DocumentTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "documents/SavePrompts.h"
#include "model/ResponseKind.h"
#include "platform/PrefsStore.h"
#include "shell/AppLinkState.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>

namespace orvanta::testing {
namespace {

// The numbers count from 1 in the order of the prompt's buttons: Save, Don't Save, Cancel.
constexpr int kSave = 1;
constexpr int kDontSave = 2;
constexpr int kCancel = 3;

// A design tied to "a.orvnx" with unsaved changes, and a second document to hand in.
class SavePromptTest : public DocumentTest {
  public:
    // Saving as other.orvnx first leaves a complete second document on disk; the later save ties
    // the design to a.orvnx. The bytes are kept before ChangeDesign, so they hold the file without
    // the change.
    void OpenChangedDocument()
    {
        StartDesign(2);
        SaveAs(Path("other.orvnx"));
        SaveAs(Path("a.orvnx"));
        saved = Bytes(Path("a.orvnx"));
        ChangeDesign();
        ASSERT_EQ(DirtyFlag, 1);
    }

    void Answer(int button)
    {
        seam::setPromptAnswerer([button](const PromptRequest&) { return button; });
    }

    // Means something only after OpenChangedDocument, which takes the bytes compared here. A way
    // out that writes nothing leaves the two equal.
    bool Saved() const { return Bytes(Path("a.orvnx")) != saved; }

    // The stored bounds go, so that only the way out can write them again.
    static void ForgetPreferences()
    {
        // The temporary QSettings hands the removal on when it is destroyed at the end of the
        // statement. Without this, bounds stored by an earlier pass would let QuitWithPreferences
        // succeed though the quit had written none.
        QSettings(PrefsFilePath(), QSettings::IniFormat).remove(QStringLiteral("RespWndBounds"));
    }

    // A quit ends the process with status 0 once the preferences, with the response window's
    // bounds, are written.
    bool QuitWithPreferences() const
    {
        return Exited() && QSettings(PrefsFilePath(), QSettings::IniFormat).contains("RespWndBounds");
    }

    std::string saved;
};

// The Cancel case also expects done to be false, so a condition must not already hold while the
// changed design is still open.
struct Leaving {
    const char* name;
    std::function<void(SavePromptTest&)> raise;
    // What the design's way out looks like once it was taken.
    std::function<bool(const SavePromptTest&)> done;
};

std::vector<Leaving> WaysOut()
{
    const auto newDesign = [](const SavePromptTest&) {
        return !FindWindowByNumber(ResponseWindow) && SaveAsFlag == 0 && FileOpenFlag == 0 && DirtyFlag == 0;
    };
    // Menu items are chosen by numbers from 1 but stored from index 0, so items[1] is the File
    // menu's item 2.
    const auto closed = [](const SavePromptTest&) {
        return !FindWindowByNumber(ResponseWindow) && FileOpenFlag == 0 && DirtyFlag == 0 &&
               OpenWndNum == 0 && seam::menu(kFileMenu)->items[1].enabled;
    };
    // The control number is captured by value, because the returned function runs long after this
    // call has ended.
    const auto hit = [](ControlNumber n) {
        return [n](SavePromptTest&) {
            EventRecord event;
            event.eventClass = EventClass::Control;
            event.kind = EventKind::ControlHit;
            seam::sendControlEvent(ResponseWindow, n, event);
        };
    };
    return {
        {"New Box Design", [](SavePromptTest&) { seam::chooseMenuItem(kFileMenu, 1); }, newDesign},
        {"System Select", [](SavePromptTest&) { seam::chooseMenuItem(kMiscMenu, 1); }, newDesign},
        {"system-select arrow", hit(201), newDesign},
        {"Close", [](SavePromptTest&) { seam::chooseMenuItem(kFileMenu, 3); }, closed},
        {"close box",
         [](SavePromptTest&) {
             EventRecord event;
             event.eventClass = EventClass::Window;
             event.kind = EventKind::WindowClose;
             seam::sendWindowEvent(ResponseWindow, event);
         },
         closed},
        {"Quit", [](SavePromptTest&) { seam::chooseMenuItem(kApplicationMenu, 6); },
         [](const SavePromptTest& t) { return t.QuitWithPreferences(); }},
        {"file handed in", [](SavePromptTest& t) { ClikOpenDocm(t.Path("other.orvnx")); },
         [](const SavePromptTest&) {
             // A window is open before and after this way out, so only the title tells the two
             // documents apart: after Cancel it is still a.orvnx.
             return FindWindowByNumber(ResponseWindow) && DocumentTest::Title() == "other.orvnx";
         }},
    };
}

TEST_F(SavePromptTest, EveryWayOutAsksFirstAndFollowsTheAnswer)
{
    // Seven ways out with three answers each make 21 passes, each with a freshly saved and changed
    // design.
    for (const Leaving& way : WaysOut()) {
        for (const int answer : {kSave, kDontSave, kCancel}) {
            SCOPED_TRACE(std::string(way.name) + ", answer " + std::to_string(answer));
            exitStatus.reset();
            OpenChangedDocument();
            Answer(answer);
            ForgetPreferences();
            // Counted after the setup, so exactly one more prompt must come from the way out
            // itself; a chain that asked twice would fail here.
            const std::size_t asked = seam::prompts().size();
            way.raise(*this);
            Settle();
            ASSERT_EQ(seam::prompts().size(), asked + 1);
            const PromptRequest prompt = seam::prompts().back();
            EXPECT_EQ(prompt.parent, ResponseWindow);
            EXPECT_NE(prompt.message.find("a.orvnx"), std::string::npos);
            EXPECT_EQ(prompt.buttons, (std::vector<std::string>{"Save", "Don't Save", "Cancel"}));
            EXPECT_EQ(Saved(), answer == kSave);
            if (answer == kCancel) {
                EXPECT_FALSE(way.done(*this));
                EXPECT_EQ(DirtyFlag, 1);
                EXPECT_EQ(Title(), "a.orvnx");
                EXPECT_EQ(InterceptEvHnd, 0);
                EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
                // respID counts from 1: with a respID of 6, items[5] must still carry the check
                // mark.
                EXPECT_TRUE(seam::menu(kResponseMenu)->items[std::size_t(respID - 1)].checked);
                EXPECT_FALSE(exitStatus);
            } else {
                EXPECT_TRUE(way.done(*this));
            }
            seam::reset();
            AnswerFileDialogs();
        }
    }
}

TEST_F(SavePromptTest, WithoutChangesNothingIsAsked)
{
    for (const Leaving& way : WaysOut()) {
        SCOPED_TRACE(way.name);
        exitStatus.reset();
        StartDesign(1);
        SaveAs(Path("a.orvnx"));
        SaveAs(Path("other.orvnx"));
        // The last save ties the design back to a.orvnx, so that handing in other.orvnx really
        // changes the document and its title.
        SaveAs(Path("a.orvnx"));
        ForgetPreferences();
        const std::size_t asked = seam::prompts().size();
        way.raise(*this);
        Settle();
        EXPECT_EQ(seam::prompts().size(), asked);
        EXPECT_TRUE(way.done(*this));
        seam::reset();
        AnswerFileDialogs();
    }
}

// A Save that fails ends the chain as Cancel would: nothing quits and the change stays.
TEST_F(SavePromptTest, AFailedSaveInThePromptStopsTheChain)
{
    OpenChangedDocument();
    Answer(kSave);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default; once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // This local hides the fixture's member of the same name; Saved() below still compares with
    // the member.
    const rlimit saved = limit;
    // Only the soft limit is lowered, so the process may raise it again itself. It comes after
    // OpenChangedDocument, whose own saves have to succeed.
    limit.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    seam::chooseMenuItem(kApplicationMenu, 6);
    Settle();
    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // go to a file too.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(exitStatus);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(DirtyFlag, 1);
    EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
    EXPECT_EQ(InterceptEvHnd, 0);
    EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
}

// The prompt as a person answers it: closed by its title bar's close box it answers Cancel and
// the menus come back; a button still answers as itself.
TEST_F(SavePromptTest, APromptClosedWithoutAButtonIsCancelled)
{
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "Don't Save clicked");
        exitStatus.reset();
        OpenChangedDocument();
        // With no answerer set, a real QMessageBox opens as a child of the response window, and
        // the test can operate it.
        seam::setPromptAnswerer(nullptr);
        seam::chooseMenuItem(kApplicationMenu, 6);
        auto* box = seam::window(ResponseWindow)->findChild<QMessageBox*>();
        ASSERT_TRUE(box);
        // The menus must be off while the box is open, or the check after closing it would not
        // show that they came back.
        ASSERT_FALSE(seam::menu(kFileMenu)->enabled);
        if (close) {
            box->close();
        } else {
            const auto buttons = box->findChildren<QPushButton*>();
            const auto dontSave = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) {
                return b->text() == QStringLiteral("Don't Save");
            });
            ASSERT_NE(dontSave, buttons.end());
            QTest::mouseClick(*dontSave, Qt::LeftButton);
        }
        Settle();
        // Don't Save lets the quit go through, while the close box must leave the program running.
        EXPECT_EQ(exitStatus.has_value(), !close);
        if (close) {
            EXPECT_EQ(DirtyFlag, 1);
            EXPECT_TRUE(seam::menu(kFileMenu)->enabled);
            EXPECT_TRUE(seam::menu(kApplicationMenu)->items[5].enabled) << "Quit";
        }
        seam::reset();
        SetSeams();
        AnswerFileDialogs();
    }
}

// Window 9, which the sibling programs ask for: its buttons and keys, for either kind of request.
TEST_F(SavePromptTest, TheSaveDontSaveSheetSavesClosesOrQuits)
{
    // The field how holds a control number or the name of a key, and standardEdition is the value
    // given to NavAskSDFlag.
    struct Case {
        std::uint8_t standardEdition;
        const char* how;
        bool saves;
    };
    const std::vector<Case> cases{{0, "403", true},    {0, "404", false},       {0, "Return", true},
                                  {0, "Cmd-D", false}, {1, "403", true},        {1, "404", false},
                                  {1, "Enter", true},  {1, "Cmd-Delete", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.standardEdition ? " for the standard edition" : ""));
        exitStatus.reset();
        OpenChangedDocument();
        // The flag decides what follows the answer: with 0 the design closes and the program runs
        // on, with 1 the program quits.
        NavAskSDFlag = c.standardEdition;
        ForgetPreferences();
        NavAskSaveDontWnd();
        ASSERT_TRUE(FindWindowByNumber(SaveChangesSheet));
        auto* question = qobject_cast<QLabel*>(seam::control(SaveChangesSheet, 401));
        ASSERT_TRUE(question);
        EXPECT_EQ(question->text().toStdString(),
                  "Do you want to save the changes you made to this document?");
        EXPECT_TRUE(seam::control(SaveChangesSheet, 400));
        EXPECT_TRUE(qobject_cast<QPushButton*>(seam::control(SaveChangesSheet, 403))->isDefault());
        // A plain d must go unhandled, as only Command turns it into Don't Save. The sheet has to
        // stay open for the real answer below.
        EXPECT_EQ(seam::sendWindowEvent(SaveChangesSheet, seam::keyEvent(EventKind::RawKeyDown, 'd')),
                  eventNotHandledErr);

        const std::string how = c.how;
        if (how == "403" || how == "404") {
            EventRecord event;
            event.eventClass = EventClass::Control;
            event.kind = EventKind::ControlHit;
            seam::sendControlEvent(SaveChangesSheet, how == "403" ? 403 : 404, event);
        } else {
            // The last branch stands for Cmd-Delete; a new key name in the table needs a branch of
            // its own, or it would be sent as Delete.
            const std::uint8_t key = how == "Return"  ? CharCode::Return
                                     : how == "Enter" ? CharCode::Enter
                                     : how == "Cmd-D" ? std::uint8_t('d')
                                                      : CharCode::Delete;
            // Tests for the prefix: Cmd-D is sent with Command held, Return with no modifier.
            const std::uint32_t modifiers = how.rfind("Cmd", 0) == 0 ? Modifier::Command : 0;
            EXPECT_EQ(seam::sendWindowEvent(SaveChangesSheet,
                                            seam::keyEvent(EventKind::RawKeyDown, key, modifiers)),
                      noErr);
        }
        Settle();
        EXPECT_FALSE(FindWindowByNumber(SaveChangesSheet));
        EXPECT_EQ(Saved(), c.saves);
        if (c.standardEdition) {
            EXPECT_TRUE(QuitWithPreferences());
        } else {
            EXPECT_FALSE(exitStatus);
            EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
            EXPECT_EQ(DirtyFlag, 0);
            EXPECT_EQ(NavAskSDFlag, 0);
        }
        seam::reset();
        AnswerFileDialogs();
    }
}

// Closing the system profile stores the height of the graph layout.
TEST_F(SavePromptTest, ClosingStoresTheGraphLayoutsBounds)
{
    StartDesign(1);
    s_Resp = "sys";
    ResposeWindowClose();
    // Compares the difference of the two edges, so the result does not depend on where the window
    // stands on the screen.
    EXPECT_EQ(RespWndBounds.bottom - RespWndBounds.top, 690);
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
}

} // namespace
} // namespace orvanta::testing
