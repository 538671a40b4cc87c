#pragma once

#include "platform/CFStrings.h"
#include "platform/Events.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"

#include <cstdint>

namespace orvanta {

// The About window (window 1): icon, name, maker, what it is for and the version. Returns 0.
std::int32_t AboutWnd();

// A click in the About window or Return closes it and gives the working window's menus back.
OSStatus AboutWindowRoute(const EventRecord& event);

// Opens a document of the bundle with the desktop's viewer; paramErr when it is missing.
OSStatus CreateURLFromBundleResourceAndLaunch(const PString& resourceName, const PString& folder);

// Opens the address with its default application; paramErr when it is no address.
OSStatus LSLaunchURL(const CFString& url);

// The maker's web site, when the info file gives an http or https address. Returns 0.
std::int32_t LaunchMyURL(std::int32_t);

// The mail program, addressed to the maker's contact address when it is an e-mail address.
OSStatus LaunchMailLink();

// Help menu items 1 to 5 (documents), 7 (web site) and 8 (mail).
OSStatus HelpMenuCommand(int item);

} // namespace orvanta
