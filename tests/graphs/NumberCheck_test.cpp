/*
 * Checks with fixed texts how numbers are measured, padded with zeros and placed horizontally; the
 * tests share no state.
 */
#include "graphs/NumberCheck.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvanta;

namespace {

TEST(NumberCheck, CountsAndFindsWithinTheFirst63Bytes)
{
    EXPECT_EQ(CharactCheck(" 12.5"), 5);
    // Positions count from 1, the leading blank included, and 0 means absent.
    EXPECT_EQ(CommaCheck(" 12.5"), 4);
    EXPECT_EQ(MinusCheck(" 12.5"), 0);
    EXPECT_EQ(CommaCheck("-3"), 0);
    EXPECT_EQ(MinusCheck("-3"), 1);

    // The point is byte 64 and the minus byte 65, so both lie past the limit and count as absent.
    const PString longText(std::string(63, '1') + ".-");
    EXPECT_EQ(CharactCheck(longText), 63);
    EXPECT_EQ(CommaCheck(longText), 0);
    EXPECT_EQ(MinusCheck(longText), 0);
}

struct Padded {
    const char* text;
    int n;
    const char* result;
};

TEST(NumberCheck, PlusCommaZeroPadsToTheDecimalsAsked)
{
    // A whole " 12" gains the point too, but stays unchanged at 0 and 5 decimals.
    const Padded cases[] = {
        {" 12", 1, " 12.0"},     {" 12.5", 2, " 12.50"},   {" 12", 2, " 12.00"},
        {"-12", 2, "-12.00"},    {" 12", 3, " 12.000"},    {"-12", 3, "-12"}, // negative whole: unchanged
        {"-12", 4, "-12"},       {"-1.5", 3, "-1.500"},    {" 1.5", 4, " 1.5000"},
        {" 1.25", 4, " 1.2500"}, {" 1.125", 4, " 1.1250"}, {" 1.12345", 2, " 1.12345"}, // never cut
        {" 1.5", 1, " 1.5"},     {" 12", 0, " 12"},        {" 12", 5, " 12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlusCommaZero(c.text, static_cast<std::int16_t>(c.n)).bytes(), c.result)
            << c.text << " n " << c.n;

    // 62 digits plus ".00" would make 65 bytes; the result stops at 63.
    const PString longWhole(std::string(62, '1'));
    EXPECT_EQ(PlusCommaZero(longWhole, 2).size(), 63u);
}

TEST(NumberCheck, ValueBoxCentresByLengthAndPoint)
{
    EXPECT_DOUBLE_EQ(ValueBoxX(" 50.12"), 422);
    // Four characters, like "-2.5" below, whose point shifts x by 2.
    EXPECT_DOUBLE_EQ(ValueBoxX(" 100"), 428);
    EXPECT_DOUBLE_EQ(ValueBoxX("-2.5"), 430);
}

} // namespace
