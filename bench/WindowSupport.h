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
#include <QWidget>

#include <type_traits>

namespace orvanta::bench {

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
