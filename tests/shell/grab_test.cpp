#include "ResponseWindowTestSupport.h"
#include "tests/shell/GrabSupport.h"

#include "graphs/ResponsePlot.h"
#include "model/ResponseKind.h"
#include "model/SharedDefaults.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using namespace orvanta;
using orvanta::test::ResponseWindowTest;
using orvanta::testing::ExpectNoClippedText;

class GrabTest : public ResponseWindowTest, public ::testing::WithParamInterface<int> {};

std::string SystemFileName(int system)
{
    return system == 1 ? "infinite_baffle" : system == 2 ? "closed_box" : "vented_box";
}

std::string SystemParamName(const ::testing::TestParamInfo<int>& info)
{
    return SystemFileName(info.param);
}

// The whole window, menu bar included, for each system type and each tab, written for a person
// to look at.
TEST_P(GrabTest, WholeResponseWindow)
{
    OpenDesign(GetParam());
    s_Resp = "amp";
    ReDispResposeWnd();
    QCoreApplication::processEvents();
    QWidget* window = platform::test::window(ResponseWindow);
    ASSERT_NE(window, nullptr);
    ExpectNoClippedText(window);

    const QString folder = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/shell");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString base = folder + "/response_" + QString::fromStdString(SystemFileName(GetParam()));
    const QPixmap boxTab = window->grab();
    EXPECT_GE(boxTab.height(), 690);
    EXPECT_TRUE(boxTab.save(base + ".png"));

    Key(EventKind::RawKeyDown, CharCode::Space);
    QCoreApplication::processEvents();
    ExpectNoClippedText(window);
    EXPECT_TRUE(window->grab().save(base + "_filter.png"));
}

INSTANTIATE_TEST_SUITE_P(Shell, GrabTest, ::testing::Values(1, 2, 3), SystemParamName);

// The ink of a label's one line, in the label's coordinates.
QRect LabelInk(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect area = label->contentsRect();
    return metrics.tightBoundingRect(label->text()).translated(area.left(), area.top() + metrics.ascent());
}

// Whether the picture has ink (anything not transparent) inside the rectangle, in its pixels.
bool PictureInkIn(const QImage& picture, const QRect& rect)
{
    const QRect r = rect.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                return true;
    return false;
}

// The circuit labels lie over the filter picture: each stands beside its part, with clear space
// between its letters and every line of the drawing.
TEST_F(ResponseWindowTest, CircuitLabelsStandBesideTheirParts)
{
    OpenDesign(2);
    Key(EventKind::RawKeyDown, CharCode::Space);
    QCoreApplication::processEvents();
    QWidget* group = Control(239);
    ASSERT_NE(group, nullptr);
    const QLabel* view = nullptr;
    for (const QLabel* child : group->findChildren<QLabel*>())
        if (!child->pixmap().isNull())
            view = child;
    ASSERT_NE(view, nullptr);
    const QImage picture = view->pixmap().toImage().scaled(view->size());

    for (const ControlNumber n : {241, 242, 243, 244, 245}) {
        const auto* label = qobject_cast<const QLabel*>(Control(n));
        ASSERT_NE(label, nullptr) << n;
        const QRect ink = LabelInk(label).translated(label->mapTo(group, QPoint(0, 0)) - view->pos());
        EXPECT_FALSE(PictureInkIn(picture, ink.adjusted(-2, -2, 2, 2)))
            << "the drawing runs under \"" << label->text().toStdString() << "\"";
        EXPECT_TRUE(PictureInkIn(picture, ink.adjusted(-12, -12, 12, 12)))
            << "nothing drawn near \"" << label->text().toStdString() << "\"";
    }
}

} // namespace

// WCAG relative luminance of an sRGB colour.
double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The inactive fields of a closed box hold results (Vas, Fs, Qts, Fc, and Qtc while the box is
// designed from its volume). In a grab, the field's background is its most common colour inside
// the frame and its text the pixel that differs most from it.
TEST_F(ResponseWindowTest, InactiveFieldTextIsReadable)
{
    OpenDesign(2);
    QCoreApplication::processEvents();
    for (const ControlNumber n : {211, 212, 213, 222, 223}) {
        SCOPED_TRACE(n);
        QLineEdit* field = Field(n);
        ASSERT_NE(field, nullptr);
        ASSERT_FALSE(field->isEnabled());
        ASSERT_FALSE(field->text().trimmed().isEmpty());
        const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect inside = image.rect().adjusted(3, 3, -3, -3);
        std::map<QRgb, int> counts;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++counts[image.pixel(x, y) & RGB_MASK];
        const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                    return a.second < b.second;
                                })->first;
        QRgb text = background;
        for (const auto& [rgb, count] : counts)
            if (Contrast(rgb, background) > Contrast(text, background))
                text = rgb;
        EXPECT_GE(Contrast(text, background), 4.5) << "text " << QColor(text).name().toStdString() << " on "
                                                   << QColor(background).name().toStdString();
        // Still visibly inactive: the text is lighter than an active field's.
        EXPECT_GT(Luminance(text), Luminance(field->palette().color(QPalette::Active, QPalette::Text).rgb()));
    }
}
