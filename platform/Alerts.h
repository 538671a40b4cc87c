#pragma once

#include "platform/CFStrings.h"
#include "platform/Handles.h"
#include "platform/WindowNumbers.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta {

namespace AlertType {
inline constexpr int Stop = 0;
inline constexpr int Note = 1;
inline constexpr int Caution = 2;
} // namespace AlertType

// A question put to the user in a sheet on a window (or alone, with parent 0). The answer is the
// index (from 1) of the button pressed; it arrives later, from the event loop.
struct PromptRequest {
    WindowNumber parent = 0;
    int alertType = AlertType::Caution;
    std::string message;     // UTF-8
    std::string informative; // UTF-8
    std::vector<std::string> buttons;
    int defaultButton = 1;
    int cancelButton = 0; // the answer to Escape; 0 when Escape does nothing
};
void AskPrompt(const PromptRequest& request, std::function<void(int answer)> done);

// A sheet with one OK button; it closes itself and nothing runs after it.
void ShowStandardAlertSheet(WindowRef parent, int alertType, const CFString& message,
                            const CFString& informative);

// The platform's stop alert for a failure inside the program: the message and the line where it
// was noticed. Nothing runs after it.
void ShowStopMessage(const PString& message, int line);

} // namespace orvanta
