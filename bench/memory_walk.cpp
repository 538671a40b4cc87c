// The program's peak resident memory after a person has seen everything: a new vented design
// made through the Default Parameters window, System Select and the Initial Setup; every graph
// and view of the Response menu, with the readout closed and open, and the Vent Design sheet;
// then after 1,000 switches to the System Profile and back, with the resident memory's growth
// over the last 900 of them. It prints "name KiB" lines for scripts/bench, which sets its
// display and reads the floor from bench/memory_floor.

#include "bench/ProgramSupport.h"

#include "graphs/SharedShellState.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace orvanta;

long StatusKib(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

void Show(int item)
{
    platform::test::chooseMenuItem(kResponseMenu, item);
    bench::FinishEventLoopTurn();
}

} // namespace

int main()
{
    constexpr int kItems[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14};
    bench::StartProgram(3);
    std::printf("design %ld\n", StatusKib("VmHWM"));
    for (const int item : kItems)
        Show(item);
    bench::OpenReadout();
    for (const int item : kItems)
        Show(item);
    platform::test::chooseMenuItem(kVentMenu, 1);
    bench::FinishEventLoopTurn();
    bench::Hit(322, VentDesignSheet);
    bench::FinishEventLoopTurn();
    std::printf("walk %ld\n", StatusKib("VmHWM"));

    long early = 0;
    for (int i = 1; i <= 1000; ++i) {
        Show(11);
        Show(1);
        if (i == 100)
            early = StatusKib("VmRSS");
    }
    std::printf("switches %ld\n", StatusKib("VmHWM"));
    std::printf("growth %ld\n", StatusKib("VmRSS") - early);
    return 0;
}
