/*
 * Drives the response window through a test fixture and checks what can be observed afterwards:
 * widget geometry and text, the design's global variables, menu marks, help tags and recorded
 * drawing calls. A test starts with OpenDesign(system), where 1 is the infinite baffle, 2 the
 * closed box and 3 the vented box, then assigns globals or sends keys, clicks and mouse events and
 * reads the results back. The layout tests run once per system against tables of expected
 * controls; the other tests each follow one behaviour. Because the state is global, the order of
 * statements matters: a value is set before the call that reads it, and RespWndFlag is cleared
 * before ResponseWnd() where a test wants the window built again. Drawing is captured between
 * DrawingRecorder::start() and stop() and examined afterwards.
 */
#include "ResponseWindowTestSupport.h"

#include "graphs/DrawingState.h"
#include "graphs/ResponsePlot.h"
#include "model/ChangeTracking.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "platform/Drawing.h"
#include "platform/NumberText.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"
#include "shell/ResponseWnd.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace orvanta;
using orvanta::test::ResponseWindowTest;

// A control's rectangle in its container, as the window's tables give it (left, top, right,
// bottom). Edit fields draw their frame outside it.
struct Placement {
    ControlNumber number;
    // 0 means that the parent is not checked. 1 and 2 are the two tab panes, and other numbers are
    // group boxes, so the rectangle is relative to whichever container is named here.
    ControlNumber container;
    // Right and bottom are exclusive: the width is right - left and the height is bottom - top.
    int left, top, right, bottom;
    const char* text; // label, title or field text; nullptr when not checked
    // Compared with isEnabled(), so a read-only looking field such as 211 is listed with false.
    bool active;
};

// The parameter is the system number handed to OpenDesign, so one test body covers the three
// layouts.
class LayoutTest : public ResponseWindowTest, public ::testing::WithParamInterface<int> {};

// Gives the parameterised tests a readable suffix. GoogleTest accepts only letters, digits and
// underscores here, and the names must be unique, so a fourth system would need its own branch
// instead of falling into the last one.
std::string SystemParamName(const ::testing::TestParamInfo<int>& info)
{
    return info.param == 1 ? "InfiniteBaffle" : info.param == 2 ? "ClosedBox" : "VentedBox";
}

// Reads the visible text whatever the widget class, by trying one cast after another. A class
// without a branch, such as a combo box, yields an empty string, which is why the tables give such
// controls nullptr and their choices are tested separately.
std::string WidgetText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().toStdString();
    if (auto* field = qobject_cast<QLineEdit*>(w))
        return field->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().toStdString();
    return {};
}

// Checks one table row. The lookup comes in as a plain function pointer, so this free function can
// use the fixture's Control. A failing ASSERT leaves only this function, and the caller's loop
// goes on to the next row.
void ExpectPlacement(QWidget* (*control)(ControlNumber), const Placement& p)
{
    SCOPED_TRACE("control " + std::to_string(p.number));
    QWidget* w = control(p.number);
    ASSERT_NE(w, nullptr);
    // The table holds the inner rectangle of an edit field, while the widget includes its frame of
    // 3 px on each side. Field 211 at 74, 28, 144, 42 is therefore expected at x 71, y 25 with a
    // size of 76 by 20.
    const int frame = qobject_cast<QLineEdit*>(w) ? 3 : 0;
    EXPECT_EQ(w->geometry(), QRect(p.left - frame, p.top - frame, p.right - p.left + 2 * frame,
                                   p.bottom - p.top + 2 * frame));
    if (p.container != 0) {
        EXPECT_EQ(w->parentWidget(), control(p.container));
    }
    // The comparison is exact, blanks included, so the padding in captions such as "Fs   :" and
    // the leading blank of " 0.4" have to stay in the tables.
    if (p.text) {
        EXPECT_EQ(WidgetText(w), p.text);
    }
    EXPECT_EQ(w->isEnabled(), p.active);
}

// Controls that must be present, at the same place, in all three layouts. Text is nullptr where
// the control has none that WidgetText can read or where this table leaves the content open, as
// for the filter fields 235 and 236. The driver fields 211 to 213 are shown but disabled.
const std::vector<Placement> kCommon{
    {200, 0, 0, 405, 540, 690, nullptr, true},
    {201, 0, 468, 410, 490, 425, nullptr, true},
    {202, 0, 498, 410, 520, 425, nullptr, false},
    {203, 200, 20, 11, 520, 265, nullptr, true},
    {204, 1, 18, 0, 238, 114, "Driver Parameters (Test20-04)", true},
    {206, 204, 24, 28, 65, 44, "Vas :", true},
    {207, 204, 24, 56, 65, 72, "Fs   :", true},
    {208, 204, 24, 82, 65, 98, "Qts :", true},
    {209, 204, 163, 28, 204, 44, "Liter", true},
    {210, 204, 163, 56, 204, 72, "Hz", true},
    {205, 204, 163, 82, 204, 99, "Info", true},
    {211, 204, 74, 28, 144, 42, " 100", false},
    {212, 204, 74, 56, 144, 70, " 50", false},
    {213, 204, 74, 84, 144, 98, " 0.4", false},
    {230, 1, 18, 118, 238, 203, "Filter Parameters", true},
    {231, 230, 9, 28, 95, 43, "Peak Boost :", true},
    {232, 230, 9, 56, 95, 71, "Peak Freq.  :", true},
    {233, 230, 186, 28, 214, 46, "dB", true},
    {234, 230, 186, 56, 214, 74, "Hz", true},
    {235, 230, 99, 28, 169, 42, nullptr, true},
    {236, 230, 99, 56, 169, 70, nullptr, true},
    {237, 1, 408, 183, 478, 203, "Calc.", true},
    {238, 1, 418, 154, 468, 171, "Snap", true},
    {239, 2, 18, 0, 268, 203, "Filter Circuit", true},
    {241, 239, 32, 68, 54, 83, "C1", true},
    {242, 239, 71, 68, 94, 83, "C1", true},
    {243, 239, 81, 128, 99, 143, "R2", true},
    {244, 239, 130, 28, 149, 41, "R1", true},
    {245, 239, 146, 101, 182, 112, "OP-AMP", true},
    {246, 2, 288, 0, 478, 143, "Value of Device", true},
    {257, 246, 85, 27, 170, 44, nullptr, true},
    {247, 246, 20, 28, 75, 44, "C1 Ref. :", true},
    {248, 246, 20, 59, 50, 75, "C1 :", true},
    {249, 246, 20, 85, 50, 101, "R1 :", true},
    {250, 246, 20, 113, 50, 129, "R2 :", true},
    {251, 246, 148, 59, 185, 75, "uF", true},
    {252, 246, 148, 87, 185, 103, "Ohm", true},
    {253, 246, 148, 115, 185, 131, "Ohm", true},
    {254, 246, 60, 59, 130, 73, " 0.47", true},
    {255, 246, 60, 87, 130, 101, nullptr, true},
    {256, 246, 60, 115, 130, 129, nullptr, true},
    {258, 2, 408, 183, 478, 203, "Calc.", true},
    {259, 2, 418, 154, 468, 171, "Snap", true},
};

