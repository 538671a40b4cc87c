#include "graphs/VentStepCurves.h"

#include "graphs/CurvePens.h"
#include "graphs/CurveSweep.h"
#include "graphs/ResponseCal.h"
#include "model/Efficiency.h"
#include "model/FilterFunc.h"
#include "model/ResponseView.h"
#include "model/StepResponse.h"
#include "model/TotalCal.h"
#include "model/VBcal.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace orvanta {

void asOpt2()
{
    asPlot3();
    AS0 = PeakScan(ReadsF, VBAScal);
}

void asDispOpt()
{
    asOpt2();
}

// 15 ASscale m/s at the top of the plot, 0 at its bottom.
void asPlot()
{
    asPlot3();
    SetCurvePen(TotalPen);
    SweepUp([] {
        SetPointFrequency(ReadsF);
        VBAScal();
        yy = 330 - 18.666666666666668 * yy / ASscale;
        xx = FrequencyX();
        CurveSegment(k == 1);
    });
}

namespace {

void LoadBoxStep()
{
    ForSystem(IBStepSubstitution, CBStepSubstitution, VBStepSubstitution);
}

// The time grid of a step curve: t from 0 by 0.05 up to the end time T that lands at the plot's
// right edge. A window longer than the plot can show at that step is sampled more coarsely, so
// that a huge resonance frequency does not cost millions of points.
std::vector<float> StepTimes()
{
    std::vector<float> times;
    // A time scale that is not a positive number (no step frame could choose one) would give an
    // endless grid.
    if (!(timeScale > 0)) {
        return times;
    }
    const float T = static_cast<float>(std::rint(2 * FS / 3 / timeScale * 100 + 0.6) / 100);
    if (!std::isfinite(T)) {
        return times;
    }
    const double step = std::max(0.05, double(T) / kMostStepIntervals);
    float t = 0;
    while (T >= t && times.size() <= kMostStepIntervals) {
        times.push_back(t);
        t = static_cast<float>(t + step);
    }
    return times;
}

// The curve of F at those times: 0 on the centre line y 190, 2 at the top.
void StepCurve(const std::vector<float>& times, const std::vector<double>& F)
{
    assert(F.size() == times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        yy = -F[i] * 140 / 2 + 190;
        xx = 46 + times[i] * 23 * 30 * timeScale / FS;
        CurveSegment(times[i] == 0);
    }
}

} // namespace

void StepResponsePlot(std::int16_t filter, std::vector<double>* values)
{
    const std::vector<float> times = StepTimes();
    std::vector<double> F = StepSamples(times, filter == 0 ? 1.0f : 0.4262f);
    StepCurve(times, F);
    if (values) {
        *values = std::move(F);
    }
}

double TotalStepResponsePlot2(float t)
{
    LoadBoxStep();
    const double F1 = InverseLaplaceTransform(t);
    FilterStepSubstitution();
    const double F2 = InverseLaplaceTransform(t * 0.4262f);
    return F1 + F2;
}

void TotalStepResponsePlot(const std::vector<double>& box, const std::vector<double>& filter)
{
    const std::vector<float> times = StepTimes();
    assert(box.size() == times.size() && filter.size() == times.size());
    std::vector<double> F(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        F[i] = box[i] + filter[i];
    }
    StepCurve(times, F);
}

void StepPlot()
{
    cofCal();
    FilterCofCal();
    EulerTransform();
    LoadBoxStep();
    // The total curve runs over the same times as the box and filter curves with the same
    // polynomials, so their values are its two terms exactly.
    std::vector<double> box;
    std::vector<double> filter;
    SetCurvePen(BoxPen);
    StepResponsePlot(0, &box);
    SetCurvePen(FilterPen);
    FilterStepSubstitution();
    StepResponsePlot(1, &filter);
    SetCurvePen(TotalPen);
    TotalStepResponsePlot(box, filter);
}

} // namespace orvanta
