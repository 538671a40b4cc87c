// What a person waits for in the response window, end to end on the real window: a "Calc." from
// the reading of the fields to the repainted window, for each system type, and a switch to each
// response kind and view from the Response menu. "x_baseline" is the ratio to painting the same
// segments and texts with one painter; "paints" counts the content's paint events per run.

#include "bench/WindowSupport.h"

#include "graphs/SharedShellState.h"
#include "platform/Events.h"

#include <benchmark/benchmark.h>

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
    return true;
}();

} // namespace
