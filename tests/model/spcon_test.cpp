/*
 * Checks how SpconCal scales the driver parameters for connections 1 to 5, selected by SpConNum.
 * The scaling reads a base set, such as VAS2 and RE2, and writes the working set, such as VAS and
 * RE, so repeated calls must not accumulate.
 */
#include "model/SpConCal.h"

#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/SpeakerConnection.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

class SpconTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        RestoreStartupState();
        LoadTestDriver();
        // Has to follow the driver load: it passes the loaded values to the base set that SpconCal
        // scales from.
        OriginalBoxParametersPass();
    }
};

struct Scaled {
    double fs, vas, qts, qes, qms, efi, pemx, vd, sd, re, le;
};

Scaled Working()
{
    // The order must match the fields of Scaled. With doubles throughout, a swapped pair would
    // still compile.
    return {FS, VAS, QTS, QES, QMS, EFI, PEMX, VD, SD, RE, LE};
}

void ExpectScaled(const Scaled& got, const Scaled& want, int connection)
{
    SCOPED_TRACE(connection);
    // Exact comparison works because the factors are 1, 2 and 0.5, which binary floating point
    // applies without rounding.
    EXPECT_EQ(got.fs, want.fs);
    EXPECT_EQ(got.vas, want.vas);
    EXPECT_EQ(got.qts, want.qts);
    EXPECT_EQ(got.qes, want.qes);
    EXPECT_EQ(got.qms, want.qms);
    EXPECT_EQ(got.efi, want.efi);
    EXPECT_EQ(got.pemx, want.pemx);
    EXPECT_EQ(got.vd, want.vd);
    EXPECT_EQ(got.sd, want.sd);
    EXPECT_EQ(got.re, want.re);
    EXPECT_EQ(got.le, want.le);
}

// The test driver Test20-04 in every connection (factors applied by hand).
TEST_F(SpconTest, ScalesTheTestDriverForEveryConnection)
{
    const Scaled want[5] = {
        {50, 100, 0.4, 0.435, 5, 2.501, 100, 100, 200, 6, 1},   // Single
        {50, 200, 0.4, 0.435, 5, 5.002, 200, 200, 400, 3, 0.5}, // Dual Parallel
        {50, 200, 0.4, 0.435, 5, 5.002, 200, 200, 400, 12, 2},  // Dual Series
        {50, 50, 0.4, 0.435, 5, 1.2505, 200, 100, 200, 3, 0.5}, // Push-Pull Parallel
        {50, 50, 0.4, 0.435, 5, 1.2505, 200, 100, 200, 12, 2},  // Push-Pull Series
    };
    // Run the list twice: every scaling starts again from the base set.
    for (int round = 0; round < 2; ++round) {
        // Going from connection 5 back to 1 in the second round must bring RE from 12 back to 6.
        // Scaling the working set in place would fail here.
        for (int connection = 1; connection <= 5; ++connection) {
            SpConNum = connection;
            SpconCal();
            ExpectScaled(Working(), want[connection - 1], connection);
        }
    }
    EXPECT_EQ(VAS2, 100);
    EXPECT_EQ(RE2, 6);
}

TEST_F(SpconTest, LeavesDiameterExcursionAndTextsAlone)
{
    DIA = 25;
    XMAX = 7;
    s_SP = "Other";
    N0 = 0.02;
    SpConNum = 1;
    SpconCal();
    EXPECT_EQ(DIA, 25);
    EXPECT_EQ(XMAX, 7);
    EXPECT_EQ(s_SP, PString("Other"));
    EXPECT_EQ(N0, 0.02);
}

TEST_F(SpconTest, UnknownConnectionChangesNothing)
{
    SpConNum = 2;
    SpconCal();
    const Scaled before = Working();
    // Codes outside 1 to 5 keep the scaling of connection 2, with RE still 3; they do not fall
    // back to the base values.
    for (int code : {0, 6, -1}) {
        SpConNum = code;
        SpconCal();
        ExpectScaled(Working(), before, code);
    }
}

} // namespace
} // namespace orvanta
