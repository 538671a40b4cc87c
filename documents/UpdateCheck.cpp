/*
 * Asks a server for a version text, compares it with the bundle's own version and, when the user
 * wishes, downloads the installer archive. Check and download work alike: a transfer and a
 * one-shot timer are started together, each sets its own flag when it is done, and whichever
 * finishes last shows the result. The outcome travels in shared flags, which the update window
 * reads to choose its texts and buttons. SetUpdateCheckStartValues has to run before a check or a
 * download, because it builds their addresses and file names.
 */
#include "documents/UpdateCheck.h"

#include "dialogs/SystemSelect.h"
#include "documents/SavePrompts.h"
#include "documents/link/MessageSending.h"
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/HttpTransfer.h"
#include "platform/PrefsStore.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace orvanta {

namespace {

constexpr int kDownloadTimeoutMs = 60000;
// Long enough for any archive over a slow line; the user can stop it before.
constexpr int kDownloadDeadlineMs = 30 * 60 * 1000;
// These defaults serve twice: when the setting is absent and when its value is out of range.
constexpr double kDefaultVersionTimeout = 15;
constexpr double kDefaultMaxDownloadMiB = 256;

// One timer handle serves both the check and the download; the userData passed with it, 1 or 2,
// tells them apart.
TimerRef gTheTimerRef = 0;
// An id of 0 means that nothing is running. A start that returns 0 is therefore handled as a
// failed transfer.
TransferId gVersionTransfer = 0;
TransferId gDownloadTransfer = 0;
// A result is shown when both its timer fired and its transfer ended, whichever comes last.
bool gVersionEnded = false;
bool gVersionTimerDue = false;
bool gDownloadEnded = false;
bool gDownloadTimerDue = false;
// The archive this run downloaded and verified; the only file the program opens.
std::string gVerifiedArchive;

const RGBColor kBlue{0, 0, 65535};
const RGBColor kGreen{0, 43690, 0};
const RGBColor kGrey{15000, 15000, 15000};

// The setting wins and may contain a path of its own; only the bundle's address is cut down to
// scheme, host and port.
std::string BaseUrl()
{
    PString base;
    CFPrefsGetPString("Update/BaseUrl", base, PString());
    std::string url(base.bytes());
    if (url.empty()) {
        // The web site's scheme, host and port.
        url = GetCFBundleVersion("WebSiteURL").value_or(CFString()).utf8();
        // The search for the path starts three characters on, past "://", or its slashes would be
        // taken for the start of the path. An address without "://" is kept whole.
        const std::size_t host = url.find("://");
        const std::size_t path = host == std::string::npos ? std::string::npos : url.find('/', host + 3);
        if (path != std::string::npos)
            url.resize(path);
    }
    // Callers append paths that begin with a slash, so trailing ones are dropped to avoid a double
    // slash.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

// The largest archive the program takes; a setting, so that a larger installer needs no new build.
std::int64_t MaxDownloadBytes()
{
    double mib = kDefaultMaxDownloadMiB;
    CFPrefsGetDbl("Update/MaxDownloadMiB", mib, kDefaultMaxDownloadMiB);
    // Written as a negated range test so that NaN, which fails every comparison, also falls back
    // to the default. The upper bound of 65536 MiB is 2^36 bytes, well within 64 bits.
    if (!(mib > 0 && mib <= 65536))
        mib = kDefaultMaxDownloadMiB;
    return static_cast<std::int64_t>(mib * 1024 * 1024);
}

int VersionTimeoutMs()
{
    double seconds = kDefaultVersionTimeout;
    CFPrefsGetDbl("Update/TimeoutSeconds", seconds, kDefaultVersionTimeout);
    if (!(seconds > 0 && seconds <= 600))
        seconds = kDefaultVersionTimeout;
    return static_cast<int>(std::lround(seconds * 1000));
}

// Records the outcome without showing it; the caller decides whether the timer has already fired.
// It also runs directly, with a default result, when the fetch could not start.
void VersionFetchEnded(const FetchResult& result)
{
    gVersionTransfer = 0;
    bundleStr = CFtoP(GetCFBundleVersion("CFBundleShortVersionString").value_or(CFString()));
    if (result.ok && result.status == 200 && IsVersionText(result.body)) {
        // The answer shows the connection works, whatever the status test said.
        NetConnectFlag = 0;
        // IsVersionText has guaranteed at least one digit, so both searches find something. For "
        // 1.2\n" first is 1 and last is 3, which gives the three characters "1.2".
        const std::size_t first = result.body.find_first_not_of(" \t\r\n");
        const std::size_t last = result.body.find_last_not_of(" \t\r\n");
        availStr = PString(result.body.substr(first, last - first + 1));
        UpdateOkFlag = StringToNumerical(availStr) > StringToNumerical(bundleStr) ? 1 : 0;
    } else {
        // With UpdateOkFlag at 0 a failed automatic check opens no window; only a check from the
        // menu reports the failure.
        NetConnectFlag = 1;
        UpdateOkFlag = 0;
    }
    gVersionEnded = true;
}

// What the version timer does once the result is in.
void ShowVersionResult()
{
    if (UpdateOkFlag == 1 || CheckByMenuFlag == 1) {
        MenuDisable();
        CheckForUpdateWnd();
    } else {
        // An automatic check with nothing to offer goes straight on to System Select, except at
        // 255, where a loaded document already provides the design.
        if (CheckForUpFlag != 255)
            OpenSystemSelectForReceivedDriver();
        CheckForUpFlag = 1;
    }
    SndAppleEvent(kSndlClass, "ActivateMeSndlFromOrvn", "Sindrel");
}

void ShowDownloadResult()
{
    OpenWindow(UpdateWindow);
    ShowDownLoadFinished();
}

void Headline(const PString& text, const RGBColor& color)
{
    DefineControl(606, {.state = ControlState::Active,
                        .title = text,
                        .rect = RectLTRB(128, 25, 400, 50),
                        .kind = ControlKind::StaticText});
    SetButtonFontStyle(606, {.fontName = PString("Arial"),
                             .size = 20,
                             .face = TextFace::Bold,
                             .just = TextJust::Center,
                             .foreColor = color});
}

void Line(const PString& text)
{
    DefineControl(607, {.state = ControlState::Active,
                        .title = text,
                        .rect = RectLTRB(128, 55, 400, 80),
                        .kind = ControlKind::StaticText});
    SetButtonFontStyle(607, {.fontName = PString("Arial"),
                             .size = 15,
                             .face = TextFace::Plain,
                             .just = TextJust::Center,
                             .foreColor = kGrey});
}

// Callers pass Marked for the button whose number they also store in checkUpdateBtn.
void Button(ControlNumber n, const Rect& rect, const PString& title, int state)
{
    DefineControl(n, {.state = state, .title = title, .rect = rect, .kind = ControlKind::PushButton});
    InstallControlHandler(n);
}

void DownloadProgress(std::int64_t received, std::int64_t total)
{
    // Progress can arrive when the window is gone. The output window is switched only for the text
    // and then put back, since other code may be drawing elsewhere.
    if (!FindWindowByNumber(UpdateWindow))
        return;
    const WindowNumber previous = CurrentOutputWindow();
    SetOutputWindow(UpdateWindow);
    // Without a known total a percentage would divide by zero, so kilobytes are shown instead.
    // 1500000 of 4000000 bytes reads 37 %, as the division drops the fraction.
    const std::string text = total > 0 ? "Downloading...  " + std::to_string(received * 100 / total) + " %"
                                       : "Downloading...  " + std::to_string(received / 1024) + " KB";
    SetButtonTextString(607, PString(text));
    SetOutputWindow(previous);
}

void DownloadEnded(bool ok)
{
    gDownloadTransfer = 0;
    DownLoadOkFlag = ok ? 0 : 1;
    // This path is what LSLaunchURLInDownloadsFolder compares against; after a failure it is empty
    // and nothing can be opened.
    gVerifiedArchive = ok ? GetFSSpecFileInDownloadsFolder(downFileZip) : std::string();
    gDownloadEnded = true;
    if (gDownloadTimerDue)
        ShowDownloadResult();
}

} // namespace

void SetUpdateCheckStartValues()
{
    CheckForUpFlag = 0;
    const std::string base = BaseUrl();
    checkVerURL = base + "/versions/Orvanta_version.txt";
    downloadURL = base + "/downloads/apps/Orvanta.zip";
    downFileZip = CFString("Orvanta.zip");
    downFileName = CFString("Orvanta.pkg");
}

// CheckForUpFlag is left alone, as it describes the automatic check across the run and not the
// result of one check.
void InitUpdateFlag()
{
    NetConnectFlag = 0;
    UpdateOkFlag = 0;
    DownLoadOkFlag = 0;
    CheckByMenuFlag = 0;
}

bool InternetAvailable()
{
    return internetAvailable();
}

void CheckForVersion()
{
    // Only a first estimate: the fetch starts even without a network, and its end sets the flag
    // anew.
    NetConnectFlag = InternetAvailable() ? 0 : 1;
    // The fetch comes before the timer because it clears both completion flags.
    CheckForNewVersion(checkVerURL);
    InstallCarbonTimerCheckVersion(1.0, 0, 1);
}

void CheckForNewVersion(const std::string& url)
{
    // A reply of an earlier check must not decide this one.
    abortTransfer(gVersionTransfer);
    gVersionEnded = false;
    gVersionTimerDue = false;
    gVersionTransfer = startTextFetch(url, VersionTimeoutMs(), 4096, [](const FetchResult& result) {
        VersionFetchEnded(result);
        if (gVersionTimerDue)
            ShowVersionResult();
    });
    // Counting a failed start as an ended fetch lets the timer show the failure; otherwise the
    // result would never appear.
    if (gVersionTransfer == 0)
        VersionFetchEnded(FetchResult{});
}

// Accepts " 1.2.10\n" but not "1..2", "v1.2", an empty reply or a web page sent in place of the
// file. The length is tested first, so the expression never runs on a long text.
bool IsVersionText(const std::string& text)
{
    static const std::regex version(R"(^\s*[0-9]+(\.[0-9]+)*\s*$)");
    return text.size() <= 255 && std::regex_match(text, version);
}

// Reads blanks, an optional sign and then digits up to the first other character: "-2.5x" gives
// -25, and a text without digits gives 0.
std::int32_t StringToNumerical(const PString& text)
{
    std::string digits;
    for (const char c : text.bytes())
        if (c != '.')
            digits.push_back(c);
    std::size_t i = 0;
    while (i < digits.size() && std::isspace(static_cast<unsigned char>(digits[i])))
        ++i;
    bool negative = false;
    if (i < digits.size() && (digits[i] == '+' || digits[i] == '-'))
        negative = digits[i++] == '-';
    std::int64_t value = 0;
    // Capping at each step keeps the product far below the 64-bit limit however many digits
    // follow. The cap is one above INT32_MAX so that a negative number can still reach INT32_MIN;
    // "3000000000" stops at 2147483648 and is returned as 2147483647.
    for (; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])); ++i)
        value = std::min<std::int64_t>(value * 10 + (digits[i] - '0'), std::int64_t{INT32_MAX} + 1);
    if (negative)
        return static_cast<std::int32_t>(-std::min<std::int64_t>(value, std::int64_t{INT32_MAX} + 1));
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
}

