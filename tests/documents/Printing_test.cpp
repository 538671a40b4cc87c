#include "tests/documents/SheetTestSupport.h"
#include "tests/platform/PlatformTestMain.h"
#include "tests/shell/ShellStart.h"

#include "documents/Printing.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/ResponseKind.h"
#include "model/SystemType.h"
#include "platform/Drawing.h"
#include "platform/Menus.h"
#include "platform/Windows.h"
#include "shell/Prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

using namespace orvanta;
using namespace orvanta::testing;
namespace seam = orvanta::platform::test;

namespace {

// The 7th of December 2025, five past nine in the morning.
std::tm TestClock()
{
    // tm counts years from 1900 and months from zero, so 2025 is stored as 125 and December as 11.
    // The seconds never show on the date line, which ends at "09:05".
    std::tm when{};
    when.tm_year = 2025 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 7;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 30;
    return when;
}

// One text drawn on the page, with its position in the drawing's own units, before the page scale
// is applied: a date line reads x = 25 here whatever the scale.
struct PageText {
    std::string text;
    double x = 0;
    double y = 0;
};

// The recorder also tags calls by target, so text drawn elsewhere than on the page is left out.
// The result is a copy and stays valid when the recorder is started again.
std::vector<PageText> PageTexts()
{
    std::vector<PageText> texts;
    for (const DrawCall& call : DrawingRecorder::calls())
        if (call.target == DrawCall::Target::Page && call.kind == DrawCall::Kind::Text)
            texts.push_back({call.text, call.x, call.y});
    return texts;
}

// Where pdfinfo is installed.
void ExpectOnePage(const QString& pdf)
{
    // Poppler gives an empty result when the tool cannot be used, and the check is then passed
    // over rather than failed.
    if (const auto info = Poppler(QStringLiteral("pdfinfo"), {pdf})) {
        // The line break belongs to the match: without it, a file of 10 or 12 pages would also
        // pass, as its count begins with 1.
        EXPECT_NE(info->find("Pages:           1\n"), std::string::npos) << *info;
    }
}

// Start-up comes from ShellTest; this class adds the fixed clock, a temporary folder for the PDFs
// and helpers that act through the menus. Show needs a design on screen, so StartVented comes
// before it.
class PrintingTest : public ShellTest {
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(output.isValid());
        seam::setClock(TestClock());
    }

    // Needed for tests that start the recorder themselves, and for those that leave early through
    // a failed assertion. After Print it stops a recorder that is already stopped.
    void TearDown() override { DrawingRecorder::stop(); }

    // The vented box, so that every kind and view can be shown.
    void StartVented()
    {
        // The system type is chosen after Start but before the pending timers run, and the later
        // assertion confirms that walking through a new design kept it.
        Start();
        SysSelBtnNum = 3;
        seam::firePendingTimers();
        ASSERT_TRUE(WalkNewDesign());
        ASSERT_EQ(SysSelBtnNum, 3);
    }

    // Shows the kind through its Response item, so the screen draws it first, as a user would.
    static void Show(int responseItem) { ASSERT_TRUE(seam::chooseMenuItem(kResponseMenu, responseItem)); }

    // File > "Print..." answered with a PDF file, or with none; true once the sheet is done.
    bool Print(const QString& pdf)
    {
        // The PDF name is captured by value because the answerer runs later, while events are
        // processed. An empty name means no file, which sends the job to the default printer. The
        // two zeros leave the page range unset.
        seam::setPrintDialogAnswerer([pdf](const seam::PrintDialogRequest&) {
            return seam::PrintDialogAnswer{true, pdf.toStdString(), 0, 0};
        });
        // Recording spans just the command and its sheet, so the screen drawing done by Show stays
        // out. Tests that print in a loop and count one date line each time rely on start dropping
        // the calls of the print before.
        DrawingRecorder::start();
        if (!seam::chooseMenuItem(kFileMenu, 10))
            return false;
        // True means only that the sheet ended, not that a page came out: a job that fails with an
        // alert also returns true.
        const bool done = ProcessUntil(FileMenuEnabled);
        DrawingRecorder::stop();
        return done;
    }

