#include "graphs/ResponsePlot.h"

#include "graphs/AmpGraph.h"
#include "graphs/AsGraph.h"
#include "graphs/CircuitDisp.h"
#include "graphs/DpGraph.h"
#include "graphs/DrawingState.h"
#include "graphs/GdGraph.h"
#include "graphs/ImpGraph.h"
#include "graphs/Legends.h"
#include "graphs/NqGraph.h"
#include "graphs/PhGraph.h"
#include "graphs/PhaseCurves.h"
#include "graphs/PwGraph.h"
#include "graphs/QuartzDraw.h"
#include "graphs/ReadoutControls.h"
#include "graphs/ResponseCal.h"
#include "graphs/SharedShellState.h"
#include "graphs/StepGraph.h"
#include "graphs/SystemProfile.h"
#include "graphs/VentInfo.h"
#include "graphs/VentStepCurves.h"
#include "model/ChangeTracking.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "platform/Controls.h"
#include "platform/Drawing.h"
#include "platform/Menus.h"
#include "platform/NumberText.h"
#include "platform/Windows.h"

#include <array>
#include <cstdint>

namespace orvanta {

namespace {

// How each graph is drawn: the scale step before the frame (none for some), the frame, the
// curves. Legends, the parameter block of the page and the views are drawn by their own units.
struct GraphKind {
    const char* code;
    void (*step)();
    std::int32_t (*frame)();
    void (*curves)();
    bool legend;         // drawn unclipped after the curves
    bool closesControls; // the legend controls of the previous graph go first
    bool keepsRespFlag;  // the impedance graph leaves RespFlag as it was
    bool printsOwnScale; // the page recomputes the scale; "imp" reuses the screen's
};

constexpr std::array<GraphKind, 9> kGraphs{{
    {"amp", SPLcal, ampGraph, ampPlot, true, false, false, true},
    {"pw", nullptr, pwGraph, pwPlot, true, false, false, true},
    {"imp", impOpt, impGraph, impPlot, false, false, true, false},
    {"dp", dpOpt, dpGraph, dpPlot, true, false, false, true},
    {"ph", nullptr, phGraph, phPlot, true, false, false, true},
    {"gd", gdOpt, gdGraph, gdPlot, true, false, false, true},
    {"nq", nullptr, nqGraph, nqPlot, true, false, false, true},
    {"as", asDispOpt, asGraph, asPlot, false, true, false, true},
    {"st", nullptr, StepGraph, StepPlot, true, true, false, true},
}};

const GraphKind* FindGraph(const PString& code)
{
    for (const GraphKind& kind : kGraphs) {
        if (code == PString(kind.code))
            return &kind;
    }
    return nullptr;
}

// The three views and what draws each.
struct ViewKind {
    const char* code;
    void (*draw)();
};

constexpr std::array<ViewKind, 3> kViews{
    {{"sys", SystemProfile}, {"vent", VentInfo}, {"filetr", CircuitDisp}}};

const ViewKind* FindView(const PString& code)
{
    for (const ViewKind& view : kViews) {
        if (code == PString(view.code))
            return &view;
    }
    return nullptr;
}

bool IsView(const PString& code)
{
    return FindView(code) != nullptr;
}

// Before "as", "st" and a view the legend controls of a graph drawn before are cleared once;
// RespFlag remembers that it was done.
void CloseTransientControlsOnce()
{
    if (RespFlag == 0) {
        ButtonCloseCorrect();
        RespFlag = 1;
    }
}

void DrawGraph(const GraphKind& kind, bool page)
{
    if (kind.step != nullptr && (!page || kind.printsOwnScale))
        kind.step();
    kind.frame();
    kind.curves();
}

bool PrintsParameterBlock()
{
    return PrintParamCheck == 1;
}

// Month names of the date line; any other month keeps its digits.
PString MonthName(const PString& digits)
{
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        const std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        if (digits == PString(number))
            return kMonths[i];
    }
    return digits;
}

// A pair of View items standing for the two values of one setting.
void MarkPair(int firstItem, int value, int firstValue, int secondValue)
{
    if (value != firstValue && value != secondValue)
        return;
    CheckMenuItem(kViewMenu, firstItem, value == firstValue);
    CheckMenuItem(kViewMenu, firstItem + 1, value == secondValue);
}

} // namespace

