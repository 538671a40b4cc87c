/*
 * Runs the open and save dialogs and reports each outcome to the caller's handler. NavDialogRun
 * records the request in the platform hooks, then either shows a QFileDialog or, when an answerer
 * is set, queues its reply. Both ways end in answer, so the handler hears the same two calls in
 * the same order. Dialogs on screen are also kept in a list, through which CancelOpenFileDialogs
 * can end them.
 */
#include "platform/FileDialogs.h"

#include "platform/PlatformInternal.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <vector>

namespace orvanta {

namespace {

// Lists folders and the files the program's filter takes, by exact name, whatever Qt's name
// filters would match.
class ListedFiles : public QSortFilterProxyModel {
  public:
    ListedFiles(std::function<bool(const std::string&)> filter, QObject* parent)
        : QSortFilterProxyModel(parent), filter_(std::move(filter))
    {
    }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files || !filter_)
            return true;
        const QModelIndex index = files->index(row, 0, parent);
        // Folders pass without asking the filter, so the user can still walk through them. The
        // filter is given the full path, not the bare name.
        return files->isDir(index) || filter_(files->filePath(index).toStdString());
    }

  private:
    std::function<bool(const std::string&)> filter_;
};

// The dialogs delete themselves on closing, and QPointer then reads null, so old entries do no
// harm until CancelOpenFileDialogs empties the list.
std::vector<QPointer<QFileDialog>>& openDialogs()
{
    static std::vector<QPointer<QFileDialog>> dialogs;
    return dialogs;
}

void answer(NavEventProc handler, std::int32_t userData, bool save, const std::optional<std::string>& path)
{
    NavCallbackParams action;
    action.kind = NavEventKind::UserAction;
    // No path means Cancel for both kinds of dialog.
    action.userAction = !path ? NavUserAction::Cancel : save ? NavUserAction::SaveAs : NavUserAction::Open;
    action.item = path;
    handler(action, userData);
    // Default parameters carry the Terminate kind, which tells the handler that the dialog is
    // over.
    handler(NavCallbackParams{}, userData);
}

void showDialog(const NavDialogCreationOptions& options, NavEventProc handler, std::int32_t userData)
{
    platform::WindowRecord* parent = platform::WindowRegistry::instance().find(options.parent);
    QWidget* parentWidget = parent ? parent->window.data() : nullptr;
    auto* dialog = new QFileDialog(parentWidget, QString::fromStdString(options.message));
    // A proxy model works only in Qt's own dialog, so the native one would ignore the file filter
    // set below.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(parentWidget ? Qt::WindowModal : Qt::ApplicationModal);
    if (options.save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        if (!options.folder.empty())
            dialog->setDirectory(QString::fromStdString(options.folder));
        dialog->selectFile(QString::fromStdString(options.saveFileName));
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setProxyModel(new ListedFiles(options.filter, dialog));
    }
    // Copied because options is the caller's object and may be gone when the dialog finishes.
    const bool save = options.save;
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, handler, userData, save](int result) {
        std::optional<std::string> path;
        // An accepted dialog without a selected file is reported as a cancel.
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            path = QFileInfo(dialog->selectedFiles().first()).absoluteFilePath().toStdString();
        answer(handler, userData, save, path);
    });
    openDialogs().push_back(dialog);
    dialog->open();
}

} // namespace

void NavDialogRun(const NavDialogCreationOptions& options, NavEventProc handler, std::int32_t userData)
{
    platform::Hooks& hooks = platform::hooks();
    hooks.fileDialogs.push_back(options);
    if (!hooks.fileDialogAnswerer) {
        showDialog(options, handler, userData);
        return;
    }
    // Answered from the event loop, as a person would, never inside the caller.
    QTimer::singleShot(0, qApp, [options, handler, userData, answerer = hooks.fileDialogAnswerer] {
        // The lambda works on its own copies of the options and the answerer, so later changes to
        // the hooks do not affect a request already queued.
        answer(handler, userData, options.save, answerer(options));
    });
}

void CancelOpenFileDialogs()
{
    std::vector<QPointer<QFileDialog>> dialogs;
    // Rejecting a dialog runs its handler at once, and that may open another dialog. Swapping the
    // list out keeps the loop valid, and the new dialog stays listed for a later call. A dialog
    // already answered is hidden, so it is not answered twice.
    dialogs.swap(openDialogs());
    for (const QPointer<QFileDialog>& dialog : dialogs)
        if (dialog && dialog->isVisible())
            dialog->reject();
}

} // namespace orvanta
