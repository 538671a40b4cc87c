#pragma once

// The way a new design reaches the response window after the start-up timer: "OK" of the Default
// Parameters window, "Select" of the System Select window and, when it comes, "OK" of the Initial
// Setup sheet, each by its Return key as a person would press it.

#include "platform/Events.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"

#include <QCoreApplication>

namespace orvanta::testing {

inline OSStatus PressReturn(WindowNumber n)
{
    return platform::test::sendWindowEvent(n,
                                           platform::test::keyEvent(EventKind::RawKeyDown, CharCode::Return));
}

// From the Default Parameters window on; true when the response window stands at the end.
inline bool WalkNewDesign()
{
    if (!FindWindowByNumber(DefaultParametersWindow))
        return false;
    PressReturn(DefaultParametersWindow);
    PressReturn(SystemSelectWindow);
    if (FindWindowByNumber(InitialSetupSheet))
        PressReturn(InitialSetupSheet);
    QCoreApplication::processEvents();
    return bool(FindWindowByNumber(ResponseWindow));
}

} // namespace orvanta::testing
