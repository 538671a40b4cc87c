/*
 * Draws the driver and box parameters with the pictures of the enclosure and the speaker
 * connection. SystemProfile lays out the full view, and PrintSystemProfile a shorter block under a
 * printed graph; both use the same helpers, shifted down by an offset. Labels, boxes and values
 * are separate passes that meet only through matching coordinates and order, so a row must be
 * moved in all of them. Gray, font and pen are shared drawing state, so they are set again before
 * a pass that needs other ones.
 */
#include "graphs/SystemProfile.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "graphs/NumberCheck.h"
#include "graphs/QuartzDraw.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/EnclosureDesign.h"
#include "model/ResponseKind.h"
#include "model/SpeakerConnection.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <array>
#include <span>

namespace orvanta {

namespace {

// A text with its left edge and baseline. The tables of these can be constexpr because the text is
// a plain pointer to a literal.
struct PlacedText {
    double x;
    double y;
    const char* text;
};

// One row for DrawValues; decimals is handed to RoundedText.
struct BoxValue {
    double value;
    int decimals;
};

// From y 110 down, the rows match the 15 value boxes of SystemProfile. The array size must equal
// the number of entries: a larger one would add entries with a null text, which DrawTexts would
// still pass on.
constexpr std::array<PlacedText, 31> kProfileTexts{{
    {226, 20, "System Profile"},
    {200, 60, "Thiele/Small (Driver) Prameters"},
    {200, 90, "Model Name .................."},
    {200, 110, "Usable Frequency Range ..........."},
    {200, 130, "Dia ..............(Nominal Diameter)"},
    {200, 150, "Fs ..............(Free Air Resonance)"},
    {200, 170, "Vas ................(Acoustic Volume)"},
    {200, 190, "Qts ..............................(Total Q)"},
    {200, 210, "Qes ......................(Electorical Q)"},
    {200, 230, "Qms ...................(Mechanical Q)"},
    {200, 250, "Effi ...........................(Efficiency)"},
    {200, 270, "SPL(Sound Pressure Level 1W1m)"},
    {200, 290, "Re ....................(D.C.Resistance)"},
    {200, 310, "Pemax .....(Thermal Limit Power)"},
    {200, 330, "Sd ......................(Effective Area)"},
    {200, 350, "Xmax (Peak Liner Displacement)"},
    {200, 370, "Vd .........(Displacement Volume)"},
    {200, 390, "Le ........(Voice Coile Inductance)"},
    {57, 306, "System Figure"},
    {40, 493, "Speaker Connection"},
    {485, 130, "cm"},
    {485, 150, "Hz"},
    {485, 170, "Liter"},
    {485, 250, "%"},
    {485, 270, "dB"},
    {485, 290, "Ohms"},
    {485, 310, "Watts"},
    {485, 330, "cm"},
    {485, 350, "mm"},
    {485, 370, "cm"},
    {485, 390, "mH"},
}};

// The sensitivity row at y 500 is not listed here, since PrintSystemProfile adds it only when
// DoPrint is 1.
constexpr std::array<PlacedText, 9> kPrintedTexts{{
    {200, 390, "Thiele/Small (Driver) Prameters"},
    {200, 420, "Model Name .................."},
    {200, 440, "Fs ..............(Free Air Resonance)"},
    {200, 460, "Vas ................(Acoustic Volume)"},
    {200, 480, "Qts ..............................(Total Q)"},
    {485, 440, "Hz"},
    {485, 460, "Liter"},
    {57, 610, "System Figure"},
    {39, 780, "Speaker Connection"},
}};

// dy moves a whole table down, so its entries can be written for offset 0.
void DrawTexts(std::span<const PlacedText> texts, double dy = 0)
{
    for (const PlacedText& t : texts)
        DrawTextAt(t.text, t.x, t.y + dy);
}

// The rule under a heading: 0.75 wide on paper.
void DrawRule(double y)
{
    SetFramePen(0.75);
    DrawLineFromTo(200, y, 520, y);
}

// A value box 410.5..476.5 whose text baseline is at `baseline`.
void DrawValueFrame(double top)
{
    // The baseline of a row lies 12.5 px below its box top in the regular rows: a top of 437.5
    // goes with text at 450.
    SetFramePen(0.5);
    DrawFrameRect(410.5, top, 476.5, top + 16);
}

// Values centred in their boxes, one row every 20 px from `baseline`.
void DrawValues(std::span<const BoxValue> values, double baseline)
{
    SetValueText();
    // With baseline 130 the third value stands at y 170. The position in the span alone decides
    // the row, so the order of the values must be that of the labels.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const PString text = RoundedText(values[i].value, values[i].decimals);
        DrawTextAt(text, ValueBoxX(text), baseline + 20.0 * static_cast<double>(i));
    }
}

// The sensitivity is worked out afresh for every draw: the last calculation may predate a change
// of the driver or the connection.
double ShownSensitivity()
{
    SPLcal();
    // An SPL of 92 with siftUpDwn 3 is shown as 89.
    return SPL - siftUpDwn;
}

void DrawImage(const char* name, int left, int top, int right, int bottom)
{
    DrawCGImageFromBandleResource(ResponseWindow, RectLTRB(left, top, right, bottom), name, "Images");
}

} // namespace

