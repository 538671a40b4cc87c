#pragma once

// The program started in the benchmark's process as main starts it, its preferences in a
// folder of their own, the response window open on the offscreen platform (unless a display is
// set) with a new design of a system type shown and its paint events processed. Nothing here
// needs the benchmark library, so that a measure of the program's memory does not load it.

#include "model/DesignRecords.h"
#include "model/SystemType.h"
#include "platform/Application.h"
#include "platform/Events.h"
#include "platform/TestSeams.h"
#include "platform/WindowNumbers.h"
#include "platform/Windows.h"
#include "shell/app/Startup.h"
#include "tests/shell/NewDesignPath.h"
#include "tests/support/ProgramDriver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#if QT_CONFIG(xcb) && defined(ORVANTA_BENCH_XCB)
#include <xcb/xcb.h>
#endif

namespace orvanta::bench {

// The platform layer as the program brings it up; its application object lives until the
// process ends.
inline void StartPlatform()
{
    static int argc = 1;
    static char name[] = "orvanta_bench";
    static char* argv[] = {name, nullptr};
    InitPlatformLayer(argc, argv);
}

// Waits for the X server to have handled every request so far: the events it sent in answer
// (exposes, configures) are then queued. Nothing to wait for off a display.
inline void SyncWithDisplay()
{
#if QT_CONFIG(xcb) && defined(ORVANTA_BENCH_XCB)
    // The offscreen platform answers for the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection())
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

// What one turn of the event loop does after a handler: the posted events (the repaint among
// them) and the deletion of what was deleted later, which processEvents alone leaves for a loop
// that runs exec; on a display also what the server answered, the exposes and their paints.
inline void FinishEventLoopTurn()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SyncWithDisplay();
    QCoreApplication::processEvents();
}

// The preferences go to a folder of the benchmark's own, removed at exit; without one the
// benchmark does not run, so that it never touches the user's configuration.
class PrivateConfig {
  public:
    PrivateConfig()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "cannot make a configuration folder\n");
            std::exit(1);
        }
        folder_ = pattern;
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~PrivateConfig()
    {
        // The preferences store, made after this folder, is gone by now and has written its changes.
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

  private:
    std::string folder_;
};

// Start-up, then a new design of the system type as a person makes it after the start-up timer:
// the Default Parameters window, System Select and the Initial Setup, each by its Return key.
inline void StartProgram(int system)
{
    static const PrivateConfig config;
    StartPlatform();
    static bool exited = false;
    driver::Start(exited, [](const PromptRequest&) { return 1; });
    SysSelBtnNum = system;
    platform::test::firePendingTimers();
    if (!testing::WalkNewDesign()) {
        std::fprintf(stderr, "no response window after the new-design path\n");
        std::exit(1);
    }
    FinishEventLoopTurn();
    SetOutputWindow(ResponseWindow);
}

// A click on a control, by default of the response window, as its handler hears of it; its
// window becomes the output window, as with any input.
inline OSStatus Hit(ControlNumber n, WindowNumber window = ResponseWindow)
{
    SetOutputWindow(window);
    return platform::test::sendControlEvent(window, n, driver::ControlHit(window, n));
}

// The readout opened as a person opens it, with Option-D.
inline void OpenReadout()
{
    driver::ResponseKey(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option);
    FinishEventLoopTurn();
}

} // namespace orvanta::bench