TimerRef InstallCarbonTimerCheckVersion(double delay, double interval, std::int32_t userData)
{
    return ReinstallEventLoopTimer(gTheTimerRef, delay, interval, CarbonTimerActionCheckVersion, userData);
}

void CarbonTimerActionCheckVersion(TimerRef, std::int32_t userData)
{
    if (userData == 1) {
        gVersionTimerDue = true;
        // If the reply is still out, the timer only leaves its mark and the fetch's callback shows
        // the result.
        if (gVersionEnded)
            ShowVersionResult();
    } else if (userData == 2) {
        gDownloadTimerDue = true;
        if (gDownloadEnded)
            ShowDownloadResult();
    }
}

void CheckForUpdateWnd()
{
    NewWindowPositionMethod(1);
    OpenWindow(-UpdateWindow, {.title = PString("Orvanta Check for Update"),
                               .content = RectLTRB(0, 0, 420, 150),
                               .windowClass = WindowClass::MovableAlert,
                               .attributes = std::vector<int>{WindowAttribute::Compositing}});
    NewWindowPositionMethod(0);
    SetWindowBackground(ThemeBrush::DialogBackground, true);
    InstallWindowHandler(UpdateWindow);

    CreateAppIconControlNoTrack(600, RectLTRB(24, 20, 104, 100), 0);
    // The download buttons exist only when there is something newer; otherwise a single OK closes
    // the window.
    if (UpdateOkFlag == 1) {
        Button(602, RectLTRB(275, 110, 400, 130), "Download...", ControlState::Marked);
        Button(603, RectLTRB(130, 110, 255, 130), "Don't Download", ControlState::Active);
        checkUpdateBtn = 602;
    } else {
        Button(601, RectLTRB(320, 110, 400, 130), "OK", ControlState::Marked);
        checkUpdateBtn = 601;
    }
    DefineControl(608, {.state = UpdateForCheck == 1 ? ControlState::Marked : ControlState::Active,
                        .value = UpdateForCheck,
                        .minimum = 0,
                        .maximum = 1,
                        .title = PString(" Check for New Updates on Launch."),
                        .rect = RectLTRB(129, 80, 380, 99),
                        .kind = ControlKind::CheckBox});
    InstallControlHandler(608);
    // Failure is tested first, because a failed check also has UpdateOkFlag at 0 and would
    // otherwise be reported as a current version.
    if (NetConnectFlag == 1) {
        Headline("Network Connection Failed.", kBlue);
        Line("Please confirm the network connection.");
    } else if (UpdateOkFlag == 0) {
        Headline("This Version is Currently.", kBlue);
        Line(PString("Current Version : ") + bundleStr);
    } else {
        Headline("Newer Version is Available.", kGreen);
        Line(PString("Newer Version : ") + availStr);
    }
    OpenWindow(UpdateWindow);
}

