/*
 * Draws the grid, frame and degree labels of the phase graph, with 360 at the top.
 */
#include "graphs/PhGraph.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"

namespace orvanta {

std::int32_t phGraph()
{
    SetGridPen();
    // Dotted every 30 degrees, solid at 270, 180 and 90.
    DrawRoundedGridLines(50, 23.333, 310, 1);
    // 280 px carry 360 degrees, so a step of 90 degrees takes 70 px.
    DrawGridLine(120.5);
    DrawGridLine(190.5);
    DrawGridLine(260.5);
    DrawFrequencyFrame("Phase", 251);
    DrawTextAt("Degrees", 7, 35);
    DrawTextAt("+360", 7, 55);
    DrawTextAt("+270", 7, 125);
    DrawTextAt("+180", 7, 195);
    DrawTextAt("+90", 15, 265);
    DrawTextAt("0", 33, 335);
    return 0;
}

} // namespace orvanta
