/*
 * Draws the group-delay plot's grid and frame, then looks up GDscl in a small table to label the
 * vertical axis. A match gives the unit and eleven values from plus to minus ten times the scale.
 * A GDscl that is not in the table leaves the axis without unit or numbers.
 */
#include "graphs/GdGraph.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "model/ResponseView.h"

#include <array>
#include <string>

namespace orvanta {

namespace {

// The scales the group-delay auto-scale sets, compared exactly, with the x of their unit.
struct DelayScale {
    double delayScale;
    double unitX;
};

constexpr std::array<DelayScale, 5> kScales{{{0.5, 18}, {1, 13}, {2.5, 13}, {5, 13}, {10, 8}}};

// x by sign and number of digits.
double DelayLabelX(int value, std::size_t digits)
{
    constexpr double plusX[] = {23, 15, 7};
    constexpr double minusX[] = {26, 18, 10};
    if (value == 0)
        return 33;
    // digits must be 1 to 3 to stay inside the tables; the largest scale, 10, reaches 100.
    return (value > 0 ? plusX : minusX)[digits - 1];
}

} // namespace

std::int32_t gdGraph()
{
    SetGridPen();
    DrawGridLines(50.5, 28, 11);
    DrawFrequencyFrame("Group Delay", 231);
    for (const DelayScale& row : kScales) {
        if (GDscl != row.delayScale)
            continue;
        DrawTextAt("msec", row.unitX, 40);
        for (int i = 0; i <= 10; ++i) {
            // Scale 2.5 gives 25, 20 and so on down to -25. Twice each scale in the table is a
            // whole number, so the cast drops nothing.
            const int value = static_cast<int>((5 - i) * 2 * row.delayScale);
            const std::string digits = std::to_string(value < 0 ? -value : value);
            const std::string text = value > 0 ? "+" + digits : value < 0 ? "-" + digits : digits;
            DrawTextAt(PString(text), DelayLabelX(value, digits.size()), 55 + 28 * i);
        }
        break;
    }
    return 0;
}

} // namespace orvanta
