/*
 * Defines controls in Qt windows through the platform layer and compares the resulting widgets
 * with expected rectangles, texts and states, or pixel by pixel with Qt's own widgets. A test
 * opens its window before it defines controls, since DefineControl takes no window, and reaches
 * the widget behind a number through test::control. Where a window has to be on screen, a call of
 * OpenWindow with the positive number follows. Other tests remove or redefine controls and check
 * which widgets survive and what state they keep. Windows, menus and controls are separate number
 * spaces, so 200 can be a menu in one test and a placard in another.
 */
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "platform/PlatformInternal.h"
#include "platform/WindowUtilities.h"
#include "platform/Windows.h"

#include "tests/platform/PlatformTestMain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

namespace test = platform::test;

// The window is opened under its negated number, so that controls can be defined in it before a
// test calls OpenWindow(n) to put it on show. The content starts at 100, 100, and its size is
// exactly width by height, which the pixel tests rely on.
void openDocumentWindow(WindowNumber n, int width, int height, std::vector<int> attributes)
{
    OpenWindow(-n, {.title = "Test",
                    .content = RectLTRB(100, 100, 100 + width, 100 + height),
                    .windowClass = WindowClass::Document,
                    .attributes = std::move(attributes)});
}

// geometry() counts from the direct parent, which for an embedded control is its group or pane.
// Mapping to the content adds up the offsets on the way, so controls at any depth can be compared
// in one coordinate system.
QRect inContent(WindowNumber n, ControlNumber c)
{
    QWidget* widget = test::control(n, c);
    return QRect(widget->mapTo(test::content(n), QPoint(0, 0)), widget->size());
}

// Control 264 as the Nyquist readout defines it, at 120 of 0 to 460.
void defineNyquistSlider(const Rect& rect)
{
    DefineControl(264, {.state = 1,
                        .value = 120,
                        .minimum = 0,
                        .maximum = 460,
                        .rect = rect,
                        .kind = ControlKind::Slider + ControlKind::SliderLive + ControlKind::SliderReverse});
}

// Reads the text from whichever property the widget's class keeps it in. The last cast is used
// without a check, so the widget must be a label, an edit field, a group box, a combo box or some
// kind of button.
QString shownText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    if (auto* popup = qobject_cast<QComboBox*>(widget))
        return popup->currentText();
    return qobject_cast<QAbstractButton*>(widget)->text();
}

TEST(Controls, EachControlOfATableStandsAtItsRectangleWithItsText)
{
    // Item 0 with an empty text sets up the menu itself. The index 99 lies past the end and
    // appends, so the three texts become items 1 to 3 in the order of the loop. The menu has to be
    // complete before popup 224 refers to it.
    SetMenuItem(200, 0, 1, PString(""));
    for (const char* item : {"      5", "      7", "    10"})
        SetMenuItem(200, 99, 1, PString(item));
    MoveMenuToHiddenList(200);

    openDocumentWindow(SystemSelectWindow, 460, 300,
                       {WindowAttribute::CloseBox, WindowAttribute::Compositing});
    // One control and what Qt should make of it. A container of 0 means that the control stays
    // directly in the window.
    struct Row {
        ControlNumber n;
        int kind;
        Rect rect;
        const char* title;
        ControlNumber container;
        QRect expected; // in the content, where Qt puts it
        // The string as the Qt widget holds it, which can differ from the title. A button's "&"
        // comes back doubled, because Qt takes a single one as the mark of a shortcut key; the
        // label keeps its "&" as it is.
        const char* text;
    };
    // A container has to stand before the controls embedded in it, as the loop defines the rows in
    // order. Text 11 lies at 36, 172 in a group at 20, 20, so it is expected at 56, 192. The edit
    // field grows by 3 on every side: 75, 28 with 70 by 14 becomes 72, 25 with 76 by 20.
    const Row rows[] = {
        {10, ControlKind::GroupBox, RectLTRB(20, 20, 440, 220), "Frames", 0, {20, 20, 420, 200}, "Frames"},
        // Embedded in a compositing window: the rectangle is in the group's coordinates.
        {11,
         ControlKind::StaticText,
         RectLTRB(36, 172, 125, 188),
         "Infinite Baffle",
         10,
         {56, 192, 89, 16},
         "Infinite Baffle"},
        {22,
         ControlKind::StaticText,
         RectLTRB(25, 263, 235, 278),
         "<b>Model</b> & name",
         0,
         {25, 263, 210, 15},
         "<b>Model</b> & name"},
        {102,
         ControlKind::PushButton,
         RectLTRB(370, 260, 440, 280),
         "Select",
         0,
         {370, 260, 70, 20},
         "Select"},
        {103,
         ControlKind::PushButton,
         RectLTRB(290, 260, 360, 280),
         "Save & Quit",
         0,
         {290, 260, 70, 20},
         "Save && Quit"},
        // The edit field's frame lies outside its rectangle.
        {221, ControlKind::EditUnicodeText, RectLTRB(75, 28, 145, 42), " 12.5", 0, {72, 25, 76, 20}, " 12.5"},
        {502,
         ControlKind::CheckBox,
         RectLTRB(40, 230, 300, 250),
         " Save Position",
         0,
         {40, 230, 260, 20},
         " Save Position"},
    };
    for (const Row& row : rows) {
        DefineControl(row.n, {.state = 1, .title = row.title, .rect = row.rect, .kind = row.kind});
        if (row.container)
            EmbedButton(row.n, row.container);
    }
    // For a popup button the minimum is no lower limit but the number of its menu, here 200, and
    // the value is the chosen item counted from 1.
    DefineControl(224, {.state = 1,
                        .value = 2,
                        .minimum = 200,
                        .rect = RectLTRB(300, 30, 375, 47),
                        .kind = ControlKind::PopupButton});
    OpenWindow(SystemSelectWindow);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(inContent(SystemSelectWindow, row.n), row.expected);
        EXPECT_EQ(shownText(test::control(SystemSelectWindow, row.n)), QString::fromUtf8(row.text));
        EXPECT_TRUE(test::control(SystemSelectWindow, row.n)->isVisible());
    }
    EXPECT_EQ(shownText(test::control(SystemSelectWindow, 224)), QStringLiteral("      7"));
    EXPECT_EQ(GetControlInfo(224, ControlInfo::Value), 2);
    // The definition gave no maximum; the 3 is the number of items in menu 200.
    EXPECT_EQ(GetControlInfo(224, ControlInfo::Maximum), 3);
    // As plain text the tags in the title are shown as typed and not turned into bold type.
    EXPECT_EQ(qobject_cast<QLabel*>(test::control(SystemSelectWindow, 22))->textFormat(), Qt::PlainText);
}

