/*
 * Shows which pen belongs to which curve, in a row below the plot. UnderExplanation picks a table
 * of entries from the response kind and its display mode, and Explanation then either draws lines
 * and texts for the printed page or defines picture and text controls for the screen. On a redraw
 * ButtonClose has to come first: it marks the legend controls for redefinition, so that the new
 * legend can take them over in place.
 */
#include "graphs/Legends.h"

#include "graphs/CurvePens.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "graphs/SharedShellState.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <span>

namespace orvanta {

namespace {

// One curve of a legend: its picture and label controls on screen, its line and label on paper.
struct LegendEntry {
    ControlNumber picture;
    // Also the start of the sample line on paper, which is as long as the picture is wide.
    int pictureLeft;
    // Used on screen only; looked up in the bundle under "Images".
    const char* image;
    CurvePen pen;
    ControlNumber text;
    int textLeft;
    // Right edge of the screen control; the printed label needs only textLeft.
    int textRight;
    const char* label;
    const char* help;
};

constexpr int kRowTop = 352;
constexpr int kRowBottom = 368;
constexpr int kPictureWidth = 50;

constexpr LegendEntry kTotal{260, 45,      "OrangeFatBtn.png",  TotalPen, 71, 100,
                             143, "Total", "Total Response\\@B"};
constexpr LegendEntry kBox{261, 145,        "GreenThinBtn.png",     BoxPen, 72, 200,
                           260, "Box Only", "Box Only Response\\@B"};
constexpr LegendEntry kFilter{262, 265,      "BlueThinBtn.png",    FilterPen, 73, 320,
                              360, "Filter", "Filter Response\\@B"};
// Takes control numbers 261 and 72 from the box entry, so the two must not appear in the same
// legend.
constexpr LegendEntry kComparison{261,
                                  145,
                                  "PurpleThinBtn.png",
                                  ComparisonPen,
                                  72,
                                  200,
                                  360,
                                  "Infinit Baffle",
                                  "Infinit Baffle System Response\\@B"};

constexpr LegendEntry kDisp3[]{kTotal, kBox, kFilter};
constexpr LegendEntry kDisp2[]{kTotal, kBox};
constexpr LegendEntry kComparisonIB[]{kTotal, kComparison};
// Uses the same control numbers as the other legends with positions of its own, so a change of
// diagram redefines controls instead of adding more.
constexpr LegendEntry kNyquist[]{
    {260, 130, "OrangeFatBtn.png", TotalPen, 71, 185, 225, "Total", "Total Response\\@B"},
    {261, 230, "GreenThinBtn.png", BoxPen, 72, 285, 320, "Box", "Box Only Response\\@B"},
    {262, 325, "BlueThinBtn.png", FilterPen, 73, 380, 440, "Filter", "Filter Only Response\\@B"},
};

// Has to hold each picture and text number used in the tables above, since only these are marked
// for redefinition.
constexpr ControlNumber kLegendControls[]{71, 72, 73, 260, 261, 262};

void DefinePicture(const LegendEntry& entry)
{
    const ControlNumber n = entry.picture;
    // The control must be defined before its picture is attached, because the picture call finds
    // it by number.
    DefineControl(
        n, {.state = ControlState::Active,
            .rect = RectLTRB(entry.pictureLeft, kRowTop, entry.pictureLeft + kPictureWidth, kRowBottom),
            .kind = ControlPictureProc});
    // A picture missing from the bundle leaves the control empty but working.
    ControlSetPicHandle(FindControlByNumber(n), PicHandleFromBundleResource(entry.image, "Images"));
    DefineControl(n);
    // The hook is optional: while it is unset, the picture is defined without a handler.
    if (InstallViewControlHandler)
        InstallViewControlHandler(n);
}

void DefineLabel(const LegendEntry& entry)
{
    const ControlNumber n = entry.text;
    DefineControl(n, {.state = ControlState::Active,
                      .rect = RectLTRB(entry.textLeft, kRowTop, entry.textRight, kRowBottom),
                      .kind = ControlKind::StaticText});
    SetButtonTextString(n, entry.label);
    ButtonHelpSetText(n, entry.help);
}

// On paper the pens are a little stronger than the curves: the total 2.0, the others 1.2.
void PrintEntries(std::span<const LegendEntry> entries)
{
    // All lines come before the labels, since pen and text share one colour and SetLabelText turns
    // it black.
    for (const LegendEntry& entry : entries) {
        SetCurvePen(entry.pen);
        // Replaces the width SetCurvePen has just stored, so it must come after that call: the 2
        // px total pen gives 2.0, the 1 px pens 1.2.
        LineW = entry.pen.width > 1 ? 2.0 : 1.2;
        // y 360 is the middle of the row, halfway between 352 and 368.
        DrawLineFromTo(entry.pictureLeft, 360, entry.pictureLeft + kPictureWidth, 360);
    }
    SetLabelText();
    for (const LegendEntry& entry : entries)
        DrawTextAt(entry.label, entry.textLeft, 364);
}

void Explanation(std::span<const LegendEntry> entries)
{
    // The printed legend returns here, so no controls are defined for paper.
    if (DoPrint != 0) {
        PrintEntries(entries);
        return;
    }
    for (const LegendEntry& entry : entries)
        DefinePicture(entry);
    for (const LegendEntry& entry : entries)
        DefineLabel(entry);
}

} // namespace

void ExplanationDisp3()
{
    Explanation(kDisp3);
}

void ExplanationDisp2()
{
    Explanation(kDisp2);
}

void ExplanationComparisonIB()
{
    Explanation(kComparisonIB);
}

void ExplanationDispNQ()
{
    Explanation(kNyquist);
}

void UnderExplanation()
{
    // A disp other than 1 or 2 leaves the amplitude plot without a legend, as magni does for
    // displacement below.
    if (s_Resp == PString("amp")) {
        if (disp == 1)
            ExplanationDisp3();
        else if (disp == 2)
            ExplanationComparisonIB();
    } else if (s_Resp == PString("ph") || s_Resp == PString("gd") || s_Resp == PString("st")) {
        ExplanationDisp3();
    } else if (s_Resp == PString("pw")) {
        ExplanationDisp2();
    } else if (s_Resp == PString("dp")) {
        if (magni == 1)
            ExplanationDisp3();
        else if (magni == 2)
            ExplanationDisp2();
    } else if (s_Resp == PString("nq")) {
        ExplanationDispNQ();
    }
}

void ButtonClose()
{
    RemoveControl(11);
    for (ControlNumber n = 101; n <= 117; ++n)
        RemoveControl(n);
    // A redraw defines its legend again in place.
    BeginRedefinition(kLegendControls);
}

void ButtonCloseCorrect()
{
    // The first call gives the title, bounds and class under the negated number; the next two name
    // the window by its number alone.
    OpenWindow(
        -ScratchWindow,
        {.title = PString(), .content = RectLTRB(0, 45, 128, 173), .windowClass = WindowClass::Document});
    OpenWindow(ScratchWindow);
    CloseWindow(ScratchWindow);
}

} // namespace orvanta
