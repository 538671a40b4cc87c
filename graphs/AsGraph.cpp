/*
 * Draws the frame for the air velocity in the vent. asGraph reuses the shared frequency frame,
 * adds the power display, and picks the full scale from AS0 before writing the labels that depend
 * on it.
 */
#include "graphs/AsGraph.h"

#include "graphs/AmpGraph.h"
#include "graphs/DpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "model/ResponseView.h"

#include <array>
#include <string>

namespace orvanta {

namespace {

constexpr std::array<double, 16> kLabelY{55,  73,  92,  110, 129, 148, 166, 185,
                                         204, 222, 241, 260, 278, 297, 316, 335};

// Full scale in units of 15 m/s; a peak that is not a number picks none.
bool ChooseVelocityScale(double peak, std::int32_t& fullScale)
{
    // NaN fails all four comparisons, so ASscale keeps its former value and asGraph leaves out the
    // unit and labels. A peak of 22 gives 2: labels from 30 down to 0 in steps of 2.
    if (peak <= 15)
        fullScale = 1;
    else if (peak <= 30)
        fullScale = 2;
    else if (peak <= 60)
        fullScale = 4;
    else if (peak > 60)
        fullScale = 8;
    else
        return false;
    return true;
}

} // namespace

std::int32_t asGraph()
{
    SetGridPen();
    DrawRoundedGridLines(50, 18.666666, 315, 0);
    DrawFrequencyFrame("Air Vibration in Vent", 208);
    dpPowerDisp();
    SetLabelText();
    if (!ChooseVelocityScale(AS0, ASscale))
        return 0;
    DrawTextAt("m/sec", 13, 40);
    for (int i = 0; i <= 15; ++i) {
        const std::string text = std::to_string((15 - i) * ASscale);
        const double x = text.size() == 3 ? 17 : text.size() == 2 ? 24 : 31;
        DrawTextAt(PString(text), x, kLabelY[static_cast<std::size_t>(i)]);
    }
    return 0;
}

} // namespace orvanta