// Rows that depend on the system. Together with AbsentControls they account for all numbers from
// 214 to 229 in each layout, so a control added in this range belongs in one of the two lists for
// every system.
std::vector<Placement> SystemControls(int system)
{
    switch (system) {
    case 1:
        return {{226, 1, 258, 184, 388, 203, "Optimum Alignment", true}};
    case 2:
        // The closed box and the vented box share numbers with different meanings: 216 is
        // captioned Fc here and Fb there, 217 Qtc here and Qb there. The group is also taller
        // here, 142 instead of 114, because it has a fourth row for Qa.
        return {
            {214, 1, 258, 0, 478, 142, "Box Parameters", true},
            {215, 214, 24, 28, 65, 44, "Vb  :", true},
            {216, 214, 26, 56, 67, 72, "Fc  :", true},
            {217, 214, 24, 82, 65, 98, "Qtc :", true},
            {220, 214, 24, 110, 65, 126, "Qa  :", true},
            {218, 214, 163, 28, 204, 44, "Liter", true},
            {219, 214, 163, 56, 204, 72, "Hz", true},
            {221, 214, 75, 28, 145, 42, nullptr, true},
            {222, 214, 75, 56, 145, 70, nullptr, false},
            {223, 214, 75, 84, 145, 98, nullptr, false},
            {224, 214, 73, 111, 148, 128, nullptr, true},
            {227, 1, 258, 154, 388, 173, "Box Alignment", true},
            {228, 1, 258, 184, 388, 203, "Optimum Alignment", true},
        };
    // Reached with 3, the only other value the suite is instantiated with. Field 222 is enabled in
    // this layout, while the closed box shows it disabled.
    default:
        return {
            {214, 1, 258, 0, 478, 114, "Box Parameters", true},
            {215, 214, 24, 28, 65, 44, "Vb  :", true},
            {216, 214, 26, 56, 67, 72, "Fb  :", true},
            {217, 214, 24, 82, 65, 98, "Qb  :", true},
            {218, 214, 163, 28, 204, 44, "Liter", true},
            {219, 214, 163, 56, 204, 72, "Hz", true},
            {221, 214, 75, 28, 145, 42, nullptr, true},
            {222, 214, 75, 56, 145, 70, nullptr, true},
            {225, 214, 73, 83, 148, 100, nullptr, true},
            {229, 1, 258, 184, 388, 203, "Optimum Alignment", true},
        };
    }
}

// Controls of the other layouts that must not be there.
std::vector<ControlNumber> AbsentControls(int system)
{
    // The complement of SystemControls within 214 to 229. The infinite baffle, for example, keeps
    // only 226 and lists the other fifteen numbers here.
    switch (system) {
    case 1:
        return {214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 227, 228, 229};
    case 2:
        return {225, 226, 229};
    default:
        return {220, 223, 224, 226, 227, 228};
    }
}

TEST_P(LayoutTest, ControlsSitInTheirContainersAtTheirRectangles)
{
    OpenDesign(GetParam());
    for (const Placement& p : kCommon)
        ExpectPlacement(&Control, p);
    for (const Placement& p : SystemControls(GetParam()))
        ExpectPlacement(&Control, p);
    // A control that does not belong to the layout must not exist at all; being hidden would not
    // be enough, since Control would then still return a widget.
    for (const ControlNumber n : AbsentControls(GetParam()))
        EXPECT_EQ(Control(n), nullptr) << "control " << n;

    // The field that starts as the current one. The infinite baffle has no box volume field 221,
    // so it starts on the peak boost field 235.
    EXPECT_EQ(edtFldID, GetParam() == 1 ? 235 : 221);
    EXPECT_EQ(RespWndFlag, 1);
    EXPECT_EQ(OpenWndNum, 4);
    EXPECT_TRUE(RespWndRef);
    // The content height of 690 is also the bottom of placard 200 in the common table.
    EXPECT_EQ(platform::test::content(ResponseWindow)->size(), QSize(540, 690));
    EXPECT_EQ(CopyWindowTitleAsCFString(RespWndRef).utf8(), "Response");
    // The Box Design pane is up, the Filter Design pane waits.
    EXPECT_TRUE(Control(1)->isVisible());
    EXPECT_FALSE(Control(2)->isVisible());
}

