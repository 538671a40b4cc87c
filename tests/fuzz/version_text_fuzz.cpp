// Any reply body as the server's version text: only digits in groups joined by points, with
// blanks around, count as a version, and its number is those digits read as one integer,
// saturated, whatever their count.

#include "documents/UpdateCheck.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvanta;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool version = IsVersionText(text);
    const std::int32_t number = StringToNumerical(PString(text));

    // The same judgement and number, worked out here the plain way.
    std::string digits;
    bool shape = size <= 255;
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool group = false;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            shape = shape && group;
            group = false;
        } else {
            digits += text[i];
            group = true;
        }
    }
    shape = shape && group;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    shape = shape && i == text.size();
    if (version != shape)
        std::abort();
    if (version) {
        std::int64_t expected = 0;
        for (const char d : digits)
            expected =
                std::min<std::int64_t>(expected * 10 + (d - '0'), std::numeric_limits<std::int32_t>::max());
        if (number != expected)
            std::abort();
    }
    return 0;
}
