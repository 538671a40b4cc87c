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
// right edge; F(t) is 0 on the centre line y 190 and 2 at the top.
template <class Value> void StepSweep(Value value)
{
    // A time scale that is not a positive number (no step frame could choose one) would give an
    // endless grid.
    if (!(timeScale > 0)) {
        return;
    }
    const float T = static_cast<float>(std::rint(2 * FS / 3 / timeScale * 100 + 0.6) / 100);
    if (!std::isfinite(T)) {
        return;
    }
    float t = 0;
    while (T >= t) {
        const double F = value(t);
        yy = -F * 140 / 2 + 190;
        xx = 46 + t * 23 * 30 * timeScale / FS;
        CurveSegment(t == 0);
        const float next = static_cast<float>(t + 0.05);
        // From 2^20 on a step of 0.05 no longer moves a float.
        if (next == t) {
            break;
        }
        t = next;
    }
}

} // namespace

void StepResponsePlot(std::int16_t filter, std::vector<double>* values)
{
    StepSweep([filter, values](float t) {
        const double F = filter == 0 ? InverseLaplaceTransform(t) : InverseLaplaceTransform(t * 0.4262f);
        if (values) {
            values->push_back(F);
        }
        return F;
    });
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
    std::size_t i = 0;
    StepSweep([&](float) {
        assert(i < box.size() && i < filter.size());
        const double F = box[i] + filter[i];
        ++i;
        return F;
    });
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
