#include "SheetTestSupport.h"

#include "tests/model/VentRelations.h"

#include "dialogs/VentDesign.h"
#include "graphs/SharedShellState.h"
#include "model/AsAlinCal.h"
#include "model/EnclosureDesign.h"
#include "model/VentDesign.h"
#include "platform/NumberText.h"

#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvanta::testing {
namespace {

using vent_check::CircleArea;
using vent_check::ExactDuctLength;
using vent_check::kPi;
using vent_check::RelationADiameter;
using vent_check::RelationAFactor;
using vent_check::Tuned;
using vent_check::Tuning;

// Relation C: the total area (cm^2) that tunes the box with the effective length Le (mm) is K Le.
double RelationCFactor()
{
    return std::pow(2 * kPi / 345.0, 2) * FB10 * FB10 * VB10 / 100;
}

// Everything of the committed vent that the sheet could change.
std::vector<double> CommittedVent()
{
    // The order must match WorkingVent entry by entry, since the two lists are compared as wholes;
    // a new size has to go into both at the same place. Entry 0, the port diameter, is also read
    // by index in a test. Integers become doubles without loss, so exact comparison holds for them
    // too.
    return {CircPortDV1,
            CircPortDVmin1,
            CircPortLV1,
            CircPortSV1,
            CircPortSVmin1,
            CircDuctDV1,
            CircDuctDVmin1,
            CircDuctLV1,
            CircDuctSV1,
            CircDuctSVmin1,
            RectPortWV1,
            RectPortHV1,
            RectPortLV1,
            RectPortSV1,
            RectPortSVmin1,
            RectDuctWV1,
            RectDuctHV1,
            RectDuctLV1,
            RectDuctSV1,
            RectDuctSVmin1,
            double(VentTypeTab1),
            double(VentForm1),
            double(CircVentNum1),
            double(RectVentNum1),
            double(CircVentRadio1),
            double(RectVentRadio1),
            double(CircDuctVentInit1),
            double(RectPortVentInit1),
            double(RectDuctVentInit1),
            SV11};
}

std::vector<double> WorkingVent()
{
    // SV11 stands in both lists, having no working counterpart here. Against a snapshot taken
    // earlier it still reveals a change to the air-velocity area.
    return {CircPortDV10,
            CircPortDVmin10,
            CircPortLV10,
            CircPortSV10,
            CircPortSVmin10,
            CircDuctDV10,
            CircDuctDVmin10,
            CircDuctLV10,
            CircDuctSV10,
            CircDuctSVmin10,
            RectPortWV10,
            RectPortHV10,
            RectPortLV10,
            RectPortSV10,
            RectPortSVmin10,
            RectDuctWV10,
            RectDuctHV10,
            RectDuctLV10,
            RectDuctSV10,
            RectDuctSVmin10,
            double(VentTypeTab),
            double(VentForm10),
            double(CircVentNum),
            double(RectVentNum),
            double(CircVentRadio),
            double(RectVentRadio),
            double(CircDuctVentInit),
            double(RectPortVentInit),
            double(RectDuctVentInit),
            SV11};
}

// Expects a value already rounded to the hundredth by the caller. The result has the leading blank
// that the fields show, as in " 73.97".
std::string Text(double rounded)
{
    return NumberToText(rounded).bytes();
}

class VentDesignTest : public SheetTest {
  protected:
    // The vented box of the test driver at the power given (2 W: the port passes the air
    // velocity; 10 W: only an enlarged duct does), and the Vent Design sheet on it.
    void OpenVentSheet(double power)
    {
        // The power decides the form: 2 W gives VentForm10 1 with a choice of port or duct, 10 W
        // gives 2 with a duct alone. A failing ASSERT ends this helper but not the calling test.
        OpenDesign(3, power);
        ASSERT_TRUE(IsOpen(ResponseWindow));
        ASSERT_TRUE(Choose(kVentMenu, 1));
        QCoreApplication::processEvents();
        ASSERT_TRUE(IsOpen(VentDesignSheet));
    }

    // False for a missing control as well as for a disabled one.
    static bool Enabled(ControlNumber n)
    {
        QWidget* control = platform::test::control(VentDesignSheet, n);
        return control && control->isEnabled();
    }

    // isVisibleTo asks whether the control would show once the window does, so the answer does not
    // depend on the window being on screen. A control inside a hidden pane gives false.
    static bool Shown(ControlNumber n)
    {
        QWidget* control = platform::test::control(VentDesignSheet, n);
        return control && control->isVisibleTo(platform::test::window(VentDesignSheet));
    }