    // Answers the page-setup sheet with the given values and keeps the ones it opened with in
    // shownSetup. With accepted false the sheet is cancelled, which lets a test read the current
    // setup without changing it.
    bool PageSetup(const seam::PageSetupValues& values, bool accepted = true)
    {
        seam::setPageSetupAnswerer([values, accepted, this](const seam::PageSetupValues& shown) {
            shownSetup = shown;
            return seam::PageSetupAnswer{accepted, values};
        });
        return seam::chooseMenuItem(kFileMenu, 9) && ProcessUntil(FileMenuEnabled);
    }

    // The files lie in the temporary folder, which QTemporaryDir deletes together with the
    // fixture.
    QString Pdf(const QString& name) const { return output.filePath(name + QStringLiteral(".pdf")); }

    QTemporaryDir output;
    seam::PageSetupValues shownSetup;
};

// What one Response menu item should print: the code it puts in s_Resp, whether it is a view,
// which is printed without the parameter block, and whether its page carries a legend.
struct KindCase {
    int item;
    const char* code;
    bool view;
    bool legend;
};

// Menu items count from 1, and 10 and 13 have no row. Twelve rows, each printed with and without
// parameters, make 24 pages.
constexpr KindCase kKinds[] = {
    {1, "amp", false, true}, {2, "pw", false, true},   {3, "imp", false, false},  {4, "dp", false, true},
    {5, "ph", false, true},  {6, "gd", false, true},   {7, "nq", false, true},    {8, "as", false, false},
    {9, "st", false, true},  {11, "sys", true, false}, {12, "vent", true, false}, {14, "filetr", true, false},
};

// Compares whole texts, so a longer text that merely contains "Total" does not count as a legend.
bool OnPage(const std::string& text)
{
    for (const PageText& t : PageTexts())
        if (t.text == text)
            return true;
    return false;
}

TEST_F(PrintingTest, EveryKindPrintsOnePageWithTheModelAndTheDateLine)
{
    StartVented();
    PrintDateCheck = 1;
    // A4 in portrait holds the whole page, date line included.
    ASSERT_TRUE(PageSetup({"A4", false, 100}));
    for (const int params : {1, 0}) {
        PrintParamCheck = params;
        for (const KindCase& kind : kKinds) {
            SCOPED_TRACE(std::string(kind.code) + (params ? " with parameters" : " alone"));
            Show(kind.item);
            // Stops here if the menu item did not switch the kind; otherwise the checks below
            // would judge the page of another one.
            ASSERT_EQ(s_Resp, PString(kind.code));
            const QString pdf = Pdf(QString::fromLatin1(kind.code) + QString::number(params));
            ASSERT_TRUE(Print(pdf));

            // The date line: two blanks at the page's foot for a view or without the parameter
            // block, single blanks beside the block otherwise.
            const bool alone = kind.view || params == 0;
            // With params at 1, "amp" has the block, so its line has single blanks and sits at
            // 200, 780. "sys" is a view, so its line has double blanks and sits at 25, 775 in both
            // rounds.
            const std::string line =
                alone ? "Orvanta  Test20-04  Dec/07/2025  09:05" : "Orvanta Test20-04 Dec/07/2025 09:05";
            int dateLines = 0;
            for (const PageText& t : PageTexts()) {
                // Searching backwards from position 0 can match only at the very start, so this
                // tests for a prefix. Matching on the prefix alone lets a line with wrong blanks
                // or a wrong date reach the comparison and fail there.
                if (t.text.rfind("Orvanta", 0) != 0)
                    continue;
                ++dateLines;
                EXPECT_EQ(t.text, line);
                EXPECT_EQ(t.x, alone ? 25 : 200);
                EXPECT_EQ(t.y, alone ? 775 : 780);
            }
            EXPECT_EQ(dateLines, 1);
            // The legend names the curves; the parameter block lies under a graph (the system
            // profile has that line of its own).
            EXPECT_EQ(OnPage("Total"), kind.legend);
            // For "sys" the first half is false in both rounds and the second half true. For "amp"
            // the text is expected with parameters and must be absent without them.
            EXPECT_EQ(OnPage("SPL(Sound Pressure Level 1W1m)"),
                      (!kind.view && params == 1) || std::string(kind.code) == "sys");

            ASSERT_TRUE(QFile::exists(pdf));
            // For a person to look at.
            QDir().mkpath(QStringLiteral(ORVANTA_TEST_OUTPUT_DIR));
            const QString kept =
                QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/printed_") + QFileInfo(pdf).fileName();
            // QFile::copy does not overwrite, so a page kept from an earlier run has to go first.
            QFile::remove(kept);
            QFile::copy(pdf, kept);
            ExpectOnePage(pdf);
            // The recorder shows what was asked to be drawn; this shows that the text arrived in
            // the file as readable text. The "-" sends it to standard output.
            if (const auto text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})) {
                EXPECT_NE(text->find("Test20-04"), std::string::npos) << *text;
                EXPECT_NE(text->find("Dec/07/2025"), std::string::npos) << *text;
                EXPECT_NE(text->find("09:05"), std::string::npos) << *text;
                if (kind.legend) {
                    EXPECT_NE(text->find("Total"), std::string::npos) << *text;
                }
            }
        }
    }
    EXPECT_TRUE(seam::prompts().empty());
}

