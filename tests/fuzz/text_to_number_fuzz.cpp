// Any text read as a number: never NaN or infinity, the whole-text reading agrees with the prefix
// reading, and what NumberToText writes of the result reads back as a finite number near it.

#include "platform/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvanta;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double x = TextToNumber(PString(text));
    if (!std::isfinite(x))
        std::abort();
    if (const auto whole = WholeTextToNumber(text); whole && size <= 255 && *whole != x)
        std::abort();
    const double back = TextToNumber(NumberToText(x));
    if (!std::isfinite(back) || std::fabs(back - x) > 1e-6 * std::fabs(x) + 1e-9)
        std::abort();
    return 0;
}
