#include "graphs/StepGraph.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "model/DriverParameters.h"
#include "model/FilterDesign.h"
#include "model/ResponseView.h"

#include <array>
#include <cmath>

namespace orvanta {

namespace {

struct TimeLabel {
    const char* text;
    double x;
};

struct TimeWindow {
    double minimumFm;   // Hz
    double cursorScale; // ms at the right edge
    double timeScale;
    std::array<TimeLabel, 5> labels;
};

// The shortest window that shows at least 1.75 periods of fm, tested from the shortest.
constexpr std::array<TimeWindow, 8> kWindows{{
    {1750, 1, 100, {{{"0.2", 128}, {"0.4", 219}, {"0.6", 311}, {"0.8", 404}, {"1.0", 496}}}},
    {700, 2.5, 40, {{{"0.5", 128}, {"1.0", 219}, {"1.5", 311}, {"2.0", 404}, {"2.5", 496}}}},
    {350, 5, 20, {{{"1", 133}, {"2", 225}, {"3", 317}, {"4", 410}, {"5", 501}}}},
    {175, 10, 10, {{{"2", 133}, {"4", 225}, {"6", 317}, {"8", 410}, {"10", 497}}}},
    {70, 25, 4, {{{"5", 133}, {"10", 221}, {"15", 313}, {"20", 405}, {"25", 497}}}},
    {35, 50, 2, {{{"10", 129}, {"20", 221}, {"30", 313}, {"40", 405}, {"50", 497}}}},
    {17.5, 100, 1, {{{"20", 129}, {"40", 221}, {"60", 313}, {"80", 405}, {"100", 493}}}},
    {-INFINITY, 200, 0.5, {{{"40", 129}, {"80", 221}, {"120", 309}, {"160", 401}, {"200", 493}}}},
}};

} // namespace

std::int32_t StepGraph()
{
    SetGridPen();
    // Dotted every 0.2 of F(t), solid at +1, 0 and -1.
    DrawRoundedGridLines(64, 14, 316, 1);
    DrawGridLine(120.5);
    DrawGridLine(190.5);
    DrawGridLine(260.5);
    for (int j = 0; j <= 10; ++j)
        DrawLineFromTo(45.5 + 46 * j, 50, 45.5 + 46 * j, 330);
    // The frame keeps the grid's width: 0.5 on paper, unlike the frequency graphs.
    SetGray(0.229);
    DrawFrameRect(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom);
    SetLabelText();
    DrawTextAt("Step Response", 224, 20);
    DrawSystemNameFont();
    DrawTextAt("F(t)", 20, 35);
    DrawTextAt("+2.0", 11, 55);
    DrawTextAt("+1.0", 11, 125);
    DrawTextAt("0", 33, 195);
    DrawTextAt("-1.0", 13, 265);
    DrawTextAt("-2.0", 13, 335);

    const auto fm = static_cast<float>(std::sqrt(FS * FPK));
    for (const TimeWindow& window : kWindows) {
        // A NaN fm passes no test and leaves the window as it was.
        if (!(fm >= window.minimumFm))
            continue;
        CursorScale = window.cursorScale;
        timeScale = window.timeScale;
        DrawTextAt("[msec]", 437, 347);
        DrawTextAt("0", 41, 347);
        for (const TimeLabel& label : window.labels)
            DrawTextAt(label.text, label.x, 347);
        break;
    }
    return 0;
}

} // namespace orvanta
