// Any bytes as the preferences file: loading never crashes, every value it leaves is one the
// windows and the design can use, and what it leaves, window rectangles included, saved and loaded
// again comes back the same.

#include "graphs/SharedShellState.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/PlatformTypes.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QTemporaryDir* folder = nullptr;

bool IsFlag(std::int32_t v)
{
    return v == 0 || v == 1;
}

// Every preference as loaded, bit for bit.
std::string Loaded()
{
    using namespace orvanta;
    std::string text;
    for (const Rect& r : {RespWndBounds, SysSelWndBounds, PrefeBounds})
        text += std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
                std::to_string(r.right) + " ";
    for (const std::int32_t v :
         {BoundsCheck, SnapRegionCheck, SoundCheck, SystemCheck, SysSelBtnNum, PrintDateCheck, UpdateForCheck,
          InitSetupCheck, PrintParamCheck, InputPowerCheck})
        text += std::to_string(v) + " ";
    for (const double v : {InputPower, PortThickness, LVP, LVD}) {
        char bits[32];
        std::snprintf(bits, sizeof bits, "%a ", v);
        text += bits;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Never destroyed: Qt tears down its thread storage before static destructors run.
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    (void)app;
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvanta;
    // Two configuration folders in turn, so that the store never serves the previous file.
    static int turn = 0;
    const QString home = folder->filePath(QString::number(turn ^= 1));
    QDir().mkpath(home + QStringLiteral("/Orvanta"));
    QFile file(home + QStringLiteral("/Orvanta/Orvanta.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());

    SetPreferenceDefaults();
    LoadPrefs();
    const bool flags = IsFlag(BoundsCheck) && IsFlag(SnapRegionCheck) && IsFlag(SoundCheck) &&
                       IsFlag(SystemCheck) && IsFlag(PrintDateCheck) && IsFlag(UpdateForCheck) &&
                       IsFlag(InitSetupCheck) && IsFlag(PrintParamCheck) && IsFlag(InputPowerCheck);
    const bool values = SysSelBtnNum >= 1 && SysSelBtnNum <= 3 && std::isfinite(InputPower) &&
                        InputPower > 0.4 && std::isfinite(PortThickness) && PortThickness >= 3.0 &&
                        std::isfinite(LVP) && std::isfinite(LVD);
    if (!flags || !values)
        std::abort();

    const std::string loaded = Loaded();
    SavePrefs();
    SetPreferenceDefaults();
    LoadPrefs();
    if (Loaded() != loaded) {
        std::fprintf(stderr, "prefs_loader: loaded %s\nsaved and loaded again %s\n", loaded.c_str(),
                     Loaded().c_str());
        std::abort();
    }
    return 0;
}
