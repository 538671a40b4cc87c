/*
 * Runs the program's update check and download against small local web servers and checks window
 * 13, the menus, the Downloads folder and the exit status. A test fills the server's routes,
 * starts the program, lets the check fetch the version text, and may then press Download, which
 * fetches the archive and its digest. TestServer lives on the test's own thread, so it answers
 * only while the test runs the event loop; FastEndlessServer has its own thread and sends
 * regardless. The waits also fire the platform's pending timers by hand. Settings and environment
 * variables are put in place before the program starts.
 */
#include "tests/documents/LinkTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "documents/OpenSave.h"
#include "documents/SavePrompts.h"
#include "documents/UpdateCheck.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"
#include "shell/Prefs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orvanta::testing {
namespace {

namespace seam = platform::test;

// A web server on 127.0.0.1 that answers each path as its route says.
class TestServer {
  public:
    // Answer sends everything and closes. Silent reads the request and sends nothing. Close hangs
    // up without a reply. CutHalfWay and PauseHalfWay send half the body, then close or continue
    // after a pause. Endless and Drip keep the connection busy with a body that is too long or too
    // slow.
    enum class Mode { Answer, Silent, Close, CutHalfWay, PauseHalfWay, Endless, Drip };
    struct Route {
        // Not explicit and with defaults, so the tables below can write a route as {200, "1.0.1"}.
        Route(int status = 200, QByteArray body = {}, Mode mode = Mode::Answer, QByteArray extraHeaders = {})
            : status(status), body(std::move(body)), mode(mode), extraHeaders(std::move(extraHeaders))
        {
        }
        int status;
        QByteArray body;
        Mode mode;
        // Inserted into the reply as it stands, so each header given here must bring its own
        // "\r\n".
        QByteArray extraHeaders;
    };

    TestServer()
    {
        // With no port given the system picks a free one, which baseUrl reads back. EXPECT is used
        // because ASSERT returns from its function and cannot be used in a constructor.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                Serve(socket);
        });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // Looked up when a request is complete, so a test may replace the routes while the server
    // runs. A path that is not listed gets a 404.
    std::map<QByteArray, Route> routes;
    int requests = 0;                    // whole requests read
    // Counted for the modes Silent and Drip, in which the server never closes the connection
    // itself.
    int hangUps = 0;                     // connections the client closed before the server answered
    // Replaced by each new Endless answer, and shared with the timer that does the sending.
    std::shared_ptr<qint64> endlessSent; // what the last body without end had sent

