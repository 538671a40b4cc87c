// What a person waits for in the response window, end to end on the real window: a "Calc." from
// the reading of the fields to the repainted window, for each system type; a switch to each
// response kind and view from the Response menu, also with the readout open; the readout
// following a pointer move; a step of the Nyquist slider and of its arrow; the Vent Design sheet
// opened from the Vent menu, and its "Calc.". "x_baseline" is the
// ratio to painting the same segments and texts with one painter; "paints" counts the content's
// paint events per run.

#include "bench/WindowSupport.h"

#include "graphs/SharedShellState.h"
#include "platform/Events.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QSlider>

#include <string>

namespace {

using namespace orvanta;

struct System {
    const char* name;
    int number;
};

constexpr System kSystems[] = {{"infinite_baffle", 1}, {"closed_box", 2}, {"vented_box", 3}};

// The box tab's "Calc." with the fields as the design left them.
void BM_Calc(benchmark::State& state, const System& system)
{
    bench::StartProgram(system.number);
    bench::RunWithRepaint(state, [] { bench::Hit(237); });
}

struct Item {
    const char* name;
    int item; // of the Response menu
};

constexpr Item kItems[] = {{"amp", 1}, {"pw", 2}, {"imp", 3}, {"dp", 4},   {"ph", 5},    {"gd", 6},
                           {"nq", 7},  {"as", 8}, {"st", 9},  {"sys", 11}, {"vent", 12}, {"filetr", 14}};

// Choosing a Response item: the graph or view drawn afresh, as a switch to it draws it. The
// vented box draws the most curves.
void BM_GraphSwitch(benchmark::State& state, const Item& item)
{
    bench::StartProgram(3);
    bench::RunWithRepaint(state, [&item] { platform::test::chooseMenuItem(kResponseMenu, item.item); });
}

// The same switch with the readout open, which the graphs of frequency and time draw with the
// legends.
void BM_GraphSwitchWithReadout(benchmark::State& state, const Item& item)
{
    bench::StartProgram(3);
    bench::OpenReadout();
    bench::RunWithRepaint(state, [&item] { platform::test::chooseMenuItem(kResponseMenu, item.item); });
}

// The pointer moving across the plot with the readout open: each move reads a new frequency.
void BM_Readout(benchmark::State& state, const Item& item)
{
    bench::StartProgram(3);
    platform::test::chooseMenuItem(kResponseMenu, item.item);
    bench::OpenReadout();
    int h = 100;
    bench::RunWithRepaint(state, [&h] {
        h = h == 100 ? 400 : 100;
        driver::ResponseMouse(EventKind::MouseMoved, h, 200);
    });
}

// The Nyquist readout: the slider dragged one step, and one step of its arrow.
void BM_SliderDrag(benchmark::State& state)
{
    bench::StartProgram(3);
    platform::test::chooseMenuItem(kResponseMenu, 7);
    bench::OpenReadout();
    auto* slider = qobject_cast<QSlider*>(platform::test::control(ResponseWindow, 264));
    if (!slider) {
        state.SkipWithError("no Nyquist slider");
        return;
    }
    slider->setSliderDown(true);
    bench::RunWithRepaint(state, [slider] { slider->setSliderPosition(slider->value() == 200 ? 201 : 200); });
    slider->setSliderDown(false);
}

void BM_SliderArrow(benchmark::State& state)
{
    bench::StartProgram(3);
    platform::test::chooseMenuItem(kResponseMenu, 7);
    bench::OpenReadout();
    bool up = true;
    bench::RunWithRepaint(state, [&up] {
        bench::Hit(up ? 265 : 266);
        up = !up;
    });
}

// The sheet opened from the Vent menu, shown and painted; it is cancelled again outside the
// timing.
void BM_VentDesignOpen(benchmark::State& state)
{
    bench::StartProgram(3);
    for (auto _ : state) {
        platform::test::chooseMenuItem(kVentMenu, 1);
        bench::FinishEventLoopTurn();
        state.PauseTiming();
        if (!platform::test::window(VentDesignSheet)) {
            state.SkipWithError("no Vent Design sheet");
            break;
        }
        bench::Hit(322, VentDesignSheet);
        bench::FinishEventLoopTurn();
        state.ResumeTiming();
    }
}

// The sheet's "Calc." after a port diameter was typed.
void BM_VentDesignCalc(benchmark::State& state)
{
    bench::StartProgram(3);
    platform::test::chooseMenuItem(kVentMenu, 1);
    bench::FinishEventLoopTurn();
    if (!platform::test::window(VentDesignSheet)) {
        state.SkipWithError("no Vent Design sheet");
        return;
    }
    // The sheet may build its fields again: each run looks the field up.
    bench::RunWithRepaint(state, [] {
        if (auto* field = qobject_cast<QLineEdit*>(platform::test::control(VentDesignSheet, 349)))
            field->setText(QStringLiteral("80"));
        bench::Hit(321, VentDesignSheet);
    });
}

const bool kRegistered = [] {
    for (const System& system : kSystems)
        benchmark::RegisterBenchmark((std::string("Calc/") + system.name).c_str(), [&system](
                                                                                       benchmark::State& s) {
            BM_Calc(s, system);
        })->Unit(benchmark::kMicrosecond);
    for (const Item& item : kItems)
        benchmark::RegisterBenchmark((std::string("GraphSwitch/") + item.name).c_str(),
                                     [&item](benchmark::State& s) { BM_GraphSwitch(s, item); })
            ->Unit(benchmark::kMicrosecond);
    // The graphs with a readout: of frequency, of time and the Nyquist view.
    for (const Item& item : kItems) {
        if (item.item > 9)
            continue;
        benchmark::RegisterBenchmark((std::string("GraphSwitch/") + item.name + "/readout").c_str(),
                                     [&item](benchmark::State& s) { BM_GraphSwitchWithReadout(s, item); })
            ->Unit(benchmark::kMicrosecond);
        if (std::string(item.name) != "nq")
            benchmark::RegisterBenchmark((std::string("Readout/") + item.name).c_str(),
                                         [&item](benchmark::State& s) { BM_Readout(s, item); })
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Slider/nyquist_drag", BM_SliderDrag)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Slider/nyquist_arrow", BM_SliderArrow)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("VentDesign/open", BM_VentDesignOpen)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("VentDesign/calc", BM_VentDesignCalc)->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
