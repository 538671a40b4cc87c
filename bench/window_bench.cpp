// What a person waits for in the response window, end to end on the real window and in the CPU
// time of the whole process (on a display, Qt reads the server's events in a thread of its own),
// with the server's exposes and the paints they bring: a "Calc." after a changed box volume, for
// each system type and on every graph and view; a switch to each response kind and view from the
// Response menu, from another kind and after a change of the design, so that nothing kept from an
// earlier drawing serves, also with the readout open; the readout following a pointer move; a step
// of the Nyquist slider and of its arrow; the Vent Design sheet opened from the Vent menu, and its
// "Calc." and count popup for 1 to 10 vents of each kind in a small and a large box.
// "x_baseline" is the ratio to Qt alone showing the same drawing in a plain window of the same size
// on the same screen, at the same scale, through the same turn of the event loop (see
// RunWithRepaint); "paints" counts the content's paint events per run. scripts/bench runs it at
// each screen scale.

#include "bench/WindowSupport.h"

#include "graphs/SharedShellState.h"
#include "model/VentDesign.h"
#include "platform/Controls.h"
#include "platform/Events.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QSlider>
#include <QString>

#include <string>

namespace {

using namespace orvanta;

constexpr ControlNumber kCalc = 237;
constexpr ControlNumber kBoxVolume = 221;

struct System {
    const char* name;
    int number;
};

constexpr System kSystems[] = {{"infinite_baffle", 1}, {"closed_box", 2}, {"vented_box", 3}};

struct Item {
    const char* name;
    int item; // of the Response menu
};

constexpr Item kItems[] = {{"amp", 1}, {"pw", 2}, {"imp", 3}, {"dp", 4},   {"ph", 5},    {"gd", 6},
                           {"nq", 7},  {"as", 8}, {"st", 9},  {"sys", 11}, {"vent", 12}, {"filetr", 14}};
constexpr int kGraphItems = 9; // the first nine draw graphs with a readout

void Choose(const Item& item)
{
    platform::test::chooseMenuItem(kResponseMenu, item.item);
}

// Types a box volume into the box tab: the design's own, or that a little larger, in turn. The
// infinite baffle has no box; its "Calc." reads its fields unchanged.
class BoxVolume {
  public:
    BoxVolume()
    {
        if (QLineEdit* field = Field())
            volume_ = field->text().toDouble();
    }
    void change()
    {
        larger_ = !larger_;
        set(larger_ ? volume_ * 1.05 : volume_);
    }
    void set(double volume)
    {
        if (QLineEdit* field = Field())
            field->setText(QString::number(volume, 'f', 2));
    }

