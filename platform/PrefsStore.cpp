/*
 * Keeps typed preferences in one INI file and reads them back as text that must parse completely,
 * or else yields the caller's default. Reads and writes all go through settings(), which owns the
 * single store and opens another when the file path changes. The typed getters share storedText
 * and then apply their own parser. Setters hand the value to QSettings, and CFPrefsAppSynchronize
 * forces it to disk at once.
 */
#include "platform/PrefsStore.h"

#include "platform/NumberText.h"
#include "platform/QtText.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

namespace orvanta {

namespace {

QSettings& settings()
{
    static std::unique_ptr<QSettings> store;
    const QString path = PrefsFilePath();
    if (!store || store->fileName() != path) {
        store = std::make_unique<QSettings>(path, QSettings::IniFormat);
        // A file that cannot be read as settings would be overwritten with the defaults at the
        // next save: it is kept beside the new one instead.
        // Qt reads the file at the first access, and only then knows whether it could.
        store->allKeys();
        if (store->status() == QSettings::FormatError) {
            // The unreadable store is destroyed before its file is moved. QFile::rename does not
            // replace an existing file, so an older kept copy has to go first.
            store.reset();
            const QString kept = path + QStringLiteral(".broken");
            QFile::remove(kept);
            QFile::rename(path, kept);
            store = std::make_unique<QSettings>(path, QSettings::IniFormat);
        }
    }
    return *store;
}

// The stored value as text; nothing for a missing key or a value that is no single text or number.
std::optional<QString> storedText(const PString& key)
{
    const QVariant value = settings().value(toQString(key));
    // Values loaded from the INI file come back as strings, while one set during this run may
    // still have its numeric type, so both are accepted. An unquoted comma list in the file loads
    // as a string list and counts as missing.
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return std::nullopt;
    }
}

// from_chars skips no leading spaces, and the end check demands that all the text is used: "12"
// gives 12, while "12px", "1.5", empty text and the overflowing "3000000000" give nothing.
std::optional<std::int32_t> wholeInteger(const std::string& text)
{
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<Rect> parseRect(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    std::int16_t numbers[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> n = WholeTextToNumber(parts[i].toStdString());
        // NaN fails here because it never equals its own truncation. The range test must precede
        // the cast, which is undefined for a double outside int16_t: 40000 is refused, not
        // wrapped.
        if (!n || *n != std::trunc(*n) || *n < INT16_MIN || *n > INT16_MAX)
            return std::nullopt;
        numbers[i] = static_cast<std::int16_t>(*n);
    }
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

QString PrefsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvanta/Orvanta.conf");
}

void CFPrefsGetLong(const PString& key, std::int32_t& value, std::int32_t defaultValue)
{
    const std::optional<QString> text = storedText(key);
    value = (text ? wholeInteger(text->toStdString()) : std::nullopt).value_or(defaultValue);
}

void CFPrefsGetDbl(const PString& key, double& value, double defaultValue)
{
    const std::optional<QString> text = storedText(key);
    value = (text ? WholeTextToNumber(text->toStdString()) : std::nullopt).value_or(defaultValue);
}

void CFPrefsGetPString(const PString& key, PString& value, PString defaultValue)
{
    const std::optional<QString> text = storedText(key);
    value = text ? fromQString(*text) : std::move(defaultValue);
}

void CFPrefsGetRect(const PString& key, Rect& value, Rect defaultValue)
{
    const std::optional<QString> text = storedText(key);
    value = (text ? parseRect(*text) : std::nullopt).value_or(defaultValue);
}

void CFPrefsSetLong(const PString& key, std::int32_t value)
{
    settings().setValue(toQString(key), value);
}

void CFPrefsSetDbl(const PString& key, double value)
{
    settings().setValue(toQString(key), value);
}

void CFPrefsSetPString(const PString& key, const PString& value)
{
    settings().setValue(toQString(key), toQString(value));
}

void CFPrefsSetRect(const PString& key, const Rect& value)
{
    // The order must match the one in which parseRect fills Rect. QSettings quotes text containing
    // commas, so it loads again as one string.
    const PString text = NumberToText(value.top) + "," + NumberToText(value.left) + "," +
                         NumberToText(value.bottom) + "," + NumberToText(value.right);
    settings().setValue(toQString(key), toQString(text));
}

QVariant settingValue(const QString& key)
{
    return settings().value(key);
}

void CFPrefsAppSynchronize()
{
    settings().sync();
}

} // namespace orvanta
