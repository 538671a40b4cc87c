#include "tests/documents/DocumentTestSupport.h"
#include "tests/documents/PrivateBus.h"
#include "tests/platform/PlatformTestMain.h"
#include "tests/support/PipeWatch.h"
#include "tests/support/ProgramProcess.h"

#include "platform/PrefsStore.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace orvanta::testing {
namespace {

const ::testing::Environment* const kBus = ::testing::AddGlobalTestEnvironment(new PrivateBus);

class HandoverTest : public DocumentTest {
  public:
    // The program as the desktop starts it a second time, with these documents.
    static int SecondLaunch(const QStringList& documents)
    {
        return Run(QStringLiteral(ORVANTA_PROGRAM), documents);
    }

    // Runs a program to its end while this instance goes on serving the bus; its exit status.
    static int Run(const QString& program, const QStringList& arguments)
    {
        QProcess launch;
        StartOffscreen(launch, program, arguments);
        if (!launch.waitForStarted())
            return -1;
        // This instance answers from its event loop, here.
        QElapsedTimer clock;
        clock.start();
        while (launch.state() != QProcess::NotRunning && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            launch.waitForFinished(20);
        }
        if (launch.state() != QProcess::NotRunning) {
            launch.kill();
            launch.waitForFinished();
            return -2;
        }
        return launch.exitStatus() == QProcess::NormalExit ? launch.exitCode() : -3;
    }

    // Lets this instance serve the bus and its timers for a while.
    static void Pump(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            seam::firePendingTimers();
        }
    }

    // The program, whichever process it runs in, answers a call on the bus within a second.
    static bool Answers()
    {
        return Run(QStringLiteral("dbus-send"),
                   {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                    QStringLiteral("--reply-timeout=1000"), QStringLiteral("--type=method_call"),
                    QStringLiteral("--dest=orvanta.link.Orvn"), QStringLiteral("/orvanta/link"),
                    QStringLiteral("orvanta.link.Messages.Text"), QStringLiteral("string:")}) == 0;
    }

    static bool NameOwned()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("orvanta.link.Orvn"));
    }

    // The program in a process of its own, as the desktop starts it, without the update check.
    struct Program {
        explicit Program(const QStringList& documents)
        {
            CFPrefsSetLong("UpdateForCheck", 0);
            CFPrefsAppSynchronize();
            StartOffscreen(process, QStringLiteral(ORVANTA_PROGRAM), documents);
            QElapsedTimer clock;
            clock.start();
            while (!NameOwned() && clock.elapsed() < 10000)
                Pump(20);
        }
        ~Program()
        {
            process.kill();
            process.waitForFinished();
        }
        QProcess process;
    };

    std::string Pipe()
    {
        const std::string pipe = Path("pipe.orvnx");
        EXPECT_TRUE(MakePipe(pipe));
        return pipe;
    }
};

// A named pipe is refused at once, however it comes in, and the program goes on answering.
TEST_F(HandoverTest, APipeOnTheCommandLineLeavesTheProgramAnswering)
{
    const std::string pipe = Pipe();
    Program program({QString::fromStdString(pipe)});
    ASSERT_TRUE(NameOwned());
    Pump(600); // past the delayed open
    EXPECT_TRUE(Answers());
    EXPECT_EQ(program.process.state(), QProcess::Running);
}

TEST_F(HandoverTest, APipeFromASecondLaunchLeavesTheProgramAnswering)
{
    const std::string pipe = Pipe();
    Program program({});
    ASSERT_TRUE(NameOwned());
    EXPECT_EQ(SecondLaunch({QString::fromStdString(pipe)}), 0);
    Pump(600);
    EXPECT_TRUE(Answers());
    EXPECT_EQ(program.process.state(), QProcess::Running);
}

