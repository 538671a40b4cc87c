/*
 * Checks that the names written over each system figure keep at least one clear pixel between them
 * and the picture's lines. The figure is painted on one scratch window and its names on another,
 * in the same coordinates, so the ink of the two can be told apart. The two backing images are
 * then compared pixel by pixel. Touching letters fail the case but do not end it, so the merged
 * picture is still saved for inspection.
 */
#include "platform/Drawing.h"
#include "platform/DrawingTarget.h"

#include "tests/platform/PlatformTestMain.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

// Scratch windows that take a picture and the texts written over it apart.
constexpr int kPictureLayer = 90;
constexpr int kTextLayer = 91;

// The position is in window coordinates, like the figure's rect, and not relative to the picture.
struct Text {
    const char* text;
    const char* font;
    double size;
    double x; // start of the baseline
    double y;
};

struct Figure {
    const char* image;
    DrawRect rect;
    std::vector<Text> texts;
};

// GoogleTest finds this by argument-dependent lookup and names the figure in its messages instead
// of dumping its bytes.
void PrintTo(const Figure& figure, std::ostream* out)
{
    *out << figure.image;
}

// The system figures of the system profile, with the parameter names it writes onto them.
const Figure kFigures[] = {
    {"InfiniteImage.png",
     {74, 83, 123, 279},
     {{"Fs", "Monaco", 15, 60, 227}, {"Qts", "Monaco", 15, 60, 247}}},
    {"ClosedImage.png",
     {45, 83, 162, 279},
     {{"Vb", "Monaco", 15, 75, 157},
      {"Fc", "Monaco", 15, 75, 177},
      {"Qtc", "Monaco", 15, 75, 197},
      {"Qa", "Monaco", 15, 75, 217}}},
    {"VentedImage.png",
     {41, 83, 163, 279},
     {{"Vb", "Monaco", 15, 70, 167},
      {"Fb", "Monaco", 15, 70, 187},
      {"Qb", "Monaco", 15, 70, 207},
      {"Vent", "Lucida Grande", 13, 115, 240}}},
};

class BundlePictureTest : public ::testing::TestWithParam<Figure> {};

// Both layers must have the same size, because one pair of loop bounds serves both. The white fill
// removes what an earlier figure left behind.
const QImage& Layer(int window)
{
    resizeBackingImage(window, QSize(540, 690));
    backingImage(window).fill(Qt::white);
    return backingImage(window);
}

// Anything slightly darker than white counts, so the faint edges of smoothed letters are ink too.
// Points outside the image are not ink, which lets the neighbour search run past the border.
bool Inked(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 250;
}

// No letter touches the picture, not even by a pixel's width.
TEST_P(BundlePictureTest, NamesWrittenOverAFigureStayClearOfItsLines)
{
    const Figure& figure = GetParam();
    const QImage& picture = Layer(kPictureLayer);
    const QImage& texts = Layer(kTextLayer);
    DrawCall image;
    image.kind = DrawCall::Kind::Image;
    image.window = kPictureLayer;
    image.x = figure.rect.left;
    image.y = figure.rect.top;
    image.x1 = figure.rect.right;
    image.y1 = figure.rect.bottom;
    image.imageName = figure.image;
    image.imageFolder = "Images";
    paintDrawCall(image);
    for (const Text& text : figure.texts) {
        DrawCall call;
        call.kind = DrawCall::Kind::Text;
        call.window = kTextLayer;
        call.x = text.x;
        call.y = text.y;
        call.text = text.text;
        call.fontName = text.font;
        call.fontSize = text.size;
        paintDrawCall(call);
    }

    int pictureInk = 0;
    int touching = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            pictureInk += int(Inked(picture, x, y));
            if (!Inked(texts, x, y))
                continue;
            bool near = false;
            // The nine pixels around and including the letter's own are searched, so a diagonal
            // contact counts as well: a letter pixel at (60, 227) looks at 59 to 61 by 226 to 228.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || Inked(picture, x + dx, y + dy);
            touching += int(near);
        }
    // Without this a picture that failed to load would pass, since an empty layer touches nothing.
    ASSERT_GT(pictureInk, 0) << "the picture is missing";
    EXPECT_EQ(touching, 0);

    // The two together, for a person to look at.
    QImage shown = picture.copy(0, 60, 200, 240);
    {
        QPainter painter(&shown);
        // Multiplying by white changes nothing, so the white ground of the text layer does not
        // hide the figure.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.drawImage(0, 0, texts.copy(0, 60, 200, 240));
    }
    const QString folder = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/platform");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(shown.save(folder + "/profile_" + QString::fromLatin1(figure.image)));
}

INSTANTIATE_TEST_SUITE_P(SystemProfile, BundlePictureTest, ::testing::ValuesIn(kFigures),
                         [](const ::testing::TestParamInfo<Figure>& info) {
                             // Test names may not contain a dot, so "VentedImage.png" becomes
                             // "VentedImage".
                             std::string name = info.param.image;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace orvanta
