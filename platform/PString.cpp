/*
 * Joins, compares, searches and slices PString texts, turning 1-based positions into the 0-based
 * offsets of std::string.
 */
#include "platform/PString.h"

namespace orvanta {

PString& PString::operator+=(const PString& other)
{
    // The size never exceeds kMaxLength, so the subtraction cannot wrap; at 250 bytes, five more
    // fit.
    bytes_.append(other.bytes_, 0, kMaxLength - bytes_.size());
    return *this;
}

int PStringCompare(const PString& a, const PString& b)
{
    return a.bytes().compare(b.bytes());
}

std::size_t PStringFind(const PString& text, const PString& pattern, std::size_t from)
{
    if (from == 0)
        from = 1;
    const std::size_t at = text.bytes().find(pattern.bytes(), from - 1);
    return at == std::string::npos ? 0 : at + 1;
}

PString PStringLeft(const PString& text, std::size_t count)
{
    return PString(std::string_view(text.bytes()).substr(0, count));
}

PString PStringMid(const PString& text, std::size_t from, std::size_t count)
{
    // Keeps from - 1 from wrapping and substr from throwing.
    if (from == 0 || from > text.size())
        return PString();
    return PString(std::string_view(text.bytes()).substr(from - 1, count));
}

} // namespace orvanta
