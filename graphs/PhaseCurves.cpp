#include "graphs/PhaseCurves.h"

#include "graphs/CurvePens.h"
#include "graphs/CurveSweep.h"
#include "graphs/ResponseCal.h"
#include "model/CBcal.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/ResponseView.h"
#include "model/TotalCal.h"
#include "model/VBcal.h"

#include <map>

namespace orvanta {

namespace {

// The three curves of a graph in their fixed order and pens.
void BoxFilterTotal(void (*box)(), void (*filter)(), void (*total)())
{
    SetCurvePen(BoxPen);
    box();
    SetCurvePen(FilterPen);
    filter();
    SetCurvePen(TotalPen);
    total();
}

// The unwrapping evaluators carry their offset from point to point; each curve starts from none.
void ResetPhaseState()
{
    ss = 0;
    yy2 = 0;
}

// The total group delay reads nothing of what an earlier drawing or the readout left in the
// point state; starting from a clean one (its unwrapping and difference state at 0 too) lets its
// kept sweeps serve whatever was drawn before.
void StartTotalGroupDelay()
{
    ResetResponsePoint();
}

void ResetNyquistState()
{
    ss = 0;
    fai = 0;
    fai2 = 0;
}

} // namespace

void BoxPhPlot2()
{
    ForSystem(IBPHcal, CBPHcal, VBPHcal);
}

// 0 degrees at y 330, 360 at y 50; the curves run down from 1 kHz.
void PhCorvePlot()
{
    yy = 330 - 0.7777777777777778 * yy;
    xx = FrequencyX();
    CurveSegment(k == 3);
}

void BoxPhPlot()
{
    cofCal();
    ResetPhaseState();
    SweepDown(3, -0.01, [] {
        SetPointFrequency(ReadsF);
        BoxPhPlot2();
        PhCorvePlot();
    });
}

void BoostPhPlot()
{
    ResetPhaseState();
    SweepDown(3, -0.01, [] {
        SetPointFrequency(ReadsF2);
        BoostFilterPh();
        PhCorvePlot();
    });
}

// Relies on the cofCal of the box curve just before it.
void TotalPhPlot()
{
    ResetPhaseState();
    SweepDown(3, -0.01, [] {
        SetPointFrequency(ReadsBoth);
        PhTotalFreqCal();
        // One fold into the frame's 0..360 degrees.
        if (yy < 0) {
            yy = yy + 360;
        }
        if (yy > 360) {
            yy = yy - 360;
        }
        PhCorvePlot();
    });
}

void phPlot()
{
    BoxFilterTotal(BoxPhPlot, BoostPhPlot, TotalPhPlot);
}

void gdOpt2()
{
    if (G2 < 5) {
        GDscl = 0.5;
    } else if (G2 < 10) {
        GDscl = 1;
    } else if (G2 < 25) {
        GDscl = 2.5;
    } else if (G2 < 50) {
        GDscl = 5;
    } else {
        GDscl = 10;
    }
}

void gdOpt()
{
    cofCal();
    ResetPeakSearch();
    StartTotalGroupDelay();
    static KeptSweep kept;
    kept.run(3.2, -0.005, ReadsBoth, GdTotalFreqCal, [] {
        // The points above 1 kHz only warm up the difference quotient.
        if (k >= 3) {
            yy1 = yy0;
        } else {
            yy4 = yy0;
            PeakSearchStep(yy4);
        }
    });
    gdOpt2();
}

void BoxGdPlot2()
{
    ForSystem(IBGDcal, CBGDcal, VBGDcal);
}

// Positive delays above the centre line y 190, 14 px per GDscl ms. The points at and above 1 kHz
// are only stored, so the drawn curve starts at the last of them.
void GdCorvePlotTotal()
{
    yy = 190 - 14 * yy0 / GDscl;
    xx = FrequencyX();
    CurveSegment(k >= 3);
}

void GdCorvePlotBoxFilter()
{
    yy = 190 - 14 * yy / GDscl;
    xx = FrequencyX();
    CurveSegment(k >= 3);
}

namespace {

void BoxFilterGdSweep(unsigned inputs, void (*point)())
{
    cofCal();
    SweepDown(4.2, -0.01, [inputs, point] {
        SetPointFrequency(inputs);
        point();
        GdCorvePlotBoxFilter();
    });
}

} // namespace

void BoxGdPlot()
{
    BoxFilterGdSweep(ReadsF, BoxGdPlot2);
}

// BoostFilterGd uses the A11 and A12 that the FilterCofCal of gdOpt's sweep left.
void BoostGdPlot()
{
    BoxFilterGdSweep(ReadsF2, BoostFilterGd);
}

void TotalGdPlot()
{
    cofCal();
    StartTotalGroupDelay();
    static KeptSweep kept;
    kept.run(4.2, -0.005, ReadsBoth, GdTotalFreqCal, GdCorvePlotTotal);
}

void gdPlot()
{
    BoxFilterTotal(BoxGdPlot, BoostGdPlot, TotalGdPlot);
}

void BoxNqPlot2()
{
    ForSystem(IBNQcal, CBNQcal, VBNQcal);
}

// 70 px per unit about the centre (270, 190) of the square frame; x comes from the real part.
void NqCorvePlot()
{
    xx = 270 + 70 * xx;
    yy = 190 - 70 * yy;
    CurveSegment(k == 4);
}

namespace {

// Nyquist curves run from 10 kHz down to 10 Hz.
void NyquistSweep(unsigned inputs, void (*point)())
{
    cofCal();
    ResetNyquistState();
    // One kept sweep per curve: a slider step or a switch back to the graph draws the same again.
    static std::map<void (*)(), KeptSweep> kept;
    kept[point].run(4, -0.01, inputs, point, NqCorvePlot);
}

} // namespace

void BoxNqPlot()
{
    NyquistSweep(ReadsF, BoxNqPlot2);
}

void BoostNqPlot()
{
    NyquistSweep(ReadsF2, BoostFilterNq);
}

void TotalNqPlot()
{
    NyquistSweep(ReadsBoth, NqTotalFreqCal);
}

void nqPlot()
{
    // None of the Nyquist evaluators reads what an earlier drawing or the readout left in the
    // point state; starting from a clean one lets the kept curves serve whatever was drawn before.
    ResetResponsePoint();
    BoxFilterTotal(BoxNqPlot, BoostNqPlot, TotalNqPlot);
}

} // namespace orvanta
