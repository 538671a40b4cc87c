/*
 * Computes step responses by inverting a Laplace transform numerically. A substitution function
 * loads H(s)/s into the shared polynomials, EulerTransform prepares the weights, and
 * InverseLaplaceTransform adds up samples taken along a vertical line in the s plane. StepSamples
 * runs this over a list of times and reuses recent results when no input has changed. Polynomials
 * and weights pass through globals, so both must be in place before a nonzero time is evaluated.
 */
#include "model/StepResponse.h"

#include "model/PhysicalConstants.h"
#include "model/SameBits.h"
#include "model/StepPolynomials.h"
#include "model/SystemCoefficients.h"

#include <cassert>
#include <cmath>
#include <initializer_list>
#include <span>

namespace orvanta {

namespace {

// The degree is the list length less one: {1, A01, A02, 0} gives DEO = 3 and fills DET[1..4].
// Entries past the new degree keep older values, which Horner never reaches. A list may hold at
// most 20 coefficients.
void LoadStepPolynomials(std::initializer_list<double> numerator, std::initializer_list<double> denominator)
{
    NUO = static_cast<std::int32_t>(numerator.size()) - 1;
    int i = 1;
    for (double c : numerator)
        NUT[i++] = c;
    DEO = static_cast<std::int32_t>(denominator.size()) - 1;
    i = 1;
    for (double c : denominator)
        DET[i++] = c;
}

// Horner's rule at s = sigma + j omega over p[1 .. degree + 1]; both parts move together.
void Horner(const std::array<double, 21>& p, std::int32_t degree, double sigma, double omega, double& re,
            double& im)
{
    re = 0;
    im = 0;
    for (std::int32_t i = 1; i <= degree + 1; ++i) {
        const double r = sigma * re - omega * im + p[i];
        im = sigma * im + omega * re;
        re = r;
    }
}

} // namespace

// The closing 0 in the denominator multiplies it by s, which supplies the 1/s of the step; the
// other substitutions do the same.
void IBStepSubstitution()
{
    LoadStepPolynomials({1, 0, 0}, {1, A01inf, 1, 0});
}

void CBStepSubstitution()
{
    LoadStepPolynomials({1, 0, 0}, {1, A01, A02, 0});
}

void VBStepSubstitution()
{
    LoadStepPolynomials({B01, 0, 0, 0, 0}, {A01, A02, A03, A04, 1, 0});
}

void FilterStepSubstitution()
{
    // s = 100 s' puts the filter on a 10 ms time unit, close to the boxes' scale.
    LoadStepPolynomials({A11 * std::pow(10, 4), 0, 0}, {A11 * std::pow(10, 4), A12 * std::pow(10, 2), 1, 0});
}

void EulerTransform()
{
    assert(DIGT >= 0 && DIGT + 1 < static_cast<std::int32_t>(Euler.size()));
    // The binomial row is kept in single precision, as the weights always were.
    std::array<float, 21> b{};
    b[0] = 1;
    // Each binomial coefficient follows from the one before: DIGT = 6 gives 1, 6, 15, 20, 15, 6,
    // 1.
    for (std::int32_t i = 1; i <= DIGT; ++i)
        b[i] = static_cast<float>(static_cast<double>(b[i - 1]) * (DIGT + 1 - i) / i);
    Euler[DIGT + 1] = 0;
    // Summing from the top turns the row into tail sums, for DIGT = 6 Euler[6] = 1, Euler[5] = 7,
    // up to Euler[0] = 64. The zero stored at DIGT + 1 starts the sum.
    for (std::int32_t i = DIGT; i >= 0; --i)
        Euler[i] = Euler[i + 1] + b[i];
}

double SubroutineInverseLaplaceTransform(float sigma, float /*h*/, float omega, float /*scale*/, float sign)
{
    double NR, NI, DR, DI;
    Horner(NUT, NUO, sigma, omega, NR, NI);
    Horner(DET, DEO, sigma, omega, DR, DI);
    // Multiplying N/D by the conjugate of D gives the imaginary part (NI DR - NR DI)/|D|^2; the
    // swapped order here carries the minus sign.
    return sign * (NR * DI - NI * DR) / (std::pow(DR, 2) + std::pow(DI, 2));
}

double InverseLaplaceTransform(float t)
{
    if (t == 0)
        return 1.0;
    // The line is placed where sigma t = 6, hence the exp(6) in scale. With omega starting at h/2
    // and moving by h, omega t is an odd multiple of pi/2: the cosine vanishes and the sine
    // alternates, so the imaginary part with a flipping sign is enough.
    const float sigma = 6 / t;
    const float h = static_cast<float>(pi / t);
    float omega = h / 2;
    const float scale = static_cast<float>(std::exp(6.0) / t);
    float sign = 1;

    double sum = 0;
    for (int k = 1; k <= 8; ++k) {
        const double term = SubroutineInverseLaplaceTransform(sigma, h, omega, scale, sign);
        omega = omega + h;
        sign = -sign;
        sum = sum + term;
    }
    // The plain terms get the full weight Euler[0], which the return divides out again. The tail
    // is thus weighted Euler[j]/Euler[0], 63/64 for the first term when DIGT = 6; omega and sign
    // simply run on from the eighth term.
    sum = sum * Euler[0];
    for (std::int32_t j = 1; j <= DIGT; ++j) {
        const double term = SubroutineInverseLaplaceTransform(sigma, h, omega, scale, sign);
        omega = omega + h;
        sign = -sign;
        sum = sum + Euler[j] * term;
    }
    return scale * sum / Euler[0];
}

namespace {

// Everything InverseLaplaceTransform reads besides t, compared bit for bit (0 and -0, or two
// NaNs, are different inputs).
struct StepInputs {
    std::int32_t nuo, deo, digt;
    std::array<double, 21> nut, det, euler;
    // Part of the key because the times are compared before they are scaled.
    float factor;

    static StepInputs current(float factor) { return {NUO, DEO, DIGT, NUT, DET, Euler, factor}; }

    bool sameAs(const StepInputs& o) const
    {
        return nuo == o.nuo && deo == o.deo && digt == o.digt && SameBits(factor, o.factor) &&
               SameBits(nut, o.nut) && SameBits(det, o.det) && SameBits(euler, o.euler);
    }
};

struct KeptSamples {
    bool filled = false;
    StepInputs inputs{};
    std::vector<float> times;
    std::vector<double> values;
};

} // namespace

std::vector<double> StepSamples(const std::vector<float>& times, float factor)
{
    // A curve of a usual time window has a few hundred times; one of an extreme design is not kept.
    constexpr std::size_t kMostKept = 4096;
    static std::array<KeptSamples, 2> kept;
    static std::size_t newest = 0;
    const StepInputs inputs = StepInputs::current(factor);
    for (const KeptSamples& entry : kept) {
        if (entry.filled && entry.inputs.sameAs(inputs) &&
            SameBits(std::span<const float>(entry.times), std::span<const float>(times)))
            return entry.values;
    }
    std::vector<double> values;
    values.reserve(times.size());
    for (const float t : times)
        values.push_back(InverseLaplaceTransform(t * factor));
    // The slot after the newest is overwritten, so the two alternate and the older result goes. A
    // hit returns earlier and leaves that order alone.
    if (times.size() <= kMostKept) {
        newest = (newest + 1) % kept.size();
        kept[newest] = {true, inputs, times, values};
    }
    return values;
}

} // namespace orvanta
