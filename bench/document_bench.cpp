// A design document written and read in the running program: File > Save into the response
// window's file, the record read back, checked and taken into the design, and a document opened
// as the desktop opens it, the response window rebuilt and repainted.

#include "bench/WindowSupport.h"

#include "documents/DesignFile.h"
#include "documents/OpenSave.h"
#include "documents/UpdateCheck.h"
#include "model/DocumentState.h"
#include "platform/FileChannel.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace orvanta;

// The test driver's vented design, saved once into a file of a folder of the benchmark's own.
struct SavedDesign {
    QTemporaryDir folder;
    std::string path;

    SavedDesign()
    {
        bench::StartProgram(3);
        // The automatic version check would go to the network on the first open.
        UpdateForCheck = 0;
        path = QDir(folder.path()).filePath(QStringLiteral("design.orvnx")).toStdString();
        SetWindowProxyFile(RespWndRef, path);
        if (!folder.isValid() || !SaveFile()) {
            std::fprintf(stderr, "cannot save a design into %s\n", path.c_str());
            std::exit(1);
        }
    }
};

void BM_Write(benchmark::State& state)
{
    SavedDesign design;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFile());
}
BENCHMARK(BM_Write)->Name("DesignFile/write")->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state)
{
    SavedDesign design;
    for (auto _ : state) {
        OpenFileForInput(1, design.path);
        const std::optional<DesignRecord> record = ReadDesignRecord();
        CloseFile(1);
        if (record)
            TakeDesignRecord(*record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_Read)->Name("DesignFile/read")->Unit(benchmark::kMicrosecond);

void BM_Open(benchmark::State& state)
{
    SavedDesign design;
    g_FsRef = design.path;
    for (auto _ : state) {
        OpenDocmFile();
        bench::FinishEventLoopTurn();
    }
}
BENCHMARK(BM_Open)->Name("DesignFile/open")->Unit(benchmark::kMicrosecond);

} // namespace