// Embedding must subtract the container's origin here. The placard starts at 295 and the button at
// 315, so inside the placard the button lies at 20, and in the content it is still at 315. In a
// compositing window the same rectangle would count from the placard and land at 610.
TEST(Controls, RectanglesOfAWindowWithoutCompositingAreInWindowCoordinates)
{
    // The empty attribute list is the point of this window: without Compositing, rectangles keep
    // counting from the window after an embedding.
    OpenWindow(-DefaultParametersWindow, {.title = "Orvanta Default Parameters",
                                          .content = RectLTRB(0, 0, 270, 355),
                                          .windowClass = WindowClass::MovableModal,
                                          .attributes = std::vector<int>{}});
    DefineControl(10, {.state = 1, .rect = RectLTRB(0, 295, 290, 355), .kind = ControlKind::Placard});
    DefineControl(
        100,
        {.state = 2, .title = "OK", .rect = RectLTRB(170, 315, 240, 335), .kind = ControlKind::PushButton});
    EmbedButton(100, 10);
    OpenWindow(DefaultParametersWindow);

    EXPECT_EQ(test::control(DefaultParametersWindow, 100)->geometry(), QRect(170, 20, 70, 20));
    EXPECT_EQ(inContent(DefaultParametersWindow, 100), QRect(170, 315, 70, 20));
    // State 2 in a push button's definition makes it the default button, besides leaving it
    // usable.
    EXPECT_TRUE(qobject_cast<QPushButton*>(test::control(DefaultParametersWindow, 100))->isDefault());
}

// A negative number defines the control hidden, and it is from then on known by the positive one.
// State 0 makes it inactive, which is independent of being hidden, so the two are checked apart.
TEST(Controls, StatesValuesAndHiddenCreation)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(-211, {.state = 0,
                         .title = " 3.5",
                         .rect = RectLTRB(74, 28, 144, 42),
                         .kind = ControlKind::EditUnicodeText});
    DefineControl(502,
                  {.state = 1, .value = 1, .rect = RectLTRB(40, 40, 300, 60), .kind = ControlKind::CheckBox});
    OpenWindow(ResponseWindow);

    EXPECT_FALSE(test::control(ResponseWindow, 211)->isVisible());
    // Being hidden does not take a control out of the lookup by number.
    EXPECT_TRUE(FindControlByNumber(211));
    EXPECT_FALSE(test::control(ResponseWindow, 211)->isEnabled());
    SetControlState(211);
    EXPECT_TRUE(test::control(ResponseWindow, 211)->isVisible());

    EXPECT_TRUE(qobject_cast<QCheckBox*>(test::control(ResponseWindow, 502))->isChecked());
    EXPECT_EQ(GetControlInfo(502, ControlInfo::ValueWhenActive), 1);
    // The two selectors part here: ValueWhenActive falls to 0 with the inactive state, while Value
    // still tells that the box is checked.
    SetControlState(502, ControlState::Inactive);
    EXPECT_EQ(GetControlInfo(502, ControlInfo::ValueWhenActive), 0);
    EXPECT_EQ(GetControlInfo(502, ControlInfo::Value), 1);

    // Typing reaches the text read back; the read is cut at 255 bytes.
    qobject_cast<QLineEdit*>(test::control(ResponseWindow, 211))->setText(QString(300, QLatin1Char('7')));
    EXPECT_EQ(ButtonTextString(211).size(), 255u);
    // No control has the number 999. The answer is 0 and not an error, so a 0 alone does not prove
    // that a control exists.
    EXPECT_EQ(GetControlInfo(999, ControlInfo::Value), 0);
}

// A setting left out of a definition stays as it was; only a state given in the call sets the
// mark, so redefining a check box the user cleared does not tick it again.
TEST(Controls, OmittedSettingsStayAndOnlyAGivenStateMarks)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    defineNyquistSlider(RectLTRB(510, 60, 530, 330));
    DefineControl(
        502,
        {.state = ControlState::Marked, .rect = RectLTRB(40, 40, 300, 60), .kind = ControlKind::CheckBox});
    OpenWindow(ResponseWindow);

    // A selector passed to GetControlInfo and the answer expected for it.
    struct Info {
        int selector;
        std::int32_t value;
    };
    const auto expectInfo = [](ControlNumber n, std::initializer_list<Info> infos) {
        for (const Info& i : infos)
            EXPECT_EQ(GetControlInfo(n, i.selector), i.value) << n << " selector " << i.selector;
    };
    // Selector 1 gives the value, 2 the minimum and 3 the maximum; selector 0 gives the value only
    // while the control is active, which is why it alone changes after the next definition.
    expectInfo(264, {{0, 120}, {1, 120}, {2, 0}, {3, 460}, {13, 0}});
    DefineControl(264, {.state = ControlState::Inactive});
    expectInfo(264, {{0, 0}, {1, 120}, {2, 0}, {3, 460}});
    // A redefinition under the negative number hides the control and leaves its settings alone.
    // The positive number two lines below shows it again, with only the maximum changed and the
    // value still 120.
    DefineControl(-264);
    EXPECT_FALSE(test::control(ResponseWindow, 264)->isVisible());
    DefineControl(264, {.maximum = 300});
    EXPECT_TRUE(test::control(ResponseWindow, 264)->isVisible());
    EXPECT_FALSE(test::control(ResponseWindow, 264)->isEnabled()) << "the state stays inactive";
    expectInfo(264, {{1, 120}, {2, 0}, {3, 300}});
    // The rectangle was given only in the first definition: 510 to 530 and 60 to 330, so 20 wide
    // and 270 high.
    EXPECT_EQ(test::control(ResponseWindow, 264)->geometry(), QRect(510, 60, 20, 270));

    EXPECT_EQ(GetControlInfo(502, ControlInfo::Value), 1) << "state 2 is a set check box";
    SetControlValue(502, 0);
    // Only the title is given. If the remembered state 2 were applied again here, the box just
    // cleared would be ticked; the next definition names the state and does tick it.
    DefineControl(502, {.title = " Save Current Position of Window"});
    EXPECT_EQ(GetControlInfo(502, ControlInfo::Value), 0);
    DefineControl(502, {.state = ControlState::Marked});
    EXPECT_EQ(GetControlInfo(502, ControlInfo::Value), 1);
}