  private:
    void Serve(QTcpSocket* socket)
    {
        // A request may arrive in several pieces. The shared buffer collects them for this
        // connection and lives as long as the connected lambda.
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            // The empty line ends the request's headers; until it is there, nothing is counted or
            // answered.
            if (!request->contains("\r\n\r\n"))
                return;
            ++requests;
            // "GET /versions/x HTTP/1.1" split at spaces has the path as its second part. value()
            // gives an empty path, and so a 404, if there is no such part.
            const QByteArray path = request->split(' ').value(1);
            const auto it = routes.find(path);
            Answer(socket, it == routes.end() ? Route{404, "404 Not Found"} : it->second);
        });
        // Deleting the socket also ends the timers that Drip and SendWithoutEnd make as its
        // children.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    void Answer(QTcpSocket* socket, const Route& route)
    {
        if (route.mode == Mode::Silent) {
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++hangUps; });
            return;
        }
        if (route.mode == Mode::Close) {
            socket->disconnectFromHost();
            return;
        }
        if (route.mode == Mode::Endless) {
            SendWithoutEnd(socket);
            return;
        }
        if (route.mode == Mode::Drip) {
            Drip(socket, route.body);
            return;
        }
        // Content-Length states the whole body even when only half follows. For an archive of
        // 300000 bytes CutHalfWay sends 150000, which lets the client see that the rest is
        // missing.
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) +
                                " X\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                QByteArray::number(route.body.size()) + "\r\n" + route.extraHeaders +
                                "Connection: close\r\n\r\n";
        if (route.mode == Mode::Answer) {
            socket->write(head + route.body);
            // Qt sends what is still waiting in the socket's buffer before it closes the
            // connection, so the body is not cut.
            socket->disconnectFromHost();
            return;
        }
        const QByteArray half = route.body.left(route.body.size() / 2);
        socket->write(head + half);
        socket->flush();
        if (route.mode == Mode::CutHalfWay) {
            socket->disconnectFromHost();
            return;
        }
        // The pause of 400 ms is shorter than the half second that the fixture sets as time-out.
        // With the socket as context, the timer does nothing if the client has left and the socket
        // is deleted.
        QTimer::singleShot(400, socket, [socket, rest = route.body.mid(half.size())] {
            socket->write(rest);
            socket->disconnectFromHost();
        });
    }

    // The body a byte every 200 ms, each well within the time-out without data.
    void Drip(QTcpSocket* socket, const QByteArray& body)
    {
        socket->write("HTTP/1.1 200 X\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n");
        QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++hangUps; });
        auto* pump = new QTimer(socket);
        // The position is shared because the lambda runs once per byte and must remember how far
        // it got.
        auto next = std::make_shared<qsizetype>(0);
        QObject::connect(pump, &QTimer::timeout, socket, [socket, body, next] {
            // After the last byte the connection stays open, so a disconnect always comes from the
            // client.
            if (*next < body.size())
                socket->write(body.mid((*next)++, 1));
        });
        pump->start(200);
    }

    // A body with no length that keeps coming until the client hangs up, or 64 MiB at the most.
    void SendWithoutEnd(QTcpSocket* socket)
    {
        // Without Content-Length the end of the connection is the end of the body, so the client
        // cannot know the size beforehand.
        socket->write(
            "HTTP/1.1 200 X\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
        auto sent = endlessSent = std::make_shared<qint64>(0);
        auto* pump = new QTimer(socket);
        QObject::connect(pump, &QTimer::timeout, socket, [socket, sent] {
            // The cap of 64 MiB ends the transfer even if the client never hangs up.
            if (socket->state() != QAbstractSocket::ConnectedState || *sent >= (qint64(64) << 20)) {
                socket->disconnectFromHost();
                return;
            }
            // New data is queued only while less than 1 MiB waits to go out. The count therefore
            // stays close to what the client took, which the test of the size limit relies on.
            if (socket->bytesToWrite() < (1 << 20))
                *sent += socket->write(QByteArray(64 * 1024, '7'));
        });
        pump->start(1);
    }

    QTcpServer server_;
};

// A server on a thread of its own that answers the version path with "2.0.0" and every other
// path with a body without end, as fast as the connection takes it.
class FastEndlessServer {
  public:
    // Port 0 in the zeroed address lets the kernel choose a free port, and getsockname reads it
    // back. The thread starts last, when the socket and the port are ready.
    FastEndlessServer()
    {
        listening_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listening_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(listening_, 4), 0);
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    // The order matters: the flag is set first, then shutdown wakes a thread blocked in accept,
    // then join waits for it. The descriptor is closed last, so its number cannot be reused while
    // the thread still holds it.
    ~FastEndlessServer()
    {
        stop_ = true;
        ::shutdown(listening_, SHUT_RDWR);
        thread_.join();
        ::close(listening_);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

  private:
    // Serves one connection at a time until accept fails or the flag is set.
    void Run()
    {
        // Built once and sent again and again, so producing the data costs no time between sends.
        const std::string body(1 << 20, '7');
        while (!stop_) {
            const int client = ::accept(listening_, nullptr, nullptr);
            if (client < 0)
                return;
            std::string request;
            char piece[4096];
            // Reads up to the empty line that ends the headers. An error or a closed connection
            // ends the reading too.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, piece, sizeof piece, 0);
                if (n <= 0)
                    break;
                request.append(piece, std::size_t(n));
            }
            // The path is searched for in the whole request text; whatever does not contain it
            // gets the endless body.
            if (request.find(kVersionPath.constData()) != std::string::npos) {
                const std::string answer =
                    "HTTP/1.1 200 X\r\nContent-Length: 5\r\nConnection: close\r\n\r\n2.0.0";
                ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            } else {
                const std::string head = "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n";
                ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
                // The send blocks while the connection is full, so the client's reading sets the
                // pace. When the client has hung up, MSG_NOSIGNAL makes send return an error
                // instead of raising SIGPIPE, and the loop ends.
                while (!stop_ && ::send(client, body.data(), body.size(), MSG_NOSIGNAL) > 0) {
                }
            }
            ::close(client);
        }
    }

