#include "platform/Application.h"

#include "platform/DrawingTarget.h"
#include "platform/HttpTransfer.h"
#include "platform/PlatformInternal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QStyleFactory>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace orvanta {

namespace {

// Launch Services' "no application for this" status.
constexpr OSStatus kNoApplicationErr = -10814;

// What Qt says while the application object is made: shown once it is made. When no platform
// could start (no display to connect to), one line says so instead of Qt's advice to reinstall.
std::vector<QString>& heldMessages()
{
    static std::vector<QString> held;
    return held;
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages().push_back(qFormatLogMessage(type, context, message));
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fputs("orvanta: no display to open (DISPLAY is not set)\n", stderr);
    else
        std::fprintf(stderr, "orvanta: cannot open display \"%s\"\n", display.constData());
    std::_Exit(1);
}

} // namespace

namespace platform {

Hooks& hooks()
{
    // Allocated once and not freed, so the hooks stay usable while static objects are destroyed at
    // exit.
    static auto* h = new Hooks;
    return *h;
}

} // namespace platform

void InitPlatformLayer(int& argc, char** argv)
{
    // Every widget inside a window stays without a native window of its own, also when a sheet,
    // which has one, is put on the window: the window's filter must see all its input.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    if (!qApp) {
        const QtMessageHandler previous = qInstallMessageHandler(holdWhileStarting);
        new QApplication(argc, argv);
        qInstallMessageHandler(previous);
        for (const QString& message : heldMessages())
            std::fprintf(stderr, "%s\n", qPrintable(message));
        heldMessages().clear();
    }
    platform::setLaunchArguments(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    // One style everywhere, so that windows look, and measure, the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(platform::controlFont({}, ControlSize::Normal));
    QApplication::setQuitOnLastWindowClosed(false);
    setBackingImageObserver([](int window, const QRect& changed) {
        if (platform::WindowRecord* record = platform::WindowRegistry::instance().find(window);
            record && record->content)
            record->content->backingImageChanged(changed);
    });
    setBackingImageSizer([](int window) -> std::optional<BackingSize> {
        const platform::WindowRecord* record = platform::WindowRegistry::instance().find(window);
        if (!record || !record->content)
            return std::nullopt;
        return BackingSize{record->content->size(), record->content->devicePixelRatioF()};
    });
    platform::scheduleMenuHostUpdate();
}

void RunApplicationEventLoop()
{
    QApplication::exec();
}

void QuitApplicationEventLoop()
{
    QCoreApplication::quit();
}

void ExitProcess(int status)
{
    // Transfers end before the hook is consulted, so this happens even when the exit is replaced.
    endAllTransfers();
    if (platform::hooks().exitHook) {
        platform::hooks().exitHook(status);
        return;
    }
    std::exit(status);
}

OSStatus OpenURL(std::string_view url)
{
    const QUrl parsed(QString::fromUtf8(url.data(), qsizetype(url.size())), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    const bool allowed = scheme == QLatin1String("file") || scheme == QLatin1String("http") ||
                         scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
    // A bare "notes.txt" has no scheme, so it returns here and is not recorded as opened.
    if (!parsed.isValid() || !allowed)
        return paramErr;
    platform::Hooks& hooks = platform::hooks();
    hooks.openedUrls.push_back(parsed.toString().toStdString());
    // An unset result counts as success.
    if (hooks.recordUrlsOnly)
        return hooks.openUrlResult.value_or(true) ? noErr : kNoApplicationErr;
    return QDesktopServices::openUrl(parsed) ? noErr : kNoApplicationErr;
}

OSStatus OpenFileURL(std::string_view path)
{
    const QUrl url = QUrl::fromLocalFile(QString::fromUtf8(path.data(), qsizetype(path.size())));
    // Full encoding keeps special characters in the path: "a#1.txt" becomes "a%231.txt", whereas a
    // plain # would start a fragment when OpenURL parses the text.
    return OpenURL(url.toString(QUrl::FullyEncoded).toStdString());
}

} // namespace orvanta