TEST_P(LayoutTest, HelpTagsAndPopupChoices)
{
    OpenDesign(GetParam());
    struct Tag {
        ControlNumber number;
        const char* text;
        char side;
    };
    // Tags that do not depend on the system. The side is the letter the window reports: the tab
    // control 203 expects 'T', while the others here expect 'B'.
    std::vector<Tag> tags{
        {201, "System Select", 'B'},
        {202, "Speaker Select", 'B'},
        {203, "Tab Change is 'Space Key'", 'T'},
        {206, "Driver Acoustic Volume", 'B'},
        {207, "Driver Free Air Resonance", 'B'},
        {208, "Driver Total Q Factor", 'B'},
        {231, "Filter Peak Boost Level", 'B'},
        {232, "Filter Peak Frequency", 'B'},
        {237, "Calculate Custom Alignment.\nThen the Vent Design is Initialized !", 'B'},
        {238, "Snapshot Response.", 'B'},
        {247, "C1 Reference Standard Capacitor Value", 'B'},
        {248, "C1 : Capacitor value", 'B'},
        {249, "R1 : Resistor value", 'B'},
        {250, "R2 : Resistor value", 'B'},
        {258, "Change Value of Device.", 'B'},
        {259, "Snapshot Response to PNG File.", 'B'},
    };
    // One text serves three buttons, since each layout has its own optimum button: 226, 228 or
    // 229.
    const char* optimum = "Select Peak Boost Level '+3dB' or '+6dB'";
    if (GetParam() == 1) {
        tags.push_back({226, optimum, 'B'});
    } else {
        tags.push_back({215, "Box Volume", 'B'});
        tags.push_back({216, "Box Tuning Frequency", 'B'});
        // Control 217 exists in both box layouts but names a different quantity in each, so its
        // tag has to change with the system. The box loss factor moves from 220 in the closed box
        // to 217 in the vented box.
        if (GetParam() == 2) {
            tags.push_back({217, "Closed Box System Total Q Factor", 'B'});
            tags.push_back({220, "Box Loss Factor Q", 'B'});
            tags.push_back({227, "Select Box Alignment From 'Vb' or 'Qtc'", 'B'});
            tags.push_back({228, optimum, 'B'});
        } else {
            tags.push_back({217, "Box Loss Factor Q", 'B'});
            tags.push_back({229, optimum, 'B'});
        }
    }
    for (const Tag& tag : tags) {
        const auto shown = platform::test::helpTag(ResponseWindow, tag.number);
        // A missing tag has to stop the test here, because the next lines dereference the
        // optional.
        ASSERT_TRUE(shown.has_value()) << "control " << tag.number;
        EXPECT_EQ(shown->text, tag.text) << "control " << tag.number;
        EXPECT_EQ(shown->side, tag.side) << "control " << tag.number;
    }

    // The popups show the design's choices; the bevel menus carry the check mark.
    EXPECT_EQ(qobject_cast<QComboBox*>(Control(257))->currentText().toStdString(), "0.47uF");
    // The entries are padded with blanks, and the blanks are part of the compared text.
    if (GetParam() == 2) {
        EXPECT_EQ(qobject_cast<QComboBox*>(Control(224))->currentText().toStdString(), "    10");
    }
    if (GetParam() == 3) {
        EXPECT_EQ(qobject_cast<QComboBox*>(Control(225))->currentText().toStdString(), "      7");
    }
    // The menu's items count from 0 in this vector, so at(0) is its first entry, the one marked
    // after opening a design.
    EXPECT_TRUE(platform::test::menu(240)->items.at(0).checked);
    EXPECT_FALSE(platform::test::menu(240)->items.at(1).checked);
}

INSTANTIATE_TEST_SUITE_P(Shell, LayoutTest, ::testing::Values(1, 2, 3), SystemParamName);

// The Info tag summarises the driver; each number keeps the blank NumberToText puts before it.
TEST_F(ResponseWindowTest, InfoTagSummarisesTheDriver)
{
    OpenDesign(1);
    const auto tag = platform::test::helpTag(ResponseWindow, 205);
    ASSERT_TRUE(tag.has_value());
    // The test driver's sensitivity is 95.9993 dB; its Pemax, 100 W, is the design's input power.
    EXPECT_EQ(tag->text, "Model Name : Test20-04\n"
                         "Freq. Range  : N/A\n"
                         "SPL @1W1m : 96 dB\n"
                         "Pemax          : 100 Watts\n"
                         "Input Power  : 100 Watts\n"
                         "Speaker Connect : Single");
    EXPECT_EQ(tag->side, 'B');
}

TEST_F(ResponseWindowTest, SmallInputPowerIsReplacedByThePreferredOne)
{
    OpenDesign(1);
    InputPower = 12.5;
    PIN = 0.41;
    SetInfoBtnHelpTag();
    EXPECT_EQ(PIN, 0.41);
    PIN = 0.4;
    SetInfoBtnHelpTag();
    // SetInfoBtnHelpTag changes the global as well as the text: PIN takes over the value of
    // InputPower, and the tag then shows the replacement.
    EXPECT_EQ(PIN, 12.5);
    EXPECT_NE(platform::test::helpTag(ResponseWindow, 205)->text.find("Input Power  : 12.5 Watts"),
              std::string::npos);
}

TEST_F(ResponseWindowTest, LongModelNameCutsTheTagAt255Bytes)
{
    OpenDesign(1);
    // The heading "Model Name : " takes 13 bytes and the name 240, so 253 of the 255 are used
    // before the second line begins. The closing Speaker Connect line therefore has to be lost.
    s_SP = PString(std::string(240, 'M'));
    SetInfoBtnHelpTag();
    const std::string text = platform::test::helpTag(ResponseWindow, 205)->text;
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.find("Speaker Connect"), std::string::npos);

    // A tag that just fits shows whole, below the button, with nothing of its placement.
    const std::size_t rest = std::string("Model Name : \n"
                                         "Freq. Range  : N/A\n"
                                         "SPL @1W1m : 96 dB\n"
                                         "Pemax          : 100 Watts\n"
                                         "Input Power  : 100 Watts\n"
                                         "Speaker Connect : Single")
                                 .size();
    // Walks up to the limit and includes it. The name is chosen so that the whole text has exactly
    // this length; at 255 the last line must still be complete, which would reveal a cut made one
    // byte too early.
    for (const std::size_t length : {252u, 253u, 254u, 255u}) {
        s_SP = PString(std::string(length - rest, 'M'));
        SetInfoBtnHelpTag();
        const auto fits = platform::test::helpTag(ResponseWindow, 205);
        EXPECT_EQ(fits->text.size(), length);
        // Checking the end of the text also shows that nothing was appended after the last line.
        EXPECT_TRUE(fits->text.ends_with("Speaker Connect : Single")) << fits->text;
        EXPECT_EQ(fits->side, 'B');
    }
}

