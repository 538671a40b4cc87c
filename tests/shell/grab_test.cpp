#include "ClippedText.h"
#include "ResponseWindowTestSupport.h"

#include "graphs/ResponsePlot.h"
#include "model/ResponseKind.h"
#include "model/SharedDefaults.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionGroupBox>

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
