/*
 * Draws the impedance plot's grid and frame, then finds the row whose scale equals IMPscal and
 * labels the axis from ten steps at the top down to 0. The row supplies the ohms per division,
 * from which each label's text and then its x are worked out. With no matching row the grid and
 * frame stand without unit or numbers.
 */
#include "graphs/ImpGraph.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "model/ResponseView.h"

#include <array>
#include <cmath>
#include <string>

namespace orvanta {

namespace {

struct ImpedanceScale {
    double impScale; // the values the impedance auto-scale sets, compared exactly
    double step;     // ohms per division
};

constexpr std::array<ImpedanceScale, 9> kScales{{
    {10, 1},
    {4, 2.5},
    {2, 5},
    {1, 10},
    {0.666666, 15},
    {0.5, 20},
    {0.333333, 30},
    {0.2, 50},
    {0.1, 100},
}};

// Whole ohms, or one decimal on the 2.5-ohm scale; zero is always "0".
std::string OhmText(double value, double step)
{
    if (value == 0)
        return "0";
    if (step != 2.5)
        return std::to_string(std::lround(value));
    // 22.5 becomes 225 tenths and gives "22.5"; 25 becomes 250 and gives "25.0".
    const long tenths = std::lround(value * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

double OhmLabelX(const std::string& text)
{
    // A text with a point starts 4 px further right than a whole number of the same length: "2.5"
    // at 21, "100" at 17.
    const bool point = text.find('.') != std::string::npos;
    switch (text.size()) {
    case 1:
        return 33;
    case 2:
        return 25;
    case 3:
        return point ? 21 : 17;
    default:
        return point ? 14 : 10;
    }
}

} // namespace

std::int32_t impGraph()
{
    SetGridPen();
    DrawGridLines(50.5, 28, 11);
    DrawFrequencyFrame("Impedance", 235);
    for (const ImpedanceScale& row : kScales) {
        if (IMPscal != row.impScale)
            continue;
        // The 0.1 scale runs up to 1000, whose label also starts at x 10.
        DrawTextAt("Ohms", row.impScale == 0.1 ? 10 : 13, 40);
        for (int i = 0; i <= 10; ++i) {
            const std::string text = OhmText((10 - i) * row.step, row.step);
            DrawTextAt(PString(text), OhmLabelX(text), 55 + 28 * i);
        }
        break;
    }
    return 0;
}

} // namespace orvanta