// A white picture of a control's size, at a screen's scale.
QImage White(QSize size, qreal scale)
{
    // The picture has size times scale device pixels and is told its ratio, so painting still
    // works in the control's own units. A label of 40 by 16 at scale 2 gets 80 by 32 pixels.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

// Our control and Qt's own widget, each painted twice on the same picture at `at`: the second
// paint of ours draws from what the first one kept.
void ExpectSamePicture(const QImage& blank, QWidget* ours, QWidget& qts, const std::string& what,
                       QPoint at = {})
{
    // Qt's widget is painted twice as well, though it keeps nothing. Half-transparent edges blend
    // over the first paint and grow darker with the second, so a single paint on one side would
    // differ even if both controls drew the same.
    QImage a = blank;
    QImage b = blank;
    ours->render(&a, at);
    ours->render(&a, at);
    qts.render(&b, at);
    qts.render(&b, at);
    EXPECT_EQ(a, b) << what;
}

// Counts the group-box frames the style draws for a widget.
class CountingStyle : public QProxyStyle {
  public:
    // The proxy takes over the Fusion style made here and deletes it with itself.
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // The comparison is a bool and adds 1 for a group box and 0 for anything else; the drawing
        // itself goes on to Fusion unchanged.
        frames += control == CC_GroupBox;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    // Mutable because Qt declares the drawing function const, and the count has to grow inside it.
    mutable int frames = 0;
};

// A group box paints as Qt's own, also when a paint is served from the picture the one before
// kept; the picture serves only on the same background, and the style draws again where the
// background or the title changed.
TEST(Controls, AGroupBoxLooksLikeQtsOwnAlsoFromWhatItKept)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(1, {.state = ControlState::Active,
                      .title = PString("Box Parameters"),
                      .rect = RectLTRB(20, 20, 260, 120),
                      .kind = ControlKind::GroupBox});
    auto* ours = qobject_cast<QGroupBox*>(test::control(ResponseWindow, 1));
    ASSERT_NE(ours, nullptr);
    // Only our box is given this style, so painting Qt's box for the comparison does not raise the
    // count.
    CountingStyle style;
    ours->setStyle(&style);
    // The box to compare with has the same parent, font and palette, so that a difference can only
    // come from the painting. It is moved down by 300 so that the two do not lie over each other.
    QGroupBox qts(ours->title(), ours->parentWidget());
    qts.setGeometry(ours->geometry().translated(0, 300));
    qts.setFont(ours->font());
    qts.setPalette(ours->palette());
    const auto blank = [&](QColor colour, qreal scale) {
        QImage image(ours->size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(colour);
        return image;
    };
    // `drawn`: the style drew the frame (once for each band of device rows), or the kept picture
    // served.
    const auto same = [&](QColor colour, qreal scale, bool drawn, const std::string& what, QPoint at = {}) {
        // The count is taken before our box paints, as the check needs only to know whether it
        // grew, not by how much.
        const int before = style.frames;
        QImage a = blank(colour, scale);
        QImage b = blank(colour, scale);
        // Over the image's own colour, not the palette's.
        ours->render(&a, at, {}, QWidget::DrawChildren);
        qts.render(&b, at, {}, QWidget::DrawChildren);
        EXPECT_EQ(a, b) << what;
        EXPECT_EQ(style.frames > before, drawn) << what;
    };
    for (const qreal scale : {1.0, 2.0}) {
        const std::string at = ", at scale " + std::to_string(scale);
        same(Qt::white, scale, true, "first paint" + at);
        same(Qt::white, scale, false, "same background" + at);
        same(QColor(200, 210, 220), scale, true, "another background" + at);
        same(QColor(200, 210, 220), scale, false, "that background again" + at);
        // White is served without drawing although grey was painted in between: the picture for
        // one background is not thrown away when another is kept.
        same(Qt::white, scale, false, "the first background again" + at);
    }
    // Where the box does not lie on whole pixels of the device, it is drawn afresh at every paint.
    for (const qreal scale : {1.25, 1.5})
        for (int i = 0; i < 2; ++i)
            same(Qt::white, scale, true, "off whole pixels, at scale " + std::to_string(scale), QPoint(1, 1));
    ours->setTitle(QStringLiteral("Filter Parameters"));
    qts.setTitle(ours->title());
    // White at scale 1 was served from the kept picture before. That the style draws now shows
    // that the new title made that picture invalid.
    same(Qt::white, 1, true, "a new title");
    // A paint of part of the box leaves no picture for a paint of the whole.
    QImage part = blank(QColor(90, 90, 90), 1);
    ours->render(&part, {}, QRegion(0, 0, ours->width() / 2, ours->height()), QWidget::DrawChildren);
    // This grey was not used before, so a whole paint has to draw. Had the half paint been kept as
    // if it were complete, the style would stay idle and the right half would be missing.
    same(QColor(90, 90, 90), 1, true, "after a paint of half the box");
    // The style lives on this test's stack and setStyle does not take ownership, while the box
    // outlives the test body's variables. It has to let go of the style before that is destroyed.
    ours->setStyle(nullptr);
}

// The program's slider paints in bands; its picture is the one Qt's own slider paints, at the
// scales a screen may have.
TEST(Controls, ASliderLooksLikeQtsOwn)
{
    // The blank pictures are one unit larger than the slider in each direction, so that nothing is
    // cut off when it is painted at 1, 1. At scale 1.25 that offset is 1.25 device pixels, which
    // puts the edge inside a pixel; at scale 2 it falls on a whole one.
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    defineNyquistSlider(RectLTRB(510, 44, 530, 338));
    auto* ours = qobject_cast<QSlider*>(test::control(ResponseWindow, 264));
    ASSERT_NE(ours, nullptr);
    // Everything that shapes the slider's look is copied from ours, among it the reversed
    // direction, so the test judges the painting and not the values DefineControl chose.
    QSlider qts(ours->orientation(), ours->parentWidget());
    qts.setRange(ours->minimum(), ours->maximum());
    qts.setValue(ours->value());
    qts.setInvertedAppearance(ours->invertedAppearance());
    qts.setInvertedControls(ours->invertedControls());
    qts.setGeometry(ours->geometry().translated(-40, 0));
    qts.show();
    // Also where the slider's edge falls inside a pixel of the device.
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0})
        for (const QPoint at : {QPoint(0, 0), QPoint(1, 1)})
            ExpectSamePicture(White(ours->size() + QSize(1, 1), scale), ours, qts,
                              "at scale " + std::to_string(scale) + ", at " + std::to_string(at.y()), at);
}

