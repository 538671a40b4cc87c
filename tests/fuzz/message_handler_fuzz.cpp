// Any text received from a sibling program while a design is shown: the handler acts on it or
// leaves it, and every design value and result field the user can see stays a finite number.

#include "../support/ProgramDriver.h"

#include "documents/LinkMessages.h"
#include "platform/LinkService.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace orvanta;
using namespace orvanta::driver;

bool exited = false;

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
    DoAppleEvent(event, 0);
    Settle();
    if (const std::string broken = BrokenInvariant(); !broken.empty()) {
        std::fprintf(stderr, "message_handler: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
