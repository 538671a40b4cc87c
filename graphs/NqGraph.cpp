/*
 * Draws the Nyquist plot's dotted axes, unit ticks, square outline and titles. Each pen setup
 * replaces the one before, so it must directly precede the lines it is for. The dash type is set
 * again for the second axis because it falls back to solid after each line.
 */
#include "graphs/NqGraph.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"

namespace orvanta {

std::int32_t nqGraph()
{
    SetGridPen();
    DashLineType = 2;
    DrawLineFromTo(130, 190.5, 409, 190.5);
    DashLineType = 2;
    DrawLineFromTo(270.5, 50, 270.5, 330);
    // Unit ticks at -1 and +1 on both axes, 0.5 wide on screen too.
    SetGray(0.229);
    LineW = 0.5;
    // One unit is 70 px, so the ticks lie at 190.5 + 70 = 260.5 and 190.5 - 70 = 120.5, and
    // likewise around x 270.5.
    DrawLineFromTo(268, 260.5, 273, 260.5);
    DrawLineFromTo(268, 120.5, 273, 120.5);
    DrawLineFromTo(200.5, 188, 200.5, 193);
    DrawLineFromTo(340.5, 188, 340.5, 193);
    SetFramePen(1.0);
    DrawFrameRect(130.5, 50.5, 410.5, 330.5);
    SetLabelText();
    DrawTextAt("Nyquist Diagram", 218, 20);
    DrawSystemNameFont();
    return 0;
}

} // namespace orvanta
