// Cost of a full redraw (erase, frame, curves) of each response kind into the backing image of
// the response window, against painting the same segments and texts with one painter in the
// same run. "x_baseline" is the ratio of the two times; the goal is at most 2.

#include "graphs/AmpGraph.h"
#include "graphs/AsGraph.h"
#include "graphs/DpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/GdGraph.h"
#include "graphs/ImpGraph.h"
#include "graphs/NqGraph.h"
#include "graphs/PhGraph.h"
#include "graphs/PhaseCurves.h"
#include "graphs/PwGraph.h"
#include "graphs/ResponseCal.h"
#include "graphs/StepGraph.h"
#include "graphs/VentStepCurves.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/Drawing.h"
#include "platform/WindowNumbers.h"

#include "bench/WindowSupport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanta;

// The test driver in an 86 L vented box at 40 Hz with a +6 dB filter peaking at 40 Hz (whole-ohm
// resistors for 0.47 uF), 10 W, one 67 mm port.
void VentedDesign(const char* resp)
{
    RestoreStartupState();
    ResetDrawingState();
    SetPhysicalConstants();
    LoadTestDriver();
    OriginalBoxParametersPass();
    SysSelBtnNum = 3;
    s_Resp = resp;
    magni = 1;
    scale = 5;
    disp = 1;
    PIN = 10;
    VB1 = 86;
    FB1 = 40;
    QL = 7;
    PDB = 6;
    FPK = 40;
    C10 = 0.47e-6;
    R1 = 2099;
    R2 = 31175;
    SV11 = 0.0035;
}

struct Kind {
    const char* resp;
    void (*draw)(); // the scale step, the frame and the curves, as the dispatch orders them
};

const Kind kKinds[] = {
    {"amp",
     [] {
         SPLcal();
         ampGraph();
         ampPlot();
     }},
    {"pw",
     [] {
         pwGraph();
         pwPlot();
     }},
    {"imp",
     [] {
         impOpt();
         impGraph();
         impPlot();
     }},
    {"dp",
     [] {
         dpOpt();
         dpGraph();
         dpPlot();
     }},
    {"ph",
     [] {
         phGraph();
         phPlot();
     }},
    {"gd",
     [] {
         gdOpt();
         gdGraph();
         gdPlot();
     }},
    {"nq",
     [] {
         nqGraph();
         nqPlot();
     }},
    {"as",
     [] {
         asDispOpt();
         asGraph();
         asPlot();
     }},
    {"st",
     [] {
         StepGraph();
         StepPlot();
     }},
};

void Redraw(const Kind& kind)
{
    eraseBackingRect(ResponseWindow, DrawRect{0, 0, 540, 405});
    kind.draw();
}

// A redraw keeps one painter open on the backing image, as the dispatch does.
void BM_Redraw(benchmark::State& state, const Kind& kind)
{
    bench::StartPlatform();
    VentedDesign(kind.resp);
    DrawingRecorder::start();
    Redraw(kind);
    DrawingRecorder::stop();
    const bench::PaintBaseline painting(DrawingRecorder::calls());
    state.counters["segments"] = static_cast<double>(painting.segments());
    state.counters["calls"] = static_cast<double>(DrawingRecorder::calls().size());
    DrawingRecorder::clear();

    bench::RunAgainst(
        state, [&] { painting.paint(); },
        [&kind] {
            BackingPainterScope painter(ResponseWindow);
            Redraw(kind);
        });
}

const bool kRegistered = [] {
    for (const Kind& kind : kKinds) {
        benchmark::RegisterBenchmark((std::string("Redraw/") + kind.resp).c_str(), [&kind](
                                                                                       benchmark::State& s) {
            BM_Redraw(s, kind);
        })->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