// Where the drawing reaches in its own units: the page calls' shapes, and a text's baseline
// with room for its descenders (a text's width is measured on the PDF instead).
struct Extent {
    double right = 0;
    double bottom = 0;
};

Extent DrawingExtent()
{
    Extent e;
    for (const DrawCall& call : DrawingRecorder::calls()) {
        if (call.target != DrawCall::Target::Page)
            continue;
        switch (call.kind) {
        case DrawCall::Kind::Text:
            e.bottom = std::max(e.bottom, call.y + 0.3 * call.fontSize);
            break;
        case DrawCall::Kind::Oval:
            e.right = std::max(e.right, call.x + call.radius);
            e.bottom = std::max(e.bottom, call.y + call.radius);
            break;
        default:
            e.right = std::max({e.right, call.x, call.x1});
            e.bottom = std::max({e.bottom, call.y, call.y1});
        }
    }
    return e;
}

struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};

struct PdfPage {
    double width = 0;
    double height = 0;
    std::vector<PdfWord> words; // the reader drops what lies off the paper
};

std::optional<PdfPage> ReadPdfPage(const QString& pdf)
{
    const auto bbox =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!bbox)
        return std::nullopt;
    const QString html = QString::fromStdString(*bbox);
    PdfPage page;
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">")).match(html);
    page.width = size.captured(1).toDouble();
    page.height = size.captured(2).toDouble();
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        page.words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                              m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return page;
}