// A bevel button and a disclosure triangle paint as Qt's own tool buttons do, also when a paint
// is served from what the one before kept and after their state changed.
TEST(Controls, ToolButtonsLookLikeQtsOwn)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(1, {.state = ControlState::Active,
                      .rect = RectLTRB(470, 267, 495, 292),
                      .kind = ControlKind::BevelButtonSmall});
    // Control 1 is the button with a picture, 2 the one with a title and 3 the triangle, so the
    // loop below covers an icon, a text and an arrow.
    BevelButtonSetCGImage(1, CreateCGImageFromBundleResource("UpArrow.png", "Images"));
    DefineControl(2, {.state = ControlState::Active,
                      .title = PString("Info"),
                      .rect = RectLTRB(10, 10, 60, 30),
                      .kind = ControlKind::BevelButtonNormal});
    DefineControl(3, {.state = ControlState::Active,
                      .value = 0,
                      .rect = RectLTRB(498, 5, 512, 25),
                      .kind = ControlKind::Triangle + ControlKind::TriangleAutoToggle});
    for (const ControlNumber n : {1, 2, 3}) {
        auto* ours = qobject_cast<QToolButton*>(test::control(ResponseWindow, n));
        ASSERT_NE(ours, nullptr);
        QToolButton qts(ours->parentWidget());
        qts.setGeometry(ours->geometry().translated(0, 300));
        qts.setFont(ours->font());
        qts.setPalette(ours->palette());
        // These settings stay the same for the whole life of the control and are copied once. What
        // the state or the value can change is copied in the lambda below, before each comparison.
        qts.setAutoRaise(ours->autoRaise());
        qts.setCheckable(ours->isCheckable());
        qts.setToolButtonStyle(ours->toolButtonStyle());
        qts.show();
        // Brings Qt's button to the present state of ours and compares them at both scales.
        // Without the copying, a changed arrow or check mark would count as a painting error.
        const auto same = [&](const char* when) {
            qts.setArrowType(ours->arrowType());
            qts.setIcon(ours->icon());
            qts.setIconSize(ours->iconSize());
            qts.setText(ours->text());
            qts.setEnabled(ours->isEnabled());
            qts.setChecked(ours->isChecked());
            for (const qreal scale : {1.0, 2.0})
                ExpectSamePicture(White(ours->size(), scale), ours, qts,
                                  "control " + std::to_string(n) + ", " + when + ", at scale " +
                                      std::to_string(scale));
        };
        same("as defined");
        SetControlState(n, ControlState::Inactive);
        same("inactive");
        // The button is made active again before its value is set, so the last comparison sees the
        // value on an enabled button and not mixed with the greyed look.
        SetControlState(n, ControlState::Active);
        SetControlValue(n, 1);
        same("with its value set");
    }
}

// A static text paints as Qt's own label paints it: aligned, wrapped onto lines, on lines of its
// own, cut at its bottom, inactive, in its own colour and at both scales.
TEST(Controls, AStaticTextLooksLikeQtsOwnLabel)
{
    openDocumentWindow(DefaultParametersWindow, 400, 300, {WindowAttribute::Compositing});
    // Each row brings in one thing the layout has to handle: alignment, wrapping, the line break
    // "\r", a tab, a text taller than its 20 units, and the inactive state.
    const struct {
        const char* text;
        int width, height;
        int just, size, state;
    } cases[] = {
        {"Total", 40, 16, TextJust::Default, 13, ControlState::Active},
        {"Filter", 60, 16, TextJust::Center, 13, ControlState::Active},
        {"Box", 50, 16, TextJust::Right, 12, ControlState::Active},
        {"A longer text that wraps onto lines", 90, 60, TextJust::Center, 12, ControlState::Active},
        {"Two\rlines", 120, 40, TextJust::Default, 13, ControlState::Active},
        {"A\ttab", 120, 16, TextJust::Center, 13, ControlState::Active},
        {"Taller than its box, so cut", 60, 20, TextJust::Right, 14, ControlState::Active},
        {"Inactive", 70, 16, TextJust::Default, 13, ControlState::Inactive},
    };
    ControlNumber n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The controls pile up at one place under numbers of their own. This does no harm, as a
        // comparison renders one widget at a time and not the window.
        DefineControl(n, {.state = c.state,
                          .title = PString(c.text),
                          .rect = RectLTRB(10, 10, 10 + c.width, 10 + c.height),
                          .kind = ControlKind::StaticText});
        // Colour parts run to 65535 and not to 255, so 40000 is a medium blue.
        SetButtonFontStyle(n, {.size = c.size, .just = c.just, .foreColor = RGBColor{0, 0, 40000}});
        auto* ours = qobject_cast<QLabel*>(test::control(DefaultParametersWindow, n));
        ASSERT_NE(ours, nullptr);
        QLabel qts(ours->parentWidget());
        // Plain text and word wrap are set outright and not copied from ours, so they are
        // requirements on our label. Alignment, font and palette are copied, because only their
        // painting is judged.
        qts.setTextFormat(Qt::PlainText);
        qts.setWordWrap(true);
        qts.setAlignment(ours->alignment());
        qts.setFont(ours->font());
        qts.setPalette(ours->palette());
        qts.setEnabled(ours->isEnabled());
        qts.setText(ours->text());
        qts.setGeometry(ours->geometry());
        for (const qreal scale : {1.0, 2.0})
            ExpectSamePicture(White(ours->size(), scale), ours, qts, "at scale " + std::to_string(scale));
        // On a device of another resolution, after the screen's layout was kept.
        QImage dense = White(ours->size() * 2, 1);
        // 192 dots per inch divided by 0.0254 metres per inch is 7559 dots per metre. The scale
        // stays 1 here, so only the resolution tells the label that the layout it kept for the
        // screen may not fit.
        dense.setDotsPerMeterX(7559);
        dense.setDotsPerMeterY(7559);
        ExpectSamePicture(dense, ours, qts, "at 192 dpi");
        ++n;
    }
}

// A redefinition keeps the controls defined again, with their widgets, and removes the rest of
// the ones named; a control not named, or one defined as another kind, is left to its own rules.
TEST(Controls, ARedefinitionKeepsWhatIsDefinedAgainAndRemovesTheRest)
{
    openDocumentWindow(DefaultParametersWindow, 300, 200, {WindowAttribute::Compositing});
    DefineControl(20, {.rect = RectLTRB(0, 0, 200, 150), .kind = ControlKind::UserPane});
    // Used for the first definition and for the redefinition alike. It embeds the label in pane 20
    // every time, as the second call must work on a control that is already in there.
    const auto label = [](ControlNumber n, const char* text, int top) {
        DefineControl(n, {.state = ControlState::Active,
                          .title = PString(text),
                          .rect = RectLTRB(10, top, 100, top + 16),
                          .kind = ControlKind::StaticText});
        EmbedButton(n, 20);
    };
    label(1, "one", 10);
    label(2, "two", 30);
    label(3, "three", 50);
    label(4, "four", 70);
    // The widgets are remembered now, because a widget built anew would show the same text and
    // place; only the pointer tells that the old one was kept.
    QWidget* first = test::control(DefaultParametersWindow, 1);
    QWidget* third = test::control(DefaultParametersWindow, 3);

    const ControlNumber named[] = {1, 2, 3};
    // From here to EndRedefinition the named controls are on probation: those defined again stay,
    // the rest go at the end. Number 2 is still there in between, so nothing vanishes early.
    BeginRedefinition(named);
    label(1, "uno", 12);
    label(3, "tres", 52);
    EXPECT_NE(test::control(DefaultParametersWindow, 2), nullptr) << "kept until the end";
    EndRedefinition();

    EXPECT_EQ(test::control(DefaultParametersWindow, 1), first);
    EXPECT_EQ(test::control(DefaultParametersWindow, 3), third);
    EXPECT_EQ(shownText(first), "uno");
    // The new definition also moved the label, from 10 to 12. Pane 20 starts at 0, 0, so its
    // coordinates and those of the content agree.
    EXPECT_EQ(inContent(DefaultParametersWindow, 1), QRect(10, 12, 90, 16));
    EXPECT_EQ(test::control(DefaultParametersWindow, 2), nullptr);
    EXPECT_EQ(shownText(test::control(DefaultParametersWindow, 4)), "four");

    // A new redefinition ends the one before it.
    BeginRedefinition(named);
    // The empty list names nothing, so what happens now is the end of the redefinition opened on
    // the line before. Numbers 1 and 3 were named there and not defined again, so they go; 2 was
    // already gone, and naming it is allowed. Number 4 was never named and stays.
    BeginRedefinition(std::span<const ControlNumber>{});
    EXPECT_EQ(test::control(DefaultParametersWindow, 1), nullptr);
    EXPECT_EQ(test::control(DefaultParametersWindow, 3), nullptr);
    EXPECT_NE(test::control(DefaultParametersWindow, 4), nullptr);
    EndRedefinition();
    CloseWindow(DefaultParametersWindow);
}

