// Any bytes as the preferences file: loading never crashes, and every value it leaves is one the
// windows and the design can use.

#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

bool IsFlag(std::int32_t v)
{
    return v == 0 || v == 1;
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
    return 0;
}
