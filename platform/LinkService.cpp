#include "platform/LinkService.h"

#include "platform/PlatformInternal.h"
#include "platform/QtText.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "platform/Windows.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <utility>

namespace orvanta {

namespace {

const QString kServiceName = QStringLiteral("orvanta.link.Orvn");
const QString kObjectPath = QStringLiteral("/orvanta/link");
const QString kInterface = QStringLiteral("orvanta.link.Messages");

struct Installed {
    AEEventHandlerProc handler = nullptr;
    std::int32_t refcon = 0;
};

struct LinkState {
    std::vector<std::string> launchArguments; // after the program's name
    std::map<std::pair<FourCC, FourCC>, Installed> handlers;
    std::vector<AppleEvent> waiting; // arrived before their handler
    bool launchDocumentsTaken = false;
    bool objectRegistered = false;
    // The user id the bus daemon runs under, asked once when the name is claimed.
    std::optional<unsigned> busDaemonUid;
    std::deque<std::pair<WindowNumber, std::function<void()>>> held; // until no modal window is up
};

LinkState& state()
{
    static LinkState s;
    return s;
}

} // namespace

void platform::setLaunchArguments(int argc, char** argv)
{
    // The min keeps the range valid when argc is 0: both ends are then argv and the list is empty.
    // With argc 3 it copies argv[1] and argv[2].
    state().launchArguments.assign(argv + std::min(argc, 1), argv + argc);
}

void platform::resetLinkService()
{
    LinkState& s = state();
    s.handlers.clear();
    s.waiting.clear();
    s.launchDocumentsTaken = false;
    s.held.clear();
}

namespace {

void deliver(const AppleEvent& event)
{
    // The handler is looked up when the event runs, not when it arrived, so one installed or
    // replaced in between is the one that gets it.
    const auto it = state().handlers.find({event.eventClass, event.eventID});
    if (it == state().handlers.end()) {
        state().waiting.push_back(event);
        return;
    }
    it->second.handler(event, it->second.refcon);
}

// The documents of this launch's command line: every argument that is not an option.
std::vector<std::string> launchDocuments()
{
    std::vector<std::string> paths;
    bool optionsEnd = false;
    for (const std::string& given : state().launchArguments) {
        const QString argument = QString::fromLocal8Bit(given.c_str());
        // Only the first "--" ends the options. With "-v a.txt -- -b.txt" the result is a.txt and
        // -b.txt, both made absolute.
        if (!optionsEnd && argument == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && argument.startsWith(QLatin1Char('-')))
            continue;
        // Made absolute against this process's working directory, because the paths may be handed
        // to an instance that runs in another one.
        paths.push_back(QFileInfo(argument).absoluteFilePath().toStdString());
    }
    return paths;
}

AppleEvent openDocumentsEvent(std::vector<std::string> paths)
{
    AppleEvent event;
    event.eventClass = kCoreEventClass;
    event.eventID = kAEOpenDocuments;
    event.documents = std::move(paths);
    return event;
}

// The object on the bus. Each call is handled from the event loop, one at a time.
class LinkObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "orvanta.link.Messages")

  public:
    using QObject::QObject;

  public slots:
    void Text(const QString& text)
    {
        if (!fromOurUser())
            return;
        AppleEvent event;
        event.eventClass = kOrvnEventClass;
        event.eventID = kTextEventID;
        // Mac Roman takes one byte per character: the first 255 characters are the first 255 bytes,
        // and they lie in the first 510 UTF-16 units.
        const QList<uint> characters =
            text.left(2 * qsizetype(PString::kMaxLength)).toUcs4().mid(0, qsizetype(PString::kMaxLength));
        event.text =
            fromQStringExact(QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                                               characters.size()))
                .value_or(PString());
        post(std::move(event));
    }

    void OpenDocuments(const QStringList& paths)
    {
        if (!fromOurUser())
            return;
        std::vector<std::string> documents;
        for (const QString& path : paths)
            documents.push_back(path.toStdString());
        post(openDocumentsEvent(std::move(documents)));
    }

  private:
    // A caller that is still there is asked for its user id. One that has already left (a sender
    // that wants no answer) counts as ours only on a bus run by our own user, which admits no one
    // else unless it was set up to.
    bool fromOurUser() const
    {
        const QDBusConnectionInterface* bus = connection().interface();
        if (!bus)
            return false;
        const unsigned own = platform::hooks().linkOwnUid.value_or(::getuid());
        const auto uid = bus->serviceUid(message().service());
        if (uid.isValid())
            return uid.value() == own;
        return state().busDaemonUid == own;
    }

    // The caller has its answer at once; the program acts after the call returned, and never in
    // the middle of a sound the program waits for.
    static void post(AppleEvent event)
    {
        QTimer::singleShot(0, qApp,
                           [event = std::move(event)] { RunAfterSoundWait([event] { deliver(event); }); });
    }
};

