/*
 * Draws the amplitude frame and the parts that other frequency graphs share with it. ampGraph lays
 * down the horizontal grid, lets DrawFrequencyFrame add the frequency grid, frame, titles and
 * frequency labels, and then labels the levels as magni asks: 1 relative, 2 absolute. The pen is
 * shared state, so the order of the calls decides how lines look.
 */
#include "graphs/AmpGraph.h"

#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "model/DriverParameters.h"
#include "model/ResponseView.h"
#include "model/SystemType.h"

#include <cmath>
#include <string>

namespace orvanta {

namespace {

// Baselines of the level labels, one per grid line from the top.
double LevelLabelY(int i)
{
    return 55 + 40 * i;
}

// "+10", "0", "-5": a sign before every value but zero.
std::string SignedText(int value)
{
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Moves the start left as the text gets longer, so that the labels end near the same place: "0"
// starts at 32, "+5" at 22 and "+10" at 15.
double RelativeLabelX(int value)
{
    if (value == 0)
        return 32;
    if (value > 0)
        return value >= 10 ? 15 : 22;
    return value == -5 ? 25 : 17;
}

// The offset of the absolute scale for SPL, tested from the lowest threshold up; a SPL that
// passes none, NaN included, takes the top row.
int AbsoluteShift(int dbPerDivision, double level)
{
    // With 5 dB per division and an SPL of 88, the thresholds 76, 81 and 86 are passed and 91 is
    // not, so the shift is 0 and the top label +100. With 10 dB, 88 lies below 91, the shift is
    // again 0 and the top label +110.
    const int rows = dbPerDivision == 5 ? 7 : 3;
    const int firstThreshold = dbPerDivision == 5 ? 76 : 81;
    const int firstShift = dbPerDivision == 5 ? -15 : -10;
    for (int j = 0; j < rows; ++j) {
        if (level < firstThreshold + dbPerDivision * j)
            return firstShift + dbPerDivision * j;
    }
    return 20;
}

void DrawAbsoluteLevelLabels()
{
    DrawTextAt("dBSPL1W1m", 7, 40);
    const int shift = AbsoluteShift(scale, SPL);
    sift = shift;
    const int top = (scale == 5 ? 100 : 110) + shift;
    for (int i = 0; i < 8; ++i) {
        const std::string text = "+" + std::to_string(top - i * scale);
        DrawTextAt(PString(text), text.size() == 3 ? 15 : 7, LevelLabelY(i));
    }
}

} // namespace

std::int32_t freqDrawLine()
{
    for (int decade = 1; decade <= 2; ++decade) {
        for (int m = 1; m <= 10; ++m) {
            const double frequency = m * std::pow(10.0, decade);
            // 10 Hz falls on 45, 100 Hz on 275 and 1 kHz on 505. 20 Hz gives 114.2, is cut to 114
            // and drawn at 114.5.
            const auto x = static_cast<std::int16_t>(std::log10(frequency) * 230 - 230 + 45);
            DrawLineFromTo(x + 0.5, 50, x + 0.5, 330);
        }
    }
    SetFramePen(1.0);
    DrawFrameRect(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom);
    return 0;
}

std::int32_t freqScale()
{
    SetLabelText();
    DrawTextAt("[ Hz ]", 340, 347);
    DrawTextAt("10", 37, 347);
    DrawTextAt("50", 198, 347);
    DrawTextAt("100", 263, 347);
    DrawTextAt("500", 423, 347);
    DrawTextAt("1k", 498, 347);
    return 0;
}

std::int32_t DrawSystemNameFont()
{
    SetLabelText();
    switch (SysSelBtnNum) {
    case 1:
        DrawTextAt("'Infinite Baffle System'", 200, 40);
        break;
    case 2:
        DrawTextAt("'Closed Box System'", 208, 40);
        break;
    case 3:
        DrawTextAt("'Vented Box System'", 208, 40);
        break;
    default:
        break;
    }
    return 0;
}

void DrawFrequencyFrame(const PString& title, double titleX)
{
    // Has to come first: it draws the grid in the pen the caller left and changes to the frame pen
    // afterwards.
    freqDrawLine();
    SetLabelText();
    DrawTextAt(title, titleX, 20);
    DrawSystemNameFont();
    freqScale();
}

void DrawRelativeLevelLabels()
{
    if (scale != 5 && scale != 10)
        return;
    DrawTextAt("dB", 26, 40);
    // Zero sits on the third line: 5 dB per division runs from +10 to -25, 10 dB from +20 to -50.
    const int top = 2 * scale;
    for (int i = 0; i < 8; ++i) {
        const int value = top - i * scale;
        DrawTextAt(PString(SignedText(value)), RelativeLabelX(value), LevelLabelY(i));
    }
}

std::int32_t ampGraph()
{
    SetGridPen();
    DrawGridLines(50.5, 40, 8);
    DrawFrequencyFrame("Amplitude", 238);
    if (magni == 1)
        DrawRelativeLevelLabels();
    else if (magni == 2 && (scale == 5 || scale == 10))
        DrawAbsoluteLevelLabels();
    return 0;
}

} // namespace orvanta
