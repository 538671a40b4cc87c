#pragma once

#include "model/DriverParameters.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/SameBits.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"

#include <array>
#include <cstddef>
#include <cstdint>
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

// A sweep whose evaluator reads only the coefficients, the point state, FS, the system and the
// filter parts, kept with all of those: while they are the same to the bit, a redraw replays
// the state each point left instead of evaluating it again. The evaluator's own writes are all
// among the point state and the coefficients, which the replay leaves as the evaluation did.
// A readout's walk to the pointer is kept the same way, with only the state at its end.
class KeptSweep {
  public:
    // Runs point() at each point of the grid, or replays it, then mapped() there.
    template <class Point, class Mapped>
    void run(double from, double step, unsigned inputs, Point point, Mapped mapped)
    {
        const Inputs now = Inputs::current(inputs);
        if (filled_ && now.sameAs(inputs_)) {
            // The first point sets the whole state; the others only what differs between points.
            std::size_t i = 0;
            const std::size_t n = varying_.size();
            Sweep(from, step, [&] {
                if (i == 0) {
                    Restore(kResponsePoint, first_);
                } else {
                    const double* values = &varyingValues_[i * n];
                    for (std::size_t j = 0; j < n; ++j)
                        *kResponsePoint[varying_[j]] = values[j];
                }
                ++i;
                mapped();
            });
            Restore(kSystemCoefficients, coefficientsAfter_);
            return;
        }
        filled_ = false;
        std::vector<PointState> evaluated;
        evaluated.reserve(GridOf(from, step).k.size());
        // The values that are not the same, to the bit, at every point both as evaluated and
        // after the mapping. The others hold one value all along the sweep, so that a replay
        // which sets the first point whole and then these alone passes through the states the
        // evaluation did.
        std::array<bool, kResponsePoint.size()> varies{};
        const auto markVarying = [&varies](const PointState& values, const PointState& first) {
            for (std::size_t v = 0; v < values.size(); ++v)
                varies[v] = varies[v] || !SameBits(values[v], first[v]);
        };
        Sweep(from, step, [&] {
            SetPointFrequency(inputs);
            point();
            evaluated.push_back(Keep(kResponsePoint));
            mapped();
            markVarying(evaluated.back(), evaluated.front());
            markVarying(Keep(kResponsePoint), evaluated.front());
        });
        varying_.clear();
        for (std::size_t v = 0; v < varies.size(); ++v)
            if (varies[v])
                varying_.push_back(v);
        // Only the varying values are kept of each point: the rest is the first point's.
        first_ = evaluated.empty() ? PointState{} : evaluated.front();
        varyingValues_.clear();
        varyingValues_.reserve(evaluated.size() * varying_.size());
        for (const PointState& values : evaluated)
            for (const std::size_t v : varying_)
                varyingValues_.push_back(values[v]);
        coefficientsAfter_ = Keep(kSystemCoefficients);
        inputs_ = now;
        filled_ = true;
    }

    // Runs walk(), which evaluates point after point down to `to` along the curve numbered
    // `curve`, or only sets the state it left again.
    template <class Walk> void walk(double to, std::int32_t curve, Walk walk)
    {
        const Inputs now = Inputs::current(static_cast<unsigned>(curve), to);
        if (filled_ && now.sameAs(inputs_)) {
            Restore(kResponsePoint, first_);
            Restore(kSystemCoefficients, coefficientsAfter_);
            return;
        }
        filled_ = false;
        walk();
        first_ = Keep(kResponsePoint);
        coefficientsAfter_ = Keep(kSystemCoefficients);
        inputs_ = now;
        filled_ = true;
    }

  private:
    template <std::size_t N> using Values = std::array<double, N>;
    using PointState = Values<kResponsePoint.size()>;
    using Coefficients = Values<kSystemCoefficients.size()>;

    template <std::size_t N> static Values<N> Keep(const std::array<double*, N>& from)
    {
        Values<N> values;
        for (std::size_t i = 0; i < N; ++i)
            values[i] = *from[i];
        return values;
    }
    template <std::size_t N> static void Restore(const std::array<double*, N>& to, const Values<N>& values)
    {
        for (std::size_t i = 0; i < N; ++i)
            *to[i] = values[i];
    }

    struct Inputs {
        Coefficients coefficients;
        PointState point;
        std::array<double, 4> design; // FS, R1, R2, C10
        std::int32_t system;
        bool impedance;
        unsigned inputs;
        double to;

        static Inputs current(unsigned inputs, double to = 0);
        bool sameAs(const Inputs& o) const;
    };

    bool filled_ = false;
    Inputs inputs_{};
    PointState first_{};
    std::vector<double> varyingValues_; // point after point
    std::vector<std::size_t> varying_;
    Coefficients coefficientsAfter_{};
};

// The point state cleared for a readout's walk, which reads none of it but the pointer's
// frequency ff (its unwrapping state starts at 0): its kept walk then serves whatever was drawn
// before.
inline void ClearPointStateForWalk()
{
    const double pointer = ff;
    ResetResponsePoint();
    ff = pointer;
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