LinkObject* linkObject()
{
    static auto* object = new LinkObject(qApp);
    return object;
}

// Exports the object and asks for the name; true when the name is ours.
bool claimName()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (!state().busDaemonUid) {
        const auto daemon = bus.interface()->serviceUid(QStringLiteral("org.freedesktop.DBus"));
        if (daemon.isValid())
            state().busDaemonUid = daemon.value();
    }
    if (!state().objectRegistered)
        state().objectRegistered =
            bus.registerObject(kObjectPath, linkObject(), QDBusConnection::ExportAllSlots);
    const auto reply =
        bus.interface()->registerService(kServiceName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

} // namespace

OSStatus AEInstallEventHandler(FourCC eventClass, FourCC eventID, AEEventHandlerProc handler,
                               std::int32_t refcon, bool)
{
    if (!handler)
        return paramErr;
    // The result is not needed here: without a bus the handler still serves the documents of the
    // command line.
    claimName();
    LinkState& s = state();
    s.handlers[{eventClass, eventID}] = {handler, refcon};
    if (eventClass == kCoreEventClass && eventID == kAEOpenDocuments && !s.launchDocumentsTaken) {
        // Set even when the command line names no documents, so a handler installed later for the
        // same event does not receive them a second time.
        s.launchDocumentsTaken = true;
        if (std::vector<std::string> paths = launchDocuments(); !paths.empty())
            s.waiting.push_back(openDocumentsEvent(std::move(paths)));
    }
    // Matching events are moved out in arrival order and the others stay parked. Each then runs
    // from its own zero timer, so no handler is called before this function has returned.
    std::vector<AppleEvent> ready;
    for (auto it = s.waiting.begin(); it != s.waiting.end();) {
        if (it->eventClass == eventClass && it->eventID == eventID) {
            ready.push_back(std::move(*it));
            it = s.waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (AppleEvent& event : ready)
        QTimer::singleShot(0, qApp, [event = std::move(event)] { deliver(event); });
    return noErr;
}

namespace {

// Looks again a little later while actions are held: a closing dialog tells nobody.
void runHeld()
{
    std::deque<std::pair<WindowNumber, std::function<void()>>>& held = state().held;
    while (!held.empty() && !ModalWindowUp(held.front().first)) {
        const std::function<void()> action = std::move(held.front().second);
        held.pop_front();
        action();
    }
    if (!held.empty())
        QTimer::singleShot(50, qApp, runHeld);
}

} // namespace

void RunWhenNoModalWindow(WindowNumber except, std::function<void()> action)
{
    std::deque<std::pair<WindowNumber, std::function<void()>>>& held = state().held;
    if (held.empty() && !ModalWindowUp(except)) {
        action();
        return;
    }
    held.emplace_back(except, std::move(action));
    if (held.size() == 1)
        QTimer::singleShot(50, qApp, runHeld);
}

bool HandOverToRunningInstance()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Claiming the name is the test for being first. On success this process keeps the name and
    // starts normally.
    if (!bus.isConnected() || !bus.interface() || claimName())
        return false;
    if (!bus.interface()->isServiceRegistered(kServiceName))
        return false;
    QStringList paths;
    // A launch without documents still makes the call, with an empty list.
    for (const std::string& path : launchDocuments())
        paths << QString::fromStdString(path);
    QDBusMessage call = QDBusMessage::createMethodCall(kServiceName, kObjectPath, kInterface,
                                                       QStringLiteral("OpenDocuments"));
    call.setAutoStartService(false);
    call << paths;
    // Blocks for at most five seconds, so that the message is out before this process ends. The
    // true below says that another instance owns the name, not that it opened the paths.
    bus.call(call, QDBus::Block, 5000);
    return true;
}

namespace {

QString linkName(FourCC code)
{
    return QStringLiteral("orvanta.link.") + QString::fromStdString(FourCCText(code));
}

} // namespace

bool linkNameHasOwner(FourCC code)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(linkName(code)).value();
}

void SendAppleEventToProcess(FourCC eventClass, FourCC, const PString& text, const PString&)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(linkName(eventClass), kObjectPath, kInterface, QStringLiteral("Text"));
    call.setAutoStartService(false);
    call << toQString(text);
    // send() asks for no reply; a name nobody owns drops the message at the bus.
    if (!bus.send(call))
        SysBeep(1);
}

} // namespace orvanta

#include "LinkService.moc"
