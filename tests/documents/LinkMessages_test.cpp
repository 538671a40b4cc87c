/*
 * Drives the program through the texts that other programs send it over D-Bus and checks the
 * state, windows, prompts, beeps and answers that follow. A fake database on the session bus plays
 * the partner: a test starts the program, sends a text, then reads the program's globals and the
 * log of texts the database got back. That log grows as a test runs, so later checks compare only
 * what came after a known point. Tests that loop over cases call Restart before each one, because
 * the state is global. The last part sends through the real dbus-send tool, and one test runs the
 * program as a separate process.
 */
#include "tests/documents/LinkTestSupport.h"
#include "tests/platform/PlatformTestMain.h"
#include "tests/support/ProgramProcess.h"

#include "documents/LinkMessages.h"
#include "documents/UpdateCheck.h"
#include "documents/link/MessageSending.h"
#include "graphs/SharedShellState.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SystemType.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace orvanta::testing {
namespace {

namespace seam = platform::test;
using Texts = std::vector<std::string>;

// The Part's example driver, field by field after the tag.
const std::vector<std::string> kExample = {"DUMMY#", "Box-8", "40-3000", "20",  "30",  "40", "0.4", "0.45",
                                           "5",      "1",     "6",       "100", "200", "5",  "100", "0.5"};

// The index counts from 0 with the tag at 0, so 1 is the name, 4 is Fs, 5 Vas, 6 Qts, 7 Qes, 8
// Qms, 10 Re and 15 Le. WithField(6, "1.3") gives the example driver with Qts 1.3 and leaves
// kExample as it was.
std::vector<std::string> WithField(std::size_t index, const std::string& text)
{
    std::vector<std::string> fields = kExample;
    fields[index] = text;
    return fields;
}

// Both message helpers use ASSERT macros, which leave just the helper on failure. The test body
// then runs on, so the checks after a failed start or a failed send still report.
class LinkMessagesTest : public LinkTest {
  protected:
    // Start-up without automatic update checks; the database heard "BootedSndlFromOrvn".
    void StartLinked(bool withDesign)
    {
        withDesign ? StartWithDesign() : Start();
        UpdateForCheck = 0;
        // Exactly one text may have arrived by now. DatabaseTexts relies on this when it drops the
        // first entry.
        ASSERT_EQ(database.texts(), Texts{"BootedSndlFromOrvn"});
    }

    // The texts the database received after start-up.
    Texts DatabaseTexts()
    {
        Texts texts = database.texts();
        // Needs a log that is not empty, which StartLinked has checked. It works on a copy, so a
        // second call drops the same start-up text again and not a later one.
        texts.erase(texts.begin());
        return texts;
    }

    void Receive(const std::string& text)
    {
        // A call that ends in a D-Bus error fails here. A text the program ignores or refuses must
        // therefore still be answered with a normal reply.
        const QDBusMessage reply = database.sendToOrvanta(QString::fromStdString(text));
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
};

// With no unsaved changes the menu item quits at once, and the one text sent after start-up is
// "QuitSndl".
TEST_F(LinkMessagesTest, StartUpAndMenuQuitWithoutChangesTellTheDatabase)
{
    StartLinked(true);
    ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 6));
    EXPECT_EQ(exitStatus, 0);
    EXPECT_EQ(DatabaseTexts(), Texts{"QuitSndl"});
}

TEST_F(LinkMessagesTest, QuitWithChangesOrByMessageSendsNoQuitToTheDatabase)
{
    StartLinked(true);
    DirtyFlag = 1;
    // Unsaved changes hold the menu's quit back: the item can be chosen, but no exit status is set
    // yet.
    ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 6));
    EXPECT_FALSE(exitStatus.has_value());
    // "QuitOrvn" quits even with unsaved changes, without a prompt of its own.
    const std::size_t prompts = seam::prompts().size();
    Receive("QuitOrvn");
    EXPECT_EQ(exitStatus, 0);
    EXPECT_EQ(seam::prompts().size(), prompts);
    // Covers both attempts above: neither the quit that was held back nor the one asked for by
    // message sends "QuitSndl".
    EXPECT_EQ(DatabaseTexts(), Texts{});
}

