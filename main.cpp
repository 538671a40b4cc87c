#include "platform/Application.h"
#include "shell/app/Startup.h"

int main(int argc, char** argv)
{
    orvanta::StartUp(argc, argv);
    orvanta::RunApplicationEventLoop();
    return 0;
}