// Every paper and orientation holds the whole drawing, date line included, inside the 18 points
// the platform keeps free on each side, at the user's full scale.
TEST_F(PrintingTest, TheWholeDrawingFitsOnEveryPaperAndOrientation)
{
    StartVented();
    PrintDateCheck = 1;
    PrintParamCheck = 1;
    constexpr double kMargin = 18;
    constexpr double kSlack = 0.5;
    struct Shown {
        int item;
        double dateX; // where the date line starts
    };
    // A graph with the parameter block under it, and the taller system profile.
    const Shown shown[] = {{1, 200}, {11, 25}};
    for (const char* paper : {"A4", "Letter", "Legal", "A3", "A5", "B5", "Tabloid", "Executive"}) {
        for (const bool landscape : {false, true}) {
            ASSERT_TRUE(PageSetup({paper, landscape, 100}));
            for (const Shown& s : shown) {
                SCOPED_TRACE(std::string(paper) + (landscape ? " landscape, item " : " portrait, item ") +
                             std::to_string(s.item));
                Show(s.item);
                const QString pdf = Pdf(QStringLiteral("fit_%1_%2_%3")
                                            .arg(QLatin1String(paper), landscape ? QStringLiteral("landscape")
                                                                                 : QStringLiteral("portrait"))
                                            .arg(s.item));
                ASSERT_TRUE(Print(pdf));
                if (std::string(paper) == "Letter") {
                    // For a person to look at.
                    QDir().mkpath(QStringLiteral(ORVANTA_TEST_OUTPUT_DIR));
                    const QString kept =
                        QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/printed_") + QFileInfo(pdf).fileName();
                    QFile::remove(kept);
                    QFile::copy(pdf, kept);
                }
                const Extent drawn = DrawingExtent();
                const auto page = ReadPdfPage(pdf);
                if (!page)
                    GTEST_SKIP() << "pdftotext is not installed";
                ASSERT_GT(page->height, 0);
                EXPECT_EQ(page->height > page->width, !landscape);
                const PdfWord* orvanta = nullptr;
                bool date = false;
                for (const PdfWord& w : page->words) {
                    // The date line is the lowest text that begins with the name.
                    if (w.text == QStringLiteral("Orvanta") && (!orvanta || w.yMin > orvanta->yMin))
                        orvanta = &w;
                    date = date || w.text.contains(QStringLiteral("Dec/07/2025"));
                    EXPECT_GE(w.xMin, kMargin - kSlack) << w.text.toStdString();
                    EXPECT_GE(w.yMin, kMargin - kSlack) << w.text.toStdString();
                    EXPECT_LE(w.xMax, page->width - kMargin + kSlack) << w.text.toStdString();
                    EXPECT_LE(w.yMax, page->height - kMargin + kSlack) << w.text.toStdString();
                }
                EXPECT_TRUE(date);
                ASSERT_NE(orvanta, nullptr);
                // The scale the paper got, read off where the date line starts.
                const double scale = (orvanta->xMin - kMargin) / s.dateX;
                EXPECT_LE(kMargin + drawn.right * scale, page->width - kMargin + kSlack);
                EXPECT_LE(kMargin + drawn.bottom * scale, page->height - kMargin + kSlack);
            }
        }
    }
}

TEST_F(PrintingTest, TheDialogAsksForOneCopyOfOnePageNamedAfterModelAndKind)
{
    StartVented();
    Show(6);
    ASSERT_TRUE(Print(Pdf(QStringLiteral("gd"))));
    const auto dialogs = seam::printDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].jobName, "Test20-04 Group Delay");
    EXPECT_EQ(dialogs[0].minPage, 1u);
    EXPECT_EQ(dialogs[0].maxPage, 1u);
    EXPECT_EQ(dialogs[0].copies, 1u);

    // A "/" of the model name would make Qt's dialog propose a file in a subfolder.
    s_SP = "AB/12";
    ASSERT_TRUE(Print(Pdf(QStringLiteral("slash"))));
    EXPECT_EQ(seam::printDialogs().back().jobName, "AB-12 Group Delay");
}

// Qt's own print dialog, answered with the keyboard: the copies typed into it are printed.
TEST_F(PrintingTest, ThePrintDialogPrintsTheCopiesTypedIntoIt)
{
    StartVented();
    ASSERT_TRUE(seam::chooseMenuItem(kFileMenu, 10));
    QPrintDialog* dialog = nullptr;
    ASSERT_TRUE(ProcessUntil([&] {
        dialog = seam::window(ResponseWindow)->findChild<QPrintDialog*>();
        return dialog && dialog->isVisible();
    }));
    QLineEdit* file = nullptr;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (edit->objectName() == QStringLiteral("filename"))
            file = edit;
    ASSERT_TRUE(file);
    const QString pdf = Pdf(QStringLiteral("copies"));
    file->setFocus();
    file->selectAll();
    QTest::keyClicks(file, pdf);
    auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
    ASSERT_TRUE(copies);
    EXPECT_EQ(copies->value(), 1);
    copies->setFocus();
    copies->selectAll();
    QTest::keyClicks(copies, QStringLiteral("3"));
    QTest::keyClick(dialog, Qt::Key_Return);
    ASSERT_TRUE(ProcessUntil(FileMenuEnabled));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(seam::printedCopies(), std::vector<std::uint32_t>{3});
    EXPECT_TRUE(seam::prompts().empty());
}