TEST_F(LinkMessagesTest, ExampleParameterMessageFillsTheBaseSetAndOpensSystemSelect)
{
    StartLinked(false);
    Receive(ParameterMessage(kExample));

    EXPECT_EQ(s_Dummy, PString("DUMMY#"));
    EXPECT_EQ(s_SP2, PString("Box-8"));
    EXPECT_EQ(s_RANG2, PString("40-3000"));
    // Listed in the order of the message fields 3 to 15, so a value read from a neighbouring field
    // shows up as a shift. Qts 0.4 and Qes 0.45, for example, would trade places.
    const std::vector<double> base = {DIA2, FS2,   VAS2, QTS2,  QES2, QMS2, EFI2,
                                      RE2,  PEMX2, SD2,  XMAX2, VD2,  LE2};
    EXPECT_EQ(base, (std::vector<double>{20, 30, 40, 0.4, 0.45, 5, 1, 6, 100, 200, 5, 100, 0.5}));
    EXPECT_EQ(s_QES, PString("0.45"));
    EXPECT_EQ(FS, 30) << "the received set became the working set";
    EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));
    EXPECT_EQ(s_MasgMenu, PString("BootOrvn"));
    // The start-up timer leaves the design to the message.
    seam::firePendingTimers();
    EXPECT_FALSE(FindWindowByNumber(DefaultParametersWindow));
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
}

TEST_F(LinkMessagesTest, MessageCutShortOrTooLongLeavesTheMissingFieldsEmpty)
{
    StartLinked(false);
    // Cut after the Re field (a cut before it leaves a driver that cannot be designed).
    Receive(ParameterMessage({kExample.begin(), kExample.begin() + 11}));
    // The cut list holds the fields 0 to 10, so Re with its 6 is the last one present. Numbers
    // that are missing become 0 and their texts become empty, and the driver is still accepted.
    EXPECT_EQ(RE2, 6);
    EXPECT_EQ(PEMX2, 0);
    EXPECT_EQ(LE2, 0);
    EXPECT_EQ(s_PEMX, PString());
    EXPECT_EQ(s_LE, PString());
    EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));

    // 300 bytes: the first 255 are kept, and the 255th falls inside the blanks after Sd, so Sd
    // and everything after it are empty.
    std::string message = ParameterMessage(WithField(1, std::string(195, 'M')));
    // Offsets count from 0: the digits of "200" take bytes 251 to 253, and byte 254 is the last
    // one kept. One of the two blanks that end the field is thus lost, and the field does not
    // count as complete. The 195 letters in the name are chosen to put the cut exactly there.
    ASSERT_EQ(message.find("200  "), 251u);
    message += std::string(300 - message.size(), 'x');
    ASSERT_EQ(message.size(), 300u);
    Receive(message);
    EXPECT_EQ(s_Masg.bytes().size(), 255u);
    EXPECT_EQ(s_SP2, PString(std::string(195, 'M')));
    // Pe max is the last field whose two closing blanks lie inside the 255 bytes, so it keeps its
    // value while Sd falls to 0.
    EXPECT_EQ(PEMX2, 100);
    EXPECT_EQ(SD2, 0);
    EXPECT_EQ(s_SD, PString());
    EXPECT_EQ(XMAX2, 0);
}