// Typed into the Open dialog; nothing is loaded, and the alert names the pipe.
TEST_F(HandoverTest, APipeTypedInTheOpenDialogIsRefusedWithTheAlert)
{
    StartDesign(2);
    ASSERT_TRUE(Choose(kFileMenu, 3));
    const std::string pipe = Pipe();
    seam::setFileDialogAnswerer(nullptr);
    ASSERT_TRUE(Choose(kFileMenu, 2));
    QFileDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            dialog = d;
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->windowHandle());
    for (const char c : pipe)
        QTest::keyClick(dialog->windowHandle(), c);
    ASSERT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString(), pipe);
    const int alerts = FileErrorAlerts();
    PipeWatch watch(pipe);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    Settle();
    EXPECT_FALSE(watch.stop()) << "the open waited for a writer";
    EXPECT_EQ(FileErrorAlerts(), alerts + 1);
    const std::vector<PromptRequest> prompts = seam::prompts();
    EXPECT_TRUE(!prompts.empty() && prompts.back().informative.find(pipe) != std::string::npos);
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    EXPECT_TRUE(Answers());
}

TEST_F(HandoverTest, ASecondLaunchHandsItsDocumentToTheRunningInstanceAndEnds)
{
    StartDesign(2);
    ASSERT_TRUE(
        QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("orvanta.link.Orvn")));
    // The second save makes current.orvnx the shown document, so the title can only go back to
    // handed.orvnx if the hand-over really opens it.
    SaveAs(Path("handed.orvnx"));
    SaveAs(Path("current.orvnx"));
    ASSERT_EQ(Title(), "current.orvnx");

    EXPECT_EQ(SecondLaunch({Path("handed.orvnx").c_str()}), 0);
    Settle();
    EXPECT_EQ(Title(), "handed.orvnx");

    // A launch without documents only ends.
    EXPECT_EQ(SecondLaunch({}), 0);
    Settle();
    EXPECT_EQ(Title(), "handed.orvnx");
}

TEST_F(HandoverTest, TheDesktopMayHandDocumentsOverWithDbusSend)
{
    StartDesign(1);
    SaveAs(Path("sent.orvnx"));
    SaveAs(Path("shown.orvnx"));
    // With --print-reply dbus-send waits for the answer and fails on an error reply, so 0 means
    // the call was accepted.
    EXPECT_EQ(Run(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                   QStringLiteral("--type=method_call"), QStringLiteral("--dest=orvanta.link.Orvn"),
                   QStringLiteral("/orvanta/link"), QStringLiteral("orvanta.link.Messages.OpenDocuments"),
                   QStringLiteral("array:string:") + QString::fromStdString(Path("sent.orvnx"))}),
              0);
    Settle();
    EXPECT_EQ(Title(), "sent.orvnx");
}

std::vector<PString> gTexts;

OSStatus RecordText(const AppleEvent& event, std::int32_t)
{
    gTexts.push_back(event.text);
    return noErr;
}

// The same object carries the siblings' text messages: at most 255 bytes, Mac Roman or nothing.
TEST_F(HandoverTest, TextMessagesReachTheirHandlerCut)
{
    StartDesign(1);
    AEInstallEventHandler(kOrvnEventClass, kTextEventID, RecordText, 0, false);
    const auto send = [](const QString& text) {
        return Run(QStringLiteral("dbus-send"),
                   {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                    QStringLiteral("--type=method_call"), QStringLiteral("--dest=orvanta.link.Orvn"),
                    QStringLiteral("/orvanta/link"), QStringLiteral("orvanta.link.Messages.Text"),
                    QStringLiteral("string:") + text});
    };
    EXPECT_EQ(send(QStringLiteral("HideOrvn")), 0);
    EXPECT_EQ(send(QString(300, QLatin1Char('a'))), 0);
    EXPECT_EQ(send(QStringLiteral("\u00e9t\u00e9")), 0);
    EXPECT_EQ(send(QString::fromUtf8("\xe6\xbc\xa2")), 0);
    Settle();
    // The 300 letters are cut to 255. In Mac Roman é is the single byte 0x8E, so the third text
    // has three bytes. The last character has no Mac Roman byte, and its text arrives empty but is
    // still delivered and answered.
    EXPECT_EQ(gTexts, (std::vector<PString>{PString("HideOrvn"), PString(std::string(255, 'a')),
                                            PString(std::string{char(0x8E), 't', char(0x8E)}), PString()}));
}

} // namespace
} // namespace orvanta::testing
