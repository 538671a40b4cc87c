/*
 * Draws the filter circuit with its component values below. CircuitDrawData builds the picture
 * from fixed coordinates, and CircuitValueDisp writes five rows of label, framed value and unit.
 * The line, circle and text helpers hand their input over in shared drawing variables, which have
 * to be set before each drawing call. DoPrint switches between screen and print geometry.
 */
#include "graphs/CircuitDisp.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "graphs/NumberCheck.h"
#include "graphs/QuartzDraw.h"
#include "model/FilterDesign.h"
#include "platform/NumberText.h"
#include "platform/WindowNumbers.h"

#include <array>
#include <cmath>
#include <numbers>

namespace orvanta {

namespace {

struct Segment {
    double x0;
    double y0;
    double x1;
    double y1;
};

struct Point2 {
    double x;
    double y;
};

// For horizontal and vertical lines that have to look sharp. The coordinates go into the shared
// variables first, because DrawLineFix changes them in place and also sets the width.
void FixedLine(const Segment& s, double dx = 0, double dy = 0)
{
    xx = s.x0 + dx;
    yy = s.y0 + dy;
    xx1 = s.x1 + dx;
    yy1 = s.y1 + dy;
    DrawLineFix();
    QuartzDrawLine(ResponseWindow);
}

// Takes the coordinates as they are, without the half-pixel shift of FixedLine; used for slanted
// strokes and for the thick capacitor plates.
void Line(const Segment& s, double width, double dx = 0, double dy = 0)
{
    LineW = width;
    DrawLineFromTo(s.x0 + dx, s.y0 + dy, s.x1 + dx, s.y1 + dy);
}

// Strokes through the points one after the other.
template <std::size_t N> void Polyline(const std::array<Point2, N>& points)
{
    for (std::size_t i = 1; i < N; ++i)
        Line({points[i - 1].x, points[i - 1].y, points[i].x, points[i].y}, 1);
}

// The angles from -pi to pi make the full turn. The paint text chooses between an outline,
// "Frame", and a filled dot, "Fill".
void Circle(double x, double y, double radius, const char* paint)
{
    LineW = 1;
    radus = radius;
    cirBgn = -std::numbers::pi;
    cirEnd = std::numbers::pi;
    xx = x;
    yy = y;
    s_FrameFill = paint;
    QuartzDrawOval(ResponseWindow);
}

// The buffer and the booster are one template; the booster is moved by (204, 17).
void Amplifier(double dx, double dy)
{
    Line({155, 139, 209, 169.3}, 1, dx, dy);
    Line({155, 201, 209, 169.3}, 1, dx, dy);
    static constexpr std::array<Segment, 10> kFixed{{
        {155, 139, 155, 201}, // the triangle's back
        {89, 152, 155, 152},  // the input line
        {158, 152, 168, 152}, // plus
        {163, 147, 163, 157},
        {158, 186, 168, 186}, // minus
        {141, 186, 155, 186}, // feedback from the output to the inverting input
        {141, 186, 141, 222},
        {141, 222, 224, 222},
        {224, 170, 224, 222},
        {209, 169, 247, 169}, // the output line
    }};
    for (const Segment& s : kFixed)
        FixedLine(s, dx, dy);
    QzFontNum = 1;
    fontSize = 10;
    DrawTextAt("OP-AMP", 157 + dx, 173 + dy);
}

} // namespace

// On screen a horizontal or vertical line is moved by half a unit across its direction and gets
// width 0; in print it stays in place with width 1. The line from (89, 268) to (451, 268) is thus
// drawn at y 268.5 on screen, with x unchanged. Slanted lines are not moved.
void DrawLineFix()
{
    if (DoPrint != 0) {
        LineW = 1.0;
        return;
    }
    LineW = 0;
    if (xx == xx1) {
        xx += 0.5;
        xx1 += 0.5;
    }
    if (yy == yy1) {
        yy += 0.5;
        yy1 += 0.5;
    }
}

void CircuitDrawData()
{
    SetGray(0);
    // With radius 5 the circles end where the wires begin: the input circle around 84 reaches 89,
    // the output circle around 456 reaches 451.
    for (const Point2 terminal : {Point2{84, 152}, Point2{84, 268}, Point2{456, 186}, Point2{456, 268}})
        Circle(terminal.x, terminal.y, 5, "Frame");
    FixedLine({89, 268, 451, 268});

    // The zigzags of R1, lying between x 340 and 364, and of R2, standing between y 206 and 230.
    // The wires below stop at these ends, so moving one means moving the other.
    Polyline(std::array<Point2, 8>{{{340, 125.5},
                                    {342, 119.5},
                                    {346, 131.5},
                                    {350, 119.5},
                                    {354, 131.5},
                                    {358, 119.5},
                                    {362, 131.5},
                                    {364, 125.5}}});
    Polyline(std::array<Point2, 8>{
        {{318, 206}, {324, 208}, {312, 212}, {324, 216}, {312, 220}, {324, 224}, {312, 228}, {318, 230}}});

    // Two capacitors of two plates each, 6 apart. The first begins where the buffer's output line
    // ends, the second ends where the booster's input line begins.
    for (const Segment& plate : {Segment{246, 163, 246, 177}, Segment{252, 163, 252, 177},
                                 Segment{287, 163, 287, 177}, Segment{293, 163, 293, 177}})
        Line(plate, 2.5);

    Amplifier(0, 0);
    // The offset turns the input line's start (89, 152) into (293, 169), on the second capacitor's
    // right plate, and the output line's end (247, 169) into (451, 186), at the output circle.
    Amplifier(204, 17);

    for (const Segment& wire :
         {Segment{251, 169, 286, 169}, Segment{268, 125, 268, 169}, Segment{268, 125, 340, 125},
          Segment{428, 125, 428, 186}, Segment{364, 125, 428, 125}, Segment{318, 169, 318, 206},
          Segment{318, 230, 318, 268}})
        FixedLine(wire);

    // The junction dots are given with the half-unit shift that lines have on screen. In print
    // DrawLineFix leaves the lines in place, so the dots move back by 0.5 to stay centred on them.
    const double shift = DoPrint != 0 ? -0.5 : 0;
    for (const Point2 dot : {Point2{224.5, 169.5}, Point2{268.5, 169.5}, Point2{318.5, 169.5},
                             Point2{428.5, 186.5}, Point2{318.5, 268.5}})
        Circle(dot.x + shift, dot.y + shift, 2.5, "Fill");

    QzFontNum = 1;
    fontSize = 13;
    DrawTextAt("C1", 240, 157);
    DrawTextAt("C1", 282, 157);
    DrawTextAt("R1", 345, 115);
    DrawTextAt("R2", 293, 223);
    DrawTextAt("Input", 59, 212);
    DrawTextAt("Output", 439, 230);
    DrawTextAt("Buffer", 163, 258);
    DrawTextAt("Booster", 360, 258);
}

void CircuitValueDisp()
{
    SetLabelText();
    static constexpr std::array<const char*, 5> kLabels{
        "Filter Peak Boost Level .......", "Filter Peak Frequency .........",
        "C1 : Capacitor Value ..........", "R1 : Resistor Value .............",
        "R2 : Resistor Value ............."};
    static constexpr std::array<const char*, 5> kUnits{"dB", "Hz", "uF", "Ohm", "Ohm"};
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        DrawTextAt(kLabels[i], 200, 310 + 20 * static_cast<double>(i));
        DrawTextAt(kUnits[i], 455, 310 + 20 * static_cast<double>(i));
    }

    SetFramePen(0.5);
    for (int i = 0; i < 5; ++i)
        DrawFrameRect(380.5, 297.5 + 20 * i, 446.5, 313.5 + 20 * i);

    SetValueText();
    const std::array<PString, 5> values{RoundedText(PDB, 2), RoundedText(FPK, 2), RoundedText(C1, 3),
                                        RoundedText(R1, 0), RoundedText(R2, 0)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const PString text = PStringLeft(values[i], 63);
        // Centres the text in its box, whose middle is 413.5, by going left 4 for each unit
        // CharactCheck returns. A result of 5 starts the text at 394, or at 396 when CommaCheck is
        // not 0.
        const double x = (CommaCheck(text) != 0 ? 416 : 414) - 4 * CharactCheck(text);
        DrawTextAt(text, x, 310 + 20 * static_cast<double>(i));
    }
}

void CircuitDisp()
{
    DrawSystemNameFont();
    SetLabelText();
    DrawTextAt("Filter Circuit", 231, 20);
    CircuitDrawData();
    CircuitValueDisp();
}

} // namespace orvanta
