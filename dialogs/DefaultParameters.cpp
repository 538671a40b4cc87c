/*
 * Lists a base driver set in a modal window and starts a design from it once it is accepted.
 * DefaultParamWnd builds the window hidden, shows it and then has DrawParameter print the listing
 * from a table of labels and addresses. DefaultParamWndOKReturn passes the parameters on, closes
 * the window and goes on to System Select.
 */
#include "dialogs/DefaultParameters.h"

#include "dialogs/DialogControls.h"
#include "dialogs/SheetControls.h"
#include "dialogs/SystemSelect.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "platform/NumberText.h"
#include "platform/WindowText.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"

#include <array>

namespace orvanta {

namespace {

// A line has either a value with its pattern or a text. DrawParameter follows text whenever value
// is null, so one of the two must be set.
struct Line {
    const char* label;
    const double* value; // none: the text
    const PString* text;
    const char* pattern;
};

// The table holds addresses, not copies, so each drawing shows the values of that moment. Labels
// are padded to 13 characters to line up the equals signs in the fixed-width font.
const std::array<Line, 15> kListing{{
    {"Model Name = ", nullptr, &s_SP2, nullptr},
    {"Freq Range = ", nullptr, &s_RANG2, nullptr},
    {"Dia        = ", &DIA2, nullptr, " ###.### cm"},
    {"Fs         = ", &FS2, nullptr, "####.### Hz"},
    {"Vas        = ", &VAS2, nullptr, "####.### Liter"},
    {"Qts        = ", &QTS2, nullptr, "  ##.###"},
    {"Qes        = ", &QES2, nullptr, "  ##.###"},
    {"Qms        = ", &QMS2, nullptr, "  ##.###"},
    {"Effi       = ", &EFI2, nullptr, "  ##.### %"},
    {"Re         = ", &RE2, nullptr, "  ##.### Ohm"},
    {"Pemax      = ", &PEMX2, nullptr, "####.### Watt"},
    {"Sd         = ", &SD2, nullptr, "####.### cm^2"},
    {"Xmax       = ", &XMAX2, nullptr, " ###.### mm"},
    {"Vd         = ", &VD2, nullptr, "####.### cm^3"},
    {"Le         = ", &LE2, nullptr, "  ##.### mH"},
}};

} // namespace

int DefaultParamWnd()
{
    NewWindowPositionMethod(1);
    OpenWindow(-DefaultParametersWindow, {.title = PString("Orvanta Default Parameters"),
                                          .content = RectLTRB(0, 0, 270, 355),
                                          .windowClass = WindowClass::MovableModal,
                                          .attributes = std::vector<int>{}});
    // The position method stays in force until it is changed, so it is reset for the windows
    // created later.
    NewWindowPositionMethod(0);
    DialogControl(10, ControlKind::Placard, RectLTRB(0, 295, 290, 355), ControlState::Active);
    SheetButton(100, 0, RectLTRB(170, 315, 240, 335), "OK", ControlState::Marked);
    SheetButton(101, 0, RectLTRB(30, 315, 100, 335), "Quit", ControlState::Active);
    EmbedButton(100, 10);
    EmbedButton(101, 10);
    InstallWindowHandler(DefaultParametersWindow);
    OpenWindow(DefaultParametersWindow);
    DrawParameter();
    return 0;
}

int DrawParameter()
{
    SetTextStyle(FontNumber::Monaco, 13, 0, 1);
    const double left = 4 * CharWidth('0');
    const double lineHeight = FontLineHeight();
    // The fifteen lines stand at 2 to 16 line heights from the top.
    int n = 2;
    for (const Line& line : kListing) {
        MoveTo(left, n++ * lineHeight);
        PrintText(line.label);
        PrintText(line.value ? FormatUsing(*line.value, line.pattern) : *line.text);
        PrintNewLine();
    }
    return 0;
}

int DefaultParamWndOKReturn()
{
    OriginalBoxParametersPass();
    CloseWindow(DefaultParametersWindow);
    MenuSysSelWnd();
    SystemSelectWnd();
    return 0;
}

} // namespace orvanta
