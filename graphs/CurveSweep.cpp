/*
 * Supplies the frequency grids that sweeps run over, the snapshot and comparison that decide
 * whether a kept sweep may be replayed, and the step that joins mapped points into a curve. Grids
 * are built on first request and stay in a static list, so the returned references remain usable.
 * The snapshot has to be taken before evaluation, because evaluators change the state it records.
 */
#include "graphs/CurveSweep.h"

#include "graphs/DrawingState.h"
#include "graphs/QuartzDraw.h"
#include "model/FilterDesign.h"
#include "platform/WindowNumbers.h"

#include <cmath>
#include <list>

namespace orvanta {

const SweepGrid& GridOf(double from, double step)
{
    struct Entry {
        double from;
        double step;
        SweepGrid grid;
    };
    // A handful of grids; a list keeps the references to earlier ones valid.
    static std::list<Entry> grids;
    for (const Entry& entry : grids) {
        if (entry.from == from && entry.step == step) {
            return entry.grid;
        }
    }
    SweepGrid& grid = grids.emplace_back(Entry{from, step, {}}).grid;
    double g = from;
    // The sign of step picks the bound, so step must not be 0: from 1 or more, the loop would then
    // never end.
    for (; step > 0 ? g <= 3 : g >= 1; g += step) {
        grid.k.push_back(g);
        grid.ff.push_back(std::pow(10, g));
    }
    grid.after = g;
    return grid;
}

KeptSweep::Inputs KeptSweep::Inputs::current(unsigned inputs, double to)
{
    return {Keep(kSystemCoefficients),
            Keep(kResponsePoint),
            {FS, R1, R2, C10},
            SysSelBtnNum,
            ImpedanceCoefficients,
            inputs,
            to};
}

bool KeptSweep::Inputs::sameAs(const Inputs& o) const
{
    return system == o.system && impedance == o.impedance && inputs == o.inputs && SameBits(to, o.to) &&
           SameBits(coefficients, o.coefficients) && SameBits(point, o.point) && SameBits(design, o.design);
}

void CurveSegment(bool first)
{
    if (!first) {
        QuartzDrawLine(ResponseWindow);
    }
    // Runs for the first point too, which gives the second one its line end.
    xx1 = xx;
    yy1 = yy;
}

} // namespace orvanta
