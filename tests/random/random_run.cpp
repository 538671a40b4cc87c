// Drives the whole program with random clicks, keys, menu commands, field texts, pointer moves,
// window closes and answers to its prompts, file, page setup and print dialogs through the
// platform's seams, as an impatient user would, with messages from a sibling program on the session
// bus between them, and stops at the first design value or field text that is not a finite
// number, or at a step that takes too long.
//   random_run [--seed N] [--steps N] [--seconds S]
// Exit status 0 when every step kept the invariants; a crash or a sanitizer report ends it too.

#include "../support/ProgramDriver.h"
#include "platform/HttpTransfer.h"
#include "platform/PrefsStore.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace orvanta;
using namespace orvanta::driver;

constexpr int kStepSeconds = 20; // one step longer than this is a hang

std::mt19937 rng;
long step = 0;
bool exited = false;
// What the run answered and sent, for its summary.
int fileAnswers = 0;
int printAnswers = 0;
int messagesSent = 0;

int Pick(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

template <typename T> const T& PickOf(const std::vector<T>& v)
{
    return v[static_cast<std::size_t>(Pick(static_cast<int>(v.size())))];
}

void Hang(int)
{
    static const char text[] = "random_run: a step did not end in time\n";
    (void)!write(2, text, sizeof text - 1);
    std::abort();
}

std::string RandomText()
{
    static const std::vector<std::string> texts = {
        "",       "0",  "-1",  "abc", "1e400", "1e307",   "1e308", "nan", "inf", "0.0001", " 12.5", "-0",
        "1e-300", "20", "100", "0.5", "3",     "1000000", "7.",    ".5",  "+4",  "1,5",    "12abc"};
    if (Pick(3) == 0)
        return std::to_string(std::uniform_real_distribution<double>(-50, 500)(rng));
    return PickOf(texts);
}

void RandomKey(WindowNumber n)
{
    static const std::uint8_t keys[] = {CharCode::Return,
                                        CharCode::Enter,
                                        CharCode::Escape,
                                        CharCode::Space,
                                        CharCode::Tab,
                                        28,
                                        29,
                                        30,
                                        31,
                                        CharCode::OptionD,
                                        'd',
                                        CharCode::Delete};
    static const std::uint32_t modifiers[] = {0, 0, 0, Modifier::Command, Modifier::Option, Modifier::Shift};
    const std::uint8_t key = keys[Pick(std::size(keys))];
    const std::uint32_t kind = key == CharCode::Tab ? EventKind::RawKeyUp : EventKind::RawKeyDown;
    seam::sendWindowEvent(n, seam::keyEvent(kind, key, modifiers[Pick(std::size(modifiers))]));
}

void RandomMouse(WindowNumber n)
{
    const QWidget* content = seam::content(n);
    if (!content)
        return;
    const Point p{std::int16_t(Pick(content->height() + 20) - 10),
                  std::int16_t(Pick(content->width() + 20) - 10)};
    const std::uint32_t kinds[] = {EventKind::MouseMoved, EventKind::MouseMoved, EventKind::MouseDown,
                                   EventKind::MouseUp};
    seam::sendWindowEvent(n, seam::mouseEvent(n, kinds[Pick(4)], p, 1 + Pick(2)));
}

void RandomMenu()
{
    const std::vector<MenuID> bar = seam::menuBar();
    if (bar.empty())
        return;
    const MenuID id = PickOf(bar);
    const auto info = seam::menu(id);
    if (!info || info->items.empty())
        return;
    seam::chooseMenuItem(id, 1 + Pick(static_cast<int>(info->items.size())));
}

// The sheets a person answers: a prompt's buttons, the file dialogs with a file of the run's own
// folder (or none), the page setup and print dialogs (printing into a file of that folder).
int AnswerPrompt(const PromptRequest& request)
{
    return request.buttons.empty() ? 1 : 1 + Pick(static_cast<int>(request.buttons.size()));
}

void AnswerDialogs()
{
    seam::setFileDialogAnswerer([](const NavDialogCreationOptions&) -> std::optional<std::string> {
        static const std::vector<std::string> names = {
            "", "a.orvnx", "b.orvnx", "c.orvnxsta", "d.orvnx.png", "shot.png", "no-folder/e.orvnx"};
        const std::string& name = PickOf(names);
        ++fileAnswers;
        if (name.empty())
            return std::nullopt;
        return QDir::current().filePath(QString::fromStdString(name)).toStdString();
    });
    seam::setPageSetupAnswerer([](const seam::PageSetupValues& shown) {
        static const double scales[] = {100, 50, 400, 1, 1000};
        seam::PageSetupAnswer answer{Pick(4) != 0, shown};
        answer.values.scale = scales[Pick(5)];
        answer.values.landscape = Pick(2) == 0;
        return answer;
    });
    seam::setPrintDialogAnswerer([](const seam::PrintDialogRequest&) {
        seam::PrintDialogAnswer answer;
        ++printAnswers;
        answer.accepted = Pick(4) != 0;
        answer.pdfFile = QDir::current().filePath(QStringLiteral("page.pdf")).toStdString();
        return answer;
    });
}

// A message from a sibling program: a second client on the session bus, as the siblings are.
void RandomMessage()
{
    static QDBusConnection sibling =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("random_run_sibling"));
    // Only to this run's own program: on a shared bus the name may be another program's.
    const QDBusConnection own = QDBusConnection::sessionBus();
    if (!sibling.isConnected() || !own.interface() ||
        own.interface()->serviceOwner(QStringLiteral("orvanta.link.Orvn")).value() != own.baseService())
        return;
    static const std::vector<std::string> texts = {
        "HideOrvn",
        "OpenOrvn",
        "SaveOrvn",
        "YesBootedSndl",
        "IamFreeFromSndl",
        "ShowSaveFileOrvnFromPmra",
        "DUMMY#  Box-8  40-3000  20  30  40  0.4  0.45  5  1  6  100  200  5  100  0.5  ",
        "DUMMY#  Box-8  1e9  20  30  40  0.4  0.45  5  1  6  100  200  5  100  0.5  ",
        ""};
    std::string text = PickOf(texts);
    if (Pick(4) == 0)
        text = RandomText();
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("orvanta.link.Orvn"), QStringLiteral("/orvanta/link"),
                                       QStringLiteral("orvanta.link.Messages"), QStringLiteral("Text"));
    call << QString::fromLatin1(text.data(), qsizetype(text.size()));
    messagesSent += sibling.send(call) ? 1 : 0;
}

