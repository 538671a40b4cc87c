// Any text received from a sibling program, before the first window or while a design is shown:
// the handler acts on it or leaves it, and every design value and result field the user can see
// stays a finite number. A driver it hands over is then designed with as a user would, through
// System Select, and every graph and view of that design is drawn.

#include "../support/ProgramDriver.h"

#include "documents/LinkMessages.h"
#include "documents/UpdateCheck.h"
#include "graphs/ResponsePlot.h"
#include "model/ResponseKind.h"
#include "platform/LinkService.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace orvanta;
using namespace orvanta::driver;

bool exited = false;

void Check(const char* when)
{
    if (const std::string broken = BrokenInvariant(); !broken.empty()) {
        std::fprintf(stderr, "message_handler: %s: %s\n", when, broken.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitProgramProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    exited = false;
    Start(exited, [](const PromptRequest&) { return 1; });
    // Byte 0: whether the message comes before the first window or over a design.
    if ((data[0] & 1) && !OpenResponseWindow())
        return 0;
    AppleEvent event;
    event.eventClass = kOrvnEventClass;
    event.eventID = kTextEventID;
    event.text = PString(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    const std::uint8_t checked = CheckForUpFlag;
    DoAppleEvent(event, 0);
    Settle();
    Check("after the message");
    // A driver handed over opens System Select, after the update check when the message started one.
    const bool checking = checked == 0 && CheckForUpFlag == 1;
    if (!(checking ? SettleUntilOpen(SystemSelectWindow) : seam::window(SystemSelectWindow) != nullptr))
        return 0;
    Check("with System Select");
    if (!OpenResponseWindow())
        return 0; // refused through an alert, which the answer closed
    Check("after System Select");
    for (const char* kind :
         {"amp", "pw", "imp", "dp", "ph", "gd", "nq", "as", "st", "sys", "vent", "filetr"}) {
        s_Resp = kind;
        ReDispResposeWnd();
        Check(kind);
    }
    return 0;
}
