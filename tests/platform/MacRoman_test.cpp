/*
 * Checks the conversion between MacRoman bytes and Unicode, then between platform strings and Qt
 * strings. The plain Qt conversion replaces or cuts what does not fit, while the exact one returns
 * nothing in those cases.
 */
#include "platform/MacRoman.h"
#include "platform/QtText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace orvanta;

namespace {

TEST(MacRoman, EveryByteRoundTripsThroughItsOwnCodePoint)
{
    // A repeated code point makes the insert fail, so the 256 bytes must map to 256 different
    // characters.
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = MacRomanToUnicode(static_cast<std::uint8_t>(b));
        EXPECT_TRUE(seen.insert(cp).second) << "byte " << b << " shares its code point";
        EXPECT_EQ(UnicodeToMacRoman(cp), static_cast<std::uint8_t>(b)) << "byte " << b;
    }
}

TEST(MacRoman, MapsTheCharacterSetsCharacters)
{
    const std::pair<std::uint8_t, char32_t> known[] = {
        {0x41, U'A'},      {0x80, U'\u00C4'}, {0x8E, U'\u00E9'}, {0xA1, U'\u00B0'}, {0xB5, U'\u00B5'},
        {0xB6, U'\u2202'}, {0xBD, U'\u03A9'}, {0xC9, U'\u2026'}, {0xCA, U'\u00A0'}, {0xD5, U'\u2019'},
        {0xDB, U'\u20AC'}, {0xDE, U'\uFB01'}, {0xF0, U'\uF8FF'}, {0xF5, U'\u0131'}, {0xFF, U'\u02C7'},
    };
    for (const auto& [byte, cp] : known)
        EXPECT_EQ(MacRomanToUnicode(byte), cp) << int(byte);
    EXPECT_FALSE(UnicodeToMacRoman(U'\u00A4')); // the currency sign is not in the set
    EXPECT_FALSE(UnicodeToMacRoman(U'\u2126')); // only the Greek omega is
    EXPECT_FALSE(UnicodeToMacRoman(U'\U0001F600'));
}

TEST(QtText, ConvertsBothWays)
{
    // The bytes 1 to 255 fill a string to the 255-byte limit that the last check shows.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const PString bytes(all);
    EXPECT_EQ(fromQString(toQString(bytes)), bytes);
    EXPECT_EQ(fromQStringExact(toQString(bytes)), bytes);

    EXPECT_EQ(toQString("90\xA1"), QString::fromUtf8("90\u00B0"));
    const QString mixed = QString::fromUtf8("\u03A9\u2026\u20AC\u00A4\U0001F600");
    // Three characters have MacRoman bytes. The currency sign and the emoji become one "?" each,
    // although the emoji takes two UTF-16 units.
    EXPECT_EQ(fromQString(mixed).bytes(), "\xBD\xC9\xDB??");
    EXPECT_FALSE(fromQStringExact(mixed));

    const QString tooLong(300, QLatin1Char('a'));
    EXPECT_EQ(fromQString(tooLong).size(), 255u);
    EXPECT_FALSE(fromQStringExact(tooLong));
}

} // namespace