TEST(Controls, ARemovedNumberIsFreeAtOnceAndItsReferenceReadsNull)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(71, {.state = 1,
                       .title = "Total",
                       .rect = RectLTRB(100, 352, 143, 368),
                       .kind = ControlKind::StaticText});
    // Taken while the control exists. After the removal this copy has to read as empty by itself,
    // so that code holding a reference notices, and not only code that looks the number up.
    const ControlRef old = FindControlByNumber(71);
    RemoveControl(71);
    // Removing a number that has no control any more does nothing.
    RemoveControl(71);
    EXPECT_FALSE(old);
    EXPECT_FALSE(FindControlByNumber(71));
    DefineControl(
        71,
        {.state = 1, .title = "Box", .rect = RectLTRB(285, 352, 320, 368), .kind = ControlKind::StaticText});
    EXPECT_TRUE(FindControlByNumber(71));
    EXPECT_EQ(ButtonTextString(71), PString("Box"));
}

// The numbers of the controls that were hit, in order. It is shared by the handler and the test
// that installs it, and the test has to clear it first, since it outlives a single test.
std::vector<ControlNumber> hits;

OSStatus recordHit(const EventRecord& event, std::int32_t)
{
    hits.push_back(event.control);
    return noErr;
}

constexpr EventTypeSpec kHitEvents[] = {{EventClass::Control, EventKind::ControlHit}};

