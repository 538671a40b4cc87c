#pragma once

#include "platform/PString.h"

#include <QString>

#include <optional>

namespace orvanta {

QString toQString(const PString& text);

// Mac Roman, characters the set lacks become "?", cut at 255 bytes.
PString fromQString(const QString& text);

// Mac Roman only when the whole text converts and fits 255 bytes.
std::optional<PString> fromQStringExact(const QString& text);

} // namespace orvanta
