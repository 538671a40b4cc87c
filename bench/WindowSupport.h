#pragma once

// The program started in the benchmark's process as main starts it, its preferences in a
// folder of their own, the response window open on the offscreen platform (unless a display is
// set) with a new design of a system type shown and its paint events processed.

#include "bench/BenchSupport.h"
#include "bench/PaintBaseline.h"

#include "model/DesignRecords.h"
#include "model/SystemType.h"
#include "platform/Application.h"
#include "platform/Drawing.h"
#include "platform/Events.h"
#include "platform/TestSeams.h"
#include "platform/WindowNumbers.h"
#include "platform/Windows.h"
#include "shell/app/Startup.h"
#include "tests/shell/NewDesignPath.h"
#include "tests/support/ProgramDriver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#if QT_CONFIG(xcb) && defined(ORVANTA_BENCH_XCB)
#include <xcb/xcb.h>
#endif

namespace orvanta::bench {

// The platform layer as the program brings it up; its application object lives until the
// process ends.
inline void StartPlatform()
{
    static int argc = 1;
    static char name[] = "orvanta_bench";
    static char* argv[] = {name, nullptr};
    InitPlatformLayer(argc, argv);
}

// Waits for the X server to have handled every request so far: the events it sent in answer
// (exposes, configures) are then queued. Nothing to wait for off a display.
inline void SyncWithDisplay()
{
#if QT_CONFIG(xcb) && defined(ORVANTA_BENCH_XCB)
    // The offscreen platform answers for the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection())
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

// What one turn of the event loop does after a handler: the posted events (the repaint among
// them) and the deletion of what was deleted later, which processEvents alone leaves for a loop
// that runs exec; on a display also what the server answered, the exposes and their paints.
inline void FinishEventLoopTurn()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SyncWithDisplay();
    QCoreApplication::processEvents();
}

// The preferences go to a folder of the benchmark's own, removed at exit; without one the
// benchmark does not run, so that it never touches the user's configuration.
class PrivateConfig {
  public:
    PrivateConfig()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "cannot make a configuration folder\n");
            std::exit(1);
        }
        folder_ = pattern;
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~PrivateConfig()
    {
        // The preferences store, made after this folder, is gone by now and has written its changes.
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

  private:
    std::string folder_;
};

// Start-up, then a new design of the system type as a person makes it after the start-up timer:
// the Default Parameters window, System Select and the Initial Setup, each by its Return key.
inline void StartProgram(int system)
{
    static const PrivateConfig config;
    StartPlatform();
    static bool exited = false;
    driver::Start(exited, [](const PromptRequest&) { return 1; });
    SysSelBtnNum = system;
    platform::test::firePendingTimers();
    if (!testing::WalkNewDesign()) {
        std::fprintf(stderr, "no response window after the new-design path\n");
        std::exit(1);
    }
    FinishEventLoopTurn();
    SetOutputWindow(ResponseWindow);
}

// A click on a control, by default of the response window, as its handler hears of it; its
// window becomes the output window, as with any input.
inline OSStatus Hit(ControlNumber n, WindowNumber window = ResponseWindow)
{
    SetOutputWindow(window);
    return platform::test::sendControlEvent(window, n, driver::ControlHit(window, n));
}

// The readout opened as a person opens it, with Option-D.
inline void OpenReadout()
{
    driver::ResponseKey(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option);
    FinishEventLoopTurn();
}

// Counts the paint events of the response window's content while `counting`, and gathers the
// part they repainted, so that a benchmark can show that the window really repainted and what.
class PaintCounter : public QObject {
  public:
    PaintCounter() { platform::test::content(ResponseWindow)->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (QWidget* content = platform::test::content(ResponseWindow))
            content->removeEventFilter(this);
    }
    bool counting = true;
    bool gathering = true;
    long paints = 0;
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && counting) {
            ++paints;
            if (gathering)
                painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// The baseline of a run in the window: Qt alone showing the same drawing. A plain window of the
// response window's content size beside it on the same screen paints the calls the run recorded
// straight onto Qt's backing store; each baseline run repaints the part the program's content
// repainted, resized first when the program's window was, and ends with the same turn of the
// event loop and wait for the server.
class BaselineWindow : public QWidget {
  public:
    explicit BaselineWindow(const PaintBaseline& painting) : painting_(painting)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Shown where it meets no other window, so that neither exposes the other.
    void showBeside(QSize size)
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        setFixedSize(size);
        move(screen.right() + 1 - size.width(), screen.top());
        show();
        FinishEventLoopTurn();
        FinishEventLoopTurn();
    }

    void resizeTo(QSize size)
    {
        if (size != this->size())
            setFixedSize(size);
    }

    long paints = 0;

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        painting_.paint(painter, rect());
    }

  private:
    const PaintBaseline& painting_;
};

// Times `action` followed by one turn of the event loop (the repaint among what it processes)
// against Qt alone showing the drawing calls one action makes, in the CPU time of the whole
// process. `prepare` runs untimed before each action. "drawing_us" is what painting those calls
// into an image costs on its own.
template <class Action, class Prepare = NoPrepare>
void RunWithRepaint(benchmark::State& state, Action action, Prepare prepare = {})
{
    const auto untimed = [&] {
        if constexpr (!std::is_same_v<Prepare, NoPrepare>) {
            prepare();
            FinishEventLoopTurn();
        }
    };
    QWidget* content = platform::test::content(ResponseWindow);
    untimed();
    const QSize before = content->size();
    PaintCounter counter;
    DrawingRecorder::start();
    action();
    DrawingRecorder::stop();
    FinishEventLoopTurn();
    const QSize after = content->size();
    const QRegion painted = counter.painted;
    counter.gathering = false;
    counter.paints = 0;
    const PaintBaseline baseline(DrawingRecorder::calls());
    state.counters["calls"] = static_cast<double>(DrawingRecorder::calls().size());
    state.counters["shapes"] = static_cast<double>(baseline.shapes());
    DrawingRecorder::clear();

    const auto run = [&] {
        action();
        FinishEventLoopTurn();
    };
    const auto untimedRun = [&] {
        counter.counting = false;
        untimed();
        counter.counting = true;
    };
    // An action that paints nothing (a view not drawn yet) has no baseline.
    if (baseline.segments() + baseline.texts() + baseline.shapes() == 0) {
        for (auto _ : state) {
            state.PauseTiming();
            untimedRun();
            state.ResumeTiming();
            run();
        }
    } else {
        BaselineWindow window(baseline);
        window.showBeside(before);
        long baselinePaints = 0;
        RunAgainst<ProcessClock>(
            state,
            [&] {
                const long paints = window.paints;
                window.resizeTo(after);
                window.update(painted);
                FinishEventLoopTurn();
                baselinePaints += window.paints - paints;
            },
            run,
            [&] {
                untimedRun();
                window.resizeTo(before);
                FinishEventLoopTurn();
            });
        state.counters["baseline_paints"] =
            static_cast<double>(baselinePaints) / static_cast<double>(state.iterations());
        constexpr int kDrawings = 20;
        const auto start = ProcessClock::now();
        for (int i = 0; i < kDrawings; ++i)
            baseline.paint();
        state.counters["drawing_us"] =
            std::chrono::duration<double, std::micro>(ProcessClock::now() - start).count() / kDrawings;
    }
    state.counters["paints"] = static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}

} // namespace orvanta::bench