// The flag beside each message says whether an alert is expected as well as the beep. "1e400" is
// too large for a double and counts as no number, while "1e300" is a valid double that fails as a
// driver. The list cut to six fields ends at Vas and so has no Qts.
TEST_F(LinkMessagesTest, RefusedParameterMessagesChangeNothing)
{
    // Numbers that are not numbers only beep; a driver the program cannot design is also told.
    const std::vector<std::pair<std::string, bool>> refused = {
        {ParameterMessage(WithField(4, "nan")), false},
        {ParameterMessage(WithField(5, "1e400")), false},
        {ParameterMessage(WithField(15, "-inf")), false},
        {ParameterMessage({kExample.begin(), kExample.begin() + 6}), true},
        {ParameterMessage(WithField(4, "0")), true},
        {ParameterMessage(WithField(4, "-30")), true},
        {ParameterMessage(WithField(4, "1e300")), true},
        {ParameterMessage(WithField(5, "0")), true},
        {ParameterMessage(WithField(7, "-0.5")), true},
        {ParameterMessage(WithField(8, "0")), true},
        {ParameterMessage(WithField(10, "0")), true},
        {ParameterMessage(WithField(10, "2e6")), true},
    };
    for (const auto& [message, told] : refused) {
        SCOPED_TRACE(message);
        Restart();
        UpdateForCheck = 0;
        // Beeps and prompts are compared with their counts before the message, so what earlier
        // rounds left in them does not matter.
        const int beeps = seam::counters().beeps;
        const std::size_t prompts = seam::prompts().size();
        Receive(message);
        // Lets events still queued after the reply run, so that an alert raised late is counted
        // too.
        QCoreApplication::processEvents();
        EXPECT_EQ(seam::prompts().size(), prompts + (told ? 1 : 0));
        // A failed EXPECT does not stop the test, so the size is tested again before back(), which
        // must not be called on an empty list.
        if (told && seam::prompts().size() > prompts) {
            EXPECT_EQ(seam::prompts().back().message,
                      "ALERT!   Uncalculate.  The driver cannot be designed.");
        }
        EXPECT_EQ(FS2, 50) << "the built-in driver stays";
        EXPECT_EQ(QTS2, 0.4);
        EXPECT_EQ(s_SP2, PString("Test20-04"));
        // A refused message is not kept as the last message either: s_Masg still has its starting
        // value.
        EXPECT_EQ(s_Masg, PString("null"));
        EXPECT_EQ(s_MasgMenu, PString());
        EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
        // One beep for either kind of refusal, with or without the alert.
        EXPECT_EQ(seam::counters().beeps, beeps + 1);
        // The start-up timer still opens the first window.
        seam::firePendingTimers();
        EXPECT_EQ(AppClickOpnFlag, 1);
    }
}

// Speaker Select hands over to a database that never sends a driver: Quit works all along, and
// the menus of the closed state come back after a while.
TEST_F(LinkMessagesTest, SpeakerSelectWithoutAnAnswerGivesTheMenusBack)
{
    for (const bool quitAtOnce : {true, false}) {
        SCOPED_TRACE(quitAtOnce ? "Quit while waiting" : "no answer");
        Restart();
        // The first round ends in a quit. Without this reset its status would still be there when
        // the second round checks its own.
        exitStatus.reset();
        StartWithDesign();
        UpdateForCheck = 0;
        // Button 202 is disabled after start-up until the database has reported itself, so the
        // click below would do nothing without this text.
        Receive("YesBootedSndl");
        QTest::mouseClick(seam::control(ResponseWindow, 202), Qt::LeftButton);
        EXPECT_EQ(database.texts().back(), "ShowSndl");
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
        EXPECT_FALSE(seam::menu(kFileMenu)->enabled);
        if (!quitAtOnce) {
            // Firing the timers stands in for the wait, so the test does not have to sit through
            // the real delay.
            seam::firePendingTimers();
            EXPECT_TRUE(seam::menu(kFileMenu)->enabled);
        }
        ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 6));
        EXPECT_EQ(exitStatus, 0);
    }
}

// A Qts that no system type takes still reaches System Select, whose alert says why.
TEST_F(LinkMessagesTest, QtsOutOfRangeReachesSystemSelectsAlert)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0.05", "ALERT!   Uncalculate.  Qts is too small."},
        {"1.3", "ALERT!   Uncalculate.  Qts is too Large."},
    };
    for (const auto& [qts, alert] : cases) {
        SCOPED_TRACE(qts);
        Restart();
        UpdateForCheck = 0;
        // The system type is chosen before the message arrives, so the click below has a type to
        // test Qts against.
        SysSelBtnNum = 3;
        Receive(ParameterMessage(WithField(6, qts)));
        ASSERT_TRUE(FindWindowByNumber(SystemSelectWindow));
        const std::size_t prompts = seam::prompts().size();
        // The message itself raised no alert that counts here: the number of prompts is taken
        // after System Select has opened, and this click must add exactly one.
        QTest::mouseClick(seam::control(SystemSelectWindow, 102), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(seam::prompts().size(), prompts + 1);
        EXPECT_EQ(seam::prompts().back().message, alert);
        // The alert leaves the user in System Select, and no response window is opened for the
        // refused driver.
        EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    }
}