    inline static const QByteArray kVersionPath = "/versions/Orvanta_version.txt";
    int listening_ = -1;
    int port_ = 0;
    // Written by the destructor's thread and read by the server's, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A figure of /proc/self/status, in KiB.
qint64 StatusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // For the key "VmRSS:" a line "VmRSS:   5120 kB" is cut to "5120 kB" and gives 5120. The key
    // must include its colon. The result is -1 if the file cannot be opened or no line begins with
    // the key.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

const QByteArray kVersionPath = "/versions/Orvanta_version.txt";
const QByteArray kArchivePath = "/downloads/apps/Orvanta.zip";
const QByteArray kDigestPath = "/downloads/apps/Orvanta.zip.sha256";

// The same 300000 bytes on each call, so a digest made from one call fits an archive served from
// another.
QByteArray Archive()
{
    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.append(char(i * 7 % 251));
    return bytes;
}

// The layout that sha256sum writes: 64 hexadecimal digits, two spaces, the file name and a line
// end.
QByteArray DigestFile(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "  Orvanta.zip\n";
}

// Gives each test its own home folder and web server, and the steps that lead to a result in
// window 13. The usual order is StartWithDesign, CheckFromMenu and then DownloadFromWindow, which
// needs a check that found a newer version.
class UpdateCheckTest : public LinkTest {
  protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        ASSERT_TRUE(home.isValid());
        // Downloads and the trash are found through HOME and XDG_DATA_HOME, so with both in the
        // temporary folder a test neither reads nor changes the user's own files.
        setenv("HOME", home.path().toLocal8Bit().constData(), 1);
        const QString data = home.path() + QStringLiteral("/.local/share");
        QDir().mkpath(data);
        setenv("XDG_DATA_HOME", data.toLocal8Bit().constData(), 1);
        // The server already listens, since members are built before SetUp runs, so its port is
        // known here.
        SetSetting(QStringLiteral("Update/BaseUrl"), server.baseUrl());
        // Half a second keeps the cases that run into the time-out short.
        SetSetting(QStringLiteral("Update/TimeoutSeconds"), 0.5);
        seam::setReachable(true);
    }

    // The menu check, until window 13 shows its result.
    void CheckFromMenu()
    {
        ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 2));
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                // The condition is evaluated again and again while the event loop runs, so each
                // round fires the pending timers and then looks for the window.
                seam::firePendingTimers();
                return bool(FindWindowByNumber(UpdateWindow));
            },
            5000));
    }

    static std::string Text(ControlNumber n)
    {
        // ButtonTextString takes just a control number, so the window has to be made the output
        // window first. It stays so afterwards.
        SetOutputWindow(UpdateWindow);
        return std::string(ButtonTextString(n).bytes());
    }

    // A picture of window 13 to look at.
    static void SaveGrab(std::string name)
    {
        // "update_newer, too long" becomes "update_newer__too_long", which is fit for a file name.
        // The cast is needed because isalnum is undefined for negative char values.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        const QString folder = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/documents");
        QDir().mkpath(folder);
        EXPECT_TRUE(
            seam::window(UpdateWindow)->grab().save(folder + "/" + QString::fromStdString(name) + ".png"));
    }

    static void PressReturn()
    {
        seam::sendWindowEvent(UpdateWindow, seam::keyEvent(EventKind::RawKeyDown, CharCode::Return));
    }

    static bool Has(ControlNumber n) { return seam::control(UpdateWindow, n) != nullptr; }

    // "Download..." until the result replaces the buttons.
    void DownloadFromWindow()
    {
        // Button 602 exists only when the check found a newer version; without it there is no
        // widget to click.
        QTest::mouseClick(seam::control(UpdateWindow, 602), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                seam::firePendingTimers();
                // Button 604 comes with either result. Success is told by button 605, which a
                // failed download does not have.
                return Has(604);
            },
            10000));
    }

    QString Downloaded() const { return home.path() + QStringLiteral("/Downloads/Orvanta.zip"); }

    QTemporaryDir home;
    TestServer server;
};

// The points are dropped and the digits read as one number, so the count of digits matters: "1.10"
// gives 110 and "1.9" gives 19. White space around the number is ignored, reading stops at the
// first other character, and text without a leading digit gives 0. A value beyond 32 bits becomes
// INT32_MAX and does not wrap round.
TEST(StringToNumerical, RemovesThePointsAndSaturates)
{
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"1.10", 110},
        {"1.9", 19},
        {"2.0", 20},
        {"2.0.0", 200},
        {" 1.0.1\n", 101},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"1.2.3.4.5.6.7.8.9.10", INT32_MAX},
        {"99999999999999999999999", INT32_MAX},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StringToNumerical(PString(text)), number) << text;
}