void DrawSystemSpconImageBackGroundColor(std::int16_t offset)
{
    // On screen the two panels have fixed places and the offset is not used. The fills come before
    // the outlines, which would otherwise be half covered.
    if (DoPrint == 0) {
        constexpr std::array<DrawRect, 2> kPanels{{{20.5, 72.5, 180.5, 290.5}, {20.5, 327.5, 180.5, 476.5}}};
        LineW = 0;
        SetGray(0.93);
        for (const DrawRect& r : kPanels)
            FillRect(r);
        SetGray(0.229);
        for (const DrawRect& r : kPanels)
            DrawFrameRect(r.left, r.top, r.right, r.bottom);
        return;
    }
    // The lower panel needs 17 px more when the offset is 0, giving a top of 327, close to the
    // screen's 327.5. With offset 306 its top is 616.
    const double o = offset == 0 ? 17 : offset;
    LineW = 0.75;
    SetGray(0.229);
    DrawFrameRect(20, offset + 72, 180, offset + 290);
    DrawFrameRect(20, o + 310, 180, o + 459);
}

void GetSysImageForSystemProfile(std::int16_t offset)
{
    // The picture fits inside the upper panel, 11 px below its top and above its bottom at the
    // same offset. Another system number draws no picture.
    switch (SysSelBtnNum) {
    case 1:
        DrawImage("InfiniteImage.png", 74, offset + 83, 123, offset + 279);
        break;
    case 2:
        DrawImage("ClosedImage.png", 45, offset + 83, 162, offset + 279);
        break;
    case 3:
        DrawImage("VentedImage.png", 41, offset + 83, 163, offset + 279);
        break;
    default:
        break;
    }
}

// Writes the parameter names onto the enclosure picture, so it takes the same offset as
// GetSysImageForSystemProfile and must run after it, or the picture would cover them.
void DrawParamFontForSystemProfile(std::int16_t offset)
{
    SetGray(0.2);
    QzFontNum = 2;
    fontSize = 15;
    switch (SysSelBtnNum) {
    case 1:
        DrawTextAt("Fs", 60, offset + 227);
        DrawTextAt("Qts", 60, offset + 247);
        break;
    case 2:
        DrawTexts(
            std::array<PlacedText, 4>{{{75, 157, "Vb"}, {75, 177, "Fc"}, {75, 197, "Qtc"}, {75, 217, "Qa"}}},
            offset);
        break;
    case 3:
        DrawTexts(std::array<PlacedText, 3>{{{70, 167, "Vb"}, {70, 187, "Fb"}, {70, 207, "Qb"}}}, offset);
        // Only the word "Vent" uses the label font; the names before it keep the font set at the
        // top.
        SetLabelText();
        DrawTextAt("Vent", 115, offset + 240);
        break;
    default:
        break;
    }
}

void GetSpConImageForSystemProfile(std::int16_t offset)
{
    static constexpr std::array<const char*, 5> kNames{"SpConSingle.png", "SpConDualParallel.png",
                                                       "SpConDualSeries.png", "SpConPushPullParallel.png",
                                                       "SpConPushPullSeries.png"};
    // Connections 1 to 3 have tall pictures, 86 by 135 px, and 4 and 5 have wide ones, 142 by 96
    // px. The tests also keep SpConNum - 1 inside the array; another number draws nothing.
    if (SpConNum >= 1 && SpConNum <= 3)
        DrawImage(kNames[static_cast<std::size_t>(SpConNum - 1)], 56, offset + 334, 142, offset + 469);
    else if (SpConNum >= 4 && SpConNum <= 5)
        DrawImage(kNames[static_cast<std::size_t>(SpConNum - 1)], 29, offset + 354, 171, offset + 450);
}

