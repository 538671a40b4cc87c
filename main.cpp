#include "platform/Application.h"
#include "platform/LinkService.h"
#include "shell/app/Startup.h"

int main(int argc, char** argv)
{
    // One instance per user: a second launch hands its documents to the first and ends.
    orvanta::InitPlatformLayer(argc, argv);
    if (orvanta::HandOverToRunningInstance())
        return 0;
    orvanta::StartUp();
    orvanta::RunApplicationEventLoop();
    return 0;
}
