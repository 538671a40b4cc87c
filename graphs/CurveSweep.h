#pragma once

#include "model/DriverParameters.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/SystemType.h"

#include <cstddef>
#include <vector>

namespace orvanta {

// The frequency inputs an evaluator reads besides ff: box models read f, the filter f2, totals both.
enum SweepInputs : unsigned { ReadsF = 1, ReadsF2 = 2, ReadsBoth = ReadsF | ReadsF2 };

// Sets those of f and f2 that the point's evaluator reads from the point's ff, which the sweep set.
inline void SetPointFrequency(unsigned inputs)
{
    if (inputs & ReadsF) {
        f = ff / FS;
    }
    if (inputs & ReadsF2) {
        f2 = ff * PI2;
    }
}

// Runs the model of the current system: infinite baffle, closed box or vented box.
inline void ForSystem(void (*infiniteBaffle)(), void (*closedBox)(), void (*ventedBox)())
{
    switch (SysSelBtnNum) {
    case 1:
        infiniteBaffle();
        break;
    case 2:
        closedBox();
        break;
    case 3:
        ventedBox();
        break;
    }
}

// The points of a sweep: k from `from` by repeated addition of `step` (never computed from an
// index: the accumulated values decide which points are first, k == start, and whether the last
// one is still inside) while k <= 3 upward or k >= 1 downward, and ff = 10^k of each. A grid
// depends on nothing else, so it is worked out once and shared by every curve of every draw.
struct SweepGrid {
    std::vector<double> k;
    std::vector<double> ff;
    double after; // the k that ends the accumulation, left in k as the loop would leave it
};

const SweepGrid& GridOf(double from, double step);

template <class Point> void Sweep(double from, double step, Point point)
{
    const SweepGrid& grid = GridOf(from, step);
    for (std::size_t i = 0; i < grid.k.size(); ++i) {
        k = grid.k[i];
        ff = grid.ff[i];
        point();
    }
    k = grid.after;
}

template <class Point> void SweepUp(Point point)
{
    Sweep(1, 0.01, point);
}

template <class Point> void SweepDown(double from, double step, Point point)
{
    Sweep(from, step, point);
}

// The x of the current k on the 10 Hz to 1 kHz axis.
inline double FrequencyX()
{
    return 230 * k - 230 + 45;
}

// Draws the segment from the mapped point (xx, yy) to the previous one in the response window
// and makes the new point the previous one; the first point of a curve is only stored. The line
// primitive leaves out a segment with an end that is not finite, so a curve shows a gap where
// its model value is undefined.
void CurveSegment(bool first);

} // namespace orvanta
