#include "platform/FileDialogs.h"

#include "platform/PlatformInternal.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace orvanta {

namespace {

void answer(const NavEventHandler& handler, const std::optional<std::string>& path)
{
    if (path)
        handler(NavEvent::UserActionSaveAs, *path);
    else
        handler(NavEvent::UserActionCancel, std::string());
    handler(NavEvent::Terminate, std::string());
}

} // namespace

void NavPutFileDialog(const FileDialogRequest& asked, NavEventHandler handler)
{
    FileDialogRequest request = asked;
    for (const char bad : {'/', '\0'})
        std::replace(request.defaultName.begin(), request.defaultName.end(), bad, '-');
    platform::Hooks& hooks = platform::hooks();
    hooks.fileDialogs.push_back(request);
    if (hooks.fileDialogAnswerer) {
        QTimer::singleShot(0, qApp,
                           [request, handler = std::move(handler), answerer = hooks.fileDialogAnswerer] {
                               answer(handler, answerer(request).path);
                           });
        return;
    }
    platform::WindowRecord* parent = platform::WindowRegistry::instance().find(request.parent);
    auto* dialog = new QFileDialog(parent ? parent->window.data() : nullptr);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowTitle(QString::fromStdString(request.message));
    dialog->selectFile(QString::fromStdString(request.defaultName));
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, handler = std::move(handler)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        if (result == QDialog::Accepted && !chosen.isEmpty())
            answer(handler, chosen.front().toStdString());
        else
            answer(handler, std::nullopt);
    });
    dialog->open();
}

} // namespace orvanta