struct VersionCase {
    const char* name;
    TestServer::Route route;
    std::string headline;
    std::string line;
    // Stands for the whole set of buttons: 602 means that 602 and 603 are shown, 601 that it
    // stands alone.
    ControlNumber defaultButton;
};

TEST_F(UpdateCheckTest, MenuCheckShowsWhatTheServerSaid)
{
    // The program's own version 1.0.0 counts as 100. So "1.0.1" with 101 is newer and "0.9" with 9
    // is older, while the very long version saturates at INT32_MAX, is newer too, and is still
    // shown as the server wrote it.
    const std::vector<VersionCase> cases = {
        {"newer", {200, "1.0.1\n"}, "Newer Version is Available.", "Newer Version : 1.0.1", 602},
        {"newer, too long for an integer",
         {200, "1.2.3.4.5.6.7.8.9.10"},
         "Newer Version is Available.",
         "Newer Version : 1.2.3.4.5.6.7.8.9.10",
         602},
        {"same", {200, "1.0.0"}, "This Version is Currently.", "Current Version : 1.0.0", 601},
        {"older", {200, "0.9"}, "This Version is Currently.", "Current Version : 1.0.0", 601},
        {"404",
         {404, "404 Not Found"},
         "Network Connection Failed.",
         "Please confirm the network connection.",
         601},
        {"garbage",
         {200, "<html>2.0</html>"},
         "Network Connection Failed.",
         "Please confirm the network connection.",
         601},
        {"slow past the time-out",
         {200, "9.9", TestServer::Mode::Silent},
         "Network Connection Failed.",
         "Please confirm the network connection.",
         601},
        {"redirect on the same server",
         {302, "", TestServer::Mode::Answer, "Location: /versions/moved.txt\r\n"},
         "Newer Version is Available.",
         "Newer Version : 1.0.1",
         602},
        {"redirect to plain http elsewhere",
         {302, "", TestServer::Mode::Answer, "Location: http://192.0.2.1/versions/Orvanta_version.txt\r\n"},
         "Network Connection Failed.",
         "Please confirm the network connection.",
         601},
        {"closed connection",
         {200, "9.9", TestServer::Mode::Close},
         "Network Connection Failed.",
         "Please confirm the network connection.",
         601},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh program, as the window and the state of the previous check would
        // otherwise carry over.
        Restart();
        StartWithDesign();
        // The second route is present in each case but is asked for only by the redirect on the
        // same server.
        server.routes = {{kVersionPath, c.route}, {"/versions/moved.txt", {200, "1.0.1"}}};
        CheckFromMenu();
        EXPECT_EQ(Text(606), c.headline);
        EXPECT_EQ(Text(607), c.line);
        SaveGrab(std::string("update_") + c.name);
        EXPECT_EQ(checkUpdateBtn, c.defaultButton);
        EXPECT_EQ(Has(601), c.defaultButton == 601);
        EXPECT_EQ(Has(602), c.defaultButton == 602);
        EXPECT_EQ(Has(603), c.defaultButton == 602);
        // The other menus stay disabled as long as window 13 is open.
        EXPECT_FALSE(seam::menu(kResponseMenu)->enabled);
        // The check box is the launch preference.
        const std::int32_t launchCheck = UpdateForCheck;
        // The expected value is computed from the one read just before, so the check holds whether
        // the preference was 0 or 1.
        QTest::mouseClick(seam::control(UpdateWindow, 608), Qt::LeftButton);
        EXPECT_EQ(UpdateForCheck, 1 - launchCheck);
        // OK, Return or "Don't Download" give the menus back.
        if (c.defaultButton == 602)
            QTest::mouseClick(seam::control(UpdateWindow, 603), Qt::LeftButton);
        else
            PressReturn();
        EXPECT_FALSE(FindWindowByNumber(UpdateWindow));
        EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
    }
}

// A version text that comes a byte at a time ends at the check's deadline, and OK gives the menus
// back; an answer that came shows whatever the status test said.
TEST_F(UpdateCheckTest, TheCheckKeepsItsDeadline)
{
    // Twelve seconds in all, against a deadline of half a second.
    server.routes = {{kVersionPath, {200, QByteArray(60, ' ') + "1.0.1", TestServer::Mode::Drip}}};
    StartWithDesign();
    QElapsedTimer clock;
    clock.start();
    CheckFromMenu();
    // Every byte arrives within the time-out, so a limit that started anew with each byte would
    // let the transfer run on past this bound.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(Text(606), "Network Connection Failed.");
    PressReturn();
    EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);

    // The status test now reports no network, yet the server does answer, and the answer counts.
    seam::setReachable(false);
    server.routes = {{kVersionPath, {200, "1.0.1"}}};
    CheckFromMenu();
    EXPECT_EQ(Text(606), "Newer Version is Available.");
    EXPECT_TRUE(Has(602));
}

