/*
 * Shows the About window and opens the documents, web site and mail address behind the Help menu.
 * AboutWnd builds the window and shows it; AboutWindowRoute then waits for a click or Return,
 * rebuilds the menu bar for the working window and closes it. The Help commands take the web and
 * mail addresses from the bundle's info file and check their form before anything is launched. A
 * failure comes back as a status, which HelpMenuCommand turns into a beep.
 */
#include "shell/app/About.h"

#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/Timers.h"
#include "platform/WindowUtilities.h"
#include "platform/Windows.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace orvanta {

namespace {

// Colour parts run from 0 to 65535, so 43690 is two thirds of full green.
const ControlFontStyle kTitleGreen{.fontName = PString("Arial Black"),
                                   .size = 29,
                                   .face = TextFace::Plain,
                                   .just = TextJust::Center,
                                   .foreColor = RGBColor{0, 43690, 0}};
const ControlFontStyle kTitleBlue{.fontName = PString("Arial Black"),
                                  .size = 29,
                                  .face = TextFace::Plain,
                                  .just = TextJust::Default,
                                  .foreColor = RGBColor{0, 0, 65535}};
const ControlFontStyle kCaption{.fontName = PString("Arial"),
                                .size = 13,
                                .face = TextFace::Bold,
                                .just = TextJust::Center,
                                .foreColor = RGBColor{15000, 15000, 15000}};

void StaticText(ControlNumber n, const Rect& rect, const PString& text, const ControlFontStyle& style)
{
    DefineControl(
        n, {.state = ControlState::Active, .title = text, .rect = rect, .kind = ControlKind::StaticText});
    SetButtonFontStyle(n, style);
}

// The menus of the working window the About window was opened over.
void RebuildMenuBar()
{
    // The bar was greyed by MenuDisable before the window opened and stays so until one of these
    // builders runs. OpenWndNum still names the window underneath, since About does not set it. A
    // number outside these four leaves the bar as it is.
    switch (OpenWndNum) {
    case 0:
        MenuAfterCloseWnd();
        break;
    case 8:
        InitMenu11();
        break;
    case 5:
        MenuSysSelWnd();
        break;
    case 4:
        MenuResponseWnd();
        break;
    default:
        break;
    }
}

OSStatus CloseAbout()
{
    RebuildMenuBar();
    CloseWindow(AboutWindow);
    return noErr;
}

std::string InfoValue(const char* key)
{
    // A key that is absent gives an empty string, which both the web and the mail check refuse.
    return GetCFBundleVersion(key).value_or(CFString()).utf8();
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The cast keeps bytes above 127 from reaching tolower as negative numbers, for
               // which its result is undefined.
               return std::tolower(std::uint8_t(a)) == std::tolower(std::uint8_t(b));
           });
}

// local@domain.tld with the characters mail addresses use and nothing a URL would read otherwise.
bool IsMailAddress(const std::string& address)
{
    // Exactly one @ is accepted, and not in first place, so local has at least one character from
    // here on.
    const std::size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos)
        return false;
    const std::string local = address.substr(0, at);
    const std::string domain = address.substr(at + 1);
    const auto localChar = [](char c) {
        return std::isalnum(std::uint8_t(c)) ||
               std::string_view("!#$%&'*+-/=^_`{|}~.").find(c) != std::string::npos;
    };
    const auto domainChar = [](char c) { return std::isalnum(std::uint8_t(c)) || c == '-' || c == '.'; };
    return std::all_of(local.begin(), local.end(), localChar) &&
           std::all_of(domain.begin(), domain.end(), domainChar) && domain.find('.') != std::string::npos &&
           domain.front() != '.' && domain.back() != '.' && domain.find("..") == std::string::npos &&
           local.front() != '.' && local.back() != '.';
}

} // namespace

