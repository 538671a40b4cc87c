#include "graphs/ResponseCal.h"

#include "graphs/CurvePens.h"
#include "graphs/CurveSweep.h"
#include "model/AsAlinCal.h"
#include "model/CBcal.h"
#include "model/Efficiency.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/ResponseView.h"
#include "model/SystemCoefficients.h"
#include "model/TotalCal.h"
#include "model/VBcal.h"

#include <cmath>

namespace orvanta {

namespace {

// The dB scale of the amplitude graph and of the relative displacement graph: 0 dB at y 130,
// 8 px per dB at 5 dB per division, 4 px at 10; another scale leaves y as it is.
void RelativeLevelY(double& y)
{
    // The value counts downwards from 0 dB: 6 lands at y 178 with scale 5 and at y 154 with scale
    // 10.
    if (scale == 5) {
        y = 130 + 8 * y;
    } else if (scale == 10) {
        y = 130 + (8 * y) / 2;
    }
}

} // namespace

void BoxAmpPlot2()
{
    ForSystem(IBFRcal, CBFRcal, VBFRcal);
}

void AmpCorvePlot()
{
    if (magni == 1) {
        RelativeLevelY(yy);
    } else if (magni == 2 && scale == 5) {
        // Absolute level: SPL 90, sift 0 and yy 0 give y 130 here and in the scale 10 formula. The
        // plot top at y 50 is 100 dB here and 110 dB there.
        yy = 8 * yy + 850 - 8 * SPL + 8 * sift;
    } else if (magni == 2 && scale == 10) {
        yy = (8 * yy) / 2 + 490 - 4 * SPL + (8 * sift) / 2;
    }
    xx = FrequencyX();
    CurveSegment(k == 1);
}

void BoxAmpPlot()
{
    cofCal();
    SweepUp([] {
        SetPointFrequency(ReadsF);
        BoxAmpPlot2();
        AmpCorvePlot();
    });
}

void BoostAmpPlot()
{
    SweepUp([] {
        SetPointFrequency(ReadsF2);
        BoostFilterAmp();
        AmpCorvePlot();
    });
}

// Uses the coefficients of the cofCal that ran last in the same draw.
void TotalAmpPlot()
{
    SweepUp([] {
        SetPointFrequency(ReadsBoth);
        AmpTotalFreqCal();
        AmpCorvePlot();
    });
}

void IBAmpPlot()
{
    IBcofCal();
    SweepUp([] {
        SetPointFrequency(ReadsF);
        IBFRcal();
        AmpCorvePlot();
    });
}

void ampPlot()
{
    // The box curve goes first because its cofCal prepares the coefficients that the total curve
    // reads.
    if (disp == 1) {
        SetCurvePen(BoxPen);
        BoxAmpPlot();
        SetCurvePen(FilterPen);
        BoostAmpPlot();
        SetCurvePen(TotalPen);
        TotalAmpPlot();
    } else if (disp == 2) {
        SetCurvePen(TotalPen);
        TotalAmpPlot();
        SetCurvePen(ComparisonPen);
        IBAmpPlot();
    }
}

double EffectivePemax()
{
    // The substitute is above zero, so its log10 exists, and just under 1000, so PwCorvePlot takes
    // n = 0 for it.
    return PEMX > 0 ? PEMX : 999.9;
}

void BoxPwPlot2()
{
    ForSystem(IBPWcal, CBPWcal, VBPWcal);
}

void PwCorvePlot()
{
    // yy is a base-ten logarithm at 280 / 3 px per decade. y grows downwards, so lifting a smaller
    // y to PE1 caps the curve at Pemax.
    double y = 330 - 93.33333333333333 * yy;
    if (y <= PE1) {
        y = PE1;
    }
    // Decades as the frame's label sets: the plot spans E/1000 .. 10 E, rounded to decades.
    const double E = EffectivePemax();
    // E 50 gives n = -1, which moves its limit from y 171.4 to 78.1. Exactly 100 also takes -1,
    // and its limit lands on the plot top at y 50.
    int n = -2;
    if (E > 1000) {
        n = 1;
    } else if (E > 100) {
        n = 0;
    } else if (E > 10) {
        n = -1;
    }
    yy = y + n * 280.0 / 3;
    xx = FrequencyX();
    CurveSegment(k == 1);
}

void BoxPwPlot()
{
    SweepUp([] {
        SetPointFrequency(ReadsF);
        BoxPwPlot2();
        PwCorvePlot();
    });
}

void TotalPwPlot()
{
    SweepUp([] {
        SetPointFrequency(ReadsBoth);
        PwTotalFreqCal();
        PwCorvePlot();
    });
}

void PowerConstants()
{
    QEScal();
    P1 = 0.00044 * FS * QES * std::pow(VD, 2) / VAS;
    cofCal();
}

void pwPlot()
{
    PE1 = 330 - 93.33333333333333 * std::log10(EffectivePemax());
    PowerConstants();
    SetCurvePen(BoxPen);
    BoxPwPlot();
    SetCurvePen(TotalPen);
    TotalPwPlot();
}

void ImpedanceConstants()
{
    QEScal();
    // RE 6, QMS 4 and QES 0.4 give 60.
    RES = RE * QMS / QES;
    ZL = PI2 * LE / 1000;
    cofCal();
}

void impPlot2()
{
    ForSystem(IBIMPcal, CBIMPcal, VBIMPcal);
}

void impSetScale()
{
    // The plot is 280 px high at 2.8 * IMPscal px per ohm, so full scale is 100 / IMPscal: a peak
    // of 30 takes factor 2, or 50 ohms. From 149 up the limits sit one ohm under full scale. A NaN
    // passes no test and leaves IMPscal as it was.
    const double G = G1;
    if (G < 10) {
        IMPscal = 10;
    } else if (G < 25) {
        IMPscal = 4;
    } else if (G < 50) {
        IMPscal = 2;
    } else if (G < 100) {
        IMPscal = 1;
    } else if (G < 149) {
        IMPscal = 0.666666;
    } else if (G < 199) {
        IMPscal = 0.5;
    } else if (G < 299) {
        IMPscal = 0.333333;
    } else if (G < 499) {
        IMPscal = 0.2;
    } else if (G >= 499) {
        IMPscal = 0.1;
    }
}

void impOpt()
{
    ImpedanceCoefficientsScope qms;
    ImpedanceConstants();
    G1 = 0;
    SweepUp([] {
        SetPointFrequency(ReadsF);
        impPlot2();
        yy = yyLinea;
        // The first point replaces whatever peak an earlier scan left in yy1.
        if (k == 1 || yy > yy1) {
            yy1 = yy;
        }
    });
    G1 = yy1;
    impSetScale();
}

void impPlot()
{
    SetCurvePen(TotalPen);
    ImpedanceCoefficientsScope qms;
    ImpedanceConstants();
    SweepUp([] {
        SetPointFrequency(ReadsF);
        impPlot2();
        yy = 330 - 2.8 * IMPscal * yyLinea;
        xx = FrequencyX();
        CurveSegment(k == 1);
    });
}

void ResetPeakSearch()
{
    gdOptFlg = 0;
    G1 = 0;
    G2 = 0;
}

// The auto-scales use the vent sizing's peak search, with their own fall flag.
void PeakSearchStep(double v)
{
    PeakSearchStep(gdOptFlg, v);
}

void dpOptMaxCal()
{
    PeakSearchStep(yy);
}

// The evaluator must leave its value in yy. The next scan resets G2, so a caller keeps the
// returned peak, as dpOpt does with DP1 and DP2.
double PeakScan(unsigned inputs, void (*point)())
{
    ResetPeakSearch();
    SweepUp([inputs, point] {
        SetPointFrequency(inputs);
        point();
        if (k == 1) {
            yy1 = yy;
        } else {
            dpOptMaxCal();
        }
    });
    return G2;
}

void dpOpt()
{
    dpParaCal();
    DP1 = PeakScan(ReadsF, [] { ForSystem(IBDPoptcal, CBDPoptcal, VBDPoptcal); });
    dpParaCal();
    DP2 = PeakScan(ReadsBoth, DpTotalFreqCal);
    DP = DP1 >= DP2 ? DP1 : DP2;
}

void BoxOnlyDpPlot2()
{
    ForSystem(IBDPcal, CBDPcal, VBDPcal);
}

void DpCorvePlot()
{
    if (magni == 1) {
        RelativeLevelY(yy);
    } else if (magni == 2 && (scale == 5 || scale == 10)) {
        // Full scale is 10 * DPscale at y 50: with DPscale 2, a value of 10 lands at y 190. The dB
        // scale doesn't enter the formula.
        yy = 330 - 28 * yy / DPscale;
    }
    xx = FrequencyX();
    CurveSegment(k == 1);
}

void BoxOnlyDpPlot()
{
    dpParaCal();
    SweepUp([] {
        SetPointFrequency(ReadsF);
        BoxOnlyDpPlot2();
        DpCorvePlot();
    });
}

// Relies on the dpParaCal of the box curve drawn just before it.
void TotalDpPlot()
{
    SweepUp([] {
        SetPointFrequency(ReadsBoth);
        DpTotalFreqCal();
        DpCorvePlot();
    });
}

void dpPlot()
{
    SetCurvePen(BoxPen);
    BoxOnlyDpPlot();
    // BoostAmpPlot places its points through AmpCorvePlot, which shares the dB scale of this graph
    // only at magni 1; at magni 2 it would place them by SPL.
    if (magni == 1) {
        SetCurvePen(FilterPen);
        BoostAmpPlot();
    }
    SetCurvePen(TotalPen);
    TotalDpPlot();
}

} // namespace orvanta
