// Drives the whole program with random clicks, keys, menu commands, field texts, pointer moves and
// window closes through the platform's seams, as an impatient user would, and stops at the first
// design value or field text that is not a finite number, or at a step that takes too long.
//   random_run [--seed N] [--steps N] [--seconds S]
// Exit status 0 when every step kept the invariants; a crash or a sanitizer report ends it too.

#include "../support/ProgramDriver.h"
#include "platform/HttpTransfer.h"
#include "platform/PrefsStore.h"

#include <QApplication>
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

void RandomStep()
{
    const std::vector<WindowNumber> open = OpenWindows();
    const int action = Pick(10);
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

    const auto answer = [](const PromptRequest& request) {
        return request.buttons.empty() ? 1 : 1 + Pick(static_cast<int>(request.buttons.size()));
    };
    Start(exited, answer);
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
            const auto answer = [](const PromptRequest& request) {
                return request.buttons.empty() ? 1 : 1 + Pick(static_cast<int>(request.buttons.size()));
            };
            Start(exited, answer);
        }
    }
    std::printf("random_run: %ld steps, %d restarts, invariants kept\n", step, restarts);
    return 0;
}
