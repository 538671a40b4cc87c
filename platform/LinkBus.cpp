#include "platform/LinkBus.h"

#include "platform/MacRoman.h"
#include "platform/PlatformInternal.h"
#include "platform/QtText.h"
#include "platform/Timers.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusReply>
#include <QObject>
#include <QStringList>

#include <unistd.h>

namespace orvanta {

namespace {

const QString kObjectPath = QStringLiteral("/orvanta/link");
const QString kInterface = QStringLiteral("orvanta.link.Messages");

QString busName(FourCC code)
{
    return QStringLiteral("orvanta.link.") + QString::fromStdString(FourCCText(code));
}

// A text with a character that Mac Roman lacks becomes empty, then it is cut at 255 bytes.
PString macRomanText(const QString& text)
{
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        const std::optional<std::uint8_t> b = UnicodeToMacRoman(c);
        if (!b)
            return {};
        bytes.push_back(char(*b));
    }
    return PString(bytes);
}

struct LinkHooks {
    std::function<void(const PString&)> text;
    std::function<void(const std::vector<std::string>&)> openDocuments;
};

LinkHooks& linkHooks()
{
    static auto* h = new LinkHooks;
    return *h;
}

// The exported object. A call from a program of another user is answered like any other but
// not acted on.
class LinkObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "orvanta.link.Messages")

  public:
    using QObject::QObject;

  public slots:
    Q_SCRIPTABLE void Text(const QString& text)
    {
        if (acceptCall() && linkHooks().text)
            linkHooks().text(macRomanText(text));
    }

    Q_SCRIPTABLE void OpenDocuments(const QStringList& paths)
    {
        if (!acceptCall() || !linkHooks().openDocuments)
            return;
        std::vector<std::string> list;
        for (const QString& path : paths)
            list.push_back(path.toStdString());
        linkHooks().openDocuments(list);
    }

  private:
    // Answers success at once, so that a caller never waits on what the message starts (a quit
    // among them), and says whether to act on the call.
    bool acceptCall()
    {
        if (!calledFromDBus())
            return false;
        const bool ours = callerIsOurUser();
        setDelayedReply(true);
        connection().send(message().createReply());
        return ours;
    }

    bool callerIsOurUser() const
    {
        QDBusConnectionInterface* bus = connection().interface();
        if (!bus)
            return false;
        const QDBusReply<uint> uid = bus->serviceUid(message().service());
        return uid.isValid() && uid.value() == platform::hooks().linkOwnUid.value_or(::getuid());
    }
};

} // namespace

void setLinkTextHook(std::function<void(const PString& text)> hook)
{
    linkHooks().text = std::move(hook);
}

void setLinkOpenDocumentsHook(std::function<void(const std::vector<std::string>& paths)> hook)
{
    linkHooks().openDocuments = std::move(hook);
}

bool registerLinkService(FourCC code)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    static LinkObject* object = nullptr;
    if (!object) {
        object = new LinkObject;
        if (!bus.registerObject(kObjectPath, kInterface, object, QDBusConnection::ExportScriptableSlots))
            return false;
    }
    const QString name = busName(code);
    if (bus.interface()->serviceOwner(name).value() == bus.baseService())
        return true;
    return bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                            QDBusConnectionInterface::DontAllowReplacement) ==
           QDBusConnectionInterface::ServiceRegistered;
}

bool linkNameHasOwner(FourCC code)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()->isServiceRegistered(busName(code)).value();
}

void SendAppleEventToProcess(FourCC eventClass, FourCC, const PString& text, const PString&)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(busName(eventClass), kObjectPath, kInterface, QStringLiteral("Text"));
    call.setAutoStartService(false);
    call << toQString(text);
    // send() asks for no reply; a name nobody owns drops the message at the bus.
    if (!bus.send(call))
        SysBeep(1);
}

} // namespace orvanta

#include "LinkBus.moc"
