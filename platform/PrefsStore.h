#pragma once

#include "platform/PString.h"
#include "platform/Rect.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace orvanta {

// The application's preferences: Orvanta/Orvanta.conf in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), looked up again on every call.
QString PrefsFilePath();

// Each getter leaves defaultValue in value when the key is missing or holds another kind of value.
void CFPrefsGetLong(const PString& key, std::int32_t& value, std::int32_t defaultValue);
void CFPrefsGetDbl(const PString& key, double& value, double defaultValue);
void CFPrefsGetPString(const PString& key, PString& value, PString defaultValue);
// A rectangle is the text of four NumberToText numbers top, left, bottom, right joined by ",".
void CFPrefsGetRect(const PString& key, Rect& value, Rect defaultValue);

void CFPrefsSetLong(const PString& key, std::int32_t value);
void CFPrefsSetDbl(const PString& key, double value);
void CFPrefsSetPString(const PString& key, const PString& value);
void CFPrefsSetRect(const PString& key, const Rect& value);

// A setting of the platform's own (sibling commands, update endpoints) as the store holds it;
// invalid when it is missing.
QVariant settingValue(const QString& key);

// Writes the changes to disk (failures are not reported) and picks up changes made outside.
void CFPrefsAppSynchronize();

} // namespace orvanta
