/*
 * Lays out the values table of a vent sheet as rows of label, value and unit, in one of four
 * layouts: circular or rectangular, ported or ducted. VentDesignDisp reads the choice from the
 * working vent, sets the figure and buttons, redefines the table's controls between
 * BeginRedefinition and EndRedefinition, and sets the focus last. Labels and Values place their
 * controls by row index over the same tops, so a row must mean the same quantity in both.
 */
#include "dialogs/VentDesignPanel.h"

#include "dialogs/SheetControls.h"
#include "model/VentDesign.h"
#include "platform/CFStrings.h"
#include "platform/Controls.h"
#include "shell/EventHandlers.h"
#include "shell/ResponseFields.h"

#include <array>

namespace orvanta {

namespace {

constexpr ControlNumber kFirst = 330;
constexpr ControlNumber kLast = 354;

// The list is wider than a single layout needs: a circular vent defines no 354 and a rectangular
// one no 352. That difference is what a redefinition removes.
constexpr auto kPanel = [] {
    std::array<ControlNumber, kLast - kFirst + 1> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = kFirst + ControlNumber(i);
    return numbers;
}();

constexpr int kRowTop[] = {8, 38, 68, 98, 128, 158, 188, 218, 248};

Rect LabelRect(int row)
{
    return RectLTRB(198, kRowTop[row], 389, kRowTop[row] + 16);
}

Rect UnitRect(int row)
{
    return RectLTRB(461, kRowTop[row], 503, kRowTop[row] + 16);
}

// Row 0 runs from 9 to 22, a box 13 high inside the label's 8 to 24.
Rect ValueRect(int row)
{
    return RectLTRB(393, kRowTop[row] + 1, 451, kRowTop[row] + 14);
}

struct Value {
    ControlNumber n;
    double value;
    bool editable;
};

void Labels(ControlNumber pane, bool circular, bool ported)
{
    const auto label = [pane](ControlNumber n, int row, const char* text) {
        SheetText(n, pane, LabelRect(row), PString(text));
    };
    label(330, 0, "Vent is  ................................");
    label(331, 1, "Vb ....................(Box Volume)");
    label(332, 2, "Fb ....(Box Tuning Frequency)");
    if (circular) {
        label(333, 3, "Dv ....(Diameter of Each Vent)");
        label(334, 4,
              !ported && VentForm10 == 2 ? "Dvmini (Recomend Mini. Dia.)" : "Dvmini ..(Minimum Diameter)");
    } else {
        label(333, 3, "Wv .....................(Vent Width)");
        label(334, 4, "Hv ....................(Vent Height)");
    }
    label(335, 5, ported ? "Lv .........(Thiickness of Baffle)" : "Lv ....................(Vent Length)");
    label(336, 6, "Sv ...............(Total Vent Area)");
    label(337, 7, "Svmini (Mini. Total Vent Area)");
    label(338, 8, "Number of Vents  .................");

    const auto unit = [pane](ControlNumber n, int row, const char* text) {
        SheetText(n, pane, UnitRect(row), PString());
        SetControlTitleWithCFString(n, CFString(text));
    };
    unit(339, 1, "Liter");
    unit(340, 2, "Hz");
    unit(341, 3, "mm");
    unit(342, 4, "mm");
    unit(343, 5, "mm");
    unit(344, 6, "cm²");
    unit(345, 7, "cm²");
}

// Rows 3 to 7 of the values: size, second size, length, area, minimum area.
std::array<Value, 5> Sizes(bool circular, bool ported)
{
    if (circular && ported)
        return {{{349, CircPortDV10, false},
                 {350, CircPortDVmin10, false},
                 {351, CircPortLV10, false},
                 {352, CircPortSV10, false},
                 {353, CircPortSVmin10, false}}};
    // The position in the array decides the row, not the control number: here the length is 352
    // above the area 351, while the circular port has 351 above 352. Code that reads a field by
    // its number has to know the layout.
    if (circular)
        return {{{349, CircDuctDV10, true},
                 {350, CircDuctDVmin10, false},
                 {352, CircDuctLV10, false},
                 {351, CircDuctSV10, false},
                 {353, CircDuctSVmin10, false}}};
    if (ported)
        return {{{349, RectPortWV10, true},
                 {350, RectPortHV10, false},
                 {351, RectPortLV10, false},
                 {353, RectPortSV10, false},
                 {354, RectPortSVmin10, false}}};
    return {{{349, RectDuctWV10, true},
             {350, RectDuctHV10, true},
             {351, RectDuctLV10, false},
             {353, RectDuctSV10, false},
             {354, RectDuctSVmin10, false}}};
}

void ValueField(ControlNumber pane, int row, ControlNumber n, const PString& text, bool editable)
{
    SheetField(n, pane, ValueRect(row), text, editable ? ControlState::Active : ControlState::Inactive);
    if (editable)
        InstallControlHandler(n);
}

void Values(ControlNumber pane, bool circular, bool ported)
{
    ValueField(pane, 0, 346, ported ? "Ported" : "Ducted", false);
    ValueField(pane, 1, 347, RoundedText(VB10, 100), false);
    ValueField(pane, 2, 348, RoundedText(FB10, 100), false);
    const std::array<Value, 5> sizes = Sizes(circular, ported);
    for (int i = 0; i < 5; ++i) {
        const Value& v = sizes[std::size_t(i)];
        // The typed duct diameter shows the hundredth above a value a hair past it.
        const bool typedDiameter = circular && !ported && v.n == 349;
        // The 100 asks for hundredths. Rounded to the nearest, a typed diameter of 50.002 becomes
        // 50.006 and shows as 50.01, while an exact 50 becomes 50.004 and still shows as 50.
        ValueField(pane, i + 3, v.n, RoundedText(typedDiameter ? v.value + 0.004 : v.value, 100), v.editable);
    }
}

void FigureAndButtons(bool circular, bool ported, int initFlag)
{
    // Both numbers belong to the tab in use, so what gets hidden is the figure of that tab's other
    // kind.
    const ControlNumber shown = circular ? (ported ? 326 : 327) : (ported ? 328 : 329);
    const ControlNumber hidden = circular ? (ported ? 327 : 326) : (ported ? 329 : 328);
    SetControlState(-hidden);
    SetControlState(shown);
    const bool circularPort = circular && ported;
    // A circular port has no editable size, so there is nothing to calculate or reset and both
    // buttons go inactive.
    SetControlState(321, circularPort ? ControlState::Inactive : ControlState::Active);
    SetControlState(323, !circularPort && initFlag == 1 ? ControlState::Active : ControlState::Inactive);
}

} // namespace

void VentDesignDisp()
{
    // A tab other than 2 counts as circular and a kind other than 1 as ducted. The circular tab
    // takes the ducted flag even for a port, which has no effect because FigureAndButtons ignores
    // the flag there.
    const bool circular = VentTypeTab != 2;
    const bool ported = (circular ? CircVentRadio : RectVentRadio) == 1;
    const int initFlag = circular ? CircDuctVentInit : (ported ? RectPortVentInit : RectDuctVentInit);
    FigureAndButtons(circular, ported, initFlag);

    // Defined again in place; the controls this layout lacks go.
    BeginRedefinition(kPanel);
    const ControlNumber pane = circular ? 301 : 302;
    Labels(pane, circular, ported);
    Values(pane, circular, ported);
    EndRedefinition();
    // Field 349 is editable in the other three layouts. It has to be defined before it can take
    // the focus.
    if (!(circular && ported))
        SetButtonFocus(349);
}

} // namespace orvanta