// A thousand messages sent at once without waiting: each is taken in turn, none is lost, and the
// design and the program come out whole and still answering.
TEST_F(LinkMessagesTest, AFloodOfAThousandMessagesLeavesTheProgramWhole)
{
    StartLinked(true);
    const double vb1 = VB1;
    const int beeps = seam::counters().beeps;
    const std::string refused = ParameterMessage(WithField(4, "nan"));
    // Even numbers send "YesBootedSndl" and odd ones the refused driver, 500 of each. The last
    // one, number 999, is a refused driver, so by the 500th beep the calls sent before it have
    // been taken as well.
    for (int i = 0; i < 1000; ++i)
        database.postToOrvanta(QString::fromStdString(i % 2 ? refused : std::string("YesBootedSndl")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seam::counters().beeps == beeps + 500; }, 20000));
    // Every "YesBootedSndl" asked the database to hide.
    const Texts texts = DatabaseTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "HideSndl"), 500);
    EXPECT_EQ(FS2, 50);
    // The box volume from before the flood must be exactly the same, since none of these messages
    // carries a driver that is accepted.
    EXPECT_EQ(VB1, vb1);
    EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
    Receive("YesBootedSndl");
    EXPECT_EQ(DatabaseTexts().back(), "HideSndl");
}

// Each text comes close to a valid one: a driver without the tag, a command in the wrong case, a
// tag followed by one blank instead of two, and a text longer than the 255 bytes that are kept.
TEST_F(LinkMessagesTest, TextsWithoutTheTagAreNoParameterMessage)
{
    StartLinked(false);
    for (const std::string& text : {std::string("Box-8  20  30  40  0.4  "), std::string("quitorvn"),
                                    std::string("DUMMY# 20  30  "), std::string(300, 'x')}) {
        Receive(text);
        EXPECT_EQ(FS2, 50) << text;
        EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow)) << text;
        EXPECT_FALSE(exitStatus.has_value()) << text;
    }
    EXPECT_EQ(s_Dummy, PString());
    EXPECT_EQ(DatabaseTexts(), Texts{});
}

// One row is a text, the state it meets and what must follow. The two lists hold the texts sent
// back, in order, and an empty list means that nothing may be sent. The check runs last, on the
// state the message left behind.
struct VocabularyCase {
    std::string text;
    bool dirty;
    Texts toDatabase;
    Texts toStandardEdition;
    bool quits;
    std::function<void()> check;
};

// A control that does not exist counts as disabled, so a false result alone does not prove that
// the control is there.
bool ControlEnabled(WindowNumber window, ControlNumber n)
{
    QWidget* control = seam::control(window, n);
    return control && control->isEnabled();
}

bool MenuItemEnabled(MenuID menu, int item)
{
    // Items count from 1, so item 3 is read from index 2. The size is tested first, which makes an
    // item past the end of the menu count as disabled instead of reading outside the list.
    const std::optional<seam::MenuInfo> info = seam::menu(menu);
    return info && item <= int(info->items.size()) && info->items[std::size_t(item - 1)].itemEnabled;
}

void ExpectDesignOpen(bool open)
{
    EXPECT_EQ(bool(FindWindowByNumber(ResponseWindow)), open);
}

