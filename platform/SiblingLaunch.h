#pragma once

#include "platform/PString.h"
#include "platform/PlatformTypes.h"

namespace orvanta {

// Launch Services' "no application for this" status.
inline constexpr OSStatus kLSApplicationNotFoundErr = -10814;

// Starts the sibling program named appName ("Sindrel.app") unless a program owns its message name
// orvanta.link.<linkCode>. The command comes from the settings Siblings/<creator>/Program and
// Siblings/<creator>/Arguments (a list), by default the lower-case name without ".app" on PATH;
// it is started detached with its argument list, never through a shell.
// kLSApplicationNotFoundErr when there is no such program.
OSStatus launchSibling(FourCC creator, const PString& appName, FourCC linkCode);

} // namespace orvanta
