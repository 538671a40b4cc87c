#include "tests/documents/LinkTestSupport.h"
#include "tests/documents/SheetTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "model/DriverParameters.h"
#include "model/SystemType.h"
#include "platform/Bundle.h"
#include "platform/Windows.h"
#include "shell/Prefs.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace orvanta::testing {
namespace {

namespace seam = platform::test;

QString Source(const char* path)
{
    QFile file(QStringLiteral(ORVANTA_SOURCE_DIR "/") + QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

QString Field(ControlNumber n)
{
    const auto* field = qobject_cast<QLineEdit*>(seam::control(ResponseWindow, n));
    return field ? field->text().trimmed() : QStringLiteral("<none>");
}

class HelpTextsTest : public LinkTest {};

// The driver message that the README and both guides give, sent as they say with dbus-send,
// designs the driver their text describes.
TEST_F(HelpTextsTest, TheDriverMessageExampleBringsTheDescribedDriverIn)
{
    for (const char* text : {"README.md", "resources/help/manual.md", "resources/help/manual_ja.md"}) {
        SCOPED_TRACE(text);
        Start();
        UpdateForCheck = 0;
        const QRegularExpressionMatch example =
            QRegularExpression(
                QStringLiteral("dbus-send (--session --print-reply --dest=\\S+ \\S+) \\\\\\s+(\\S+) "
                               "\\\\\\s+string:\"([^\"]+)\""))
                .match(Source(text));
        ASSERT_TRUE(example.hasMatch());
        QStringList arguments = example.captured(1).split(QLatin1Char(' '));
        arguments << example.captured(2) << QStringLiteral("string:") + example.captured(3);
        ASSERT_LE(example.captured(3).toUtf8().size(), 255);
        QProcess send;
        send.start(QStringLiteral("dbus-send"), arguments);
        // The program answers from its own event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return send.state() == QProcess::NotRunning; }, 10000));
        EXPECT_EQ(send.exitCode(), 0) << send.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([] { return bool(FindWindowByNumber(SystemSelectWindow)); }, 5000));
        // "a 20 cm woofer with Fs 30 Hz, Vas 40 litres, Qts 0.41 (from Qes 0.45 and Qms 5), an
        // efficiency of 1 %, Re 6 ohms, Pe max 100 W, Sd 200 cm², Xmax 5 mm, Vd 100 cm³ and Le 0.5 mH"
        EXPECT_EQ(s_SP2, PString("MyWoofer"));
        const std::vector<double> base = {DIA2, FS2,   VAS2, QTS2,  QES2, QMS2, EFI2,
                                          RE2,  PEMX2, SD2,  XMAX2, VD2,  LE2};
        EXPECT_EQ(base, (std::vector<double>{20, 30, 40, 0.41, 0.45, 5, 1, 6, 100, 200, 5, 100, 0.5}));
        EXPECT_NEAR(1 / (1 / QES2 + 1 / QMS2), QTS2, 0.005);
        EXPECT_NEAR(SD2 * XMAX2 / 10, VD2, 1e-9);
    }
}

// The circuit example's numbers are the ones the program shows for its steps, and its worked
// formulas give them back.
TEST_F(HelpTextsTest, TheCircuitExampleShowsTheProgramsNumbers)
{
    Start();
    SysSelBtnNum = 2;
    seam::firePendingTimers();
    ASSERT_TRUE(WalkNewDesign());
    const QString text = Source("resources/help/boost_circuit.md");
    struct Row {
        const char* name;
        ControlNumber field;
        const char* unit;
    };
    const Row rows[] = {{"Vb", 221, "litres"},     {"Fc", 222, "Hz"},         {"Qtc", 223, ""},
                        {"Peak Boost", 235, "dB"}, {"Peak Freq.", 236, "Hz"}, {"C1", 254, "µF"},
                        {"R1", 255, "ohms"},       {"R2", 256, "ohms"}};
    for (const Row& r : rows) {
        const QString row = QStringLiteral("| %1 | %2%3 |")
                                .arg(QString::fromUtf8(r.name), Field(r.field),
                                     *r.unit ? QStringLiteral(" ") + QString::fromUtf8(r.unit) : QString());
        EXPECT_TRUE(text.contains(row)) << row.toStdString();
    }

    // The equal-capacitor section from its parts.
    const double c1 = Field(254).toDouble() * 1e-6;
    const double r1 = Field(255).toDouble();
    const double r2 = Field(256).toDouble();
    const double q = std::sqrt(r2 / r1) / 2;
    const double f0 = 1 / (2 * std::numbers::pi * c1 * std::sqrt(r1 * r2));
    const double peak = f0 / std::sqrt(1 - 1 / (2 * q * q));
    const double boost = 20 * std::log10(q * q / std::sqrt(q * q - 0.25));
    EXPECT_NEAR(peak, Field(236).toDouble(), 0.01);
    EXPECT_NEAR(boost, Field(235).toDouble(), 0.01);
    for (const QString& worked : {QString::number(q, 'f', 3), QString::number(f0, 'f', 2),
                                  QString::number(std::sqrt(r1 * r2), 'f', 1), QString::number(peak, 'f', 2),
                                  QString::number(boost, 'f', 1) + QStringLiteral(" dB")})
        EXPECT_TRUE(text.contains(worked)) << worked.toStdString();
}

// The typeset guides: the English one gives the message form and says that the displacement is
// an rms value; the Japanese one says the same without blanks between its own characters.
TEST_F(HelpTextsTest, TheTypesetGuidesGiveTheMessageAndTheRmsDisplacement)
{
    const QString images = QString::fromStdString(ResourcesDirectory()) + QStringLiteral("/Images/");
    for (const char* pdf : {"Orvanta's_Manual.pdf", "Orvanta_Manual_Japanese.pdf"}) {
        SCOPED_TRACE(pdf);
        const auto text =
            Poppler(QStringLiteral("pdftotext"), {images + QString::fromUtf8(pdf), QStringLiteral("-")});
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        const QString words = QString::fromStdString(*text);
        // The reader gives single blanks between words.
        EXPECT_TRUE(words.contains(QRegularExpression(QStringLiteral("DUMMY# +MyWoofer +30-2000 +20"))));
        EXPECT_TRUE(words.contains(QStringLiteral("rms")));
        EXPECT_TRUE(words.contains(QStringLiteral("√2")));
        // A blank between two Japanese characters is a line break of the source that leaked in.
        const QRegularExpression stray(QStringLiteral(
            "[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}、。] +[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
        EXPECT_FALSE(stray.match(words).hasMatch()) << stray.match(words).captured().toStdString();
    }
}

} // namespace
} // namespace orvanta::testing