TEST_F(LinkMessagesTest, EveryTextOfTheVocabularyWithAndWithoutUnsavedChanges)
{
    const std::vector<VocabularyCase> cases = {
        {"ShowSaveFileMeOrvnFromPmra",
         false,
         {},
         {"ShowSaveFilePlmrFromOrvn"},
         false,
         [] { ExpectDesignOpen(true); }},
        {"ShowSaveFileMeOrvnFromPmra",
         true,
         {},
         {"ShowSaveFilePlmrFromOrvn"},
         false,
         [] { ExpectDesignOpen(true); }},
        {"BootedOrvnFromPmraByFile", false, {}, {}, true, [] {}},
        {"BootedOrvnFromPmraByFile", true, {}, {"ShowSaveFileMePlmrFromOrvn"}, false, [] {}},
        {"ShowSaveFileOrvnFromPmra",
         false,
         {},
         {},
         false,
         [] {
             // The sheet comes up for this text even though the design has no unsaved changes.
             EXPECT_EQ(NavAskSDFlag, 1);
             EXPECT_TRUE(FindWindowByNumber(SaveChangesSheet));
         }},
        {"ShowSaveFileOrvnFromPmra", true, {}, {}, false, [] { EXPECT_EQ(NavAskSDFlag, 1); }},
        {"StopActivateOrvnFromSndl", false, {}, {}, false, [] { EXPECT_EQ(s_Masg, PString("Stop")); }},
        {"StopActivateOrvnFromSndl", true, {}, {}, false, [] { EXPECT_EQ(s_Masg, PString("Stop")); }},
        {"ActivateMeOrvnFromSndl", false, {}, {}, false, [] { ExpectDesignOpen(true); }},
        {"ActivateMeOrvnFromSndl", true, {}, {}, false, [] { ExpectDesignOpen(true); }},
        {"StopOpenFileOrvnFromSndl", false, {}, {}, false, [] { EXPECT_EQ(SelfOpenFlag, 0); }},
        {"StopOpenFileOrvnFromSndl", true, {}, {}, false, [] { EXPECT_EQ(SelfOpenFlag, 0); }},
        {"BootedOrvnFromSndlByFile",
         false,
         {"SetMeDefaultSndlFromOrvn"},
         {},
         false,
         [] { ExpectDesignOpen(false); }},
        {"BootedOrvnFromSndlByFile",
         true,
         {"StopOpenFileSndlFromOrvn", "SetMeDefaultSndlFromOrvn", "ActivateMeSndlFromOrvn"},
         {},
         false,
         [] {
             // With unsaved changes the design stays open behind the save sheet, and the response
             // menu is off meanwhile. NavAskSDFlag stays 0 here, unlike after
             // "ShowSaveFileOrvnFromPmra", which sets it to 1.
             ExpectDesignOpen(true);
             EXPECT_EQ(NavAskSDFlag, 0);
             EXPECT_TRUE(FindWindowByNumber(SaveChangesSheet));
             EXPECT_FALSE(seam::menu(kResponseMenu)->enabled);
         }},
        {"HideOrvn",
         false,
         {},
         {},
         false,
         [] {
             ExpectDesignOpen(false);
             EXPECT_EQ(OpenWndNum, 0);
             // The loop sets the scale to 150 before sending, so 100 shows that closing the design
             // put it back.
             EXPECT_EQ(GPrintScale, 100);
             EXPECT_FALSE(MenuItemEnabled(kFileMenu, 2));
         }},
        {"HideOrvn",
         true,
         {},
         {},
         false,
         [] {
             ExpectDesignOpen(true);
             // With unsaved changes the text has no effect here: the design stays open and the
             // scale keeps the 150 set by the loop.
             EXPECT_EQ(GPrintScale, 150);
         }},
        {"YesBootedSndl",
         false,
         {"HideSndl"},
         {},
         false,
         [] {
             EXPECT_EQ(s_MasgMenu, PString("BootOrvn"));
             EXPECT_TRUE(ControlEnabled(ResponseWindow, 202));
             EXPECT_TRUE(MenuItemEnabled(kMiscMenu, 3));
         }},
        {"YesBootedSndl",
         true,
         {"HideSndl"},
         {},
         false,
         [] { EXPECT_TRUE(ControlEnabled(ResponseWindow, 202)); }},
        {"IamFreeFromSndl",
         false,
         {"HideSndl", "ActivateMeSndlFromOrvn"},
         {},
         false,
         [] {
             EXPECT_EQ(s_MasgMenu, PString("BootOrvn"));
             EXPECT_EQ(SelfOpenFlag, 0);
             EXPECT_TRUE(ControlEnabled(ResponseWindow, 202));
             EXPECT_TRUE(MenuItemEnabled(kMiscMenu, 3));
         }},
        {"IamFreeFromSndl",
         true,
         {"HideSndl", "ActivateMeSndlFromOrvn"},
         {},
         false,
         [] { EXPECT_TRUE(MenuItemEnabled(kMiscMenu, 3)); }},
        {"QuitOrvn", false, {}, {}, true, [] {}},
        {"QuitOrvn", true, {}, {}, true, [] {}},
    };
    FakeSibling standardEdition("Plvo");
    // The second partner must own its bus name before the loop starts, or texts meant for it would
    // have nowhere to arrive.
    ASSERT_TRUE(standardEdition.owned());
    for (const VocabularyCase& c : cases) {
        SCOPED_TRACE(c.text + (c.dirty ? " with unsaved changes" : " without unsaved changes"));
        Restart();
        exitStatus.reset();
        StartWithDesign();
        UpdateForCheck = 0;
        database.texts();
        // Taken after the start, so the start-up text is not counted as an answer to the case's
        // message.
        const std::size_t before = database.texts().size();
        const std::size_t beforeStandard = standardEdition.texts().size();
        // Both are off before the message, so the checks that find them on prove that the message
        // did it.
        EXPECT_FALSE(ControlEnabled(ResponseWindow, 202));
        EXPECT_FALSE(MenuItemEnabled(kMiscMenu, 3));
        DirtyFlag = c.dirty ? 1 : 0;
        // Set to values that the messages are expected to change. If the flag were already 0, a
        // check for 0 would pass without the message having done anything.
        SelfOpenFlag = 1;
        GPrintScale = 150;
        Receive(c.text);
        const Texts all = database.texts();
        // Compares the whole tail of the log, so a text that is missing, extra or out of order
        // fails the case.
        EXPECT_EQ(Texts(all.begin() + long(before), all.end()), c.toDatabase);
        const Texts standard = standardEdition.texts();
        EXPECT_EQ(Texts(standard.begin() + long(beforeStandard), standard.end()), c.toStandardEdition);
        EXPECT_EQ(exitStatus.has_value(), c.quits);
        c.check();
    }
}