// Rounding ties go to the even neighbour; numbers keep their leading blank.
TEST_F(ResponseWindowTest, RefillRoundsTheValuesInPlace)
{
    OpenDesign(2);
    PDB = 6;
    // 40.125 has an exact binary form, so it is a true tie between 40.12 and 40.13 and goes to the
    // even digit. The same rule takes 12.5 to 12 and 13.5 to 14.
    FPK = 40.125;
    C1 = 0.47;
    R1 = 12.5;
    R2 = 13.5;
    CBBoxAlin = 2; // Qtc is the input, so the refill's box design keeps it
    QTC = 0.70749;
    // Rounds the globals, then fills the fields. The number of decimals depends on the value: two
    // for the peak frequency, none for the resistors, three for Qtc, so that 0.70749 appears as
    // 0.707.
    ValueDisp();
    EXPECT_EQ(FieldText(235), " 6");
    EXPECT_EQ(FieldText(236), " 40.12");
    EXPECT_EQ(FieldText(254), " 0.47");
    EXPECT_EQ(FieldText(255), " 12");
    EXPECT_EQ(FieldText(256), " 14");
    EXPECT_EQ(FieldText(223), " 0.707");
    // The rounded number is written back, so later calculations work with what the field shows,
    // 12, and not with the 12.5 that was assigned.
    EXPECT_EQ(R1, 12);
    EXPECT_EQ(FPK, 40.12);

    // An infinite baffle fills only its own fields.
    OpenDesign(1);
    // Not a tie: 3.456 simply rounds up to 3.46.
    PDB = 3.456;
    ValueDisp();
    EXPECT_EQ(FieldText(235), " 3.46");
    // Field 221 does not exist in this layout, so ValueDisp has to manage without the box fields.
    EXPECT_EQ(Control(221), nullptr);
}

// Covers both lookups from a global to a title. Codes are matched exactly, including case: "AMP"
// gives an empty title although "amp" is known, and the filter circuit is reached by the code
// "filetr" as spelled.
TEST_F(ResponseWindowTest, ResponseAndSystemTitles)
{
    const std::vector<std::pair<const char*, const char*>> titles{
        {"amp", "Amplitude"},
        {"pw", "Power Rating"},
        {"imp", "Impedance"},
        {"dp", "Displacement"},
        {"ph", "Phase"},
        {"gd", "Group Delay"},
        {"nq", "Nyquist Diagram"},
        {"st", "Step Response"},
        {"as", "Air Vibration in Vent"},
        {"sys", "System Profile"},
        {"vent", "Vent Information"},
        {"filetr", "Filter Circuit"},
        {"AMP", ""},
    };
    for (const auto& [code, title] : titles) {
        s_Resp = code;
        EXPECT_EQ(SetResponseTitle(), PString(title)) << code;
    }
    // The numbers just outside the range, 0 and 4, give an empty title.
    const std::vector<std::pair<int, const char*>> systems{
        {1, "Infinite-Baffle"}, {2, "Closed-Box"}, {3, "Vented-Box"}, {0, ""}, {4, ""}};
    for (const auto& [system, title] : systems) {
        SysSelBtnNum = system;
        EXPECT_EQ(SetSystemTitle(), PString(title)) << system;
    }
}

// The Box Alignment menu decides which closed-box field takes the design's input.
TEST_F(ResponseWindowTest, BoxAlignmentOpensTheQtcField)
{
    OpenDesign(2);
    EXPECT_TRUE(Field(221)->isEnabled());
    EXPECT_FALSE(Field(223)->isEnabled());

    auto* bevel = qobject_cast<QToolButton*>(Control(227));
    ASSERT_NE(bevel, nullptr);
    ASSERT_NE(bevel->menu(), nullptr);
    // Emitting the signal by hand runs the handler with the chosen action without opening a popup,
    // which would wait for a user.
    Q_EMIT bevel->triggered(bevel->menu()->actions().at(1)); // "Qtc"
    EXPECT_EQ(CBBoxAlin, 2);
    EXPECT_FALSE(Field(221)->isEnabled());
    EXPECT_TRUE(Field(223)->isEnabled());
    // The remembered field moves along with the enabled one. Otherwise a return to this tab would
    // try to focus a disabled field.
    EXPECT_EQ(BDBtnFocusID, 223);
    // Menu numbers and control numbers are separate: menu 230 belongs to bevel button 227, while
    // control 230 is the Filter Parameters group.
    EXPECT_TRUE(platform::test::menu(230)->items.at(1).checked);

    Q_EMIT bevel->triggered(bevel->menu()->actions().at(0)); // "Box Volume"
    EXPECT_EQ(CBBoxAlin, 1);
    EXPECT_TRUE(Field(221)->isEnabled());
    EXPECT_FALSE(Field(223)->isEnabled());
    EXPECT_EQ(BDBtnFocusID, 221);
}

// "+3dB Boost" redesigns the optimum, and the shared menu keeps the mark for every layout. The
// test driver's +3 dB vented box is 125 litres tuned to 40 Hz, the filter peaking there by 3 dB.
TEST_F(ResponseWindowTest, OptimumAlignmentMenuRedesigns)
{
    OpenDesign(3);
    // The starting point is the 6 dB design, so the 3 dB expected below can only come from the
    // menu choice.
    ASSERT_EQ(FieldText(235), " 6");
    auto* bevel = qobject_cast<QToolButton*>(Control(229));
    ASSERT_NE(bevel, nullptr);
    Q_EMIT bevel->triggered(bevel->menu()->actions().at(1)); // "+3dB Boost"
    // The stored choice counts from 1, the menu's actions from 0: action 1 becomes choice 2.
    EXPECT_EQ(OptAlin, 2);
    EXPECT_EQ(PDB, 3);
    EXPECT_EQ(FieldText(235), " 3");
    EXPECT_EQ(FieldText(236), " 40");
    EXPECT_EQ(FieldText(221), " 125");
    EXPECT_EQ(FieldText(222), " 40");

    // Rebuilds the window for the closed box, whose optimum button is 228 and not the 229 used
    // above. The mark must still stand on the second item, since it belongs to menu 240 and not to
    // a button.
    RespWndFlag = 0;
    SysSelBtnNum = 2;
    ResponseWnd();
    EXPECT_TRUE(platform::test::menu(240)->items.at(1).checked);
    EXPECT_FALSE(platform::test::menu(240)->items.at(0).checked);
}

