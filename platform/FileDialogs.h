#pragma once

#include "platform/WindowNumbers.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvanta {

namespace NavEventKind {
inline constexpr int Terminate = 3;
inline constexpr int UserAction = 12;
} // namespace NavEventKind

namespace NavUserAction {
inline constexpr int Cancel = 1;
inline constexpr int Open = 2;
inline constexpr int SaveAs = 3;
} // namespace NavUserAction

// What a file dialog's handler hears: first the user's action, with the chosen file for Open and
// Save As, then the end of the dialog.
struct NavCallbackParams {
    int kind = NavEventKind::Terminate;
    int userAction = 0;
    std::optional<std::string> item; // UTF-8 path
};
using NavEventProc = void (*)(const NavCallbackParams& params, std::int32_t userData);

// A put-file dialog (save) is a sheet on its parent; a get-file dialog without a parent is
// application-modal. The message is the dialog's title.
struct NavDialogCreationOptions {
    bool save = false;
    WindowNumber parent = 0;
    std::string message;
    std::string saveFileName;
    // The folder a save dialog opens in; empty leaves it to Qt.
    std::string folder;
    // Which files a get-file dialog lists; folders are always listed.
    std::function<bool(const std::string& path)> filter;
};

// Returns at once; the handler runs later, from the event loop.
void NavDialogRun(const NavDialogCreationOptions& options, NavEventProc handler, std::int32_t userData);

// Ends every file dialog still open as the user's Cancel would, so that its handler runs.
void CancelOpenFileDialogs();

} // namespace orvanta