// Waits for the program's answer, which comes before the quit.
int DbusSend(const char* text)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--type=method_call"), QStringLiteral("--dest=orvanta.link.Orvn"),
                QStringLiteral("/orvanta/link"), QStringLiteral("orvanta.link.Messages.Text"),
                QStringLiteral("string:") + QLatin1String(text)});
    // The program under test lives in this same process, so its event loop has to run while
    // dbus-send waits for the reply. A blocking wait would keep the answer from ever being sent.
    EXPECT_TRUE(QTest::qWaitFor([&] { return send.state() == QProcess::NotRunning; }, 5000));
    EXPECT_EQ(send.readAllStandardError().toStdString(), "");
    return send.exitCode();
}

TEST_F(LinkMessagesTest, DbusSendFromTheSameUserReachesTheProgram)
{
    StartLinked(true);
    EXPECT_EQ(DbusSend("YesBootedSndl"), 0);
    EXPECT_EQ(s_MasgMenu, PString("BootOrvn"));
    EXPECT_EQ(DatabaseTexts(), Texts{"HideSndl"});
    // Exit code 0 means that the reply reached dbus-send, so the program answered the call before
    // it acted on the quit.
    EXPECT_EQ(DbusSend("QuitOrvn"), 0);
    EXPECT_EQ(exitStatus, 0);
}

// Sent without asking for an answer, by a sender that has left before the program reads the
// call: the program's event loop runs only once dbus-send has exited.
void OneWaySend(const std::string& text)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--type=method_call"),
                QStringLiteral("--dest=orvanta.link.Orvn"), QStringLiteral("/orvanta/link"),
                QStringLiteral("orvanta.link.Messages.Text"),
                QStringLiteral("string:") + QString::fromStdString(text)});
    // This wait blocks without running the program's event loop, so the call stays unread until
    // the sender is gone.
    ASSERT_TRUE(send.waitForFinished(5000));
    // Without a reply to wait for, 0 shows that the message was sent, not that the program acted
    // on it.
    ASSERT_EQ(send.exitCode(), 0) << send.readAllStandardError().toStdString();
}

