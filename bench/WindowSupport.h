#pragma once

// The window benchmarks' timing of an action with the repaint it causes, against its painting
// baseline, on the program started as in bench/ProgramSupport.h.

#include "bench/BenchSupport.h"
#include "bench/PaintBaseline.h"
#include "bench/ProgramSupport.h"

#include "platform/Drawing.h"
#include "platform/TestSeams.h"
#include "platform/WindowNumbers.h"

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <type_traits>

namespace orvanta::bench {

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