TEST_F(ResponseWindowTest, OpensOnTheFilterDesignTabWhenTheDesignSaysSo)
{
    OpenDesign(1);
    RespWndFlag = 0;
    // Has to be set before ResponseWnd(), which picks the visible pane while building the window.
    DesignTabID = 2;
    ResponseWnd();
    // GetControlInfo is given only a control number, so the window to look in is selected first.
    SetOutputWindow(ResponseWindow);
    EXPECT_EQ(GetControlInfo(203, ControlInfo::Value), 2);
    EXPECT_FALSE(Control(1)->isVisible());
    EXPECT_TRUE(Control(2)->isVisible());
}

// Space switches the tabs and brings back each tab's field; Tab records the field it reached.
TEST_F(ResponseWindowTest, KeysSwitchTabsAndRememberFields)
{
    OpenDesign(3);
    // The focus is moved by hand and only the release of Tab is sent: the handler records where
    // the focus has arrived, it does not move it.
    Field(222)->setFocus();
    EXPECT_EQ(Key(EventKind::RawKeyUp, CharCode::Tab), noErr);
    EXPECT_EQ(edtFldID, 222);
    EXPECT_EQ(BDBtnFocusID, 222);

    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::Space), noErr);
    EXPECT_EQ(DesignTabID, 2);
    EXPECT_TRUE(Control(2)->isVisible());
    EXPECT_FALSE(Control(1)->isVisible());
    // The filter pane has its own remembered field, so a visit there must leave 222 in
    // BDBtnFocusID for the way back.
    EXPECT_TRUE(Field(FDBtnFocusID)->hasFocus());

    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::Space), noErr);
    EXPECT_EQ(DesignTabID, 1);
    EXPECT_TRUE(Field(222)->hasFocus());

    // An ordinary character is reported as not handled, which leaves it to the field that is being
    // typed into.
    EXPECT_EQ(Key(EventKind::RawKeyDown, 'x'), eventNotHandledErr);
}

// A click into a field makes it the tab's field; a tab click from the volume field goes by 235.
TEST_F(ResponseWindowTest, ClicksIntoFieldsAndTabs)
{
    OpenDesign(2);
    // A click records the field twice, as the current field and as the one to return to on this
    // tab.
    EXPECT_EQ(Hit(236), noErr);
    EXPECT_EQ(edtFldID, 236);
    EXPECT_EQ(BDBtnFocusID, 236);

    edtFldID = 221;
    // Hit only delivers the click. The tab's value has to be changed beforehand, as a real click
    // would have done, for the handler to see the new tab.
    SetControlValue(203, 2);
    EXPECT_EQ(Hit(203), noErr);
    EXPECT_EQ(DesignTabID, 2);
    EXPECT_TRUE(Control(2)->isVisible());
    EXPECT_EQ(Hit(254), noErr);
    // Field 254 sits in the filter pane, so the click is remembered in FDBtnFocusID and not in
    // BDBtnFocusID.
    EXPECT_EQ(FDBtnFocusID, 254);
    EXPECT_EQ(Hit(205), noErr);
    EXPECT_EQ(Hit(238), noErr); // the snapshot's sheet
    EXPECT_EQ(platform::test::fileDialogs().size(), 1u);
}

TEST_F(ResponseWindowTest, OptionDTogglesTheReadoutState)
{
    OpenDesign(1);
    // Values left from an earlier use of the readout. Opening it has to start afresh at 10 Hz at
    // the left edge of the plot, with logff 1 because log10(10) is 1.
    ffpn = 200;
    MouseDown = 1;
    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option), noErr);
    EXPECT_EQ(DetailTriBtn, 1);
    EXPECT_EQ(ControlPictureProc, 304);
    EXPECT_EQ(ffpn, 10);
    EXPECT_EQ(logff, 1);
    EXPECT_EQ(CursorPosi, 0);

    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option), noErr);
    EXPECT_EQ(DetailTriBtn, 0);
    EXPECT_EQ(ControlPictureProc, 305);
    // Closing the readout also releases a frozen marker, so the next opening does not begin with
    // the pointer ignored.
    EXPECT_EQ(MouseDown, 0);
    EXPECT_EQ(platform::test::cursorShape(), int(Qt::ArrowCursor));
}