TEST_F(PrintingTest, WhateverRangeIsAskedForOnePageIsPrinted)
{
    StartVented();
    PrintDateCheck = 1;
    const QString pdf = Pdf(QStringLiteral("range"));
    // Asks for pages 1 to 5. Drawing the page once for each number would give five date lines, so
    // counting them shows how often it was drawn.
    seam::setPrintDialogAnswerer([pdf](const seam::PrintDialogRequest&) {
        return seam::PrintDialogAnswer{true, pdf.toStdString(), 1, 5};
    });
    DrawingRecorder::start();
    ASSERT_TRUE(seam::chooseMenuItem(kFileMenu, 10));
    ASSERT_TRUE(ProcessUntil(FileMenuEnabled));
    int dateLines = 0;
    for (const PageText& t : PageTexts())
        dateLines += t.text.rfind("Orvanta", 0) == 0 ? 1 : 0;
    EXPECT_EQ(dateLines, 1);
    ExpectOnePage(pdf);
}

TEST_F(PrintingTest, WithoutTheDatePreferenceThePageHasNoDateLine)
{
    StartVented();
    PrintDateCheck = 0;
    ASSERT_TRUE(Print(Pdf(QStringLiteral("nodate"))));
    // Without this, a print that drew nothing would pass, as the loop below would have no text to
    // check.
    ASSERT_FALSE(DrawingRecorder::calls().empty());
    for (const PageText& t : PageTexts())
        EXPECT_EQ(t.text.find("Dec/07/2025"), std::string::npos) << t.text;
}

// Known figures: a right edge of 576 points in portrait gives 105.6 % where the page is tall
// enough; otherwise the drawing's 785 units down to the date line's descenders fill the height
// (the landscape figure for a bottom edge of 576 would be 73.7 %). The user's scale applies once.
TEST_F(PrintingTest, PageScaleFollowsTheOrientationAndTheUserScale)
{
    Start();
    struct Case {
        PMRect rect;
        double user;
        double expected;
    };
    const Case cases[] = {
        {{0, 0, 1000, 576}, 100, 105.6}, {{0, 0, 756, 576}, 100, 96.3},  {{0, 0, 576, 756}, 100, 73.4},
        {{0, 0, 1000, 576}, 50, 52.8},   {{0, 0, 576, 756}, 200, 146.8},
    };
    for (const Case& c : cases) {
        GPrintScale = c.user;
        EXPECT_NEAR(CalcPrintPageScale(c.rect), c.expected, 0.05) << c.user;
    }
}

// On paper the drawing is scaled once by the page scale: the date line starts at 25 points times
// the scale from the printable area's left edge.
TEST_F(PrintingTest, ThePrintedPageCarriesThePageScaleOnce)
{
    StartVented();
    PrintDateCheck = 1;
    PrintParamCheck = 0;
    ASSERT_TRUE(PageSetup({"A4", false, 50}));
    EXPECT_EQ(GPrintScale, 50);
    const QString pdf = Pdf(QStringLiteral("scaled"));
    ASSERT_TRUE(Print(pdf));

    // A4 is 210 mm wide; the platform keeps 18 points free on each side.
    const double right = 210 / 25.4 * 72 - 2 * 18;
    // The portrait curve for a right edge of about 559.3 points gives a base near 102.55, and the
    // user's 50 percent makes the page scale about 51.28.
    const double base =
        (1.0087193876e-13 * right * right + 0.0017889308287 * right + 3.4395623905e-8) * 102.5;
    const double pageScale = base * 50 / 100;
    const auto bbox =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!bbox)
        GTEST_SKIP() << "pdftotext is not installed";
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" "
                                                 "yMax=\"([0-9.]+)\">Orvanta</word>"));
    const QRegularExpressionMatch match = word.match(QString::fromStdString(*bbox));
    ASSERT_TRUE(match.hasMatch()) << *bbox;
    // The expected left edge is 18 + 25 * 0.5128, about 30.8 points. Scaling twice would put it
    // near 24.6, far outside the tolerance.
    EXPECT_NEAR(match.captured(1).toDouble(), 18 + 25 * pageScale / 100, 0.5);

    // The page-setup sheet shows the user's scale again, not the page's.
    ASSERT_TRUE(PageSetup({"Letter", true, 80}, false));
    // The sheet was cancelled, so neither the Letter paper nor the 80 percent offered by the
    // answerer may stick.
    EXPECT_EQ(shownSetup.scale, 50);
    EXPECT_EQ(shownSetup.paper, "A4");
    EXPECT_EQ(GPrintScale, 50);
}