void RandomStep()
{
    const std::vector<WindowNumber> open = OpenWindows();
    const int action = Pick(11);
    if (action == 10) {
        RandomMessage();
        return;
    }
    if (action == 0) {
        seam::firePendingTimers();
        return;
    }
    // With no window open (the System Select window cancelled), only the menus lead on.
    if (action == 1 || open.empty()) {
        RandomMenu();
        return;
    }
    const WindowNumber n = PickOf(open);
    const std::vector<ControlNumber> controls = Controls(n);
    switch (action) {
    case 2:
    case 3:
        // Only what a person can click: shown and active.
        if (!controls.empty()) {
            const ControlNumber c = PickOf(controls);
            if (QWidget* widget = seam::control(n, c); widget->isVisible() && widget->isEnabled())
                seam::sendControlEvent(n, c, ControlHit(n, c));
        }
        break;
    case 4:
    case 5:
        for (QLineEdit* field : TypingFields(n))
            if (Pick(2) == 0)
                field->setText(QString::fromStdString(RandomText()));
        break;
    case 6:
    case 7:
        RandomKey(n);
        break;
    case 8:
        RandomMouse(n);
        break;
    default: {
        EventRecord close;
        close.eventClass = EventClass::Window;
        close.kind = EventKind::WindowClose;
        close.window = n;
        seam::sendWindowEvent(n, close);
        break;
    }
    }
}

} // namespace

int main(int argc, char** argv)
{
    unsigned seed = static_cast<unsigned>(std::random_device{}());
    long steps = -1;
    double seconds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "--steps"))
            steps = std::strtol(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::strtod(argv[i + 1], nullptr);
    }
    rng.seed(seed);
    std::printf("random_run: seed %u\n", seed);

    // The program's files (preferences, documents, snapshots) go to a folder of this run's own.
    QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit().constData(), 1);
    if (chdir(home.path().toLocal8Bit().constData()) != 0)
        return 2;
    // "Check for Updates..." asks a loopback port where nothing listens, never the network.
    QSettings(PrefsFilePath(), QSettings::IniFormat)
        .setValue(QStringLiteral("Update/BaseUrl"), QStringLiteral("http://127.0.0.1:9"));
    std::signal(SIGALRM, Hang);
    // The run ends as the program does, its transfers first.
    struct EndTransfers {
        ~EndTransfers() { endAllTransfers(); }
    } endTransfers;

    Start(exited, AnswerPrompt);
    AnswerDialogs();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int restarts = 0;
    for (step = 0; steps < 0 ? std::chrono::steady_clock::now() < end : step < steps; ++step) {
        alarm(kStepSeconds);
        RandomStep();
        QApplication::processEvents();
        alarm(0);
        if (const std::string broken = BrokenInvariant(); !broken.empty()) {
            std::fprintf(stderr, "random_run: step %ld (seed %u): %s\n", step, seed, broken.c_str());
            return 1;
        }
        if (exited) {
            exited = false;
            ++restarts;
            Start(exited, AnswerPrompt);
            AnswerDialogs();
        }
    }
    std::printf(
        "random_run: %ld steps, %d restarts, %d file and %d print dialogs answered, %d messages sent, "
        "invariants kept\n",
        step, restarts, fileAnswers, printAnswers, messagesSent);
    return 0;
}
