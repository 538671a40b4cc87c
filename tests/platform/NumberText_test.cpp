/*
 * Pins the exact texts that numbers, patterns and dates turn into, and the numbers read back from
 * texts. The larger tests walk tables of input and expected result and print the input when a row
 * fails. Writing and reading are checked apart first, then against each other, because a written
 * text must survive being read and written again.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvanta;

namespace {

// In fixed form the first byte is a space or a minus, so both signs take the same width; the
// exponent form has no such space.
struct Written {
    double x;
    const char* text;
};

// Decimals 10 - trunc(12e/39) with e = floor(log2|x|) - 1, worked out by hand for each value.
TEST(NumberToText, FollowsTheDecimalsRule)
{
    // For 1e6 / 3, log2 is about 18.35, so e is 17, 12e/39 is 5.2 and 5 decimals remain.
    // Truncation goes toward zero: 0.1 has e -5, -60/39 becomes -1, giving 11 decimals, not 12.
    const Written cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {1.0, " 1"},                             // e -1: 10 decimals
        {0.1, " 0.1"},                           // e -5: 11 decimals
        {1.0 / 3, " 0.3333333333"},              // e -3: 10
        {2.0 / 3, " 0.6666666667"},              // e -2: 10, rounded up
        {-1.0 / 3, "-0.3333333333"},             //
        {100.0 / 3, " 33.333333333"},            // e 4: 9
        {1e6 / 3, " 333333.33333"},              // e 17: 5
        {123456789.123456789, " 123456789.123"}, // e 25: 3
        {1e9 + 0.126, " 1000000000.13"},         // e 28: 2
        {4294967295.0, " 4294967295"},           // e 30: 1, trailing ".0" dropped
        {12345.678, " 12345.678"},               // e 12: 7
        {0.05, " 0.05"},                         // e -6: 11
        {0.0078125, " 0.0078125"},               // 2^-7 itself is still fixed: e -8, 12
        {0.005, "5e-03"},                        // below 2^-7
        {-0.005, "-5e-03"},
        {1.0 / 700, "1.42857143e-03"},   // 9 significant digits
        {4294967296.0, "4.2949673e+09"}, // 2^32
        {-2.5e-10, "-2.5e-10"},
        {1e300, "1e+300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToText(c.x).bytes(), c.text) << c.x;
}

struct Read {
    const char* text;
    double value;
};

TEST(TextToNumber, ReadsTheLeadingNumberAndNothingElse)
{
    // Reading stops where the number can't go on: "1e+" gives 1 because an exponent without digits
    // is left out, and "0x10" gives the 0 before the x. A value too large for a double gives 0,
    // not infinity.
    const Read cases[] = {
        {" 12.5", 12.5}, {"12.5abc", 12.5}, {"-3", -3},        {"+4.25", 4.25},  {".5", 0.5},
        {"5.", 5},       {"1e3", 1000},     {"2E2", 200},      {"5e-03", 0.005}, {"1e", 1},
        {"1e+", 1},      {"1.2.3", 1.2},    {"  -0.5x", -0.5}, {"", 0},          {"abc", 0},
        {"nan", 0},      {"inf", 0},        {"-inf", 0},       {"0x10", 0},      {"1e999", 0},
        {"-1e999", 0},   {".", 0},          {"-", 0},          {"+-5", 0},       {"x1", 0},
    };
    for (const auto& c : cases) {
        const double v = TextToNumber(c.text);
        EXPECT_TRUE(std::isfinite(v)) << c.text;
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, ReadsBackEveryFormNumberToTextWrites)
{
    const double values[] = {5e-324,
                             1e-300,
                             0x1p-7 * 0.999,
                             1e-5,
                             0.005,
                             -0.005,
                             0.01,
                             1.0 / 3,
                             -2.0 / 3,
                             12.5,
                             1e6 / 3,
                             -123456.789,
                             4294967295.0,
                             4294967296.0,
                             1e20,
                             -1e300,
                             std::numeric_limits<double>::max()};
    for (const double x : values) {
        const PString text = NumberToText(x);
        const double back = TextToNumber(text);
        // Nine significant digits are off by at most 5e-9 of the value, which 1e-8 covers. For
        // 5e-324 the tolerance itself underflows to 0, so that value must come back exactly. The
        // largest double is written rounded down, so reading it does not overflow.
        EXPECT_NEAR(back, x, 1e-8 * std::fabs(x)) << text.bytes();
        EXPECT_EQ(NumberToText(back), text) << text.bytes();
    }
}

TEST(WholeTextToNumber, TakesOnlyATextThatIsOneNumber)
{
    EXPECT_EQ(WholeTextToNumber(" 44"), 44.0);
    EXPECT_EQ(WholeTextToNumber("-1.5e+02"), -150.0);
    EXPECT_FALSE(WholeTextToNumber("44 "));
    EXPECT_FALSE(WholeTextToNumber("12.5.3"));
    // Unlike TextToNumber, which gives 0 here, the strict reader lets a caller tell an empty text
    // from a zero.
    EXPECT_FALSE(WholeTextToNumber(""));
    EXPECT_FALSE(WholeTextToNumber("1e999"));
}

struct Formatted {
    double x;
    const char* pattern;
    const char* text;
};

TEST(FormatUsing, PlacesDigitsInTheHashes)
{
    // Each result is as long as its pattern: unused places become spaces, and a number that does
    // not fit turns its hashes into question marks. 9999.9996 rounds to 10000.000, one digit too
    // many for four places.
    const Formatted cases[] = {
        {50, "####.### Hz", "  50.000 Hz"},
        {0.4, "  ##.###", "   0.400"},
        {20, " ###.### cm", "  20.000 cm"},
        {2.501, "  ##.### %", "   2.501 %"},
        {12345, "####.### Liter", "????.??? Liter"}, // five integer digits do not fit
        {9999.9996, "####.###", "????.???"},         // fits only before rounding
        {0.0625, "  ##.###", "   0.062"},            // exact tie, to even
        {1.1875, "  ##.###", "   1.188"},
        {-3.5, "  ##.###", "  -3.500"},
        {-12.5, "  ##.###", "  ??.???"}, // the sign needs a place too
        {-0.0001, "##.###", " 0.000"},   // no sign on a zero
        {7, "###", "  7"},
        {2.5, "#", "2"},
        {std::nan(""), "##.#", "??.?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatUsing(c.x, c.pattern).bytes(), c.text) << c.x << " " << c.pattern;
}

TEST(FormatDateTime, ExpandsThePatternFields)
{
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 21;
    when.tm_min = 5;
    when.tm_sec = 2;
    EXPECT_EQ(FormatDateTime("MM/dd/yy", when).bytes(), "03/07/24");
    EXPECT_EQ(FormatDateTime("HH:mm:ss", when).bytes(), "21:05:02");
    // Text between quotes is copied as it stands, and a doubled quote gives one quote, inside
    // quoted text or outside it.
    EXPECT_EQ(FormatDateTime("yyyy-M-d h 'o''clock' ''", when).bytes(), "2024-3-7 9 o'clock '");
    when.tm_hour = 0;
    EXPECT_EQ(FormatDateTime("hh", when).bytes(), "12");

    const PString today = FormatCurrentDateTime("MM/dd/yy");
    // The date is not known in advance, so only its shape is checked; a wrong length must stop the
    // test before the bytes are indexed.
    ASSERT_EQ(today.size(), 8u);
    EXPECT_EQ(today[2], '/');
    EXPECT_EQ(today[5], '/');
}

} // namespace
