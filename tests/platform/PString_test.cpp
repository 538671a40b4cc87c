/*
 * Checks that texts stop at 255 bytes however they are built, and that finding and cutting count
 * positions from 1, with 0 for no match.
 */
#include "platform/PString.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvanta;

namespace {

TEST(PString, CutsAt255Bytes)
{
    const std::string long300(300, 'a');
    EXPECT_EQ(PString(long300).size(), 255u);
    PString t(std::string(250, 'b'));
    t += "0123456789";
    EXPECT_EQ(t.size(), 255u);
    // Of the ten bytes added to 250 only five fit, so the last one kept, at index 254, is '4'.
    EXPECT_EQ(t[254], '4');
    EXPECT_EQ((PString(std::string(200, 'c')) + PString(std::string(100, 'd'))).size(), 255u);
}

TEST(PString, CompareIsZeroOnlyForEqualTexts)
{
    EXPECT_EQ(PStringCompare("amp", "amp"), 0);
    EXPECT_NE(PStringCompare("amp", "Amp"), 0);
    EXPECT_LT(PStringCompare("am", "amp"), 0);
    EXPECT_GT(PStringCompare("\x80", "z"), 0); // bytes compare unsigned
    EXPECT_EQ(PStringCompare("", ""), 0);
}

TEST(PString, FindLeftAndMidTakeOnlyExistingBytes)
{
    const PString field = "N/A!%$&   ";
    EXPECT_EQ(PStringFind(field, "!%$&"), 4u);
    // The mark is found at 4, so 4 - 1 = 3 bytes lie before it.
    EXPECT_EQ(PStringLeft(field, PStringFind(field, "!%$&") - 1).bytes(), "N/A");
    EXPECT_EQ(PStringFind(field, "!%$&", 5), 0u);
    // The search starts at byte 3 and so passes over the match at 2, yet the result still counts
    // from the start of the text.
    EXPECT_EQ(PStringFind("abcabc", "bc", 3), 5u);
    EXPECT_EQ(PStringFind("abc", "x"), 0u);
    EXPECT_EQ(PStringLeft("abc", 10).bytes(), "abc");

    EXPECT_EQ(PStringMid(" 0.05", 5, 1).bytes(), "5");
    EXPECT_EQ(PStringMid(" 0.01", 5, 2).bytes(), "1"); // the 6th byte does not exist
    EXPECT_EQ(PStringMid(" 0", 5, 1).bytes(), "");
    EXPECT_EQ(PStringMid("abc", 0, 2).bytes(), "");
}

} // namespace