// A download that runs can be stopped by Escape or by its Cancel button, and Quit still quits: the
// transfer ends, nothing is left in Downloads and the menus come back.
TEST_F(UpdateCheckTest, ARunningDownloadCanBeStopped)
{
    enum class Way { Escape, Cancel, Quit };
    for (const Way way : {Way::Escape, Way::Cancel, Way::Quit}) {
        SCOPED_TRACE(int(way));
        Restart();
        // The exit status and the hang-ups are kept by the fixture, so they are cleared for each
        // way of stopping.
        exitStatus.reset();
        server.hangUps = 0;
        // 300000 bytes at 200 ms each cannot finish during the test, so no digest route is needed.
        server.routes = {{kVersionPath, {200, "2.0.0"}},
                         {kArchivePath, {200, Archive(), TestServer::Mode::Drip}}};
        StartWithDesign();
        CheckFromMenu();
        QTest::mouseClick(seam::control(UpdateWindow, 602), Qt::LeftButton);
        // rfind with position 0 tests whether the text begins with the word, whatever figures
        // follow it.
        ASSERT_TRUE(QTest::qWaitFor([] { return Text(607).rfind("Downloading...", 0) == 0; }, 5000));
        // While the download runs, button 603 serves as Cancel; before, it was "Don't Download".
        EXPECT_EQ(Text(603), "Cancel");
        if (way == Way::Escape)
            QTest::keyClick(seam::window(UpdateWindow)->windowHandle(), Qt::Key_Escape);
        else if (way == Way::Cancel)
            QTest::mouseClick(seam::control(UpdateWindow, 603), Qt::LeftButton);
        else
            QTest::keyClick(seam::window(UpdateWindow)->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(FindWindowByNumber(UpdateWindow));
        // A status is present only after Quit; the other two ways leave the program running.
        EXPECT_EQ(exitStatus.has_value(), way == Way::Quit);
        if (way != Way::Quit) {
            EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
        }
        // The server learns of the hang-up through the event loop, so this has to wait, while the
        // window above must be gone at once.
        EXPECT_TRUE(QTest::qWaitFor([this] { return server.hangUps == 1; }, 2000));
        EXPECT_EQ(QDir(home.path() + QStringLiteral("/Downloads")).entryList(QDir::Files), QStringList());
    }
}

TEST_F(UpdateCheckTest, AutomaticCheckAfterAParameterMessage)
{
    const std::string message = ParameterMessage({"DUMMY#", "Box-8", "40-3000", "20", "30", "40", "0.4",
                                                  "0.45", "5", "1", "6", "100", "200", "5", "100", "0.5"});
    // Nothing newer: no update window, the System Select window once the reply is in.
    server.routes = {{kVersionPath, {200, "1.0.0"}}};
    Start();
    // The automatic check depends on this preference, so the rest would prove nothing with it off.
    ASSERT_EQ(UpdateForCheck, 1);
    database.sendToOrvanta(QString::fromStdString(message));
    EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow)) << "the check runs first";
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            seam::firePendingTimers();
            return bool(FindWindowByNumber(SystemSelectWindow));
        },
        5000));
    EXPECT_FALSE(FindWindowByNumber(UpdateWindow));
    // The flag is 1 once the automatic check is over, also when it found nothing newer.
    EXPECT_EQ(CheckForUpFlag, 1);
    EXPECT_EQ(database.texts().back(), "ActivateMeSndlFromOrvn");

    // Newer: the window first, and the System Select window after its answer.
    Restart();
    // 1.0.1 is 101 against our 100 (a 1.1 would be 11).
    server.routes = {{kVersionPath, {200, "1.0.1"}}};
    database.sendToOrvanta(QString::fromStdString(message));
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            seam::firePendingTimers();
            return bool(FindWindowByNumber(UpdateWindow));
        },
        5000));
    // The message's own window is held back until the user has answered window 13.
    EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
    QTest::mouseClick(seam::control(UpdateWindow, 603), Qt::LeftButton);
    EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));

    // Once per run: the next message opens System Select at once.
    CloseWindow(SystemSelectWindow);
    // No wait follows this third message: with the check already done, the window must open within
    // the call.
    database.sendToOrvanta(QString::fromStdString(message));
    EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));
}

