/*
 * Runs each response kind of a table through its drawing functions in the order step, frame,
 * curves, saves the picture as a PNG and checks its pixels. The draw calls recorded up to the end
 * of the frame are kept aside, which separates the frame from the curves. The first check looks
 * for colour inside and outside the plot band. The second replays the frame's texts and lines on
 * two scratch layers and looks for pixels inked on both.
 */
#include "GraphsTestSupport.h"

#include "graphs/AmpGraph.h"
#include "graphs/AsGraph.h"
#include "graphs/DpGraph.h"
#include "graphs/GdGraph.h"
#include "graphs/ImpGraph.h"
#include "graphs/NqGraph.h"
#include "graphs/PhGraph.h"
#include "graphs/PhaseCurves.h"
#include "graphs/PwGraph.h"
#include "graphs/ResponseCal.h"
#include "graphs/StepGraph.h"
#include "graphs/VentStepCurves.h"
#include "model/AsAlinCal.h"
#include "model/Efficiency.h"
#include "model/model.h"

#include <QColor>
#include <QDir>

#include <functional>
#include <string>

namespace orvanta::test {
namespace {

// What the response dispatch draws for one kind: the auto-scale step, the frame, the curves.
struct ResponseKindDrawing {
    const char* code;
    // Null for a kind without a step function. The test checks this pointer before the call, but
    // calls the other two unconditionally.
    void (*step)();
    std::int32_t (*frame)();
    void (*curves)();
};

// GoogleTest finds this by argument-dependent lookup and prints the code instead of the struct's
// bytes.
void PrintTo(const ResponseKindDrawing& kind, std::ostream* out)
{
    *out << kind.code;
}

const ResponseKindDrawing kKinds[] = {
    {"amp", SPLcal, ampGraph, ampPlot},   {"pw", nullptr, pwGraph, pwPlot},
    {"imp", impOpt, impGraph, impPlot},   {"dp", dpOpt, dpGraph, dpPlot},
    {"ph", nullptr, phGraph, phPlot},     {"gd", gdOpt, gdGraph, gdPlot},
    {"nq", nullptr, nqGraph, nqPlot},     {"as", asDispOpt, asGraph, asPlot},
    {"st", nullptr, StepGraph, StepPlot},
};

// The part of the window a graph uses: the plot with its titles, labels and the power box.
constexpr int kPlotAreaWidth = 540;
constexpr int kPlotAreaHeight = 405;

// Scratch windows that take the texts and the lines of a frame apart.
constexpr int kTextLayer = 90;
constexpr int kLineLayer = 91;

class PictureTest : public DrawingTest, public ::testing::WithParamInterface<ResponseKindDrawing> {
  protected:
    // Repaints recorded calls on a white layer. Each call is taken by value, so redirecting its
    // window leaves the recording as it was.
    static void Replay(const std::vector<DrawCall>& calls, int layer)
    {
        resizeBackingImage(layer, QSize(kPlotAreaWidth, kPlotAreaHeight));
        backingImage(layer).fill(Qt::white);
        for (DrawCall call : calls) {
            call.window = layer;
            paintDrawCall(call);
        }
    }

    static std::string OutputPath(const char* code)
    {
        const QString dir = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/graphs");
        QDir().mkpath(dir);
        return (dir + "/" + code + ".png").toStdString();
    }
};

TEST_P(PictureTest, DrawsAReadablePlotOfTheKind)
{
    const ResponseKindDrawing& kind = GetParam();
    DesignTestDriver(3);
    s_Resp = kind.code;
    eraseBackingRect(ResponseWindow, DrawRect{0, 0, kPlotAreaWidth, kPlotAreaHeight});
    if (kind.step)
        kind.step();
    kind.frame();
    // A copy, so the list still ends with the frame after the curves have added their calls.
    const std::vector<DrawCall> frame = calls();
    kind.curves();
    ClippingFlag = 0;
    ASSERT_GT(calls().size(), frame.size()) << "no curves";

    const QImage area = window().copy(0, 0, kPlotAreaWidth, kPlotAreaHeight);
    const std::string path = OutputPath(kind.code);
    ASSERT_TRUE(area.save(QString::fromStdString(path))) << path;

    // The curves are in colour, inside the plot band; nothing coloured lies outside it.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < kPlotAreaHeight; ++y) {
        for (int x = 0; x < kPlotAreaWidth; ++x) {
            const QColor c = area.pixelColor(x, y);
            // The strongest and weakest channels must differ by more than 80: (200, 100, 100)
            // gives 100 and counts, while any grey gives 0 and is skipped.
            const bool coloured =
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
            if (!coloured)
                continue;
            (x >= 45 && x <= 505 && y <= 331 ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);

    // No frame text touches a frame line.
    std::vector<DrawCall> texts;
    std::vector<DrawCall> lines;
    // Whatever is not text goes to the line layer, whatever its kind.
    for (const DrawCall& call : frame)
        (call.kind == DrawCall::Kind::Text ? texts : lines).push_back(call);
    DrawingRecorder::stop();
    Replay(texts, kTextLayer);
    Replay(lines, kLineLayer);
    // Taken after both replays, since Replay resizes and refills the layers.
    const QImage& textLayer = backingImage(kTextLayer);
    const QImage& lineLayer = backingImage(kLineLayer);
    int touching = 0;
    for (int y = 0; y < kPlotAreaHeight; ++y)
        for (int x = 0; x < kPlotAreaWidth; ++x)
            if (inked(textLayer, x, y) && inked(lineLayer, x, y))
                ++touching;
    EXPECT_EQ(touching, 0);
}

// The code becomes the test name's suffix, as in DrawsAReadablePlotOfTheKind/amp, so codes must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ResponseKinds, PictureTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<ResponseKindDrawing>& info) {
                             return std::string(info.param.code);
                         });

} // namespace
} // namespace orvanta::test
