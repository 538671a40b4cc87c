/*
 * Connects the platform's event delivery to the program's top layer through function pointers. The
 * install functions register one of three handlers with a fixed list of event types and a control
 * or window number as user data. When an event arrives, the handler passes it on through the
 * matching pointer in gRoutes. Handlers may be installed before SetEventRoutes runs, because a
 * null route answers eventNotHandledErr and the standard handling goes on.
 */
#include "shell/EventHandlers.h"

#include "graphs/SharedShellState.h"
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <array>

namespace orvanta {

namespace {

constexpr std::array kControlEvents{
    EventTypeSpec{EventClass::Control, EventKind::ControlHitTest},
    EventTypeSpec{EventClass::Control, EventKind::ControlHit},
    EventTypeSpec{EventClass::Control, EventKind::ControlDraw},
    EventTypeSpec{EventClass::Control, EventKind::ControlTrackingAreaEntered},
    EventTypeSpec{EventClass::Control, EventKind::ControlTrackingAreaExited},
};

constexpr std::array kWindowEvents{
    EventTypeSpec{EventClass::Window, EventKind::WindowActivated},
    EventTypeSpec{EventClass::Window, EventKind::WindowDeactivated},
    EventTypeSpec{EventClass::Window, EventKind::WindowClose},
    EventTypeSpec{EventClass::Window, EventKind::WindowBoundsChanged},
    EventTypeSpec{EventClass::Mouse, EventKind::MouseDown},
    EventTypeSpec{EventClass::Mouse, EventKind::MouseUp},
    EventTypeSpec{EventClass::Mouse, EventKind::MouseMoved},
    EventTypeSpec{EventClass::Keyboard, EventKind::RawKeyDown},
    EventTypeSpec{EventClass::Keyboard, EventKind::RawKeyUp},
    EventTypeSpec{EventClass::Keyboard, EventKind::RawKeyRepeat},
    EventTypeSpec{EventClass::Window, EventKind::WindowShown},
    EventTypeSpec{EventClass::Window, EventKind::WindowGetClickActivation},
    EventTypeSpec{EventClass::Window, EventKind::WindowCollapsed},
    EventTypeSpec{EventClass::Window, EventKind::WindowDragStarted},
    EventTypeSpec{EventClass::Window, EventKind::WindowDragCompleted},
};

constexpr std::array kApplicationEvents{
    EventTypeSpec{EventClass::Command, EventKind::CommandProcess},
};

EventRoutes gRoutes;

} // namespace

void SetEventRoutes(const EventRoutes& routes)
{
    gRoutes = routes;
    // Hands the installer out through a shared pointer, so code that sets up controls can call it
    // without including this header.
    InstallViewControlHandler = &InstallControlHandler;
}

OSStatus InstallControlHandler(ControlNumber n)
{
    const ControlRef control = FindControlByNumber(n);
    // The status is kept from this call, so the result tells only whether the handler was
    // installed, not how the tracking area went. The tracking area is still needed, as the entry
    // and exit events in kControlEvents come from it.
    const OSStatus status = InstallControlEventHandler(control, &ControlHitHandler, kControlEvents, n);
    NewTrackingArea(control);
    return status;
}

OSStatus InstallWindowHandler(WindowNumber n)
{
    return InstallWindowEventHandler(FindWindowByNumber(n), &WindowEventHandler, kWindowEvents, n);
}

OSStatus InstallApplicationHandler()
{
    return InstallApplicationEventHandler(&ApplicationEventHandler, kApplicationEvents, 0);
}

// The user data is the control's or the window's number, which alone decides the route.
OSStatus ControlHitHandler(const EventRecord& event, std::int32_t userData)
{
    return gRoutes.control ? gRoutes.control(event, userData) : eventNotHandledErr;
}

OSStatus WindowEventHandler(const EventRecord& event, std::int32_t userData)
{
    return gRoutes.window ? gRoutes.window(event, userData) : eventNotHandledErr;
}

OSStatus ApplicationEventHandler(const EventRecord& event, std::int32_t)
{
    // Only the command part is forwarded, since CommandProcess is the single type registered for
    // this handler; the user data carries nothing.
    return gRoutes.command ? gRoutes.command(event.command) : eventNotHandledErr;
}

} // namespace orvanta