// With the readout open the pointer follows the plot from h 45; a click freezes the marker and
// the next one releases it.
TEST_F(ResponseWindowTest, PointerFollowsThePlotWithTheReadoutOpen)
{
    OpenDesign(1);
    EXPECT_EQ(Mouse(EventKind::MouseMoved, 100, 100), eventNotHandledErr); // readout closed
    // Opens the readout by its flag alone, which keeps the test independent of the key command.
    DetailTriBtn = 1;
    WndDeactiveFlag = 0;
    // One pixel left of the plot the move is still handled, but the arrow cursor stays.
    EXPECT_EQ(Mouse(EventKind::MouseMoved, 44, 100), noErr);
    EXPECT_EQ(platform::test::cursorShape(), int(Qt::ArrowCursor));
    EXPECT_EQ(Mouse(EventKind::MouseMoved, 45, 100), noErr);
    EXPECT_NE(platform::test::cursorShape(), int(Qt::ArrowCursor));
    // The axis is logarithmic with 230 px per decade from h 45, so the frequency is 10 to the
    // power of 1 + (h - 45) / 230. At h 45 this gives 10, and at h 505 it gives 10 to the power of
    // 3, or 1000.
    EXPECT_NEAR(ffpn, 10, 1e-9);
    EXPECT_EQ(Mouse(EventKind::MouseMoved, 505, 100), noErr);
    EXPECT_NEAR(ffpn, 1000, 1e-6);

    EXPECT_EQ(Mouse(EventKind::MouseDown, 275, 200), noErr);
    EXPECT_EQ(MouseDown, 1);
    // The marker position is counted from the plot's left edge: 275 - 45 = 230, one decade in.
    EXPECT_EQ(CursorPosi, 230);
    EXPECT_EQ(Mouse(EventKind::MouseMoved, 300, 200), eventNotHandledErr); // frozen
    EXPECT_EQ(CursorPosi, 230);
    EXPECT_EQ(Mouse(EventKind::MouseDown, 160, 200), noErr);
    EXPECT_EQ(MouseDown, 0);
    // The releasing click also moves the marker to where it was made: 160 - 45 = 115, half a
    // decade, which gives 10 to the power of 1.5, about 31.6.
    EXPECT_EQ(CursorPosi, 115);
    EXPECT_NEAR(ffpn, std::pow(10, 1.5), 1e-6);

    // Views and the Nyquist diagram take no pointer.
    for (const char* kind : {"nq", "sys", "vent", "filetr"}) {
        s_Resp = kind;
        EXPECT_EQ(Mouse(EventKind::MouseDown, 200, 200), eventNotHandledErr) << kind;
    }
    // While a sheet is up, moves change nothing.
    s_Resp = "amp";
    // The marker is free at this point, so the refusal below comes from this flag and not from a
    // frozen state.
    InterceptEvHnd = 1;
    ffpn = 10;
    EXPECT_EQ(Mouse(EventKind::MouseMoved, 300, 200), eventNotHandledErr);
    EXPECT_EQ(ffpn, 10);
}

// The step response keeps its marker and its frozen state in variables of its own. The position is
// again h - 45: 145 gives 100, the freezing click at 150 gives 105, the move to 200 is ignored,
// and the click at 250 releases it at 205.
TEST_F(ResponseWindowTest, StepMarkerFollowsItsOwnState)
{
    OpenDesign(1);
    DetailTriBtn = 1;
    s_Resp = "st";
    EXPECT_EQ(Mouse(EventKind::MouseMoved, 145, 100), noErr);
    EXPECT_EQ(StepCursPoint, 100);
    EXPECT_EQ(Mouse(EventKind::MouseDown, 150, 100), noErr);
    EXPECT_EQ(StepMouseDown, 1);
    EXPECT_EQ(Mouse(EventKind::MouseMoved, 200, 100), eventNotHandledErr);
    EXPECT_EQ(StepCursPoint, 105);
    EXPECT_EQ(Mouse(EventKind::MouseDown, 250, 100), noErr);
    EXPECT_EQ(StepMouseDown, 0);
    EXPECT_EQ(StepCursPoint, 205);
}

// Without the saved-bounds preference and before any drag the window is centred; after a drag
// a rebuilt window keeps the dragged origin.
TEST_F(ResponseWindowTest, DragIsRememberedForTheNextWindow)
{
    OpenDesign(1);
    const Rect centred = GetWindowBounds(RespWndRef, WindowRegion::Content);
    EXPECT_EQ(RePosiFlag, 0);

    // Point takes the vertical coordinate first: this is top 60 and left 30.
    platform::test::simulateWindowDrag(ResponseWindow, Point{60, 30});
    QCoreApplication::processEvents();
    EXPECT_EQ(RePosiFlag, 1);
    EXPECT_EQ(RespWndBounds.top, 60);
    EXPECT_EQ(RespWndBounds.left, 30);
    EXPECT_EQ(platform::test::pendingTimerCount(), 1); // the redisplay 1 ms later

    RespWndFlag = 0;
    ResponseWnd();
    const Rect rebuilt = GetWindowBounds(RespWndRef, WindowRegion::Content);
    EXPECT_EQ(rebuilt.top, 60);
    EXPECT_EQ(rebuilt.left, 30);
    // Rules out that the dragged origin happens to equal the centred one, in which case the two
    // checks above would prove nothing.
    EXPECT_NE(rebuilt, centred);
}

// With the saved-bounds preference the window opens at its stored origin, unless that origin
// lies off every screen.
TEST_F(ResponseWindowTest, SavedOriginIsUsedOnlyOnAScreen)
{
    OpenDesign(1);
    const Rect centred = GetWindowBounds(RespWndRef, WindowRegion::Content);
    BoundsCheck = 1;
    // 540 by 690, the regular window size, so only the origin is under test.
    RespWndBounds = RectLTRB(40, 30, 580, 720);
    RespWndFlag = 0;
    ResponseWnd();
    Rect bounds = GetWindowBounds(RespWndRef, WindowRegion::Content);
    EXPECT_EQ(bounds.left, 40);
    EXPECT_EQ(bounds.top, 30);

    // The size is again right, but the origin lies beyond the screen, so the stored position is
    // dropped in favour of the centred one.
    RespWndBounds = RectLTRB(5000, 4000, 5540, 4690);
    RespWndFlag = 0;
    ResponseWnd();
    EXPECT_EQ(GetWindowBounds(RespWndRef, WindowRegion::Content), centred);

    // An origin at the end of the 16-bit range: the window keeps its size, centred.
    RespWndBounds = RectLTRB(32767, 32767, 32767, 32767);
    // Adding the width of 540 to a left edge of 32767 would exceed a signed 16-bit coordinate, and
    // the stored rectangle itself is empty. The size must not be derived from either.
    RespWndFlag = 0;
    ResponseWnd();
    EXPECT_EQ(GetWindowBounds(RespWndRef, WindowRegion::Content), centred);
}

TEST_F(ResponseWindowTest, ActivationAndCloseOfTheWindow)
{
    OpenDesign(1);
    EventRecord event;
    event.eventClass = EventClass::Window;
    event.kind = EventKind::WindowDeactivated;
    EXPECT_EQ(platform::test::sendWindowEvent(ResponseWindow, event), noErr);
    EXPECT_EQ(WndDeactiveFlag, 1);
    event.kind = EventKind::WindowActivated;
    // Cleared so that the 4 checked below can only have been set by the activation.
    OpenWndNum = 0;
    EXPECT_EQ(platform::test::sendWindowEvent(ResponseWindow, event), noErr);
    EXPECT_EQ(WndDeactiveFlag, 0);
    EXPECT_EQ(OpenWndNum, 4);
    // A design without unsaved changes closes at once.
    event.kind = EventKind::WindowClose;
    EXPECT_EQ(platform::test::sendWindowEvent(ResponseWindow, event), noErr);
    // Closing removes the window itself and also clears the number of the open window.
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    EXPECT_EQ(OpenWndNum, 0);
}

