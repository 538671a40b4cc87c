#pragma once

// The program's start in the test process: its records at their start values, then what main does
// before its event loop, for a launch with these arguments.

#include "graphs/DrawingState.h"
#include "model/DesignRecords.h"
#include "platform/Application.h"
#include "shell/app/Startup.h"

#include <string>
#include <vector>

namespace orvanta::testing {

inline void LaunchProgram(std::vector<std::string> arguments)
{
    RestoreStartupState();
    ResetDrawingState();
    arguments.insert(arguments.begin(), "orvanta");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = int(arguments.size());
    InitPlatformLayer(argc, argv.data());
    StartUp();
}

} // namespace orvanta::testing
