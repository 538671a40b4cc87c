#include "graphs/NyquistReadout.h"
#include "graphs/StepReadout.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

// The step value always shows three decimals and never an exponent; below 0.01 the fourth
// decimal is cut, and exactly -1 and -2 keep their decimals.
TEST(ReadoutTexts, StepValue)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {0, " 0.000"},   {0.0004, " 0.000"},  {-0.0004, " 0.000"}, {0.0057, " 0.005"}, {-0.0057, "-0.005"},
        {0.5, " 0.500"}, {0.0123, " 0.012"},  {-1, "-1.000"},      {-2, "-2.000"},     {-0.99999, "-1.000"},
        {2, " 2.000"},   {1.23456, " 1.235"}, {-0.25, "-0.250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepValueText(c.v).bytes(), c.text) << c.v;
}

// The Nyquist magnitude shows four decimals; the small ones take only the digits that exist.
TEST(ReadoutTexts, NyquistMagnitude)
{
    const struct {
        float m;
        const char* text;
    } cases[] = {
        {0, " 0.0000"},      {0.0005f, " 0.0005"}, {0.001f, " 0.0010"}, {0.0012f, " 0.0012"},
        {0.009f, " 0.0090"}, {0.0123f, " 0.0123"}, {1, " 1.0000"},      {1.0016f, " 1.0016"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MagnitudeText(c.m).bytes(), c.text) << c.m;
}

} // namespace
} // namespace orvanta
