/*
 * Converts doubles to text and back, and formats numbers and dates into PString by pattern. Number
 * conversion goes through to_chars and from_chars, so the locale has no say. Both text readers
 * share one scanner, which reports where the number ended apart from its value; one caller ignores
 * the end, the other insists on it. The current-time formatter picks a clock, the settable one if
 * it holds a time, and hands the result to the plain date formatter.
 */
#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

namespace orvanta {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where the number at the start of text (after blanks) ends, and its value; end 0 when there is
// none. Only the forms NumberToText writes are read: no hex, no "inf", no "nan".
struct Scan {
    // Set past the number even when its value is out of range, so a caller can tell "1e999" from
    // text with no number.
    std::size_t end = 0;
    std::optional<double> value;
};

Scan scanNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Counted on both sides of the point, so "5." and ".5" are numbers while "." and "-" are not.
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is taken only if a digit follows; otherwise the scan stays before the "e",
        // and "2e+" reads as 2 with end 1.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // from_chars takes no leading "+".
    std::size_t from = text[start] == '+' ? start + 1 : start;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + from, text.data() + i, value);
    if (ec != std::errc() || ptr != text.data() + i || !std::isfinite(value))
        return {i, std::nullopt};
    return {i, value};
}

// Needs a text with a point: "100.0" becomes "100", but a bare "100" would shrink to "1". Both
// uses in NumberToText ask for at least one decimal.
void stripTrailingZeros(std::string& digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (!digits.empty() && digits.back() == '.')
        digits.pop_back();
}

std::string toChars(double x, std::chars_format format, int precision)
{
    // Roomy enough for the longest request: a sign, 309 integer digits, a point and fewer than 255
    // decimals, as a pattern has at most 255 bytes.
    char buffer[1024];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format, precision);
    return std::string(buffer, result.ptr);
}

} // namespace

PString NumberToText(double x)
{
    if (std::isnan(x))
        return " nan";
    if (std::isinf(x))
        return x > 0 ? " inf" : "-inf";
    if (x == 0)
        return " 0"; // also for -0, which is no negative number to the reader
    const double magnitude = std::fabs(x);
    // 4294967296 gives "4.29496730e+09"; the zeros are stripped from the mantissa alone, since the
    // exponent may end in 0 too, leaving "4.2949673e+09".
    if (magnitude < 0x1p-7 || magnitude >= 0x1p32) {
        std::string text = toChars(x, std::chars_format::scientific, 8);
        const std::size_t e = text.find('e');
        std::string mantissa = text.substr(0, e);
        stripTrailingZeros(mantissa);
        return PString(mantissa + text.substr(e));
    }
    const int e = std::ilogb(magnitude) - 1;
    // Integer division truncates toward zero after the multiplication. Here e runs from -8 to 30,
    // giving 12 down to 1 decimals; for 1.5, e is -1 and 10 decimals are asked for, which strip to
    // " 1.5".
    const int decimals = 10 - 12 * e / 39;
    std::string text = toChars(x, std::chars_format::fixed, decimals);
    stripTrailingZeros(text);
    return PString(text.front() == '-' ? text : " " + text);
}

double TextToNumber(const PString& text)
{
    return scanNumber(text.bytes()).value.value_or(0.0);
}

std::optional<double> WholeTextToNumber(std::string_view text)
{
    const Scan scan = scanNumber(text);
    // A trailing blank already fails here. Empty text passes, with end 0 equal to size 0, but
    // carries no value, so the result is still nothing.
    if (scan.end != text.size())
        return std::nullopt;
    return scan.value;
}

PString FormatUsing(double x, const PString& pattern)
{
    const std::string& places = pattern.bytes();
    const std::size_t point = places.find('.');
    std::size_t intPlaces = 0;
    std::size_t decPlaces = 0;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i] == '#')
            ++(point == std::string::npos || i < point ? intPlaces : decPlaces);

    std::string intText;
    std::string decDigits;
    bool fits = std::isfinite(x);
    if (fits) {
        // With "##.#", 3.25 becomes "3.2" and prints as " 3.2".
        std::string digits = toChars(x, std::chars_format::fixed, static_cast<int>(decPlaces));
        const bool negative = digits.front() == '-';
        if (negative)
            digits.erase(0, 1);
        const std::size_t dot = digits.find('.');
        intText = digits.substr(0, dot);
        if (dot != std::string::npos)
            decDigits = digits.substr(dot + 1);
        // A value that rounds to zero shows no sign.
        if (negative && digits.find_first_not_of("0.") != std::string::npos)
            intText.insert(0, 1, '-');
        fits = intText.size() <= intPlaces;
    }
    if (fits)
        intText.insert(0, intPlaces - intText.size(), ' ');

    // Padding made intText exactly intPlaces long, and decDigits has decPlaces digits, so neither
    // index runs past its text.
    std::string out;
    std::size_t nextInt = 0;
    std::size_t nextDec = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i] != '#')
            out += places[i];
        else if (!fits)
            out += '?';
        else if (point == std::string::npos || i < point)
            out += intText[nextInt++];
        else
            out += decDigits[nextDec++];
    }
    return PString(out);
}

PString FormatDateTime(const PString& pattern, const std::tm& when)
{
    const std::string& p = pattern.bytes();
    std::string out;
    const auto number = [&out](int value, std::size_t width) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%0*d", static_cast<int>(width), value);
        out += buffer;
    };
    for (std::size_t i = 0; i < p.size();) {
        const char c = p[i];
        if (c == '\'') {
            // Quoted text; '' is one quote.
            std::size_t j = i + 1;
            if (j < p.size() && p[j] == '\'') {
                out += '\'';
                i = j + 1;
                continue;
            }
            for (; j < p.size(); ++j) {
                // A doubled quote inside quoted text adds one quote and goes on: 'o''clock' gives
                // o'clock.
                if (p[j] == '\'' && j + 1 < p.size() && p[j + 1] == '\'')
                    out += p[++j];
                else if (p[j] == '\'')
                    break;
                else
                    out += p[j];
            }
            // Without a closing quote j stops at the end, so i passes it and the outer loop
            // finishes.
            i = j + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < p.size() && p[i + run] == c)
            ++run;
        // Longer runs count as two, so MMMM still gives a two-digit month.
        const std::size_t width = run < 2 ? 1 : 2;
        switch (c) {
        case 'y':
            // For 2024, yy gives 24, while y and yyyy both give 2024, as the width is only a
            // minimum.
            if (run == 2)
                number((when.tm_year + 1900) % 100, 2);
            else
                number(when.tm_year + 1900, run);
            break;
        case 'M':
            number(when.tm_mon + 1, width);
            break;
        case 'd':
            number(when.tm_mday, width);
            break;
        case 'H':
            number(when.tm_hour, width);
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 13 as 1.
            number(when.tm_hour % 12 == 0 ? 12 : when.tm_hour % 12, width);
            break;
        case 'm':
            number(when.tm_min, width);
            break;
        case 's':
            number(when.tm_sec, width);
            break;
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return PString(out);
}

namespace {

std::optional<std::tm>& fixedClock()
{
    static std::optional<std::tm> clock;
    return clock;
}

} // namespace

namespace platform::test {

// Passing nullopt returns FormatCurrentDateTime to the system clock.
void setClock(std::optional<std::tm> local)
{
    fixedClock() = local;
}

} // namespace platform::test

PString FormatCurrentDateTime(const PString& pattern)
{
    if (fixedClock())
        return FormatDateTime(pattern, *fixedClock());
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatDateTime(pattern, local);
}

} // namespace orvanta
