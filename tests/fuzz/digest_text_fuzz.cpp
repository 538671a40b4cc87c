// Any reply body as the digest file served beside a download. The digest it names is one word in
// lower case, never longer than the body, and a body that is a SHA-256 in hexadecimal (any case),
// alone or followed by blanks and a file name, names exactly that digest: the download it vouches
// for is kept, and no other.
//
// Input: byte 0 chooses between the bytes as the whole body (even) and a digest file made from
// them (odd): 32 bytes of hash, then the blanks and name of the rest.

#include "platform/HttpTransfer.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Fail(const std::string& why, const std::string& body)
{
    std::fprintf(stderr, "digest_text: %s for the body \"%s\"\n", why.c_str(), body.c_str());
    std::abort();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using orvanta::digestOfText;
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!(data[0] & 1)) {
        const std::string digest = digestOfText(bytes);
        if (digest.size() > bytes.size())
            Fail("a digest longer than its file", bytes);
        for (const char c : digest) {
            if (std::isupper(static_cast<unsigned char>(c)))
                Fail("a digest not in lower case", bytes);
        }
        return 0;
    }
    if (bytes.size() < 32)
        return 0;
    static const char hex[] = "0123456789abcdef";
    std::string expected;
    std::string written;
    for (std::size_t i = 0; i < 32; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        for (const unsigned nibble : {unsigned(b >> 4), unsigned(b & 15)}) {
            expected += hex[nibble];
            // The high bit of each byte writes its digits in upper case.
            written += (b & 0x80) ? char(std::toupper(hex[nibble])) : hex[nibble];
        }
    }
    // The rest: spaces or tabs, then a name without them, as sha256sum and its kin write it.
    std::string rest;
    std::size_t i = 32;
    for (; i < bytes.size() && IsBlank(bytes[i]); ++i)
        rest += bytes[i];
    if (i < bytes.size() && rest.empty())
        rest = "  ";
    for (; i < bytes.size(); ++i)
        if (!std::isspace(static_cast<unsigned char>(bytes[i])) && bytes[i] != '\0')
            rest += bytes[i];
    const std::string body = written + rest;
    if (digestOfText(body) != expected)
        Fail("the digest \"" + digestOfText(body) + "\" instead of " + expected, body);
    return 0;
}