TEST_F(UpdateCheckTest, AutomaticCheckAfterADocumentLoadKeepsTheDocument)
{
    // The document is first written by the program itself through the File menu, then loaded in a
    // fresh run for each version.
    const std::string path = home.filePath(QStringLiteral("design.orvnx")).toStdString();
    StartWithDesign();
    seam::setFileDialogAnswerer(
        [path](const NavDialogCreationOptions&) { return std::optional<std::string>(path); });
    ASSERT_TRUE(seam::chooseMenuItem(kFileMenu, 6));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QString::fromStdString(path)); }, 5000));

    for (const char* version : {"1.0.0", "1.0.1"}) {
        SCOPED_TRACE(version);
        Restart();
        server.routes = {{kVersionPath, {200, version}}};
        ClikOpenDocm(path);
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                seam::firePendingTimers();
                // Either end is accepted here: the flag when nothing is newer, the window when
                // something is. The expectations below tell which one belongs to the version.
                return CheckForUpFlag == 1 || FindWindowByNumber(UpdateWindow);
            },
            5000));
        EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
        EXPECT_EQ(bool(FindWindowByNumber(UpdateWindow)), std::string(version) == "1.0.1");
        if (FindWindowByNumber(UpdateWindow))
            QTest::mouseClick(seam::control(UpdateWindow, 603), Qt::LeftButton);
        // No System Select follows a document: the design window stays, with its menus.
        EXPECT_EQ(CheckForUpFlag, 1);
        EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
        EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
    }
}

TEST_F(UpdateCheckTest, VerifiedDownloadOpensTheArchiveAndQuits)
{
    // The pause half way leaves time to see the progress text before the result replaces it.
    const QByteArray archive = Archive();
    server.routes = {{kVersionPath, {200, "2.0.0"}},
                     {kArchivePath,
                      {200, archive, TestServer::Mode::PauseHalfWay,
                       "Content-Disposition: attachment; filename=\"../../evil.zip\"\r\n"}},
                     {kDigestPath, {200, DigestFile(archive)}}};
    QDir().mkpath(home.path() + QStringLiteral("/Downloads"));
    {
        // An older archive lies in the way. It must end up in the trash, and the new one must take
        // its plain name.
        QFile old(Downloaded());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older archive");
    }
    StartWithDesign();
    CheckFromMenu();
    QTest::mouseClick(seam::control(UpdateWindow, 602), Qt::LeftButton);
    // The progress shows while the transfer runs.
    ASSERT_TRUE(QTest::qWaitFor([] { return Text(607).rfind("Downloading...", 0) == 0; }, 5000));
    EXPECT_FALSE(Has(604));
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            seam::firePendingTimers();
            return Has(604);
        },
        10000));

    EXPECT_EQ(Text(606), "Download is Successful.");
    SaveGrab("update_downloaded");
    EXPECT_EQ(Text(607), "Download file is in the downloads folder.");
    EXPECT_FALSE(Has(602));
    EXPECT_FALSE(Has(603));
    QFile saved(Downloaded());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), archive);
    // The name in the server's Content-Disposition header must have no say in where the file goes.
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/evil.zip")));
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/.local/share/Trash/files/Orvanta.zip")));

    // Button 605 opens the archive and then ends the program, which also tells the database
    // program "QuitSndl".
    QTest::mouseClick(seam::control(UpdateWindow, 605), Qt::LeftButton);
    ASSERT_FALSE(seam::counters().openedUrls.empty());
    EXPECT_EQ(seam::counters().openedUrls.back(), QUrl::fromLocalFile(Downloaded()).toString().toStdString());
    EXPECT_EQ(exitStatus, 0);
    EXPECT_EQ(database.texts().back(), "QuitSndl");
}

