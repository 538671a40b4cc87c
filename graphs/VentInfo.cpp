/*
 * Draws the vent's figure beside a table of its sizes. VentInfo first copies the committed tab and
 * radios into the working ones, because the choice of image, labels and values reads those.
 * Labels, boxes and values are drawn in separate passes that line up only through a common row
 * spacing of 20, so a row added to one pass must be added to the others. A tab other than 1 or 2
 * gets no figure and no values.
 */
#include "graphs/VentInfo.h"

#include "graphs/AmpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "graphs/NumberCheck.h"
#include "graphs/QuartzDraw.h"
#include "model/EnclosureDesign.h"
#include "model/VentDesign.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <vector>

namespace orvanta {

namespace {

bool Circular()
{
    return VentTypeTab == 1;
}

bool Rectangular()
{
    return VentTypeTab == 2;
}

// The radio of the tab shown: 1 ported, 2 ducted.
std::int32_t VentRadio()
{
    // The 0 for any other tab matches no figure and prints neither Ported nor Ducted.
    return Circular() ? CircVentRadio : Rectangular() ? RectVentRadio : 0;
}

// The values of the rows from y 110 down, in the order of the labels.
std::vector<double> VentValues()
{
    // A circular vent gives six values and a rectangular one seven, since width and height replace
    // the diameter; the vent count is widened to double to share the vector.
    const bool ducted = VentRadio() == 2;
    if (Circular()) {
        if (ducted)
            return {VB1, FB1, CircDuctDV1, CircDuctLV1, CircDuctSV1, static_cast<double>(CircVentNum1)};
        return {VB1, FB1, CircPortDV1, CircPortLV1, CircPortSV1, static_cast<double>(CircVentNum1)};
    }
    if (Rectangular()) {
        if (ducted)
            return {VB1,
                    FB1,
                    RectDuctWV1,
                    RectDuctHV1,
                    RectDuctLV1,
                    RectDuctSV1,
                    static_cast<double>(RectVentNum1)};
        return {
            VB1, FB1, RectPortWV1, RectPortHV1, RectPortLV1, RectPortSV1, static_cast<double>(RectVentNum1)};
    }
    return {};
}

PString LengthLabel()
{
    // Radio 1, the port, is as long as the baffle is thick; every other value gets the general
    // wording.
    return VentRadio() == 1 ? "Lv ..............(Thiickness of Baffle)"
                            : "Lv .........................(Vent Length)";
}

} // namespace

void DrawVentBackGroundColor()
{
    // Print gets the frame alone, without the grey fill.
    if (DoPrint == 0) {
        LineW = 0;
        SetGray(0.93);
        FillRect(DrawRect{15.5, 70.5, 185.5, 184.5});
        SetGray(0.229);
        DrawFrameRect(15.5, 70.5, 185.5, 184.5);
        return;
    }
    LineW = 0.5;
    SetGray(0.229);
    DrawFrameRect(15, 70, 185, 184);
}

void GetVentImageForVentInfo()
{
    struct VentImage {
        std::int32_t tab;
        std::int32_t radio;
        const char* name;
        Rect rect;
    };
    static constexpr VentImage kImages[]{
        {1, 1, "CircPortImage.png", RectLTRB(19, 74, 186, 182)},
        {1, 2, "CircDuctImage.png", RectLTRB(19, 74, 186, 182)},
        {2, 1, "RectPortImage.png", RectLTRB(19, 74, 186, 183)},
        {2, 2, "RectDuctImage.png", RectLTRB(19, 73, 186, 183)},
    };
    // The pairs of tab and radio are distinct, so at most one image is drawn.
    for (const VentImage& image : kImages)
        if (image.tab == VentTypeTab && image.radio == VentRadio())
            DrawCGImageFromBandleResource(ResponseWindow, image.rect, image.name, "Images");
}

void VentInfoDisp()
{
    SetLabelText();
    DrawTextAt("Vent Parameters", 200, 60);
    DrawTextAt("Vent Figure", 63, 202);

    DrawTextAt("Vent is  .....................................", 200, 90);
    if (VentRadio() == 1)
        DrawTextAt("Ported", 423, 90);
    else if (VentRadio() == 2)
        DrawTextAt("Ducted", 423, 90);
    DrawTextAt("Vb .........................(Box Volume)", 200, 110);
    DrawTextAt("Fb .........(Box Tuning Frequency)", 201, 130);
    const bool rectangular = Rectangular();
    if (rectangular) {
        DrawTextAt("Wv ..........................(Vent Width)", 200, 150);
        DrawTextAt("Hv .........................(Vent Height)", 200, 170);
        DrawTextAt(LengthLabel(), 200, 190);
        DrawTextAt("Sv ....................(Total Vent Area)", 200, 210);
        DrawTextAt("Number of Vents  ......................", 200, 230);
    } else {
        DrawTextAt("Dv .........(Diameter of Each Vent)", 200, 150);
        DrawTextAt(LengthLabel(), 200, 170);
        DrawTextAt("Sv ....................(Total Vent Area)", 200, 190);
        DrawTextAt("Number of Vents  ......................", 200, 210);
    }

    DrawTextAt("Liter", 485, 110);
    DrawTextAt("Hz", 485, 130);
    DrawTextAt("mm", 485, 150);
    DrawTextAt("mm", 485, 170);
    if (rectangular) {
        DrawTextAt("mm", 485, 190);
        DrawTextAt("cm", 485, 210);
    } else {
        DrawTextAt("cm", 485, 190);
    }
    // The raised 2 of the area unit sits 4 above its row: 206 for row 210, 186 for row 190.
    fontSize = 9;
    DrawTextAt("2", 504, rectangular ? 206 : 186);

    SetFramePen(0.75);
    DrawLineFromTo(200, 70.5, 515, 70.5);
    SetFramePen(0.5);
    // One box for the kind at y 90 plus one per value: 1 + 7 or 1 + 6. Box 1 spans 97.5 to 113.5,
    // around the text at y 110.
    const int boxes = rectangular ? 8 : 7;
    for (int i = 0; i < boxes; ++i)
        DrawFrameRect(410.5, 77.5 + 20 * i, 476.5, 93.5 + 20 * i);
}

void VentInfo()
{
    DrawSystemNameFont();
    SetLabelText();
    DrawTextAt("Vent Information", 218, 20);
    // The panel comes before the figure, which its fill would otherwise cover.
    DrawVentBackGroundColor();
    // The working selection stays overwritten after drawing.
    VentTypeTab = VentTypeTab1;
    CircVentRadio = CircVentRadio1;
    RectVentRadio = RectVentRadio1;
    GetVentImageForVentInfo();
    VentInfoDisp();

    SetValueText();
    const std::vector<double> values = VentValues();
    // Row 0 is at y 110 because VentInfoDisp has already written the kind at y 90; r = 2 lands on
    // 150, the diameter or width.
    for (std::size_t r = 0; r < values.size(); ++r) {
        const PString text = RoundedText(values[r], 2);
        DrawTextAt(text, ValueBoxX(text), 110 + 20 * static_cast<double>(r));
    }
}

} // namespace orvanta
