/*
 * Converts text between Qt strings and Mac Roman PStrings, with one shared loop behind the lenient
 * and the exact conversion to Mac Roman.
 */
#include "platform/QtText.h"

#include "platform/MacRoman.h"

#include <QList>

namespace orvanta {

namespace {

// Converts code point by code point; stops at the first miss when exact is set.
std::optional<PString> convert(const QString& text, bool exact)
{
    std::string bytes;
    // toUcs4 joins surrogate pairs, so an emoji becomes one "?" and not two.
    for (const char32_t codePoint : text.toUcs4()) {
        const std::optional<std::uint8_t> byte = UnicodeToMacRoman(codePoint);
        if (!byte && exact)
            return std::nullopt;
        bytes += static_cast<char>(byte.value_or('?'));
        if (bytes.size() > PString::kMaxLength) {
            if (exact)
                return std::nullopt;
            break;
        }
    }
    return PString(bytes);
}

} // namespace

QString toQString(const PString& text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i)
        out += QChar(static_cast<char16_t>(MacRomanToUnicode(text[i])));
    return out;
}

PString fromQString(const QString& text)
{
    // convert returns nothing only when exact is set, so there is a value to dereference here.
    return *convert(text, false);
}

std::optional<PString> fromQStringExact(const QString& text)
{
    return convert(text, true);
}

} // namespace orvanta