// Lists the box values of a closed or vented system, and nothing for system 1. Under a printed
// graph the offset 90 grows by 20, so the heading comes at y 530; in the printed profile it stays
// at y 420.
void DrawSystemParameter(std::int16_t offset)
{
    if (SysSelBtnNum != 2 && SysSelBtnNum != 3)
        return;
    // A printed graph page lowers the block a little further than the printed profile does.
    const double dy = offset + (DoPrint == 1 && s_Resp != PString("sys") ? 20 : 0);
    // The early return leaves only systems 2 and 3, so not closed means vented from here on.
    const bool closed = SysSelBtnNum == 2;
    SetLabelText();
    DrawTextAt("Box Parameters", 200, 420 + dy);
    DrawTextAt("Vb ........................(Box Volume)", 200, 450 + dy);
    DrawTextAt("Liter", 485, 450 + dy);
    DrawTextAt(closed ? "Fc .........(Box Tuning Frequency)" : "Fb ........(Box Tuning Frequency)", 201,
               470 + dy);
    DrawTextAt("Hz", 485, 470 + dy);
    DrawTextAt(closed ? "Qtc (Closed Box System Total Q)" : "Qb ..............(Box Loss Factor Q)", 200,
               490 + dy);
    if (closed)
        DrawTextAt("Qa ...............(Box Loss Factor Q)", 200, 510 + dy);

    DrawRule(429.5 + dy);
    // Both arrays are named locals because the span below only points into them. The closed list
    // has a fourth value for the Qa label, which is drawn only in that case.
    const std::array<BoxValue, 4> closedValues{{{VB, 2}, {FC, 2}, {QTC, 3}, {QA, 2}}};
    const std::array<BoxValue, 3> ventedValues{{{VB1, 2}, {FB1, 2}, {QL, 2}}};
    const std::span<const BoxValue> values = closed ? std::span<const BoxValue>(closedValues) : ventedValues;
    for (std::size_t i = 0; i < values.size(); ++i)
        DrawValueFrame(437.5 + 20.0 * static_cast<double>(i) + dy);
    DrawValues(values, 450 + dy);
}

void SystemProfile()
{
    DrawSystemNameFont();
    // The panels go first because their gray fill would hide the pictures, and the pictures go
    // before the names written on them.
    DrawSystemSpconImageBackGroundColor(0);
    GetSysImageForSystemProfile(0);
    DrawParamFontForSystemProfile(0);
    GetSpConImageForSystemProfile(0);

    SetLabelText();
    DrawTexts(kProfileTexts);
    // The small 2 and 3 are the exponents of the cm units in the Sd and Vd rows, raised 4 px above
    // the baselines 330 and 370.
    fontSize = 9;
    DrawTextAt("2", 504, 326);
    DrawTextAt("3", 504, 366);

    DrawRule(70.5);
    // DrawRule leaves a pen of 0.75, so the width is set again for the name box.
    SetFramePen(0.5);
    DrawFrameRect(363.5, 77.5, 476.5, 93.5);
    // Fifteen boxes: the first holds the frequency range at y 110, the other fourteen take the
    // values from y 130 down.
    for (int i = 0; i < 15; ++i)
        DrawValueFrame(97.5 + 20 * i);

    SetValueText();
    DrawTextAt(s_SP, 370, 90);
    DrawTextAt(s_RANG, 416, 110);
    // Worked out ahead of the table so that the other values are read after SPLcal has run.
    const double sensitivity = ShownSensitivity();
    // The order follows the labels from Dia to Le in kProfileTexts; a swapped entry would appear
    // beside the wrong name and unit.
    const std::array<BoxValue, 14> values{{{DIA, 2},
                                           {FS, 2},
                                           {VAS, 2},
                                           {QTS, 3},
                                           {QES, 3},
                                           {QMS, 3},
                                           {EFI, 3},
                                           {sensitivity, 1},
                                           {RE, 3},
                                           {PEMX, 2},
                                           {SD, 3},
                                           {XMAX, 2},
                                           {VD, 3},
                                           {LE, 3}}};
    DrawValues(values, 130);

    DrawSystemParameter(0);
}

void PrintSystemProfile()
{
    DrawSystemSpconImageBackGroundColor(306);
    GetSysImageForSystemProfile(306);
    DrawParamFontForSystemProfile(306);
    // 289 is 306 less the 17 px that the lower panel adds only at offset 0. The picture's top is
    // then 623, 7 px below the panel's 616, the same gap as in the printed full profile.
    GetSpConImageForSystemProfile(289);

    SetLabelText();
    DrawTexts(kPrintedTexts);
    DrawRule(400.5);
    SetFramePen(0.5);
    DrawFrameRect(363.5, 407.5, 476.5, 423.5);
    for (int i = 0; i < 3; ++i)
        DrawValueFrame(427.5 + 20 * i);
    SetValueText();
    DrawTextAt(s_SP, 370, 420);
    // The temporary array lives until the call returns, which is long enough for the span made
    // from it.
    DrawValues(std::array<BoxValue, 3>{{{FS, 2}, {VAS, 2}, {QTS, 3}}}, 440);

    if (DoPrint == 1) {
        // Continues the three rows above as a fourth, 60 px below the first box.
        DrawValueFrame(487.5);
        DrawValues(std::array<BoxValue, 1>{{{ShownSensitivity(), 1}}}, 500.5);
        SetLabelText();
        DrawTextAt("SPL(Sound Pressure Level 1W1m)", 200, 500);
        DrawTextAt("dB", 485, 500);
    }

    DrawSystemParameter(90);
}

} // namespace orvanta
