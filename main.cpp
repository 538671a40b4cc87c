#include "platform/Application.h"
#include "shell/Startup.h"

int main(int argc, char** argv)
{
    orvanta::StartUp(argc, argv);
    orvanta::RunApplicationEventLoop();
    return 0;
}