// The windows remove and define their labels, pictures, triangles, sliders and bevel buttons again
// at every redraw; the control defined again must be a new one whatever the old one was left
// with. Each is compared with a control of another number defined with the same settings and
// never touched.
TEST(Controls, AControlDefinedAgainAfterRemovalIsNew)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    // The control that is worn and then defined again, and its partner with a number 10 higher
    // that is created only for the comparison.
    const struct {
        ControlNumber used, untouched;
        int kind;
    } cases[] = {
        {71, 81, ControlKind::StaticText},
        {72, 82, ControlKind::Picture},
        {73, 83, ControlKind::PictureNoTrack},
        {74, 84, ControlKind::Triangle + ControlKind::TriangleAutoToggle},
        {75, 85, ControlKind::Slider},
        {76, 86, ControlKind::BevelButtonSmall},
    };
    SetMenuItem(240, 0, 1, PString(""));
    SetMenuItem(240, 1, 1, PString("+6dB Boost"));
    MoveMenuToHiddenList(240);
    auto picture = std::make_shared<BundleImage>();
    picture->image = QImage(8, 8, QImage::Format_ARGB32);
    picture->image.fill(Qt::red);
    hits.clear();
    for (const auto& c : cases) {
        // Gives each control as many traces as possible: inactive, a value, a title, a large red
        // font, a picture, a help text, a hit handler and a tracking area. Any of them that
        // survives the removal shows up as a difference from the partner below.
        DefineControl(c.used, {.state = ControlState::Inactive,
                               .value = 1,
                               .title = "Total",
                               .rect = RectLTRB(100, 352, 143, 368),
                               .kind = c.kind});
        SetButtonFontStyle(c.used, {.size = 20, .face = TextFace::Bold, .foreColor = RGBColor{0xFFFF, 0, 0}});
        SetButtonData(c.used, 0, ControlDataTag::Picture, PicHandle(picture));
        ButtonHelpSetText(c.used, PString("Total Response"));
        InstallControlEventHandler(FindControlByNumber(c.used), &recordHit, kHitEvents, c.used);
        NewTrackingArea(FindControlByNumber(c.used));
    }
    // What an arrow's picture, a menu and a press leave on a bevel button.
    BevelButtonSetCGImage(76, picture);
    SetButtonData(76, 0, ControlDataTag::Menu, std::int32_t(240));
    // Set on the widget itself, because a press that is never released is the state a removal in
    // the middle of a click leaves.
    qobject_cast<QToolButton*>(test::control(ResponseWindow, 76))->setDown(true);
    // The loop left the picture inactive, so it has to be active before the click can reach the
    // handler. Without a hit here, the unchanged list at the end would prove nothing.
    SetControlState(72, ControlState::Active);
    QTest::mouseClick(test::control(ResponseWindow, 72), Qt::LeftButton);
    ASSERT_EQ(hits, std::vector<ControlNumber>{72}) << "the old picture's handler works";
    // What a range of its own and a drag leave on a slider.
    auto* dragged = qobject_cast<QSlider*>(test::control(ResponseWindow, 75));
    ASSERT_NE(dragged, nullptr);
    dragged->setRange(10, 500);
    dragged->setValue(300);
    dragged->setSliderDown(true);
    dragged->setInvertedAppearance(true);

    // Only the rectangle is given, and the loop adds the kind. State, title and value are left out
    // on purpose: on a control that exists they would stay as they were, on a new one they must
    // take their defaults.
    const ControlSettings fresh = {.rect = RectLTRB(20, 300, 60, 316)};
    for (const auto& c : cases) {
        QWidget* old = test::control(ResponseWindow, c.used);
        RemoveControl(c.used);
        ControlSettings settings = fresh;
        settings.kind = c.kind;
        DefineControl(c.used, settings);
        // The partner is defined right after, with the same settings and at the same place, so
        // every property read from it is what a new control of that kind has.
        DefineControl(c.untouched, settings);
        SCOPED_TRACE(c.kind);
        QWidget* again = test::control(ResponseWindow, c.used);
        QWidget* untouched = test::control(ResponseWindow, c.untouched);
        // No event loop ran between the removal and the definition, so the old widget was still
        // waiting and is used again. This makes the checks below necessary, since its old
        // properties have to be undone one by one.
        EXPECT_EQ(again, old) << "the pending widget is taken back";
        EXPECT_EQ(again->geometry(), untouched->geometry());
        EXPECT_EQ(again->isEnabled(), untouched->isEnabled());
        EXPECT_EQ(again->isVisible(), untouched->isVisible());
        EXPECT_EQ(again->font(), untouched->font());
        EXPECT_EQ(again->palette(), untouched->palette());
        EXPECT_EQ(again->testAttribute(Qt::WA_Hover), untouched->testAttribute(Qt::WA_Hover));
        EXPECT_EQ(ButtonTextString(c.used), ButtonTextString(c.untouched));
        EXPECT_EQ(GetControlInfo(c.used, ControlInfo::Value),
                  GetControlInfo(c.untouched, ControlInfo::Value));
        EXPECT_FALSE(test::helpTag(ResponseWindow, c.used));
        // The order of the branches matters. Static texts and pictures are labels; bevel buttons
        // and triangles are both tool buttons, so the bevel button is told apart by its kind
        // before the cast takes the triangles. What remains is the slider.
        if (auto* label = qobject_cast<QLabel*>(again)) {
            EXPECT_EQ(label->text(), qobject_cast<QLabel*>(untouched)->text());
            EXPECT_TRUE(label->pixmap().isNull());
            EXPECT_EQ(label->alignment(), qobject_cast<QLabel*>(untouched)->alignment());
        } else if (c.kind == ControlKind::BevelButtonSmall) {
            auto* bevel = qobject_cast<QToolButton*>(again);
            auto* fresh = qobject_cast<QToolButton*>(untouched);
            ASSERT_TRUE(bevel && fresh);
            EXPECT_EQ(bevel->menu(), nullptr);
            EXPECT_EQ(bevel->popupMode(), fresh->popupMode());
            EXPECT_TRUE(bevel->icon().isNull());
            EXPECT_EQ(bevel->iconSize(), fresh->iconSize());
            EXPECT_FALSE(bevel->isDown());
            // The pictures are compared too, which catches leftovers that none of the getters
            // above would report.
            EXPECT_EQ(bevel->grab().toImage(), fresh->grab().toImage());
        } else if (auto* triangle = qobject_cast<QToolButton*>(again)) {
            EXPECT_FALSE(triangle->isChecked());
            EXPECT_EQ(triangle->arrowType(), qobject_cast<QToolButton*>(untouched)->arrowType());
        } else {
            auto* slider = qobject_cast<QSlider*>(again);
            auto* fresh = qobject_cast<QSlider*>(untouched);
            ASSERT_TRUE(slider && fresh);
            EXPECT_FALSE(slider->isSliderDown());
            EXPECT_EQ(slider->minimum(), fresh->minimum());
            EXPECT_EQ(slider->maximum(), fresh->maximum());
            EXPECT_EQ(slider->value(), fresh->value());
            EXPECT_EQ(slider->pageStep(), fresh->pageStep());
            EXPECT_EQ(slider->orientation(), fresh->orientation());
            EXPECT_EQ(slider->invertedAppearance(), fresh->invertedAppearance());
        }
    }
    // The widget is the same as in the first click, so a handler left on it would add a second 72
    // to the list.
    QTest::mouseClick(test::control(ResponseWindow, 72), Qt::LeftButton);
    EXPECT_EQ(hits, std::vector<ControlNumber>{72}) << "the new picture has no handler yet";

    // A definition of another kind under the number builds its own widget.
    QWidget* label = test::control(ResponseWindow, 71);
    RemoveControl(71);
    DefineControl(71, {.rect = RectLTRB(20, 300, 60, 316), .kind = ControlKind::PushButton});
    EXPECT_NE(test::control(ResponseWindow, 71), label);
    EXPECT_TRUE(qobject_cast<QPushButton*>(test::control(ResponseWindow, 71)));
}

// A switch between graphs removes the legends' widgets and defines them again after the event
// loop ran: the removed widget waits out of sight, neither drawn nor reached by a click at its
// place, is taken back with the palette the style keyed its pictures under, and the switches
// leave no widgets behind.
TEST(Controls, ARemovedControlsWidgetWaitsOutOfSightForItsNumberWithItsPalette)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    OpenWindow(ResponseWindow);
    const ControlSettings triangle = {.rect = RectLTRB(20, 300, 34, 314),
                                      .kind = ControlKind::Triangle + ControlKind::TriangleAutoToggle};
    DefineControl(74, triangle);
    auto* const widget = qobject_cast<QToolButton*>(test::control(ResponseWindow, 74));
    ASSERT_NE(widget, nullptr);
    QWidget* content = test::content(ResponseWindow);
    // Equal keys mean the same shared palette data, not merely equal colours. Setting a palette
    // anew, even to the same colours, could change the key, and pictures kept under it would no
    // longer be found.
    const qint64 palette = widget->palette().cacheKey();
    // Taken with the triangle in place. A definition that built a new widget beside the old one
    // would raise this number in each round.
    const qsizetype children = content->children().size();
    QWindow* window = content->window()->windowHandle();
    // The middle of the triangle: 20 to 34 gives 27, and 300 to 314 gives 307. The clicks go to
    // the window and Qt finds the widget under the point, as with a real mouse; a click sent to
    // the widget would arrive even if it were out of sight.
    const QPoint place = content->mapTo(content->window(), QPoint(27, 307));
    for (int i = 0; i < 3; ++i) {
        RemoveControl(74);
        // Carries out the deletions that are due. The removed widget has to survive this, and the
        // same call after the definition shows that no deletion was left pending for a widget in
        // use again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(widget->isHidden() || !content->rect().intersects(widget->geometry()));
        // The click is judged by whether it changes the mark, not by a fixed value, because from
        // the second round on the triangle may still carry the mark from the round before.
        const bool checked = widget->isChecked();
        QTest::mouseClick(window, Qt::LeftButton, {}, place);
        EXPECT_EQ(widget->isChecked(), checked) << "a removed triangle takes no click";
        DefineControl(74, triangle);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(test::control(ResponseWindow, 74), widget);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->palette().cacheKey(), palette);
        EXPECT_EQ(content->children().size(), children);
        QTest::mouseClick(window, Qt::LeftButton, {}, place);
        // The triangle toggles itself, so being checked after one click also means that the
        // definition had put it back to unchecked.
        EXPECT_TRUE(widget->isChecked()) << "defined again, it takes the click";
    }
    CloseWindow(ResponseWindow);
}