void ShowDownLoadFinished()
{
    // The choice made in these two buttons is over; the headline and the progress line are then
    // rewritten under their old numbers.
    RemoveControl(602);
    RemoveControl(603);
    if (DownLoadOkFlag == 0) {
        Headline("Download is Successful.", kBlue);
        Button(605, RectLTRB(130, 110, 310, 130), "Launch Installer and Quit", ControlState::Active);
        Line("Download file is in the downloads folder.");
    } else {
        Headline("Download is Failed.", kBlue);
        Line("Please try again later.");
    }
    Button(604, RectLTRB(330, 110, 400, 130), "OK", ControlState::Marked);
    checkUpdateBtn = 604;
}

namespace {

// A download still running ends with the window.
void EndDownloadAndCloseWindow()
{
    abortTransfer(gDownloadTransfer);
    // Back to 0, or the test at the top of the download button's handler would refuse another
    // download.
    gDownloadTransfer = 0;
    CloseWindow(UpdateWindow);
}

} // namespace

void EndUpdateCheckForQuit()
{
    abortTransfer(gVersionTransfer);
    gVersionTransfer = 0;
    // Left installed, the timer could still fire and open a window or System Select during the
    // quit.
    RemoveEventLoopTimer(gTheTimerRef);
    gTheTimerRef = 0;
    EndDownloadAndCloseWindow();
}

