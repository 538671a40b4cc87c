#pragma once

// Runs the whole program in this process and looks at it from outside, for the random-input run
// and the fuzz targets: start-up with every seam switched on, the open windows and their
// controls, and the design values a user can see or save.

#include "graphs/DrawingState.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/VentDesign.h"
#include "platform/Alerts.h"
#include "platform/PrefsStore.h"
#include "platform/TestSeams.h"
#include "shell/app/Startup.h"
#include "tests/support/LaunchProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::driver {

namespace seam = orvanta::platform::test;

// Everything main does before its event loop, for a launch with these arguments, with delays and
// URLs recorded only, an exit that only sets `exited`, and prompts answered by `answer`.
inline void Start(bool& exited, std::function<int(const PromptRequest&)> answer,
                  std::vector<std::string> arguments = {})
{
    seam::reset();
    seam::setInstantDelays(true);
    seam::setRecordUrlsOnly(true);
    seam::setExitHook([&exited](int) { exited = true; });
    seam::setPromptAnswerer(std::move(answer));
    testing::LaunchProgram(std::move(arguments));
}

// For a fuzz target: the offscreen platform, a home and configuration folder of the run's own, the
// application object, which is never destroyed (Qt tears down its thread storage before
// static destructors run).
inline void InitProgramProcess(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit().constData(), 1);
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    // The update check that a launch, a document or a message starts asks a loopback port where
    // nothing listens, never the web site.
    QSettings(PrefsFilePath(), QSettings::IniFormat)
        .setValue(QStringLiteral("Update/BaseUrl"), QStringLiteral("http://127.0.0.1:9"));
}

// Lets the timers due and the posted events run.
inline void Settle()
{
    for (int i = 0; i < 4; ++i) {
        seam::firePendingTimers();
        QApplication::processEvents();
    }
}

// Lets them run until the window is open, for at most two seconds: what waits for a transfer to
// end (the update check a message starts) has its answer by then.
inline bool SettleUntilOpen(WindowNumber n)
{
    QElapsedTimer clock;
    clock.start();
    Settle();
    while (!seam::window(n) && clock.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        Settle();
    }
    return seam::window(n) != nullptr;
}

inline std::vector<WindowNumber> OpenWindows()
{
    std::vector<WindowNumber> open;
    for (WindowNumber n = 1; n <= 13; ++n)
        if (seam::window(n))
            open.push_back(n);
    return open;
}

// Every control number the program gives out lies in these bands.
inline std::vector<ControlNumber> Controls(WindowNumber n)
{
    static const int bands[][2] = {{100, 111}, {200, 267}, {300, 351}, {400, 405}, {500, 519}, {600, 609}};
    std::vector<ControlNumber> found;
    for (const auto& band : bands)
        for (int c = band[0]; c < band[1]; ++c)
            if (seam::control(n, c))
                found.push_back(c);
    return found;
}

// The fields a user can type into.
inline std::vector<QLineEdit*> TypingFields(WindowNumber n)
{
    std::vector<QLineEdit*> fields;
    for (const ControlNumber c : Controls(n))
        if (auto* field = qobject_cast<QLineEdit*>(seam::control(n, c));
            field && field->isEnabled() && !field->isReadOnly() && field->isVisible())
            fields.push_back(field);
    return fields;
}

// From start-up to the response window the way a user goes: Return in whatever window or sheet
// stands in the way.
inline bool OpenResponseWindow()
{
    Settle();
    for (int i = 0; i < 8 && !seam::window(ResponseWindow); ++i) {
        for (const WindowNumber n : {WindowNumber(2), WindowNumber(5), WindowNumber(8)})
            if (seam::window(n)) {
                seam::sendWindowEvent(n, seam::keyEvent(EventKind::RawKeyDown, CharCode::Return));
                break;
            }
        Settle();
    }
    return seam::window(ResponseWindow) != nullptr;
}

inline EventRecord ControlHit(WindowNumber n, ControlNumber c)
{
    EventRecord event;
    event.eventClass = EventClass::Control;
    event.kind = EventKind::ControlHit;
    event.window = n;
    event.control = c;
    return event;
}

// A key and a pointer event in the response window, through the same filters as real events.
inline OSStatus ResponseKey(std::uint32_t kind, std::uint8_t charCode, std::uint32_t modifiers = 0)
{
    return seam::sendWindowEvent(ResponseWindow, seam::keyEvent(kind, charCode, modifiers));
}

inline OSStatus ResponseMouse(std::uint32_t kind, int h, int v)
{
    return seam::sendWindowEvent(
        ResponseWindow, seam::mouseEvent(ResponseWindow, kind, Point{std::int16_t(v), std::int16_t(h)}));
}

// The design values that the response window shows and a document stores.
inline std::vector<std::pair<const char*, double>> DesignValues()
{
    return {{"FS", FS},
            {"VAS", VAS},
            {"QTS", QTS},
            {"QES", QES},
            {"QMS", QMS},
            {"RE", RE},
            {"VB", VB},
            {"FC", FC},
            {"QTC", QTC},
            {"VB1", VB1},
            {"FB1", FB1},
            {"PIN", PIN},
            {"PDB", PDB},
            {"FPK", FPK},
            {"C1", C1},
            {"R1", R1},
            {"R2", R2},
            {"QPK", QPK},
            {"FCC", FCC},
            {"SPL", SPL},
            {"N0", N0},
            {"CircPortDV1", CircPortDV1},
            {"CircDuctLV1", CircDuctLV1},
            {"RectPortLV1", RectPortLV1},
            {"LVP", LVP},
            {"LVD", LVD}};
}

// What is wrong with what the user can see, or empty: a design value or a result field (one the
// user cannot type into) that is not a finite number.
inline std::string BrokenInvariant()
{
    for (const auto& [name, v] : DesignValues())
        if (!std::isfinite(v))
            return std::string(name) + " is " + std::to_string(v);
    for (const WindowNumber n : OpenWindows())
        for (const ControlNumber c : Controls(n))
            if (auto* field = qobject_cast<QLineEdit*>(seam::control(n, c));
                field && (!field->isEnabled() || field->isReadOnly())) {
                const QString text = field->text().toLower();
                if (text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan")))
                    return "result field " + std::to_string(c) + " of window " + std::to_string(n) +
                           " shows \"" + field->text().toStdString() + "\"";
            }
    return {};
}

// The first value that differs between two snapshots of the design (NaN equal to NaN), or empty.
inline std::string ChangedValue(const std::vector<std::pair<const char*, double>>& before,
                                const std::vector<std::pair<const char*, double>>& after)
{
    for (std::size_t i = 0; i < before.size(); ++i)
        if (std::memcmp(&before[i].second, &after[i].second, sizeof(double)) != 0)
            return std::string(before[i].first) + " went from " + std::to_string(before[i].second) + " to " +
                   std::to_string(after[i].second);
    return {};
}

} // namespace orvanta::driver