  private:
    static QLineEdit* Field()
    {
        return qobject_cast<QLineEdit*>(platform::test::control(ResponseWindow, kBoxVolume));
    }
    double volume_ = 0;
    bool larger_ = false;
};

// The box tab's "Calc." after a box volume was typed, on the graph or view shown.
void BM_Calc(benchmark::State& state, int system, const Item* shown)
{
    bench::StartProgram(system);
    if (shown)
        Choose(*shown);
    bench::FinishEventLoopTurn();
    BoxVolume volume;
    bench::RunWithRepaint(
        state, [] { bench::Hit(kCalc); }, [&volume] { volume.change(); });
}

// Choosing a Response item from another one, after the design changed: the graph or view drawn
// afresh, as a person meets it. The vented box draws the most curves; the readout, when open, is
// drawn with the legends of the graphs of frequency and time and of the Nyquist view.
void BM_GraphSwitch(benchmark::State& state, const Item& item, const Item& from, bool readout)
{
    bench::StartProgram(3);
    if (readout)
        bench::OpenReadout();
    BoxVolume volume;
    bench::RunWithRepaint(
        state, [&item] { Choose(item); },
        [&] {
            Choose(from);
            volume.change();
            bench::Hit(kCalc);
        });
}

// The pointer moving across the plot with the readout open: each move reads a new frequency.
void BM_Readout(benchmark::State& state, const Item& item)
{
    bench::StartProgram(3);
    Choose(item);
    bench::OpenReadout();
    int h = 100;
    bench::RunWithRepaint(state, [&h] {
        h = h == 100 ? 400 : 100;
        driver::ResponseMouse(EventKind::MouseMoved, h, 200);
    });
}

// A turn of the event loop with nothing to do, with the wait for the server: the floor under
// every figure here and its baseline.
void BM_EmptyTurn(benchmark::State& state)
{
    bench::StartProgram(3);
    for (auto _ : state)
        bench::FinishEventLoopTurn();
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

bool OpenSheet()
{
    platform::test::chooseMenuItem(kVentMenu, 1);
    bench::FinishEventLoopTurn();
    return platform::test::window(VentDesignSheet) != nullptr;
}

// The sheet opened from the Vent menu, shown and painted; it is cancelled again outside the
// timing.
void BM_VentDesignOpen(benchmark::State& state)
{
    bench::StartProgram(3);
    for (auto _ : state) {
        if (!OpenSheet()) {
            state.SkipWithError("no Vent Design sheet");
            break;
        }
        state.PauseTiming();
        bench::Hit(322, VentDesignSheet);
        bench::FinishEventLoopTurn();
        state.ResumeTiming();
    }
}

struct Vent {
    const char* name;
    int tab;   // 1 circular, 2 rectangular
    int radio; // 1 port, 2 duct
};

constexpr Vent kVents[] = {
    {"circ_port", 1, 1}, {"circ_duct", 1, 2}, {"rect_port", 2, 1}, {"rect_duct", 2, 2}};

struct Box {
    const char* name;
    double scale; // of the design's box volume
};

constexpr Box kBoxes[] = {{"small", 0.25}, {"large", 4}};

// The sheet open on a vented box of the size, with `count` vents of the kind.
bool OpenSheetOn(const Vent& vent, const Box& box, int count)
{
    bench::StartProgram(3);
    BoxVolume volume;
    if (QLineEdit* field = qobject_cast<QLineEdit*>(platform::test::control(ResponseWindow, kBoxVolume)))
        volume.set(field->text().toDouble() * box.scale);
    bench::Hit(kCalc);
    bench::FinishEventLoopTurn();
    VentTypeTab = vent.tab;
    (vent.tab == 1 ? CircVentRadio : RectVentRadio) = vent.radio;
    (vent.tab == 1 ? CircVentNum : RectVentNum) = count;
    return OpenSheet();
}

ControlNumber CountPopupOf(const Vent& vent)
{
    return vent.tab == 1 ? 313 : 314;
}

// The sheet's "Calc." after a vent size was typed, a little different each time.
void BM_VentDesignCalc(benchmark::State& state, const Vent& vent, const Box& box, int count)
{
    if (!OpenSheetOn(vent, box, count)) {
        state.SkipWithError("no Vent Design sheet");
        return;
    }
    bool wider = false;
    bench::RunWithRepaint(
        state, [] { bench::Hit(321, VentDesignSheet); },
        [&wider] {
            // The sheet may build its fields again: each run looks the field up.
            wider = !wider;
            if (auto* field = qobject_cast<QLineEdit*>(platform::test::control(VentDesignSheet, 349)))
                field->setText(wider ? QStringLiteral("81") : QStringLiteral("80"));
        });
}

// The count chosen in the sheet's popup, from another count.
void BM_VentDesignCount(benchmark::State& state, const Vent& vent, const Box& box, int count)
{
    const int other = count == 1 ? 2 : 1;
    if (!OpenSheetOn(vent, box, other)) {
        state.SkipWithError("no Vent Design sheet");
        return;
    }
    const ControlNumber popup = CountPopupOf(vent);
    const auto choose = [popup](int n) {
        SetOutputWindow(VentDesignSheet);
        SetControlValue(popup, n);
        bench::Hit(popup, VentDesignSheet);
    };
    bench::RunWithRepaint(
        state, [&] { choose(count); }, [&] { choose(other); });
}

benchmark::internal::Benchmark* Register(const std::string& name, std::function<void(benchmark::State&)> run)
{
    return benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->Unit(benchmark::kMicrosecond)
        ->MeasureProcessCPUTime();
}

const bool kRegistered = [] {
    for (const System& system : kSystems)
        Register(std::string("Calc/") + system.name,
                 [&system](benchmark::State& s) { BM_Calc(s, system.number, nullptr); });
    for (const Item& item : kItems)
        Register(std::string("Calc/vented_box/") + item.name,
                 [&item](benchmark::State& s) { BM_Calc(s, 3, &item); });
    constexpr int items = static_cast<int>(std::size(kItems));
    for (int i = 0; i < items; ++i) {
        const Item& item = kItems[i];
        // From the item before it: the profile's taller window is left by the vent view.
        const Item& from = kItems[(i + items - 1) % items];
        Register(std::string("GraphSwitch/") + item.name,
                 [&item, &from](benchmark::State& s) { BM_GraphSwitch(s, item, from, false); });
        if (i < kGraphItems)
            Register(std::string("GraphSwitch/") + item.name + "/readout",
                     [&item, &from](benchmark::State& s) { BM_GraphSwitch(s, item, from, true); });
    }
    for (int i = 0; i < kGraphItems; ++i)
        if (const Item& item = kItems[i]; std::string(item.name) != "nq")
            Register(std::string("Readout/") + item.name,
                     [&item](benchmark::State& s) { BM_Readout(s, item); });
    Register("EventLoop/empty_turn", BM_EmptyTurn);
    Register("Slider/nyquist_drag", BM_SliderDrag);
    Register("Slider/nyquist_arrow", BM_SliderArrow);
    Register("VentDesign/open", BM_VentDesignOpen);
    for (const Vent& vent : kVents)
        for (const Box& box : kBoxes)
            for (int count = 1; count <= 10; ++count) {
                const std::string suffix =
                    std::string(vent.name) + "/" + box.name + "/" + std::to_string(count);
                // Eighty rows each: a short run is enough for figures of milliseconds.
                Register("VentDesign/calc/" + suffix, [&vent, &box, count](benchmark::State& s) {
                    BM_VentDesignCalc(s, vent, box, count);
                })->MinTime(0.05);
                Register("VentDesign/count/" + suffix, [&vent, &box, count](benchmark::State& s) {
                    BM_VentDesignCount(s, vent, box, count);
                })->MinTime(0.05);
            }
    return true;
}();

} // namespace