void CheckForUpdateWndOkButton()
{
    EndDownloadAndCloseWindow();
    // After an automatic check OK carries on the start-up: System Select, or the response menus
    // when a document was loaded. A check from the menu, or a flag still at 0, only restores menus
    // below.
    if (CheckForUpFlag != 0 && CheckByMenuFlag != 1) {
        if (CheckForUpFlag != 255)
            OpenSystemSelectForReceivedDriver();
        else
            MenuResponseWnd();
        CheckForUpFlag = 1;
        return;
    }
    // The menus were disabled when the result window opened, so they are rebuilt to suit the
    // design window in OpenWndNum.
    switch (OpenWndNum) {
    case DefaultParametersWindow:
        InitMenu11();
        break;
    case SystemSelectWindow:
        MenuSysSelWnd();
        break;
    case ResponseWindow:
        MenuResponseWnd();
        break;
    default:
        MenuAfterCloseWnd();
        break;
    }
}

void CheckForUpdateWndDownloadButton()
{
    // A second click while a download runs is ignored.
    if (gDownloadTransfer != 0)
        return;
    // Earlier copies go first, so that what lies in the folder afterwards comes from this
    // download.
    ObjectToTrash(downFileZip);
    ObjectToTrash(downFileName);
    DelayMilliseconds(100);
    // One download at a time; "Don't Download" stops it while it runs.
    OpenWindow(UpdateWindow);
    SetControlState(602, ControlState::Inactive);
    SetButtonTextString(603, "Cancel");
    Download(downloadURL);
    // Installed after Download, which clears the timer's mark. The 0.6 seconds also keep a
    // download that fails at once from replacing the window's content immediately.
    InstallCarbonTimerCheckVersion(0.6, 0, 2);
}

void Download(const std::string& url)
{
    gDownloadEnded = false;
    gDownloadTimerDue = false;
    // Forgotten before the transfer starts, so an archive from an earlier download cannot be
    // opened while its file is being replaced.
    gVerifiedArchive.clear();
    gDownloadTransfer =
        startVerifiedDownload(url, GetFSSpecFileInDownloadsFolder(downFileZip), kDownloadTimeoutMs,
                              kDownloadDeadlineMs, MaxDownloadBytes(), DownloadProgress, DownloadEnded);
    // No callback is relied on for a download that did not start; marking it ended here lets the
    // timer report the failure.
    if (gDownloadTransfer == 0) {
        DownLoadOkFlag = 1;
        gDownloadEnded = true;
    }
}

void ObjectToTrash(const CFString& fileName)
{
    moveToTrash(GetFSSpecFileInDownloadsFolder(fileName));
}

// Download, trash and launch all build their paths here, which is why LSLaunchURLInDownloadsFolder
// can compare them as plain strings.
std::string GetFSSpecFileInDownloadsFolder(const CFString& fileName)
{
    return downloadsFolder() + "/" + fileName.utf8();
}

OSStatus LSLaunchURLInDownloadsFolder(const CFString& fileName)
{
    const std::string path = GetFSSpecFileInDownloadsFolder(fileName);
    // The empty test covers the time before a download has succeeded; any other file name in the
    // folder fails the comparison and gives paramErr.
    if (gVerifiedArchive.empty() || path != gVerifiedArchive)
        return paramErr;
    return OpenFileURL(path);
}

} // namespace orvanta