// Each kind draws its frame with its title and its curves; the views and unknown codes draw
// nothing yet. The View menu follows the kind.
TEST_F(ResponseWindowTest, RedisplayDrawsTheKindAndSetsTheViewMenu)
{
    OpenDesign(3);
    const std::vector<std::pair<const char*, const char*>> graphs{
        {"amp", "Amplitude"},      {"pw", "Power Rating"},
        {"imp", "Impedance"},      {"dp", "Displacement"},
        {"ph", "Phase"},           {"gd", "Group Delay"},
        {"nq", "Nyquist Diagram"}, {"as", "Air Vibration in Vent"},
        {"st", "Step Response"},
    };
    for (const auto& [code, title] : graphs) {
        SCOPED_TRACE(code);
        s_Resp = code;
        // Only the redisplay lies between start and stop, so the recorded calls belong to this
        // kind alone.
        DrawingRecorder::start();
        ReDispResposeWnd();
        DrawingRecorder::stop();
        int titles = 0;
        int clippedLines = 0;
        for (const DrawCall& call : DrawingRecorder::calls()) {
            // Titles are recognised by their text and their baseline at y 20. Counting them
            // catches a graph that is drawn twice as well as one that is missing.
            if (call.kind == DrawCall::Kind::Text && call.text == title && call.y == 20)
                ++titles;
            if (call.kind == DrawCall::Kind::Line && call.clip.has_value())
                ++clippedLines;
        }
        EXPECT_EQ(titles, 1);
        EXPECT_GT(clippedLines, 100); // at least one sweep of 200 segments, cut to the plot
        // Clipping has to be switched off again after the curves, or later drawing would be cut to
        // the plot.
        EXPECT_EQ(ClippingFlag, 0);
        // Among the graphs, only amplitude and displacement offer choices in the View menu.
        const bool viewMenu = s_Resp == PString("amp") || s_Resp == PString("dp");
        EXPECT_EQ(platform::test::menu(9)->enabled, viewMenu);
    }

    // The three views also draw their title once at y 20, but they leave the View menu disabled.
    const std::vector<std::pair<const char*, const char*>> views{
        {"sys", "System Profile"}, {"vent", "Vent Information"}, {"filetr", "Filter Circuit"}};
    for (const auto& [code, title] : views) {
        SCOPED_TRACE(code);
        s_Resp = code;
        DrawingRecorder::start();
        ReDispResposeWnd();
        DrawingRecorder::stop();
        int titles = 0;
        for (const DrawCall& call : DrawingRecorder::calls()) {
            if (call.kind == DrawCall::Kind::Text && call.text == title && call.y == 20)
                ++titles;
            // A view is drawn whole: nothing of it is cut to the plot.
            EXPECT_FALSE(call.clip.has_value());
        }
        EXPECT_EQ(titles, 1);
        EXPECT_FALSE(platform::test::menu(9)->enabled);
    }

    // A code from nowhere draws nothing and leaves the View menu alone.
    s_Resp = "amp";
    ReDispResposeWnd();
    s_Resp = "xyz";
    DrawingRecorder::start();
    ReDispResposeWnd();
    DrawingRecorder::stop();
    EXPECT_TRUE(DrawingRecorder::calls().empty());
    EXPECT_TRUE(platform::test::menu(9)->enabled);
}

TEST_F(ResponseWindowTest, DisplacementInMillimetresKeepsOnlyTheScaleChoiceOff)
{
    OpenDesign(2);
    s_Resp = "amp";
    ReDispResposeWnd();
    EXPECT_TRUE(platform::test::menu(7)->items.at(0).checked);
    s_Resp = "dp";
    // Selects the absolute scale, which the View menu marks on its second item.
    magni = 2;
    ReDispResposeWnd();
    const auto view = platform::test::menu(9);
    ASSERT_TRUE(view.has_value());
    EXPECT_TRUE(view->enabled);
    EXPECT_TRUE(view->items.at(0).enabled);
    EXPECT_TRUE(view->items.at(1).enabled);
    // Item numbers count from 1 and the vector from 0, hence the subtraction: item 4 is at(3).
    for (const int item : {4, 5, 7, 8})
        EXPECT_FALSE(view->items.at(item - 1).enabled) << item;
    EXPECT_TRUE(view->items.at(1).checked); // Absolute
    EXPECT_FALSE(view->items.at(0).checked);
}

