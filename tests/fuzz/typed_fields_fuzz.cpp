// Any texts typed into the fields of the response window or of a dialog, then Return (its "Calc."
// or "OK"): a refused input (a beep or an alert) leaves the design as it was, and whatever was
// accepted leaves every design value and every result field a finite number.
//
// Input: byte 0 the place (0 Box Design, 1 Filter Design, 2 Vent Design sheet, 3 Preferences,
// 4 Initial Setup), byte 1 the system type, byte 2 the closed-box alignment, then the texts of the
// fields in order, separated by newlines.

#include "../support/ProgramDriver.h"

#include "graphs/ResponsePlot.h"
#include "model/SystemType.h"
#include "platform/Menus.h"
#include "shell/InitMenu.h"
#include "shell/ResponseFields.h"
#include "shell/ResponseWnd.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace orvanta;
using namespace orvanta::driver;

bool exited = false;

void Fail(const std::string& why)
{
    std::fprintf(stderr, "typed_fields: %s\n", why.c_str());
    std::abort();
}

void Key(WindowNumber n, std::uint8_t key)
{
    seam::sendWindowEvent(n, seam::keyEvent(EventKind::RawKeyDown, key));
    Settle();
}

// Opens the place the input names; the window whose fields take the texts.
WindowNumber OpenPlace(int place)
{
    switch (place) {
    case 1:
        Key(ResponseWindow, CharCode::Space);
        return ResponseWindow;
    case 2:
        seam::chooseMenuItem(kVentMenu, 1);
        Settle();
        return 7;
    case 3:
        seam::chooseMenuItem(kApplicationMenu, 4);
        Settle();
        return 10;
    case 4:
        seam::chooseMenuItem(kMiscMenu, 5);
        Settle();
        return 2;
    default:
        return ResponseWindow;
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
    if (size < 3)
        return 0;
    Start(exited, [](const PromptRequest&) { return 1; });
    SysSelBtnNum = 1 + data[1] % 3;
    if (!OpenResponseWindow())
        Fail("the response window did not open");
    // The closed box's other alignment, as the "Box Alignment" button would choose it, shown and
    // drawn once, so that the design is the one the fields show.
    CBBoxAlin = 1 + data[2] % 2;
    ShowCBBoxAlignEditField();
    ValueDisp();
    ReDispResposeWnd();
    const WindowNumber window = OpenPlace(data[0] % 5);
    if (!seam::window(window))
        return 0; // that place does not exist in this state

    std::string_view texts(reinterpret_cast<const char*>(data + 3), size - 3);
    for (QLineEdit* field : TypingFields(window)) {
        const std::size_t end = texts.find('\n');
        field->setText(
            QString::fromLatin1(texts.substr(0, end).data(), qsizetype(texts.substr(0, end).size())));
        texts = end == std::string_view::npos ? std::string_view() : texts.substr(end + 1);
    }

    const auto before = DesignValues();
    const int beeps = seam::counters().beeps;
    const std::size_t prompts = seam::prompts().size();
    Key(window, CharCode::Return);
    const bool refused = seam::counters().beeps > beeps || seam::prompts().size() > prompts;
    if (const std::string changed = ChangedValue(before, DesignValues()); refused && !changed.empty())
        Fail("a refused input changed the design: " + changed);
    if (const std::string broken = BrokenInvariant(); !broken.empty())
        Fail(broken);
    return 0;
}
