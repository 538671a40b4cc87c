/*
 * Measures, pads, rounds and centres number texts. The checks return 1-based positions with 0 for
 * not found, and the padding and centring are built on them. Padding also cuts its result to the
 * judged length.
 */
#include "graphs/NumberCheck.h"

#include "platform/NumberText.h"

#include <cmath>

namespace orvanta {

namespace {

constexpr std::size_t kJudged = 63;

PString judged(const PString& text)
{
    return PStringLeft(text, kJudged);
}

int position(const PString& text, const char* what)
{
    return static_cast<int>(PStringFind(judged(text), what));
}

} // namespace

int CharactCheck(const PString& text)
{
    return static_cast<int>(judged(text).size());
}

int CommaCheck(const PString& text)
{
    return position(text, ".");
}

int MinusCheck(const PString& text)
{
    return position(text, "-");
}

PString PlusCommaZero(const PString& text, std::int16_t n)
{
    const PString t = judged(text);
    if (n < 1 || n > 4)
        return t;
    const int point = CommaCheck(t);
    if (point == 0) {
        // A negative whole number keeps its form from three decimals on.
        if (n >= 3 && MinusCheck(t) != 0)
            return t;
        return PStringLeft(t + "." + PString(std::string(n, '0')), kJudged);
    }
    // The position is 1-based, so the difference is the count of bytes after the point: " 5.2"
    // gives 4 - 3 = 1, and n = 2 adds one zero.
    const int decimals = CharactCheck(t) - point;
    if (decimals >= n)
        return t;
    return PStringLeft(t + PString(std::string(n - decimals, '0')), kJudged);
}

double ValueBoxX(const PString& text)
{
    const double base = CommaCheck(text) != 0 ? 446 : 444;
    // Half of 8 px per byte, the leading blank included: " 5.2" starts at 446 - 16 = 430.
    return base - 4 * CharactCheck(text);
}

PString RoundedText(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // 1.25 to one decimal becomes rint(12.5) = 12, then 1.2.
    return NumberToText(std::rint(v * scale) / scale);
}

} // namespace orvanta
