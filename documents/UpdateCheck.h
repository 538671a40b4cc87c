#pragma once

#include "platform/CFStrings.h"
#include "platform/Handles.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"

#include <cstdint>
#include <string>

namespace orvanta {

// The version check and the installer download of this run.
inline std::uint8_t CheckForUpFlag = 0;  // automatic check: 0 none yet, 255 after a document load, else 1
inline std::uint8_t CheckByMenuFlag = 0; // 1: asked for from the menu, window 13 shows any result
inline std::uint8_t NetConnectFlag = 0;  // 1: no network, or the check failed
inline std::uint8_t UpdateOkFlag = 0;    // 1: the fetched version is newer than ours
inline std::uint8_t DownLoadOkFlag = 0;  // 1: the download failed or could not start
inline PString availStr;                 // the fetched version text
inline PString bundleStr;                // our version
inline std::string checkVerURL;          // the version text on the update server
inline std::string downloadURL;          // the installer archive there
inline CFString downFileZip;             // the archive's name in the Downloads folder
inline CFString downFileName;            // the installer's name there (removed before a download)
inline std::int32_t checkUpdateBtn = 0;  // window 13's default button: 601, 602 or 604

// Start-up: no automatic check yet; the addresses from the setting Update/BaseUrl (scheme, host and
// port; by default the bundle's web site) and the file names.
void SetUpdateCheckStartValues();

void InitUpdateFlag();

// Starts a check; its result shows once the reply ended and at least 1.0 s passed.
void CheckForVersion();
bool InternetAvailable();
void CheckForNewVersion(const std::string& url);

// A version text and nothing else: digits in groups joined by points, blanks around; what the
// server's reply must be to count as an answer.
bool IsVersionText(const std::string& text);
// The number of a version text with its points removed: "1.10" is 110. Saturates at INT32_MAX.
std::int32_t StringToNumerical(const PString& text);

TimerRef InstallCarbonTimerCheckVersion(double delay, double interval, std::int32_t userData);
void CarbonTimerActionCheckVersion(TimerRef timer, std::int32_t userData);

// Window 13 with the result of the check, and then with the result of the download.
void CheckForUpdateWnd();
void ShowDownLoadFinished();

// Buttons 601, 603, 604; button 602.
void CheckForUpdateWndOkButton();
// Quit during a check or while window 13 is up: the running transfers end, window 13 closes and
// nothing follows them.
void EndUpdateCheckForQuit();
void CheckForUpdateWndDownloadButton();

// Downloads the archive into the Downloads folder under downFileZip; it counts only when it is
// complete and matches the digest served beside it.
void Download(const std::string& url);

// The file of the Downloads folder to the trash; a missing file is skipped.
void ObjectToTrash(const CFString& fileName);
std::string GetFSSpecFileInDownloadsFolder(const CFString& fileName);

// Opens a file of the Downloads folder with the desktop's application for it: only the archive
// this run downloaded and verified. noErr only when it was opened.
OSStatus LSLaunchURLInDownloadsFolder(const CFString& fileName);

} // namespace orvanta