TEST_F(UpdateCheckTest, DownloadThatFailsLeavesNoArchive)
{
    const QByteArray archive = Archive();
    // The archive is refused if its digest differs, if it is shorter than announced, or if either
    // file is answered with a 404. An archive that arrives whole but without a digest therefore
    // counts as failed too.
    const std::vector<std::pair<const char*, std::map<QByteArray, TestServer::Route>>> cases = {
        {"digest does not match",
         {{kArchivePath, {200, archive}}, {kDigestPath, {200, DigestFile(archive + "x")}}}},
        {"cut off half way",
         {{kArchivePath, {200, archive, TestServer::Mode::CutHalfWay}},
          {kDigestPath, {200, DigestFile(archive)}}}},
        {"no digest", {{kArchivePath, {200, archive}}}},
        {"archive missing", {{kDigestPath, {200, DigestFile(archive)}}}},
    };
    for (const auto& [name, routes] : cases) {
        SCOPED_TRACE(name);
        Restart();
        StartWithDesign();
        server.routes = routes;
        // Added after the assignment above, which replaces the whole map.
        server.routes[kVersionPath] = {200, "2.0.0"};
        CheckFromMenu();
        DownloadFromWindow();
        EXPECT_EQ(Text(606), "Download is Failed.");
        EXPECT_EQ(Text(607), "Please try again later.");
        EXPECT_FALSE(Has(605));
        EXPECT_FALSE(QFile::exists(Downloaded()));
        EXPECT_EQ(QDir(home.path() + QStringLiteral("/Downloads")).entryList(QDir::Files), QStringList());
        // Return on OK gives the menus back.
        PressReturn();
        EXPECT_FALSE(FindWindowByNumber(UpdateWindow));
        EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
    }
}

// A server that never ends its reply: the check takes it as a failed connection once the version
// text is too long to be one, and the download stops at the archive's size limit, leaving nothing
// in the Downloads folder.
TEST_F(UpdateCheckTest, ABodyWithoutEndFailsAndFillsNothing)
{
    server.routes = {{kVersionPath, {200, "", TestServer::Mode::Endless}}};
    StartWithDesign();
    CheckFromMenu();
    EXPECT_EQ(Text(606), "Network Connection Failed.");
    PressReturn();

    // The limit is 1 MiB, and the setting is in place before the program is started again.
    SetSetting(QStringLiteral("Update/MaxDownloadMiB"), 1);
    server.routes = {{kVersionPath, {200, "2.0.0"}},
                     {kArchivePath, {200, "", TestServer::Mode::Endless}},
                     {kDigestPath, {200, DigestFile(Archive())}}};
    Restart();
    StartWithDesign();
    CheckFromMenu();
    DownloadFromWindow();
    EXPECT_EQ(Text(606), "Download is Failed.");
    EXPECT_FALSE(Has(605));
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/Downloads")).entryList(QDir::Files), QStringList());
    // The transfer ended near the limit, not when the server gave up.
    ASSERT_TRUE(server.endlessSent);
    // By now the counter belongs to the download, as each endless answer makes a new one. The
    // bound of 16 MiB leaves room for buffers above the 1 MiB limit, yet lies well below the 64
    // MiB at which the server stops.
    EXPECT_LT(*server.endlessSent, qint64(16) << 20);
}

// A user without a data folder: the old archive still goes to the trash, which is made for it,
// and nothing lands in the folder the program was started from.
TEST_F(UpdateCheckTest, OldArchiveGoesToTheTrashWhenTheDataFolderIsMissing)
{
    // Takes away the data folder that SetUp made, and the line below also removes the variable
    // that points to it.
    ASSERT_TRUE(QDir(home.path() + QStringLiteral("/.local")).removeRecursively());
    unsetenv("XDG_DATA_HOME");
    QTemporaryDir startFolder;
    const QString previousFolder = QDir::currentPath();
    // A relative path used by mistake would now create its files in startFolder, where the last
    // check would find them.
    ASSERT_TRUE(QDir::setCurrent(startFolder.path()));
    QDir().mkpath(home.path() + QStringLiteral("/Downloads"));
    {
        QFile old(Downloaded());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older archive");
    }
    // The archive has no route, so the download itself fails with a 404; the old archive is in the
    // trash nonetheless.
    server.routes = {{kVersionPath, {200, "2.0.0"}}};
    StartWithDesign();
    CheckFromMenu();
    DownloadFromWindow();
    // The old working folder is restored before startFolder is removed at the end of the test.
    QDir::setCurrent(previousFolder);
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/.local/share/Trash/files/Orvanta.zip")));
    EXPECT_TRUE(
        QFile::exists(home.path() + QStringLiteral("/.local/share/Trash/info/Orvanta.zip.trashinfo")));
    EXPECT_EQ(QDir(startFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// A body without end that comes faster than it can be written: the program never holds much
// more of it than it writes, and stops at the size limit.
TEST_F(UpdateCheckTest, AFastBodyWithoutEndKeepsMemoryBounded)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's own memory hides the program's";
#endif
    FastEndlessServer fast;
    // Replaces the address of the fixture's own server before the program starts.
    SetSetting(QStringLiteral("Update/BaseUrl"), fast.baseUrl());
    // The limit is far above the 64 MiB of growth allowed below, so a program that kept the whole
    // body in memory would fail the test.
    SetSetting(QStringLiteral("Update/MaxDownloadMiB"), 160);
    StartWithDesign();
    CheckFromMenu();
    ASSERT_TRUE(Has(602));
    // Measured after the start and the check, so the difference later on comes from the download.
    const qint64 idle = StatusKiB("VmRSS:");
    qint64 peak = idle;
    {
        // The peak from here on, where the kernel lets it be reset.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // QFile buffers what is written; closing it passes the value to the kernel before the
        // download starts.
        if (clear.open(QIODevice::WriteOnly) && clear.write("5") == 1)
            clear.close();
    }
    QTest::mouseClick(seam::control(UpdateWindow, 602), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            peak = std::max(peak, StatusKiB("VmRSS:"));
            seam::firePendingTimers();
            return Has(604);
        },
        60000));
    // The samples above can miss a short rise between two rounds; the kernel's own high-water mark
    // does not.
    peak = std::max(peak, StatusKiB("VmHWM:"));
    EXPECT_EQ(Text(606), "Download is Failed.");
    // Both figures are in KiB, so the bound is 64 MiB.
    EXPECT_LT(peak - idle, 64 * 1024) << "KiB above the idle figure";
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/Downloads")).entryList(QDir::Files), QStringList());
}

