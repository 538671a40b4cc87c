// Cost of a full redraw (erase, frame, curves) of each response kind into the backing image of
// the response window, against painting the same line segments in one QPainter session in the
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

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvanta;
using bench::Clock;
using bench::SecondsPerRun;

void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "graphs_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance())
        app = std::make_unique<QGuiApplication>(argc, argv);
}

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

// The segments of one redraw painted with one painter: the pen changes once per curve, the clip
// is set once.
void PaintSegments(QImage& image, const std::vector<DrawCall>& lines)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(45, 0, 460, 331));
    const DrawCall* last = nullptr;
    for (const DrawCall& l : lines) {
        if (!last || l.red != last->red || l.green != last->green || l.blue != last->blue ||
            l.width != last->width || l.dash != last->dash) {
            QPen pen(QColor::fromRgbF(static_cast<float>(l.red), static_cast<float>(l.green),
                                      static_cast<float>(l.blue)),
                     l.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            if (!l.dash.empty())
                pen.setDashPattern({l.dash[0] / l.width, l.dash[1] / l.width});
            painter.setPen(pen);
            last = &l;
        }
        painter.drawLine(QLineF(l.x, l.y, l.x1, l.y1));
    }
}

// A redraw keeps one painter open on the backing image, as the dispatch does.
void BM_Redraw(benchmark::State& state, const Kind& kind)
{
    EnsureGuiApplication();
    VentedDesign(kind.resp);
    DrawingRecorder::start();
    Redraw(kind);
    DrawingRecorder::stop();
    std::vector<DrawCall> lines;
    for (const DrawCall& call : DrawingRecorder::calls())
        if (call.kind == DrawCall::Kind::Line)
            lines.push_back(call);
    const auto calls = static_cast<double>(DrawingRecorder::calls().size());
    DrawingRecorder::clear();

    QImage image(540, 690, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const double baseline = SecondsPerRun([&] { PaintSegments(image, lines); });

    const auto start = Clock::now();
    for (auto _ : state) {
        BackingPainterScope painter(ResponseWindow);
        Redraw(kind);
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    state.counters["x_baseline"] = elapsed.count() / static_cast<double>(state.iterations()) / baseline;
    state.counters["segments"] = static_cast<double>(lines.size());
    state.counters["calls"] = calls;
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
