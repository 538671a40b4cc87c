/*
 * Draws the fixed parts of the cone-displacement plot: grid, frequency frame, input-power box and
 * vertical labels. magni selects relative levels or millimetres, and the grid spacing has to match
 * the labels chosen later in the same call. In millimetres the full scale is worked out from the
 * peak DP just before labelling and left in DPscale.
 */
#include "graphs/DpGraph.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "model/EnclosureDesign.h"
#include "model/ResponseView.h"
#include "platform/NumberText.h"

#include <string>

namespace orvanta {

namespace {

// The smallest full scale of 10 to 80 mm that holds the peak, else 100 mm; a peak that is not a
// number picks none.
bool ChooseDisplacementScale(double peak, std::int32_t& fullScale)
{
    // A peak of 23 fails at 10 and 20 and picks n = 3, a 30 mm scale; a zero or negative peak
    // picks 1.
    for (std::int32_t n = 1; n <= 8; ++n) {
        if (peak <= 10 * n) {
            fullScale = n;
            return true;
        }
    }
    if (peak > 80) {
        fullScale = 10;
        return true;
    }
    return false;
}

void DrawMillimetreLabels()
{
    // Without a scale, DPscale keeps its earlier value and the unit and numbers are left out.
    if (!ChooseDisplacementScale(DP, DPscale))
        return;
    DrawTextAt("mm", DPscale == 10 ? 17 : 20, 40);
    for (int i = 0; i <= 10; ++i) {
        const std::string text = std::to_string((10 - i) * DPscale);
        const double x = text.size() == 3 ? 16 : text.size() == 2 ? 24 : 31;
        DrawTextAt(PString(text), x, 55 + 28 * i);
    }
}

} // namespace

std::int32_t dpPowerDisp()
{
    SetFramePen(0.5);
    DrawFrameRect(410.5, 354.5, 476.5, 371.5);
    SetLabelText();
    DrawTextAt("Power :", 359, 367);
    DrawTextAt("Watts", 485, 367);
    QzFontNum = 5;
    fontSize = 12;
    // Centred on x 445 by a fixed width per character.
    const PString value(NumberToText(PIN).bytes().substr(0, 63));
    // Half of 8 px per character: five characters start at x 425.
    DrawTextAt(value, 445 - 4 * static_cast<double>(value.size()), 367.5);
    return 0;
}

std::int32_t dpGraph()
{
    SetGridPen();
    if (magni == 1)
        DrawGridLines(50.5, 40, 8);
    else if (magni == 2)
        DrawGridLines(50.5, 28, 11);
    DrawFrequencyFrame("Displacement", 227);
    dpPowerDisp();
    SetLabelText();
    if (magni == 1)
        DrawRelativeLevelLabels();
    else if (magni == 2)
        DrawMillimetreLabels();
    return 0;
}

} // namespace orvanta
