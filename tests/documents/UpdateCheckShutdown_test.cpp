// The end of the program while the update check at launch still waits for its host lookup, and the
// tests' own promise never to look up a host outside this machine.

#define ORVANTA_OWN_MAIN
#include "tests/documents/DocumentTestSupport.h"
#include "tests/platform/PlatformTestMain.h"
#include "tests/support/ProgramProcess.h"

#include "platform/Application.h"
#include "platform/PrefsStore.h"
#include "platform/TestSeams.h"
#include "shell/Prefs.h"
#include "shell/app/Startup.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr char kStalledHost[] = "updates.stall.test";
std::atomic<int> gOutsideLookups{0};
std::atomic<bool> gStalledLookupRunning{false};
constexpr int kStallMs = 400; // the test ends the program before the lookup does, or as it does

bool IsThisMachine(const char* node)
{
    return std::strcmp(node, "localhost") == 0 || std::strncmp(node, "127.", 4) == 0 ||
           std::strcmp(node, "::1") == 0;
}

} // namespace

// Every host lookup of this process passes here before the system's resolver. The stalled host
// answers as a resolver that never does, until the system's own time-out.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res)
{
    using Resolver = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto system = reinterpret_cast<Resolver>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (node && !IsThisMachine(node))
        ++gOutsideLookups;
    if (node && std::strcmp(node, kStalledHost) == 0) {
        gStalledLookupRunning = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(kStallMs));
        return EAI_AGAIN;
    }
    return system(node, service, hints, res);
}

namespace orvanta::testing {
namespace {

enum class Ending { Quit, Return };

// The program launched on a document, with the update check at launch asking the stalled host,
// ended quitAfterMs after the lookup started: by Ctrl+Q on the response window, or by main
// returning, as a test program ends.
int EndWhileLookupRuns(const char* document, Ending ending, int quitAfterMs)
{
    static char name[] = "orvanta";
    char* arguments[] = {name, const_cast<char*>(document), nullptr};
    int count = 2;
    InitPlatformLayer(count, arguments);
    CFPrefsSetPString(PString("Update/BaseUrl"), PString(std::string("https://") + kStalledHost));
    CFPrefsAppSynchronize();
    StartUp();
    auto* quit = new QTimer(qApp);
    quit->setInterval(10);
    QObject::connect(quit, &QTimer::timeout, [quit, ending, quitAfterMs] {
        QWidget* window = seam::window(ResponseWindow);
        if (!gStalledLookupRunning || !window || !window->windowHandle())
            return;
        quit->stop();
        QTimer::singleShot(quitAfterMs, [window, ending] {
            if (ending == Ending::Quit)
                QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
            else
                QCoreApplication::quit();
        });
    });
    quit->start();
    RunApplicationEventLoop();
    return ending == Ending::Quit ? 3 : 0; // Quit ends the process before the loop returns
}

class UpdateCheckShutdownTest : public DocumentTest {};

TEST_F(UpdateCheckShutdownTest, QuitWhileTheLaunchLookupWaitsEndsCleanly)
{
    StartDesign(1);
    const std::string document = Path("design.orvnx");
    SaveAs(document);
    ASSERT_NE(Bytes(document), "<missing>");

    // At once, and at several moments while the lookup is still unanswered.
    for (const int quitAfterMs : {0, 20, 150, 390})
        for (const char* ending : {"quit", "return"}) {
            SCOPED_TRACE(std::string(ending) + " after " + std::to_string(quitAfterMs) + " ms");
            QTemporaryDir config;
            ASSERT_TRUE(config.isValid());
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            StartOffscreen(child, QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--end-while-lookup-runs"), QString::fromStdString(document),
                            QLatin1String(ending), QString::number(quitAfterMs)},
                           config.path());
            ASSERT_TRUE(child.waitForFinished(30000));
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child.exitCode(), 0);
        }
}

// The update check at launch is on by default; in a test it still looks up no host of the world.
TEST_F(UpdateCheckShutdownTest, TheLaunchCheckOfATestLooksUpNoOutsideHost)
{
    StartDesign(1);
    const std::string document = Path("design.orvnx");
    SaveAs(document);
    seam::reset();
    SetSeams();
    AnswerFileDialogs();
    gOutsideLookups = 0;
    Start({document});
    Settle();
    ASSERT_TRUE(FindWindowByNumber(ResponseWindow));
    ASSERT_EQ(UpdateForCheck, 1);
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(10);
        Settle();
    }
    EXPECT_EQ(gOutsideLookups, 0);
}

} // namespace
} // namespace orvanta::testing

int main(int argc, char** argv)
{
    using orvanta::testing::Ending;
    if (argc == 5 && std::strcmp(argv[1], "--end-while-lookup-runs") == 0) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        const Ending ending = std::strcmp(argv[3], "quit") == 0 ? Ending::Quit : Ending::Return;
        return orvanta::testing::EndWhileLookupRuns(argv[2], ending, std::atoi(argv[4]));
    }
    return orvanta::testing::RunPlatformTests(argc, argv);
}