std::int32_t AboutWnd()
{
    // Set to 1 for this window alone and put back to 0 after it, so that windows opened later are
    // not placed by the same method.
    NewWindowPositionMethod(1);
    // The negated number only sets the window up; the plain OpenWindow call at the end shows it,
    // once its controls and its handler are in place.
    OpenWindow(-AboutWindow, {.title = PString(),
                              .content = RectLTRB(0, 0, 490, 255),
                              .windowClass = WindowClass::Modal,
                              .attributes = std::vector<int>{WindowAttribute::Compositing}});
    NewWindowPositionMethod(0);
    SetWindowBackground(ThemeBrush::DialogBackground, true);

    DefineControl(
        50,
        {.state = ControlState::Active, .rect = RectLTRB(20, 20, 200, 190), .kind = ControlKind::ImageWell});
    ViewBindToParent(FindControlByNumber(50));
    // Without an icon the well stays empty and the window opens all the same. The 160 by 160 image
    // at 30, 25 sits in the middle of the 180 by 170 well, 10 in from the sides and 5 from top and
    // bottom.
    if (const ImageRef icon = CGImageCreateFromBundleIconFile()) {
        const ViewRef view = CreateImageView(30, 25, 160, 160);
        ImageViewSetImage(view, icon);
        AddSubviewToContent(FindWindowByNumber(AboutWindow), view);
        SetViewVisible(view, true);
        ViewBindToParent(view);
    }

    StaticText(52, RectLTRB(225, 12, 465, 57), "Orvanta", kTitleGreen);
    StaticText(53, RectLTRB(262, 135, 400, 175), "by", kTitleBlue);
    StaticText(55, RectLTRB(308, 169, 420, 209), "Vor", kTitleBlue);
    StaticText(54, RectLTRB(309, 203, 400, 243), "lund", kTitleBlue);
    StaticText(56, RectLTRB(226, 56, 461, 72), "Speaker enclosure design software", kCaption);
    StaticText(57, RectLTRB(226, 76, 461, 92), "For Filter Assisted Alignment", kCaption);
    StaticText(58, RectLTRB(226, 98, 461, 114),
               CFtoP(GetCFBundleVersion("CFBundleVersion").value_or(CFString())), kCaption);
    StaticText(59, RectLTRB(226, 120, 461, 136), "Copyright 2026 Vorlund", kCaption);

    InstallWindowHandler(AboutWindow);
    OpenWindow(AboutWindow);
    return 0;
}

OSStatus AboutWindowRoute(const EventRecord& event)
{
    if (event.eventClass == EventClass::Mouse && event.kind == EventKind::MouseDown) {
        // Local v counts down from the top of the content, so a press at 0 or above it does not
        // close the window and is passed on as not handled.
        if (GlobalToLocal(AboutWindow, event.mouse).v > 0)
            return CloseAbout();
        return eventNotHandledErr;
    }
    if (event.eventClass == EventClass::Keyboard && event.kind == EventKind::RawKeyDown &&
        (event.charCode == CharCode::Return || event.charCode == CharCode::Enter))
        return CloseAbout();
    return eventNotHandledErr;
}

OSStatus CreateURLFromBundleResourceAndLaunch(const PString& resourceName, const PString& folder)
{
    const std::optional<std::string> path = BundleResourcePath(resourceName.bytes(), folder.bytes());
    if (!path)
        return paramErr;
    return OpenFileURL(*path);
}

OSStatus LSLaunchURL(const CFString& url)
{
    if (url.empty())
        return paramErr;
    return OpenURL(url.utf8());
}

namespace {

OSStatus OpenWebSite()
{
    const std::string site = InfoValue("WebSiteURL");
    // Any other scheme, a file address for instance, ends here with paramErr.
    if (!StartsWithNoCase(site, "http://") && !StartsWithNoCase(site, "https://"))
        return paramErr;
    return LSLaunchURL(CFString(site));
}

} // namespace

std::int32_t LaunchMyURL(std::int32_t)
{
    // The status is dropped here. HelpMenuCommand calls OpenWebSite itself because it needs the
    // status for its beep.
    OpenWebSite();
    return 0;
}

OSStatus LaunchMailLink()
{
    const std::string address = InfoValue("ContactAddress");
    if (!IsMailAddress(address))
        return paramErr;
    // The address is appended as it stands, without escaping, which is why IsMailAddress has to
    // pass it first.
    return OpenURL("mailto:" + address);
}

OSStatus HelpMenuCommand(int item)
{
    // Indexed by item - 1, so item 3 opens the third entry. The null entry holds the place of item
    // 2, which is handled before the table is read; without it the later documents would shift by
    // one.
    static constexpr std::array<const char*, 5> kDocuments{
        "Orvanta's_Manual.pdf", nullptr, "T_S_Parameters_Description.pdf", "Boost Circuit Example.pdf",
        "Orvanta_Release_Notes.pdf"};
    OSStatus opened = noErr;
    if (item == 2) {
        // The second manual is named by the info file, in its own spelling.
        const std::optional<CFString> name = GetCFBundleVersion("JapaneseString-1");
        opened = name ? CreateURLFromBundleResourceAndLaunch(CFtoP(*name), "Images") : paramErr;
    } else if (item >= 1 && item <= 5) {
        opened = CreateURLFromBundleResourceAndLaunch(kDocuments[std::size_t(item - 1)], "Images");
    } else if (item == 7) {
        opened = OpenWebSite();
    } else if (item == 8) {
        opened = LaunchMailLink();
    } else {
        return eventNotHandledErr;
    }
    // Nothing could open it: say so rather than do nothing.
    if (opened != noErr)
        SysBeep(30);
    // A failed opening still counts as handled, since the beep was the answer to it. Only items
    // without a route, such as 6, return eventNotHandledErr.
    return noErr;
}

} // namespace orvanta