// The response window's tab control 203 with its two panes, made hidden; returns the content area.
ButtonData defineDesignTabs()
{
    // Builds the parts in the order they depend on each other: the tab control, its two titles,
    // then the content area measured from it, and last the panes that fill this area. The panes
    // are defined under negative numbers and embedded under the positive ones, and the number of a
    // pane is that of its tab.
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(
        203, {.state = 1, .maximum = 2, .rect = RectLTRB(20, 11, 520, 265), .kind = ControlKind::TabSmall});
    SetButtonData(203, 1, ControlDataTag::TabInfo, PString(" Box Design "));
    SetButtonData(203, 2, ControlDataTag::TabInfo, PString("Filter Design"));
    ButtonData area;
    // Part 0 asks about the control as a whole, while 1 and 2 above mean single tabs. After this
    // call the variant holds a Rect, which std::get below depends on.
    EXPECT_EQ(GetButtonData(203, 0, ControlDataTag::ContentRect, area), noErr);
    for (const ControlNumber pane : {1, 2}) {
        DefineControl(-pane, {.state = 1, .rect = std::get<Rect>(area), .kind = ControlKind::UserPane});
        EmbedButton(pane, 203);
    }
    return area;
}

TEST(Controls, TabsShowThePaneTheProgramChooses)
{
    const ButtonData area = defineDesignTabs();
    // Setting the value only chooses the tab; HandleTabs then shows the pane that belongs to it
    // and hides the other. Both happen before the window opens, so the choice has to last until
    // then.
    SetControlValue(203, 2);
    HandleTabs(203);
    OpenWindow(ResponseWindow);

    EXPECT_FALSE(test::control(ResponseWindow, 1)->isVisible());
    EXPECT_TRUE(test::control(ResponseWindow, 2)->isVisible());
    EXPECT_EQ(GetIndexedSubControl(203, 2), 2);
    EXPECT_EQ(GetControlInfo(203, ControlInfo::Maximum), 2);
    ButtonData title;
    GetButtonData(203, 2, ControlDataTag::TabInfo, title);
    EXPECT_EQ(std::get<PString>(title), PString("Filter Design"));
    // Pane 1's widest layout fits the content area.
    EXPECT_GE(std::get<Rect>(area).right - std::get<Rect>(area).left, 478);
    // The limits 478 and 203 are the right and bottom edges of the "Calc." button in the next
    // test. The 203 here is a height and not the number of the tab control.
    EXPECT_GE(std::get<Rect>(area).bottom - std::get<Rect>(area).top, 203);
}

// Each pane's "Calc." is a default button; the window, a dialog underneath, keeps only one, so
// the one on show must hold it, also when the hidden pane's button was made last.
TEST(Controls, TheDefaultButtonOnShowIsMarkedInEveryPane)
{
    defineDesignTabs();
    // Both panes were made hidden, so pane 1 has to be shown by hand; HandleTabs has not run yet.
    SetControlState(1);
    for (const ControlNumber button : {237, 258}) {
        DefineControl(button, {.state = ControlState::Marked,
                               .title = "Calc.",
                               .rect = RectLTRB(408, 183, 478, 203),
                               .kind = ControlKind::PushButton});
        EmbedButton(button, button == 237 ? 1 : 2);
    }
    OpenWindow(ResponseWindow);
    const auto isDefault = [](ControlNumber n) {
        return qobject_cast<QPushButton*>(test::control(ResponseWindow, n))->isDefault();
    };
    // Button 258 was defined last and asked for the default mark as well, but its pane is hidden,
    // so 237 must have the mark when the window opens.
    EXPECT_TRUE(isDefault(237));
    // Starts from pane 1 and goes to 2, back to 1 and to 2 again, so both directions are tried,
    // and one of them a second time after the mark has already moved.
    for (const int tab : {2, 1, 2}) {
        SetControlValue(203, tab);
        HandleTabs(203);
        EXPECT_TRUE(isDefault(tab == 1 ? 237 : 258)) << "tab " << tab;
    }
}

// Focusing an inactive (read-only) field leaves the focus where it was and selects nothing, as
// the response window's refocus does through the driver field before the field it wants.
TEST(Controls, AnInactiveFieldTakesNoFocusAndShowsNoSelection)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(211, {.state = ControlState::Inactive,
                        .title = " 100",
                        .rect = RectLTRB(74, 28, 144, 42),
                        .kind = ControlKind::EditUnicodeText});
    DefineControl(235, {.state = ControlState::Active,
                        .title = " 6",
                        .rect = RectLTRB(99, 128, 169, 142),
                        .kind = ControlKind::EditUnicodeText});
    OpenWindow(ResponseWindow);
    // The active field gets the focus first, so there is something to lose when the inactive one
    // is asked for next.
    SetButtonFocus(235);
    SetButtonFocus(211);

    auto* driver = qobject_cast<QLineEdit*>(test::control(ResponseWindow, 211));
    auto* peak = qobject_cast<QLineEdit*>(test::control(ResponseWindow, 235));
    EXPECT_FALSE(driver->hasSelectedText());
    // The window's own record of its focus widget is read and not hasFocus(), which would also
    // need the window to be the active one on the screen.
    EXPECT_EQ(peak->window()->focusWidget(), peak);
    EXPECT_TRUE(peak->hasSelectedText());
}

TEST(Controls, HelpTagsArePlainTextWithTheirSideAndLineBreaks)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    // A text may end in "\@" and a letter, which gives the side and is cut from what is shown.
    // Without it the side is 'B', as in the last row. "\r" becomes a line break, and markup stays
    // as typed.
    const struct {
        const char* text;
        const char* shown;
        char side;
    } cases[] = {
        {"Show Response Curve Details Value.\rShortcut is Option + D key.\\@R",
         "Show Response Curve Details Value.\nShortcut is Option + D key.", 'R'},
        {"Total Response\\@B", "Total Response", 'B'},
        {"Tab Change is 'Space Key'\\@T", "Tab Change is 'Space Key'", 'T'},
        {"<img src=x> Info", "<img src=x> Info", 'B'},
    };
    DefineControl(263, {.state = 1, .rect = RectLTRB(498, 5, 512, 25), .kind = 67});
    for (const auto& c : cases) {
        // The same control gets one text after the other, so each call also has to replace the tag
        // of the call before.
        ButtonHelpSetText(263, PString(c.text));
        const auto tag = test::helpTag(ResponseWindow, 263);
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->text, c.shown);
        EXPECT_EQ(tag->side, c.side);
    }
    // Markup characters are escaped before the line break becomes a tag, or the break would be
    // escaped with them. The paragraph's style keeps runs of spaces and prevents wrapping at other
    // places.
    EXPECT_EQ(platform::plainTooltipHtml(QStringLiteral("<b>a</b>\nb")),
              QStringLiteral("<p style='white-space:pre'>&lt;b&gt;a&lt;/b&gt;<br>b</p>"));
}

