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
#include <QWidget>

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

// Counts the paint events of the response window's content, so that a benchmark can show that
// the window really repainted.
class PaintCounter : public QObject {
  public:
    PaintCounter() { platform::test::content(ResponseWindow)->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (QWidget* content = platform::test::content(ResponseWindow))
            content->removeEventFilter(this);
    }
    long paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Times `action` followed by the processing of the events it posted (the repaint among them)
// against the painting baseline of the drawing calls one action makes, when it makes any, in the
// CPU time of the whole process. `prepare` runs untimed before each action.
template <class Action, class Prepare = NoPrepare>
void RunWithRepaint(benchmark::State& state, Action action, Prepare prepare = {})
{
    if constexpr (!std::is_same_v<Prepare, NoPrepare>)
        prepare();
    DrawingRecorder::start();
    action();
    DrawingRecorder::stop();
    FinishEventLoopTurn();
    const PaintBaseline baseline(DrawingRecorder::calls());
    state.counters["calls"] = static_cast<double>(DrawingRecorder::calls().size());
    state.counters["shapes"] = static_cast<double>(baseline.shapes());
    DrawingRecorder::clear();

    PaintCounter counter;
    const auto run = [&] {
        action();
        FinishEventLoopTurn();
    };
    const auto untimed = [&] {
        if constexpr (!std::is_same_v<Prepare, NoPrepare>) {
            prepare();
            FinishEventLoopTurn();
        }
    };
    // An action that paints nothing (a view not drawn yet) has no baseline.
    if (baseline.segments() + baseline.texts() + baseline.shapes() == 0) {
        for (auto _ : state) {
            state.PauseTiming();
            untimed();
            state.ResumeTiming();
            run();
        }
    } else {
        RunAgainst<ProcessClock>(
            state, [&] { baseline.paint(); }, run, untimed);
    }
    state.counters["paints"] = static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}

} // namespace orvanta::bench
