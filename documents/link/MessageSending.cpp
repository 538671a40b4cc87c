#include "documents/link/MessageSending.h"

#include "model/DocumentState.h"
#include "platform/Windows.h"
#include "shell/InitMenu.h"

namespace orvanta {

void SndAppleEvent(FourCC, const PString&, const PString&) {}

OSStatus LaunchAppX(FourCC, const PString&)
{
    return noErr;
}

void ChangeToSpeakerSelect()
{
    CloseWindow(ResponseWindow);
    CloseWindow(SystemSelectWindow);
    FileOpenFlag = 0;
    DirtyFlag = 0;
    SaveAsFlag = 0;
    GPrintScale = 100;
    MenuDisable();
}

} // namespace orvanta
