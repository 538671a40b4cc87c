// Any text received from a sibling program while a design is shown: the handler acts on it or
// leaves it, and every design value and result field the user can see stays a finite number.

#include "../support/ProgramDriver.h"

#include "documents/LinkMessages.h"
#include "platform/LinkService.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace orvanta;
using namespace orvanta::driver;

bool exited = false;

void Settle()
{
    for (int i = 0; i < 4; ++i) {
        seam::firePendingTimers();
        QApplication::processEvents();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit().constData(), 1);
    // Never destroyed: Qt tears down its thread storage before static destructors run.
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    exited = false;
    Start(exited, [](const PromptRequest&) { return 1; });
    // Byte 0: whether the message comes before the first window or over a design.
    if (data[0] & 1)
        for (int i = 0; i < 8 && !seam::window(ResponseWindow); ++i) {
            Settle();
            for (const WindowNumber n : {WindowNumber(2), WindowNumber(5), WindowNumber(8)})
                if (seam::window(n)) {
                    seam::sendWindowEvent(n, seam::keyEvent(EventKind::RawKeyDown, CharCode::Return));
                    break;
                }
        }
    AppleEvent event;
    event.eventClass = kOrvnEventClass;
    event.eventID = kTextEventID;
    event.text = PString(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    DoAppleEvent(event, 0);
    Settle();
    if (const std::string broken = BrokenInvariant(); !broken.empty()) {
        std::fprintf(stderr, "message_handler: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