TEST_F(UpdateCheckTest, ProgramStaysWhenTheArchiveCannotBeOpened)
{
    const QByteArray archive = Archive();
    server.routes = {{kVersionPath, {200, "2.0.0"}},
                     {kArchivePath, {200, archive}},
                     {kDigestPath, {200, DigestFile(archive)}}};
    StartWithDesign();
    CheckFromMenu();
    DownloadFromWindow();
    // Set after the download has succeeded, so only the opening of the archive fails.
    seam::setOpenUrlResult(false);
    const int beeps = seam::counters().beeps;
    QTest::mouseClick(seam::control(UpdateWindow, 605), Qt::LeftButton);
    // The program quits only if the archive was opened; otherwise it beeps once and stays.
    EXPECT_FALSE(exitStatus.has_value());
    EXPECT_EQ(seam::counters().beeps, beeps + 1);
    EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
}

TEST_F(UpdateCheckTest, PlainHttpOnlyToLoopback)
{
    // The network is reported as reachable, so the failure comes from the address: plain http to a
    // host that is not this machine.
    SetSetting(QStringLiteral("Update/BaseUrl"), QStringLiteral("http://192.0.2.1:%1").arg(80));
    StartWithDesign();
    CheckFromMenu();
    EXPECT_EQ(Text(606), "Network Connection Failed.");
}

// Quitting while a check waits for its answer ends the transfer at once: the network thread must
// not still be connecting while the process exits.
// The menu check keeps the other menus away while it runs, but not Quit.
TEST_F(UpdateCheckTest, QuittingEndsTheRunningCheck)
{
    // Thirty seconds is longer than the waits below, so a hang-up seen by the server comes from
    // quitting and not from the time-out.
    SetSetting(QStringLiteral("Update/TimeoutSeconds"), 30);
    server.routes = {{kVersionPath, {200, "9.9", TestServer::Mode::Silent}}};
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "Quit of the menu" : "quit from a message");
        Restart();
        exitStatus.reset();
        server.requests = 0;
        server.hangUps = 0;
        StartWithDesign();
        ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 2));
        // Quitting must meet a check that is under way, so the test first waits until the server
        // has read the whole request.
        ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests == 1; }, 5000));
        EXPECT_FALSE(seam::menu(kResponseMenu)->enabled);
        if (byMenu)
            ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 6));
        else
            QuitMenuSelect(0);
        EXPECT_EQ(exitStatus, 0);
        EXPECT_TRUE(QTest::qWaitFor([this] { return server.hangUps == 1; }, 5000));
        // Fires leftover timers and runs the loop a little longer: a late result of the ended
        // check must not open window 13.
        seam::firePendingTimers();
        QTest::qWait(50);
        EXPECT_FALSE(FindWindowByNumber(UpdateWindow));
    }
}

} // namespace
} // namespace orvanta::testing