    // The circular and rectangular tabs have separate radio groups, 305 and 307, where item 2 is
    // the duct. At 10 W group 305 does not exist, so this helper is for form 1.
    static void Ducted(int tab) { Choose(VentDesignSheet, tab == 1 ? 305 : 307, 2); }
    static void Count(int tab, int n) { Choose(VentDesignSheet, tab == 1 ? 313 : 314, n); }
    static void Rectangular() { Choose(VentDesignSheet, 300, 2); }
    // This name hides the three-argument Type of the base class, so the call has to be qualified
    // to reach it.
    static void Type(ControlNumber n, const std::string& text) { SheetTest::Type(VentDesignSheet, n, text); }
    static void Ok() { Hit(VentDesignSheet, 320); }
};

TEST_F(VentDesignTest, OpensOnACopyOfTheCommittedVent)
{
    OpenVentSheet(2);
    EXPECT_EQ(VentForm1, 1);
    EXPECT_EQ(CircVentRadio1, 1);
    // Exact equality, without a tolerance: the working values must be copies and not sizes
    // calculated anew.
    EXPECT_EQ(WorkingVent(), CommittedVent());
    EXPECT_EQ(VB10, VB1);
    EXPECT_EQ(FB10, FB1);
    EXPECT_EQ(InterceptEvHnd, 1);
    EXPECT_FALSE(platform::test::menu(kVentMenu)->enabled);

    EXPECT_EQ(FieldText(VentDesignSheet, 346), "Ported");
    EXPECT_EQ(FieldText(VentDesignSheet, 347), Text(std::rint(100 * VB1) / 100));
    EXPECT_EQ(FieldText(VentDesignSheet, 349), Text(std::rint(100 * CircPortDV1) / 100));
    EXPECT_EQ(ButtonTextString(317), PString("Current Vent : Vent"));
    // Nothing to type or calculate for a port through the baffle.
    EXPECT_FALSE(Enabled(349));
    EXPECT_FALSE(Enabled(321));
    EXPECT_FALSE(Enabled(323));
    EXPECT_TRUE(Shown(326));
    EXPECT_FALSE(Shown(327));
    EXPECT_TRUE(Shown(304));

    // The panes fill the tab control's content area; the panel stands in its pane.
    QWidget* content = platform::test::content(VentDesignSheet);
    // The pane is nested inside the tab control, so its position is mapped to the window's content
    // before it is compared.
    QWidget* pane = platform::test::control(VentDesignSheet, 301);
    ASSERT_TRUE(content && pane);
    EXPECT_EQ(QRect(pane->mapTo(content, QPoint(0, 0)), pane->size()), QRect(13, 46, 514, 291));
    EXPECT_EQ(platform::test::control(VentDesignSheet, 330)->geometry(), QRect(198, 8, 191, 16));
    EXPECT_EQ(platform::test::control(VentDesignSheet, 320)->geometry(), QRect(460, 380, 70, 20));

    const std::pair<ControlNumber, platform::test::HelpTag> tags[] = {
        {300, {"Tab Change is 'Space Key'", 'T'}}, {304, {"Radio Change is 'Option + D'", 'T'}},
        {324, {"Show Initial Setup Window", 'B'}}, {321, {"Shortcut is 'Option + Enter'", 'B'}},
        {323, {"Initialize Vent Size", 'B'}},
    };
    for (const auto& [n, tag] : tags) {
        // The tag may be absent, so it is asserted before being read, and the number tells which
        // control failed.
        const auto shown = platform::test::helpTag(VentDesignSheet, n);
        ASSERT_TRUE(shown) << n;
        EXPECT_EQ(shown->text, tag.text);
        EXPECT_EQ(shown->side, tag.side) << n;
    }

    // The pointer over a field that takes typing is the I-beam.
    Ducted(1);
    // The duct was chosen first because field 349 is disabled for a port. The event is sent
    // straight to the control, so the real pointer position plays no part.
    EventRecord entered;
    entered.eventClass = EventClass::Control;
    entered.kind = EventKind::ControlTrackingAreaEntered;
    EXPECT_EQ(platform::test::sendControlEvent(VentDesignSheet, 349, entered), noErr);
    EXPECT_EQ(platform::test::cursorShape(), int(Qt::IBeamCursor));
}

TEST_F(VentDesignTest, CircularPortCommitsAtOnceWithItsTotalArea)
{
    OpenVentSheet(2);
    const std::vector<double> before = CommittedVent();
    // With Option, Return calculates and keeps the sheet open; alone, it accepts and closes.
    Key(VentDesignSheet, CharCode::Return, Modifier::Option);
    EXPECT_TRUE(IsOpen(VentDesignSheet));
    Key(VentDesignSheet, CharCode::Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsOpen(VentDesignSheet));
    EXPECT_EQ(InterceptEvHnd, 0);
    EXPECT_TRUE(platform::test::menu(kVentMenu)->enabled);
    // The port area is in square centimetres and SV11 in square metres, hence 10000: 50 becomes
    // 0.005.
    EXPECT_DOUBLE_EQ(SV11, CircPortSV1 / 10000);
    // The area belongs to the unrounded diameter, while the stored diameter is rounded. Working
    // the area out from the rounded one would miss this tolerance of 1e-9.
    EXPECT_NEAR(CircPortSV1, CircleArea(RelationADiameter(LVP, 0.85)), 1e-9);
    // Committed sizes are kept to the hundredth.
    EXPECT_EQ(CircPortDV1, std::rint(100 * before[0]) / 100);
}

// One vent to build: power and tab fix the starting point, the rest is what the user changes. An
// empty text leaves its field untouched, for sizes that are calculated and not typed.
struct VentCase {
    const char* name;
    double power;
    int tab;
    int radio; // what to choose on a form-1 design; 0 to leave it
    int count;
    const char* first;  // typed into field 349
    const char* second; // typed into field 350
};

class VentKindTest : public VentDesignTest, public ::testing::WithParamInterface<VentCase> {};

// Each kind and count, on both forms: the committed vent is the typed one, tuned as the vent
// relations say, and the air-velocity area is its total area.
TEST_P(VentKindTest, CommitsTheVentAsTheRelationsGiveIt)
{
    const VentCase& c = GetParam();
    OpenVentSheet(c.power);
    // The kind is settled before anything is typed, because fields 349 and 350 show the sizes of
    // the kind currently chosen.
    if (c.tab == 2)
        Rectangular();
    // Zero skips the radio: at 2 W the port is already chosen, and at 10 W there is no group to
    // choose from.
    if (c.radio != 0)
        Choose(VentDesignSheet, c.tab == 1 ? 305 : 307, c.radio);
    Count(c.tab, c.count);
    if (*c.first)
        Type(349, c.first);
    if (*c.second)
        Type(350, c.second);
    // Read before OK, so the check below shows that accepting carries the form over unchanged.
    const double form = VentForm10;
    const double N = c.count;
    // W and H enter the checks only in branches whose cases type them. The circular port branch
    // reads neither, so its empty texts do no harm.
    const double W = TextToNumber(c.first);
    const double H = TextToNumber(c.second);
    const double b = RelationAFactor();
    Ok();
    QCoreApplication::processEvents();
    ASSERT_FALSE(IsOpen(VentDesignSheet)) << c.name;
    EXPECT_EQ(VentTypeTab1, c.tab);
    EXPECT_EQ(VentForm1, form);
    ASSERT_EQ(c.tab == 1 ? CircVentNum1 : RectVentNum1, c.count);
    // Taken from the committed radio and not from the case, since the enlarged cases have radio 0
    // and are still ducts.
    const bool ported = (c.tab == 1 ? CircVentRadio1 : RectVentRadio1) == 1;

    // Each branch puts the total area of its kind here, for the air-velocity check shared at the
    // end.
    double S = 0;
    if (c.tab == 1 && ported) {
        S = CircPortSV1;
        EXPECT_TRUE(Tuned(Tuning(S, c.count, LVP, 0.958)));
        // The total comes from the unrounded diameter and the right side from the stored one, so
        // the tolerance takes up the rounding over all ports.
        EXPECT_NEAR(S, N * CircleArea(CircPortDV1), 0.01);
        EXPECT_EQ(CircPortLV1, LVP);
    } else if (c.tab == 1) {
        S = CircDuctSV1;
        EXPECT_EQ(CircDuctDV1, W);
        // A typed diameter is kept as it is, so the area agrees closely: one duct of 80 mm has
        // about 50.27 square centimetres, two of 60 mm about 56.55.
        EXPECT_NEAR(S, N * CircleArea(W), 1e-9);
        EXPECT_NEAR(CircDuctLV1, ExactDuctLength(S, c.count), 0.05);
        EXPECT_TRUE(Tuned(Tuning(S, c.count, CircDuctLV1, 0.826)));
        EXPECT_EQ(CircDuctVentInit1, 1);
    } else if (ported) {
        S = RectPortSV1;
        EXPECT_EQ(RectPortWV1, W);
        // Dividing by 100 turns square millimetres into square centimetres. The width is typed and
        // the height calculated: two ports 80 mm wide must satisfy S = 1.6 times the height.
        EXPECT_NEAR(S, N * W * RectPortHV1 / 100, 0.01);
        // The height is a result, so either side can turn out to be the smaller one.
        const double smaller = std::min(W, RectPortHV1);
        // The area tunes the box with the end correction of the smaller side.
        EXPECT_NEAR(S, RelationCFactor() * (LVP + 0.958 * smaller), 0.05);
        EXPECT_EQ(RectPortVentInit1, 1);
    } else {
        S = RectDuctSV1;
        EXPECT_EQ(RectDuctWV1, W);
        EXPECT_EQ(RectDuctHV1, H);
        EXPECT_NEAR(S, N * W * H / 100, 1e-9);
        // The diameter of a single circle with the total area: 100 by 20 mm is 20 square
        // centimetres, which gives about 50.46 mm.
        const double D = 20 * std::sqrt(S / kPi);
        // The length is what the relation gives, less the end correction of the smaller side,
        // 16.52 mm for a side of 20. It never falls below LVD, hence the max.
        EXPECT_NEAR(RectDuctLV1, std::max(LVD, b * D * D - 0.826 * std::min(W, H)), 0.01);
    }
    EXPECT_DOUBLE_EQ(SV11, S / 10000);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, VentKindTest,
                         ::testing::Values(VentCase{"circular_ports", 2, 1, 0, 3, "", ""},
                                           VentCase{"circular_duct", 2, 1, 2, 1, "80", ""},
                                           VentCase{"circular_ducts", 2, 1, 2, 2, "60", ""},
                                           VentCase{"rectangular_port_narrow", 2, 2, 0, 1, "50", ""},
                                           VentCase{"rectangular_ports_wide", 2, 2, 0, 2, "80", ""},
                                           VentCase{"rectangular_duct", 2, 2, 2, 1, "100", "20"},
                                           VentCase{"rectangular_ducts", 2, 2, 2, 3, "40", "30"},
                                           VentCase{"enlarged_circular_duct", 10, 1, 0, 1, "120", ""},
                                           VentCase{"enlarged_circular_ducts", 10, 1, 0, 3, "70", ""},
                                           VentCase{"enlarged_rectangular_ducts", 10, 2, 0, 2, "90", "60"}),
                         [](const ::testing::TestParamInfo<VentCase>& info) {
                             // The test framework accepts letters, digits and underscores in these
                             // names and needs them to be distinct.
                             return std::string(info.param.name);
                         });

// Holds pointers only, so the texts behind name and typed must outlive the list of cases.
struct RefusalCase {
    const char* name;
    double power;
    int tab;
    int radio;
    const char* typed;
};

class VentRefusalTest : public VentDesignTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused size beeps, raises the alert of its kind, puts computed sizes of the same kind back
// and leaves the sheet open; the committed vent never changes, and Cancel keeps it so.
TEST_P(VentRefusalTest, RefusedSizeChangesNothingCommitted)
{
    const RefusalCase& c = GetParam();
    OpenVentSheet(c.power);
    if (c.tab == 2)
        Rectangular();
    if (c.radio != 0)
        Choose(VentDesignSheet, c.tab == 1 ? 305 : 307, c.radio);
    // Read from the working radio after the choice, because an enlarged duct is a duct without one
    // having been made.
    const bool duct = (c.tab == 1 ? CircVentRadio : RectVentRadio) == 2;
    const std::vector<double> committed = CommittedVent();
    // The refusal recalculates the working sizes, so the minimum that the alert must name is saved
    // first.
    const double Dmin = CircDuctDVmin10;
    const int beeps = Beeps();
    const std::size_t prompts = Prompts().size();

    Type(349, c.typed);
    // 50 is a valid height, which leaves the width in field 349 as the one cause of the refusal.
    if (c.tab == 2 && duct)
        Type(350, "50");
    Ok();
    QCoreApplication::processEvents();

    EXPECT_TRUE(IsOpen(VentDesignSheet));
    EXPECT_EQ(Beeps(), beeps + 1);
    ASSERT_EQ(Prompts().size(), prompts + 1);
    const PromptRequest alert = Prompts().back();
    EXPECT_EQ(alert.parent, VentDesignSheet);
    EXPECT_EQ(CommittedVent(), committed);
    if (c.tab == 1) {
        EXPECT_EQ(alert.message, "ALERT!   Entered duct diameter is too small.");
        EXPECT_EQ(alert.informative, "Enter larger value. Minimum vent diameter is  \u00F8" +
                                         Text(std::rint(100 * Dmin) / 100) + " mm .");
        // 0 marks a calculated duct, 1 one with a typed size. A refused text must not leave the
        // mark of a typed one behind.
        EXPECT_EQ(CircDuctVentInit, 0);
        // At form 1 the duct goes back to the diameter that tunes at length LVD; an enlarged duct
        // goes back to its recommended minimum.
        if (VentForm10 == 1)
            EXPECT_NEAR(CircDuctDV10, RelationADiameter(LVD, 0.732), 1e-9);
        else
            EXPECT_EQ(CircDuctDV10, Dmin);
        EXPECT_GE(CircDuctLV10, LVD);
        EXPECT_TRUE(Tuned(Tuning(CircDuctSV10, 1, CircDuctLV10, 0.826)));
        // The 0.004 leans the shown text upward: a diameter of 73.962 would show as 73.97, not
        // 73.96.
        EXPECT_EQ(FieldText(VentDesignSheet, 349), Text(std::rint(100 * (CircDuctDV10 + 0.004)) / 100));
    } else {
        EXPECT_EQ(alert.message, "ALERT!   Entered duct value is too small.");
        EXPECT_EQ(alert.informative,
                  "Enter larger value. Minimum values are 10mm and Lv \u2265" + Text(LVD) + " .");
        const double W = duct ? RectDuctWV10 : RectPortWV10;
        // The sizes put back are square, width equal to height, and no side is under 10.
        EXPECT_EQ(W, duct ? RectDuctHV10 : RectPortHV10);
        EXPECT_GE(W, 10);
        EXPECT_EQ(FieldText(VentDesignSheet, 349), Text(std::rint(100 * W) / 100));
    }

    Hit(VentDesignSheet, 322);
    EXPECT_FALSE(IsOpen(VentDesignSheet));
    EXPECT_EQ(CommittedVent(), committed);
    // Compared with the snapshot taken before the refusal, so the recalculated sizes must be gone
    // from the working copy as well.
    EXPECT_EQ(WorkingVent(), committed);
}

std::vector<RefusalCase> RefusalCases()
{
    struct Kind {
        const char* name;
        double power;
        int tab;
        int radio;
        const char* tooSmall;
        bool overflows; // the vent of a size of 1e300 would not be finite
    };
    // The duct of minimum length of the test driver is 73.97 mm across; one a hundredth
    // thinner would have to be shorter. The enlarged duct at 10 W only recommends its diameter.
    const Kind kinds[] = {{"circular_duct", 2, 1, 2, "73.96", true},
                          {"enlarged_duct", 10, 1, 0, "73.96", true},
                          {"rectangular_port", 2, 2, 0, "9.99", true},
                          {"rectangular_duct", 2, 2, 2, "9.99", false}};
    // The null text stands for the kind's own tooSmall value; the other inputs are the same for
    // all kinds. 1e400 is beyond the range of a double, while 1e300 is still a finite number.
    const std::pair<const char*, const char*> inputs[] = {{"too_small", nullptr}, {"zero", "0"},
                                                          {"negative", "-5"},     {"text", "abc"},
                                                          {"overflow", "1e400"},  {"huge", "1e300"}};
    // The cases keep pointers into these strings and are used long after this function returns, so
    // the strings are static.
    static std::vector<std::string> names;
    std::vector<RefusalCase> cases;
    // Short strings can hold their characters inside the object, so a growing vector would move
    // them and leave earlier c_str() pointers dangling. Room for 4 times 6, or 24, names is
    // reserved up front; 23 are used, as one combination is skipped.
    names.reserve(std::size(kinds) * std::size(inputs));
    for (const Kind& k : kinds)
        for (const auto& [input, text] : inputs) {
            // A rectangular duct 1e300 wide and 50 high still has a finite area, 5e299 after the
            // division by 100, so it is no refusal. The square of 1e300, as a circle needs, is out
            // of range.
            if (std::string(input) == "huge" && !k.overflows)
                continue;
            names.push_back(std::string(k.name) + "_" + input);
            cases.push_back({names.back().c_str(), k.power, k.tab, k.radio, text ? text : k.tooSmall});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, VentRefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

// The duct of minimum length of the test driver at 2 W: 73.97 mm. A typed duct a hundredth
// thinner would tune at a length short of LVD and is refused with the minimum named; the minimum
// typed back is the duct of length LVD again, with nothing left to initialise.
TEST_F(VentDesignTest, MinimumDuctDiameterOfTheTestDriver)
{
    OpenVentSheet(2);
    Ducted(1);
    EXPECT_EQ(FieldText(VentDesignSheet, 350), " 73.97");
    Type(349, "73.96");
    Ok();
    ASSERT_TRUE(IsOpen(VentDesignSheet));
    ASSERT_FALSE(Prompts().empty());
    EXPECT_EQ(Prompts().back().informative,
              "Enter larger value. Minimum vent diameter is  \u00F8 73.97 mm .");

    // Above the minimum, so it is kept. The wider duct has to be longer than LVD to tune the same
    // box, and button 323 is enabled since there is now a typed size to undo.
    Type(349, "80");
    Key(VentDesignSheet, CharCode::Enter, Modifier::Option);
    EXPECT_TRUE(IsOpen(VentDesignSheet));
    EXPECT_EQ(CircDuctDV10, 80);
    EXPECT_EQ(CircDuctVentInit, 1);
    EXPECT_TRUE(Enabled(323));
    EXPECT_GT(CircDuctLV10, LVD);

    // The shown text is rounded and need not equal the calculated minimum exactly, yet typing it
    // back must count as that minimum, with a length of exactly LVD.
    Type(349, " 73.97");
    Hit(VentDesignSheet, 321);
    EXPECT_EQ(CircDuctVentInit, 0);
    EXPECT_EQ(CircDuctLV10, LVD);
    EXPECT_FALSE(Enabled(323));

    Type(349, "80");
    Hit(VentDesignSheet, 321);
    ASSERT_TRUE(Enabled(323));
    Hit(VentDesignSheet, 323);
    EXPECT_TRUE(IsOpen(VentDesignSheet));
    // Button 323 brings back the unrounded diameter. The tolerance of 1e-6 is far finer than the
    // hundredth shown in the field.
    EXPECT_NEAR(CircDuctDV10, RelationADiameter(LVD, 0.732), 1e-6);
    EXPECT_EQ(CircDuctVentInit, 0);
    EXPECT_FALSE(Enabled(323));
}

// Cancel, by the button or by Escape, after every kind of change: the committed vent as it was,
// and the working copy back to it.
TEST_F(VentDesignTest, CancelLeavesTheCommittedVent)
{
    OpenVentSheet(2);
    const std::vector<double> committed = CommittedVent();
    for (const bool escape : {false, true}) {
        // Both tabs are changed and calculated without accepting, so the cancel has sizes, counts,
        // radios and the tab itself to take back.
        Count(1, 4);
        Ducted(1);
        Type(349, "90");
        Hit(VentDesignSheet, 321);
        Rectangular();
        Count(2, 3);
        Type(349, "35");
        Hit(VentDesignSheet, 321);
        // Guards the checks below: without a real difference here, finding the old values after
        // the cancel would prove nothing.
        ASSERT_NE(WorkingVent(), committed);
        if (escape)
            Key(VentDesignSheet, CharCode::Escape);
        else
            Hit(VentDesignSheet, 322);
        QCoreApplication::processEvents();
        EXPECT_FALSE(IsOpen(VentDesignSheet));
        EXPECT_EQ(InterceptEvHnd, 0);
        EXPECT_TRUE(platform::test::menu(kVentMenu)->enabled);
        EXPECT_EQ(CommittedVent(), committed);
        EXPECT_EQ(WorkingVent(), committed);
        // Opens the sheet again for the next pass, which therefore starts from the restored vent.
        ASSERT_TRUE(Choose(kVentMenu, 1));
    }
}

// Typed as a person types: keys sent to the sheet's own window, into the focused width field.
void TypeKeys(const char* text)
{
    QWindow* sheet = platform::test::window(VentDesignSheet)->windowHandle();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_A, Qt::ControlModifier);
    for (const char* c = text; *c; ++c)
        QTest::keyClick(sheet, *c);
}

// Relation C read for the tuning: the box tunes to F where the total area S (cm^2) is
// (2 pi / C)^2 F^2 V (LVP + 0.958 s) / 100, s the smaller side.
double RelationCTuning(double S, double W, double H)
{
    const double Le = LVP + 0.958 * std::min(W, H);
    return std::sqrt(100 * S / (std::pow(2 * kPi / 345.0, 2) * VB10 * Le));
}

// A width typed after a wider one: the port of that width that tunes the box, whatever height
// the wider one left. Calc. with Option-Return, then OK with Return.
TEST_F(VentDesignTest, SecondWidthTypedGivesATunedPort)
{
    OpenVentSheet(2);
    Rectangular();
    for (const char* width : {"100", "30"}) {
        TypeKeys(width);
        ASSERT_EQ(FieldText(VentDesignSheet, 349), width);
        const double W = TextToNumber(width);
        QTest::keyClick(platform::test::window(VentDesignSheet)->windowHandle(), Qt::Key_Return,
                        std::string(width) == "30" ? Qt::NoModifier : Qt::AltModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(RectPortWV10, W);
        EXPECT_NEAR(RectPortSV10, W * RectPortHV10 / 100, 1e-9);
        EXPECT_TRUE(Tuned(RelationCTuning(RectPortSV10, W, RectPortHV10))) << width;
    }
    EXPECT_FALSE(IsOpen(VentDesignSheet));
    EXPECT_EQ(RectPortWV1, 30);
    EXPECT_EQ(VentTypeTab1, 2);
    // 30 mm is the smaller side: the height follows from relation C at once.
    EXPECT_NEAR(RectPortHV10, 100 * RelationCFactor() * (LVP + 0.958 * 30) / 30, 1e-9);
}

// A huge width tunes no port the committed hundredths can hold: refused, and every working size
// is back as it was, so that nothing of it reaches the next OK.
TEST_F(VentDesignTest, RefusedHugeWidthLeavesNothingBehind)
{
    OpenVentSheet(2);
    Rectangular();
    Type(349, "60");
    Hit(VentDesignSheet, 321);
    const std::vector<double> before = WorkingVent();
    const int beeps = Beeps();
    Type(349, "1e300");
    Ok();
    EXPECT_TRUE(IsOpen(VentDesignSheet));
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(WorkingVent(), before);
    EXPECT_EQ(FieldText(VentDesignSheet, 349), " 60");

    Type(349, "40");
    Ok();
    ASSERT_FALSE(IsOpen(VentDesignSheet));
    EXPECT_EQ(RectPortSVmin1, before[14]);
    EXPECT_TRUE(Tuned(RelationCTuning(RectPortSV10, 40, RectPortHV10)));
    EXPECT_LT(RectPortSV1, 1000);
}

// Large boxes with 1 to 10 circular ports: OK commits ports that tune the box inside the window
// (one port is relation A's own), or the sheet refuses and commits nothing.
TEST_F(VentDesignTest, PortsOfLargeBoxesTuneOrAreRefused)
{
    OpenDesign(3, 2);
    for (const double V : {400.0, 1000.0}) {
        for (int n = 1; n <= 10; ++n) {
            VB1 = V;
            ASSERT_TRUE(Choose(kVentMenu, 1));
            const std::vector<double> committed = CommittedVent();
            Count(1, n);
            Ok();
            QCoreApplication::processEvents();
            if (IsOpen(VentDesignSheet)) {
                EXPECT_EQ(CommittedVent(), committed) << V << " L, " << n;
                Hit(VentDesignSheet, 322);
                continue;
            }
            ASSERT_EQ(CircVentNum1, n);
            if (n == 1)
                EXPECT_NEAR(CircPortSV10, CircleArea(RelationADiameter(LVP, 0.85)), 1e-9 * CircPortSV10);
            else
                EXPECT_TRUE(Tuned(Tuning(CircPortSV10, n, LVP, 0.958))) << V << " L, " << n;
            EXPECT_DOUBLE_EQ(SV11, CircPortSV10 / 10000);
        }
    }
}

// Ports whose count no area tunes (here a box without tuning) are refused as a rectangular port
// is: a beep, the alert, the one port back, and nothing committed.
TEST_F(VentDesignTest, UntunablePortsAreNeverCommitted)
{
    OpenVentSheet(2);
    const std::vector<double> committed = CommittedVent();
    FB10 = 0;
    Count(1, 4);
    const int beeps = Beeps();
    Ok();
    EXPECT_TRUE(IsOpen(VentDesignSheet));
    EXPECT_EQ(Beeps(), beeps + 1);
    ASSERT_FALSE(Prompts().empty());
    EXPECT_EQ(Prompts().back().message, "ALERT!   Entered duct value is too small.");
    EXPECT_EQ(CommittedVent(), committed);
    EXPECT_EQ(CircVentNum, 1);
    EXPECT_EQ(GetControlInfo(313, ControlInfo::Value), 1);
}

// A 1 L box tuned to 60 Hz at 1 W takes an enlarged duct of 6.16 cm^2; ten square ducts of that
// area would be 7.85 mm across. The ducts a refusal puts back are never under the 10 mm the
// alert asks for, so that OK takes them as they are shown.
TEST_F(VentDesignTest, RestoredDuctsAreNeverUnderTenMillimetres)
{
    OpenDesign(3, 1);
    VB1 = 1;
    FB1 = 60;
    ASSERT_TRUE(AsVentOpt());
    ASSERT_TRUE(Choose(kVentMenu, 1));
    ASSERT_EQ(VentForm10, 2);
    Rectangular();
    Count(2, 10);
    ASSERT_LT(std::sqrt(100 * RectDuctSVmin10 / 10), 10);
    Type(349, "9.99");
    Type(350, "20");
    Ok();
    ASSERT_TRUE(IsOpen(VentDesignSheet));
    EXPECT_GE(RectDuctWV10, 10);
    EXPECT_GE(RectDuctHV10, 10);
    EXPECT_NEAR(RectDuctSV10, 10 * RectDuctWV10 * RectDuctHV10 / 100, 1e-9);
    EXPECT_GE(RectDuctLV10, LVD);
    Ok();
    EXPECT_FALSE(IsOpen(VentDesignSheet));
    EXPECT_EQ(RectVentNum1, 10);
}

TEST_F(VentDesignTest, Keys)
{
    OpenVentSheet(2);
    Key(VentDesignSheet, CharCode::Space);
    EXPECT_EQ(VentTypeTab, 2);
    EXPECT_TRUE(Shown(302));
    EXPECT_FALSE(Shown(301));
    // The tab control's own value is checked next to VentTypeTab, as the key must move both
    // together.
    EXPECT_EQ(GetControlInfo(300, ControlInfo::Value), 2);
    Key(VentDesignSheet, CharCode::Space);
    EXPECT_EQ(VentTypeTab, 1);
    EXPECT_TRUE(Shown(301));

    Key(VentDesignSheet, CharCode::OptionD, Modifier::Option);
    EXPECT_EQ(CircVentRadio, 2);
    EXPECT_EQ(GetControlInfo(305, ControlInfo::Value), 2);
    EXPECT_TRUE(Shown(327));
    EXPECT_FALSE(Shown(326));
    // Changing to the duct calculates its size at once, with no press of the calculate button.
    EXPECT_NEAR(CircDuctDV10, RelationADiameter(LVD, 0.732), 1e-6);
    Key(VentDesignSheet, CharCode::OptionD, Modifier::Option);
    EXPECT_EQ(CircVentRadio, 1);
    EXPECT_EQ(FieldText(VentDesignSheet, 346), "Ported");
}

// Only a duct is offered for an enlarged duct: no Vent Form group, and Option-D changes nothing.
TEST_F(VentDesignTest, EnlargedDuctOffersNoPort)
{
    OpenVentSheet(10);
    ASSERT_EQ(VentForm10, 2);
    EXPECT_FALSE(Shown(304));
    // The radio group is absent, not just hidden, so code that handles this form must not count on
    // control 305.
    EXPECT_EQ(platform::test::control(VentDesignSheet, 305), nullptr);
    EXPECT_TRUE(Shown(327));
    Key(VentDesignSheet, CharCode::OptionD, Modifier::Option);
    EXPECT_EQ(CircVentRadio, 2);
    EXPECT_EQ(FieldText(VentDesignSheet, 346), "Ducted");
    EXPECT_EQ(ButtonTextString(334), PString("Dvmini (Recomend Mini. Dia.)"));
    Grab(VentDesignSheet, "vent_enlarged_duct");
}

TEST_F(VentDesignTest, Pictures)
{
    OpenVentSheet(2);
    Grab(VentDesignSheet, "vent_circular_ported");
    Ducted(1);
    Grab(VentDesignSheet, "vent_circular_ducted");
    // Each picture builds on the state left by the one before, so the order counts. The space key
    // moves to the rectangular tab, which still shows a port because each tab keeps its own radio.
    Key(VentDesignSheet, CharCode::Space);
    Grab(VentDesignSheet, "vent_rectangular_ported");
    Ducted(2);
    Grab(VentDesignSheet, "vent_rectangular_ducted");
}

} // namespace
} // namespace orvanta::testing