// The system profile takes a taller window 60 px further up, never above the limit and never
// off the available screen area; leaving it returns to the stored top.
TEST_F(ResponseWindowTest, SystemProfileResizesTheWindow)
{
    OpenDesign(1);
    // Fixes the stored origin at top 50 and left 20, so the expected positions do not depend on
    // the screen's centre.
    platform::test::simulateWindowDrag(ResponseWindow, Point{50, 20});
    QCoreApplication::processEvents();
    ASSERT_EQ(RespWndBounds.top, 50);

    s_Resp = "sys";
    ReDispResposeWnd();
    Rect bounds = GetWindowBounds(RespWndRef, WindowRegion::Content);
    // The taller profile moves the window 60 px up, but not above 104, which gives 44; the window
    // keeps its frame and menu bar on the screen.
    const QWidget* window = platform::test::window(ResponseWindow);
    const QRect area = window->screen()->availableGeometry();
    // Height of the title bar and frame above the content. Together with the part below, it turns
    // limits on the frame into limits on the content, which is what the window's bounds describe.
    const int above = bounds.top - window->frameGeometry().top();
    const int below = window->frameGeometry().bottom() + 1 - bounds.bottom;
    // The upper limit is applied last and wins. With an area from 0 to 1080, 28 px above and none
    // below, the result is 44; with an area only 800 px high, the lower limit gives -10 and the
    // upper one corrects it to 28. QRect::bottom() is the last row inside, hence the + 1.
    const int expectedTop = std::max(std::min(44, area.bottom() + 1 - below - 810), area.top() + above);
    EXPECT_EQ(bounds.top, expectedTop);
    EXPECT_GE(window->frameGeometry().top(), area.top());
    // On a screen too low for 810 px plus the frame, the bottom edge cannot be held, so it is
    // checked only where it fits.
    if (810 + above + below <= area.height()) {
        EXPECT_LE(window->frameGeometry().bottom(), area.bottom());
    }
    EXPECT_EQ(bounds.bottom - bounds.top, 810);
    EXPECT_EQ(bounds.left, 20);
    EXPECT_EQ(s_RespLast, PString("sys"));
    // The stored bounds keep the regular height of 690 while the tall window is up. They are what
    // the window returns to.
    EXPECT_EQ(RespWndBounds.bottom, 50 + 690);
    // The bottom-bound placard follows the window's bottom edge.
    EXPECT_EQ(Control(200)->geometry().bottom() + 1, 810);

    // Leaving the profile restores position and height from the stored bounds, and s_RespLast goes
    // back to "no".
    s_Resp = "amp";
    ReDispResposeWnd();
    bounds = GetWindowBounds(RespWndRef, WindowRegion::Content);
    EXPECT_EQ(bounds.top, 50);
    EXPECT_EQ(bounds.bottom - bounds.top, 690);
    EXPECT_EQ(s_RespLast, PString("no"));
    EXPECT_EQ(Control(200)->geometry().bottom() + 1, 690);
}

// A design tied to its file is compared with its saved state at each redisplay.
TEST_F(ResponseWindowTest, RedisplayMarksAChangedDocument)
{
    OpenDesign(1);
    SaveAsFlag = 1;
    // Makes the present values the saved state, so the first redisplay finds no difference and the
    // 1 dB added below is the only change.
    DirtyCheckSpParamIn();
    ReDispResposeWnd();
    EXPECT_FALSE(IsWindowModified(RespWndRef));
    PDB += 1;
    ReDispResposeWnd();
    EXPECT_EQ(DirtyFlag, 1);
    EXPECT_TRUE(IsWindowModified(RespWndRef));
}

// The page shows the same graph; the impedance keeps the scale of the last screen draw, the
// other kinds compute theirs again.
TEST_F(ResponseWindowTest, PrintedPageDrawsTheGraph)
{
    OpenDesign(2);
    s_Resp = "imp";
    ReDispResposeWnd();
    const double screenScale = IMPscal;
    // A doubled scale tells the two cases apart: if printing computed it again, the old value
    // would return.
    IMPscal = screenScale * 2;
    // No computed scale is negative, so a positive value afterwards shows that printing the group
    // delay worked it out anew.
    GDscl = -1;

    DoPrint = 1;
    DrawingRecorder::start();
    ResponsePrint();
    s_Resp = "gd";
    ResponsePrint();
    DrawingRecorder::stop();
    DoPrint = 0;

    EXPECT_EQ(IMPscal, screenScale * 2);
    EXPECT_GT(GDscl, 0);
    std::vector<std::string> titles;
    for (const DrawCall& call : DrawingRecorder::calls()) {
        // With DoPrint set, nothing may reach the screen, not even the axes or labels.
        EXPECT_EQ(call.target, DrawCall::Target::Page);
        if (call.kind == DrawCall::Kind::Text && call.y == 20)
            titles.push_back(call.text);
    }
    // One title for each printed kind, in the order of printing.
    EXPECT_EQ(titles, (std::vector<std::string>{"Impedance", "Group Delay"}));
    EXPECT_EQ(ClippingFlag, 0);
}

// The date line: two blanks between its parts at the page's foot when no parameter block is
// printed (or for a view), else one blank further right.
TEST_F(ResponseWindowTest, DateLineOfThePrintedPage)
{
    OpenDesign(1);
    const std::regex twoBlanks(
        "Orvanta  Test20-04  (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)/[0-3][0-9]/20[0-9][0-9]  "
        "[0-2][0-9]:[0-5][0-9]");
    const std::regex oneBlank(
        "Orvanta Test20-04 (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)/[0-3][0-9]/20[0-9][0-9] "
        "[0-2][0-9]:[0-5][0-9]");
    struct Case {
        const char* kind;
        std::int32_t parameterBlock;
        // A reference to one of the two expressions above, which outlive the table of cases.
        const std::regex& form;
        double x, y;
    };
    // The first two rows differ only in the parameter block. The last two have the block switched
    // on and still expect the line at the foot, because a view ignores that setting.
    const std::vector<Case> cases{
        {"amp", 1, oneBlank, 200, 780},
        {"amp", 0, twoBlanks, 25, 775},
        {"sys", 1, twoBlanks, 25, 775},
        {"filetr", 1, twoBlanks, 25, 775},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.parameterBlock));
        s_Resp = c.kind;
        PrintParamCheck = c.parameterBlock;
        DoPrint = 1;
        DrawingRecorder::start();
        DrawDateTime();
        DrawingRecorder::stop();
        DoPrint = 0;
        // Has to stop the test on a wrong count, since front() on an empty list is undefined.
        ASSERT_EQ(DrawingRecorder::calls().size(), 1u);
        const DrawCall& line = DrawingRecorder::calls().front();
        // regex_match requires the whole line to fit, so an additional blank at either end or
        // between the parts fails.
        EXPECT_TRUE(std::regex_match(line.text, c.form)) << line.text;
        EXPECT_EQ(line.x, c.x);
        EXPECT_EQ(line.y, c.y);
        EXPECT_EQ(line.fontSize, 13);
        // Colour components are not negative, so a sum of 0 means black.
        EXPECT_EQ(line.red + line.green + line.blue, 0);
        EXPECT_EQ(line.target, DrawCall::Target::Page);
    }
}

} // namespace
