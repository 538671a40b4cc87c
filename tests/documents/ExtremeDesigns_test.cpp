#include "tests/documents/DocumentTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "graphs/ResponsePlot.h"
#include "graphs/VentStepCurves.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/model.h"
#include "platform/Drawing.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta::testing {
namespace {

const char* const kKinds[] = {"amp", "pw", "imp", "dp",  "ph",   "gd",
                              "nq",  "as", "st",  "sys", "vent", "filetr"};

// The most calls one redraw may make: three step curves at their bound, and room for every
// frame, label, legend and view besides. A redraw that draws a curve sample by sample for a
// huge window would go far past it.
constexpr std::size_t kMostCalls = 3 * kMostStepIntervals + 2000;

std::size_t CallsOfOneRedraw()
{
    DrawingRecorder::start();
    ReDispResposeWnd();
    DrawingRecorder::stop();
    return DrawingRecorder::calls().size();
}

class ExtremeDesignTest : public DocumentTest {};

// Huge but finite driver and box values: every graph and view is drawn with a bounded amount of
// work, and the window still answers a command afterwards.
TEST_F(ExtremeDesignTest, EveryGraphOfAHugeDesignIsDrawnWithinItsBound)
{
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<Case> cases{
        {"Fs 1e9", [] { FS = 1e9; }},
        {"Fs 1e30 and peak 1e30", [] { FS = FPK = 1e30; }},
        {"Vas 1e12", [] { VAS = 1e12; }},
        {"Qts 1e6", [] { QTS = 1e6; }},
        {"boxes of 1e12 L tuned to 1e9 Hz",
         [] {
             VB = VB1 = 1e12;
             FB1 = 1e9;
         }},
        {"all of them at 1e300", [] { FS = VAS = QTS = VB = VB1 = FB1 = FPK = 1e300; }},
    };
    for (int system : {1, 2, 3}) {
        StartDesign(system);
        const std::vector<double*> values{&FS, &VAS, &QTS, &VB, &VB1, &FB1, &FPK};
        std::vector<double> design;
        for (const double* v : values)
            design.push_back(*v);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", system " + std::to_string(system));
            for (std::size_t i = 0; i < values.size(); ++i)
                *values[i] = design[i];
            c.set();
            for (const char* kind : kKinds) {
                SCOPED_TRACE(kind);
                s_Resp = kind;
                EXPECT_LE(CallsOfOneRedraw(), kMostCalls);
            }
        }
        seam::reset();
        AnswerFileDialogs();
    }
}

// A document saved on the step view with a resonance of 1 GHz opens (or is refused whole), and
// the program goes on answering: a second document opens after it.
TEST_F(ExtremeDesignTest, ADocumentWithAHugeResonanceOnTheStepViewOpens)
{
    StartDesign(2);
    const std::string plain = Path("plain.orvnx");
    SaveAs(plain);
    std::string record = Bytes(plain);
    Patch(record, 72, TextField("st"));
    Patch(record, 4, BigEndian32(9));
    Patch(record, 617 + 8, BigEndian64(1e9));
    const std::string huge = Path("huge.orvnx");
    Write(huge, record);

    Relaunch();
    DrawingRecorder::start();
    HandIn(huge);
    DrawingRecorder::stop();
    EXPECT_LE(DrawingRecorder::calls().size(), kMostCalls);
    if (FileErrorAlerts() == 0) {
        EXPECT_EQ(Title(), "huge.orvnx");
        EXPECT_EQ(s_Resp, PString("st"));
        EXPECT_EQ(FS, 1e9);
        EXPECT_LE(CallsOfOneRedraw(), kMostCalls);
    }
    HandIn(plain);
    EXPECT_EQ(Title(), "plain.orvnx");
}

} // namespace
} // namespace orvanta::testing
