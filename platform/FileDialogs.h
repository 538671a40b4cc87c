#pragma once

#include "platform/WindowNumbers.h"

#include <functional>
#include <string>

namespace orvanta {

// A put-file dialog, window-modal on its parent window, or application-modal with parent 0.
struct FileDialogRequest {
    WindowNumber parent = 0;
    std::string message;     // UTF-8, shown as the dialog's title
    std::string defaultName; // UTF-8; a "/" in it is shown as "-", so that it names no other folder
};

// What the dialog tells its handler: the user's action, then always Terminate.
enum class NavEvent { UserActionSaveAs, UserActionCancel, Terminate };

// path: the chosen folder and typed name, with UserActionSaveAs only.
using NavEventHandler = std::function<void(NavEvent event, const std::string& path)>;

// The handler hears of the answer later, from the event loop, after the caller has returned.
void NavPutFileDialog(const FileDialogRequest& request, NavEventHandler handler);

} // namespace orvanta