TEST_F(PrintingTest, LeavingTheDesignGivesTheNextOneTheFullScale)
{
    StartVented();
    ASSERT_TRUE(PageSetup({"A4", true, 60}));
    EXPECT_EQ(GPrintScale, 60);
    ASSERT_TRUE(seam::chooseMenuItem(kFileMenu, 3)); // Close, with nothing to save
    ProcessUntil([] { return !FindWindowByNumber(ResponseWindow); });
    ASSERT_FALSE(FindWindowByNumber(ResponseWindow));
    // The scale is a global that outlives the window, so closing has to put it back from 60.
    EXPECT_EQ(GPrintScale, 100);
}

TEST_F(PrintingTest, ACancelledPrintPrintsNothingAndSaysNothing)
{
    StartVented();
    seam::setPrintDialogAnswerer([](const seam::PrintDialogRequest&) {
        return seam::PrintDialogAnswer{false, "", 0, 0};
    });
    DrawingRecorder::start();
    ASSERT_TRUE(seam::chooseMenuItem(kFileMenu, 10));
    // The answer does not arrive inside the menu command: the File menu stays disabled until
    // events have run.
    EXPECT_FALSE(FileMenuEnabled());
    ASSERT_TRUE(ProcessUntil(FileMenuEnabled));
    EXPECT_TRUE(PageTexts().empty());
    EXPECT_TRUE(seam::prompts().empty());
    EXPECT_EQ(DoPrint, 0);
}

TEST_F(PrintingTest, WithNoPrinterAndNoFileTheAlertNamesTheMissingPrinter)
{
    // With a default printer the job would really be sent there and no alert would appear.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    StartVented();
    ASSERT_TRUE(Print(QString()));
    const auto prompts = seam::prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].alertType, AlertType::Note);
    EXPECT_EQ(prompts[0].message, "Error code -30872");
    EXPECT_EQ(prompts[0].informative, "No default printer specified");
    EXPECT_EQ(prompts[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(PageTexts().empty());
}

// A folder with no room: the file-error alert, no printing alert on top, and nothing left.
TEST_F(PrintingTest, APdfThatCannotBeWrittenWholeIsReportedAndLeavesNoFile)
{
    StartVented();
    const QString pdf = Pdf(QStringLiteral("full"));
    // Writes past 4 KiB fail (EFBIG) instead of ending the process, while the page is printed.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    seam::setPrintDialogAnswerer([&](const seam::PrintDialogRequest&) {
        rlimit small = saved;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        return seam::PrintDialogAnswer{true, pdf.toStdString(), 0, 0};
    });
    ASSERT_TRUE(seam::chooseMenuItem(kFileMenu, 10));
    const bool done = ProcessUntil(FileMenuEnabled);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(done);

    EXPECT_TRUE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_TRUE(ProcessUntil([] { return !seam::prompts().empty(); }));
    const auto prompts = seam::prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].alertType, AlertType::Stop);
    EXPECT_EQ(prompts[0].message, "The program returned a file error.");
    EXPECT_EQ(DoPrint, 0);
}

TEST_F(PrintingTest, OtherFailuresAreReportedAsPrintingErrors)
{
    Start();
    // Called directly, as the wording depends on the error code alone and needs neither a design
    // nor a sheet.
    ReportPMError(kPMGeneralError);
    ASSERT_EQ(seam::prompts().size(), 1u);
    EXPECT_EQ(seam::prompts()[0].message, "Error code -30870");
    EXPECT_EQ(seam::prompts()[0].informative, "Printing error");
}

} // namespace
