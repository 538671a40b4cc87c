#include "graphs/PwGraph.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "graphs/ResponseCal.h"

#include <array>
#include <cmath>

namespace orvanta {

namespace {

struct Label {
    const char* text;
    double x;
};

// The labels of all four scales in one run from 10 kW down; each scale shows seven of them,
// starting two places further down per decade.
constexpr std::array<Label, 13> kPowerLabels{{
    {"10 k", 11},
    {"5 k", 17},
    {"1 k", 17},
    {"500", 17},
    {"100", 17},
    {"50", 25},
    {"10", 25},
    {"5", 33},
    {"1", 33},
    {"0.5", 20},
    {"0.1", 20},
    {"0.05", 12},
    {"0.01", 12},
}};

constexpr std::array<double, 7> kPowerLabelY{55, 83, 147, 176, 240, 269, 335};

// 0 for a top of 10 kW, 1 for 1 kW, 2 for 100 W, 3 for 10 W.
int ScaleRow(double pemax)
{
    if (pemax > 1000)
        return 0;
    if (pemax > 100)
        return 1;
    if (pemax > 10)
        return 2;
    return 3;
}

} // namespace

std::int32_t pwGraph()
{
    SetGridPen();
    for (int decade = 0; decade <= 2; ++decade) {
        for (int m = 1; m <= 10; ++m) {
            const double v = m * std::pow(10.0, decade);
            const auto yf = static_cast<float>(330 - 93.33333333333333 * std::log10(v));
            DrawGridLine(std::rint(yf + 0.5) + 0.5);
        }
    }
    DrawFrequencyFrame("Power Rating", 230);
    DrawTextAt("Watts", 13, 40);
    const std::size_t first = 2 * static_cast<std::size_t>(ScaleRow(EffectivePemax()));
    for (std::size_t i = 0; i < kPowerLabelY.size(); ++i) {
        const Label& label = kPowerLabels[first + i];
        DrawTextAt(label.text, label.x, kPowerLabelY[i]);
    }
    return 0;
}

} // namespace orvanta