TEST(Controls, OnlyEditFieldsTakeTabFocus)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    // The edit field has to stay last. The eight kinds get the numbers 301 to 308, and the loop
    // below expects keyboard focus for the highest number only, so a new kind belongs before it.
    const int kinds[] = {ControlKind::PushButton,
                         ControlKind::CheckBox,
                         ControlKind::PopupButton,
                         ControlKind::TabSmall,
                         ControlKind::BevelButtonSmall,
                         53,
                         67,
                         ControlKind::EditUnicodeText};
    ControlNumber n = 300;
    for (const int kind : kinds)
        DefineControl(++n, {.state = 1, .rect = RectLTRB(10, 10, 60, 30), .kind = kind});
    for (ControlNumber c = 301; c <= n; ++c)
        EXPECT_EQ(test::control(ResponseWindow, c)->focusPolicy(), c == n ? Qt::StrongFocus : Qt::NoFocus)
            << c;
}

TEST(Controls, BoundSidesFollowTheWindowWhenItGrows)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(200, {.state = 1, .rect = RectLTRB(0, 405, 540, 690), .kind = ControlKind::Placard});
    DefineControl(201,
                  {.state = 1, .rect = RectLTRB(468, 410, 490, 425), .kind = ControlKind::BevelButtonSmall});
    // Bound after the definition and before the window grows, as the binding works on the change
    // from the present bounds. Both controls get the same flags and so have to move together.
    BindToParent(FindControlByNumber(200), true, false, false, true);
    BindToParent(FindControlByNumber(201), true, false, false, true);
    OpenWindow(ResponseWindow);

    const Rect bounds = GetWindowBounds(FindWindowByNumber(ResponseWindow), WindowRegion::Content);
    // The rectangle is given as top, left, bottom, right. Adding to a 16-bit field yields an int,
    // which braces do not accept for the narrower field without the cast.
    SetWindowContentBounds(FindWindowByNumber(ResponseWindow),
                           {bounds.top, bounds.left, std::int16_t(bounds.top + 810), bounds.right});
    // The content grew from 690 to 810, so both tops move down by 120, from 405 to 525 and from
    // 410 to 530, while the heights of 285 and 15 stay.
    EXPECT_EQ(test::control(ResponseWindow, 200)->geometry(), QRect(0, 525, 540, 285));
    EXPECT_EQ(test::control(ResponseWindow, 201)->geometry(), QRect(468, 530, 22, 15));
}

// Columns of a grab that hold dark ink (text, an arrow) between its top and bottom borders, in
// runs of adjacent columns.
std::vector<std::pair<int, int>> inkRuns(const QImage& image)
{
    // A column counts once it holds a single pixel darker than 140 of 255; the two rows at the top
    // and bottom are left out, so that the border does not join everything into one run. Ink in
    // columns 3, 4 and 7 gives the runs 3 to 4 and 7 to 7.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 2; y < image.height() - 2 && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 140;
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// The menu arrow stands at the right edge with room between it and the end of the title, and the
// title keeps off the left edge, in the narrowest bevel button the program gives this title.
TEST(Controls, ABevelMenuArrowLeavesRoomForTheTitle)
{
    SetMenuItem(240, 0, 1, PString(""));
    SetMenuItem(240, 1, 1, PString("+6dB Boost"));
    MoveMenuToHiddenList(240);
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(228, {.state = 1,
                        .title = "Optimum Alignment",
                        .rect = RectLTRB(258, 184, 388, 203),
                        .kind = ControlKind::BevelButtonSmall});
    // Attaching the menu is what makes the button draw the arrow; without it the last run would be
    // the last letter of the title.
    SetButtonData(228, 0, ControlDataTag::Menu, std::int32_t(240));
    OpenWindow(ResponseWindow);

    QWidget* button = test::control(ResponseWindow, 228);
    // The numbers below are columns of a button 130 wide, so the size is made sure of first.
    ASSERT_EQ(button->size(), QSize(130, 19));
    const std::vector<std::pair<int, int>> runs = inkRuns(button->grab().toImage());
    ASSERT_GE(runs.size(), 2u);
    // The letters form runs of their own, so only the order can be relied on: the arrow is the
    // last run, the title begins with the first and ends with the one before the last.
    const auto [arrowLeft, arrowRight] = runs.back();
    const int titleLeft = runs.front().first;
    const int titleRight = runs[runs.size() - 2].second;
    EXPECT_GE(arrowRight, 130 - 8) << "the arrow is not at the right edge";
    // With the check above, the arrow's last column lies between 122 and 127, close to the right
    // edge but not on the border.
    EXPECT_LE(arrowRight, 130 - 3);
    EXPECT_LE(arrowRight - arrowLeft, 9);
    // These are column numbers, so a difference of 4 leaves three empty columns between the last
    // letter and the arrow.
    EXPECT_GE(arrowLeft - titleRight, 4) << "the title runs into the arrow";
    EXPECT_GE(titleLeft, 4) << "the title touches the left edge";
}

// The placard's edges on the window's own borders are not drawn: they showed as a dark strip down
// the right side of the window's lower half. Its top edge, inside the content, is.
TEST(Controls, APlacardDrawsOnlyTheEdgesInsideTheContent)
{
    openDocumentWindow(ResponseWindow, 540, 690, {WindowAttribute::Compositing});
    DefineControl(200, {.state = 1, .rect = RectLTRB(0, 405, 540, 690), .kind = ControlKind::Placard});
    OpenWindow(ResponseWindow);

    const QImage image = test::content(ResponseWindow)->grab().toImage();
    // The loops below address pixels up to 539 and 689 directly, so the picture must have exactly
    // one pixel for each unit of the content.
    ASSERT_EQ(image.size(), QSize(540, 690));
    // Anything a little darker than white counts, so that a pale line is found too and not only a
    // dark one.
    const auto inked = [&](int x, int y) { return qGray(image.pixel(x, y)) < 250; };
    int onBorders = 0;
    int topEdge = 0;
    // Starts at 406, because row 405 is the top edge, which is meant to be seen. The bottom
    // corners are covered here, so the loop over the columns can leave out both ends.
    for (int y = 406; y < 690; ++y)
        onBorders += int(inked(0, y)) + int(inked(539, y));
    for (int x = 1; x < 539; ++x) {
        onBorders += int(inked(x, 689));
        topEdge += int(inked(x, 405));
    }
    EXPECT_EQ(onBorders, 0);
    // Columns 1 to 538 are 538 pixels, so the top edge has to be drawn without a gap.
    EXPECT_EQ(topEdge, 538);
}

} // namespace
} // namespace orvanta