void ReDispResposeWnd()
{
    if (!FindWindowByNumber(ResponseWindow))
        return;
    OpenWindow(ResponseWindow);

    // Leaving or showing the system profile erases its taller plot area as well.
    DrawRect erase{0, 0, 540, 405};
    if (s_Resp != PString("sys") && s_RespLast == PString("sys")) {
        s_RespLast = "no";
        erase.bottom = 525;
    } else if (s_Resp == PString("sys")) {
        s_RespLast = "sys";
        erase.bottom = 525;
    }
    eraseBackingRect(ResponseWindow, erase);

    ResizeResponseWnd();
    {
        BackingPainterScope painter(ResponseWindow);
        ShowDetailTriBtnSetting();
    }
    ResponsePlot();
    MenuPlotForResponse();
    if (SaveAsFlag == 1)
        DirtyCheckSpParamCheck();
}

std::int32_t ResizeResponseWnd()
{
    const WindowRef window = FindWindowByNumber(ResponseWindow);
    if (!window)
        return 0;
    const int top = RespWndBounds.top;
    int contentTop = top;
    int contentBottom = top + 690;
    if (s_Resp == PString("sys")) {
        // 60 pixels more above and below, but the title bar stays below the menu bar.
        const int d = top <= 104 ? 104 - top : 0;
        contentTop = top - 60 + d;
        contentBottom = top + 750 + d;
    }
    // The taller layout must not push the window off the screen.
    SetWindowContentBounds(window,
                           constrainContentToScreen(window, RectLTRB(RespWndBounds.left, contentTop,
                                                                     RespWndBounds.right, contentBottom)));
    RespWndBounds.bottom = static_cast<std::int16_t>(top + 690);
    return 0;
}

void ResponsePlot()
{
    BackingPainterScope painter(ResponseWindow);
    ButtonClose();
    if (const GraphKind* kind = FindGraph(s_Resp)) {
        if (kind->closesControls)
            CloseTransientControlsOnce();
        DrawGraph(*kind, false);
        if (kind->legend) {
            ClippingFlag = 1;
            UnderExplanation();
        }
        if (!kind->keepsRespFlag)
            RespFlag = 0;
    } else if (const ViewKind* view = FindView(s_Resp)) {
        CloseTransientControlsOnce();
        ClippingFlag = 1;
        view->draw();
    }
    EndRedefinition();
    ClippingFlag = 0;
}

void ResponsePrint()
{
    if (const GraphKind* kind = FindGraph(s_Resp)) {
        DrawGraph(*kind, true);
        if (kind->legend || PrintsParameterBlock())
            ClippingFlag = 1;
        if (kind->legend)
            UnderExplanation();
        if (PrintsParameterBlock())
            PrintSystemProfile();
    } else if (const ViewKind* view = FindView(s_Resp)) {
        ClippingFlag = 1;
        view->draw();
    }
    ClippingFlag = 0;
}

void MenuPlotForResponse()
{
    if (s_Resp == PString("amp")) {
        SetMenuItem(kViewMenu, 0, 1);
        for (const int item : {4, 5, 7, 8})
            SetMenuItem(kViewMenu, item, 1);
        CheckOneItem(kResponseMenu, 1);
    } else if (s_Resp == PString("dp")) {
        SetMenuItem(kViewMenu, 0, 1);
        const int levels = magni == 2 ? 0 : 1;
        SetMenuItem(kViewMenu, 4, levels);
        SetMenuItem(kViewMenu, 5, levels);
        SetMenuItem(kViewMenu, 7, 0);
        SetMenuItem(kViewMenu, 8, 0);
    } else if (FindGraph(s_Resp) != nullptr || IsView(s_Resp)) {
        SetMenuItem(kViewMenu, 0, 0);
    } else {
        return;
    }
    SetItemMarkOnViewMenu();
}

int SetItemMarkOnViewMenu()
{
    MarkPair(1, magni, 1, 2);
    MarkPair(4, scale, 5, 10);
    MarkPair(7, disp, 1, 2);
    return 0;
}

void DrawDateTime()
{
    const PString date = FormatCurrentDateTime("MM/dd/yy");
    const PString month = MonthName(PStringMid(date, 1, 2));
    const PString day = PStringMid(date, 3, 4);
    const PString year = PStringMid(date, 7, 2);
    const PString time = PStringLeft(FormatCurrentDateTime("HH:mm:ss"), 5);

    RedCol = GrnCol = BleCol = 0;
    QzFontNum = 1;
    fontSize = 13;
    const bool alone = IsView(s_Resp) || !PrintsParameterBlock();
    const PString gap = alone ? "  " : " ";
    QuartzText = "Orvanta" + gap + s_SP + gap + month + day + "20" + year + gap + time;
    xx = alone ? 25 : 200;
    yy = alone ? 775 : 780;
    QuartzDrawText(ResponseWindow);
}

} // namespace orvanta
