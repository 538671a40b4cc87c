/*
 * Starts another program as a detached process unless its link name already has an owner, taking
 * program and arguments from the settings.
 */
#include "platform/SiblingLaunch.h"

#include "platform/LinkService.h"
#include "platform/PrefsStore.h"
#include "platform/QtText.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace orvanta {

namespace {

QString siblingProgram(const QString& group, const PString& appName)
{
    const QString configured = settingValue(group + QStringLiteral("/Program")).toString();
    // A configured value with a slash is used as it stands; a bare name is searched for, and an
    // empty result means not found.
    if (!configured.isEmpty())
        return configured.contains(QLatin1Char('/')) ? configured
                                                     : QStandardPaths::findExecutable(configured);
    // Lower-casing comes first, so "Sindrel.APP" also loses its ending and gives "sindrel".
    QString name = toQString(appName).toLower();
    if (name.endsWith(QLatin1String(".app")))
        name.chop(4);
    return QStandardPaths::findExecutable(name);
}

} // namespace

OSStatus launchSibling(FourCC creator, const PString& appName, FourCC linkCode)
{
    if (linkNameHasOwner(linkCode))
        return noErr;
    const QString group = QStringLiteral("Siblings/") + QString::fromStdString(FourCCText(creator));
    const QString program = siblingProgram(group, appName);
    if (program.isEmpty())
        return kLSApplicationNotFoundErr;
    const QStringList arguments = settingValue(group + QStringLiteral("/Arguments")).toStringList();
    return QProcess::startDetached(program, arguments) ? noErr : kLSApplicationNotFoundErr;
}

} // namespace orvanta