TEST_F(LinkMessagesTest, OneWaySendersThatHaveLeftAreHeard)
{
    // There is no answer to wait for, so each case brings a condition that is polled until the
    // effect of its text shows.
    struct Case {
        std::string text;
        std::function<bool()> acted;
    };
    // The inner lambda keeps just the pointer, which is fine for string literals because they last
    // as long as the program.
    const auto masg = [](const char* text) { return [text] { return s_Masg == PString(text); }; };
    const auto designClosed = [] { return !FindWindowByNumber(ResponseWindow); };
    const std::vector<Case> cases = {
        {"ShowSaveFileMeOrvnFromPmra", masg("ShowSaveFileMeOrvnFromPmra")},
        {"BootedOrvnFromPmraByFile", [this] { return exitStatus.has_value(); }},
        {"ShowSaveFileOrvnFromPmra", [] { return bool(FindWindowByNumber(SaveChangesSheet)); }},
        {"StopActivateOrvnFromSndl", masg("Stop")},
        {"ActivateMeOrvnFromSndl", masg("ActivateMeOrvnFromSndl")},
        {"StopOpenFileOrvnFromSndl", [] { return SelfOpenFlag == 0; }},
        {"BootedOrvnFromSndlByFile", designClosed},
        {"HideOrvn", designClosed},
        {"YesBootedSndl", [] { return s_MasgMenu == PString("BootOrvn"); }},
        {"IamFreeFromSndl", [] { return s_MasgMenu == PString("BootOrvn") && SelfOpenFlag == 0; }},
        {"QuitOrvn", [this] { return exitStatus.has_value(); }},
        {ParameterMessage(kExample),
         [] { return bool(FindWindowByNumber(SystemSelectWindow)) && FS2 == 30; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        exitStatus.reset();
        StartWithDesign();
        UpdateForCheck = 0;
        // Starts at 1 so that the conditions asking for 0 cannot hold before the message has been
        // read.
        SelfOpenFlag = 1;
        OneWaySend(c.text);
        EXPECT_TRUE(QTest::qWaitFor(c.acted, 5000));
    }
}

// The program itself in a process of its own: "QuitOrvn" ends it after the answer, with the
// preferences saved.
TEST(LinkProcessTest, QuitOrvnFromDbusSendEndsTheProgram)
{
    for (const bool oneWay : {false, true}) {
        SCOPED_TRACE(oneWay ? "one way" : "with an answer");
        // A fresh folder for each round keeps the user's own settings out of it, and the settings
        // file found at the end must come from this round.
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        // Declared after the folder and so destroyed before it: if an assertion leaves the loop
        // early, the process is ended first and its folder removed afterwards.
        QProcess program;
        // The program is built beside the test output folder, which may not exist yet.
        StartOffscreen(program, QDir::cleanPath(QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/../orvanta")), {},
                       config.path());
        ASSERT_TRUE(program.waitForStarted(5000));
        // Earlier tests of this program may have taken the name for the program in this process.
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString name = QStringLiteral("orvanta.link.Orvn");
        // Gives the name up so that the new process can own it. Otherwise the quit text would come
        // to this process.
        bus.unregisterService(name);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QString owner = bus.interface()->serviceOwner(name).value();
                // An owner alone is not enough: it must be a connection other than this one, which
                // shows that the new process has taken the name and can be sent the text.
                return !owner.isEmpty() && owner != bus.baseService();
            },
            10000));
        if (oneWay)
            OneWaySend("QuitOrvn");
        else
            EXPECT_EQ(DbusSend("QuitOrvn"), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 5000));
        // Tells a regular end from a crash, which the exit code alone does not do.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(config.path() + QStringLiteral("/Orvanta/Orvanta.conf")));
    }
}

TEST_F(LinkMessagesTest, CallersOfAnotherUserAreIgnored)
{
    StartLinked(true);
    // Makes the program take the next user id for its own, so the calls from this test look like
    // those of another user.
    seam::setLinkOwnUid(getuid() + 1);
    // Receive still demands a normal reply, so a caller that is ignored gets an answer and no
    // error.
    Receive("QuitOrvn");
    Receive(ParameterMessage(kExample));
    // A sender that has left cannot be asked; on a bus of another user it is not taken as ours.
    OneWaySend("QuitOrvn");
    // A one-way call gives no sign that it was handled. The event loop gets 200 ms to read it
    // before the checks that nothing happened.
    QTest::qWait(200);
    EXPECT_FALSE(exitStatus.has_value());
    EXPECT_EQ(s_Masg, PString("null"));
    EXPECT_EQ(FS2, 50);
}

// One character that Mac Roman lacks empties the whole text. If it were merely dropped, "QuitOrvn"
// would be left and the program would quit. The last message ends up empty and not "null", so the
// text was taken in and matched no command.
TEST_F(LinkMessagesTest, TextsOutsideMacRomanBecomeEmptyAndMatchNothing)
{
    StartLinked(true);
    Receive("QuitOrvn\u4e00");
    EXPECT_FALSE(exitStatus.has_value());
    EXPECT_EQ(s_Masg, PString());
}

} // namespace
} // namespace orvanta::testing
