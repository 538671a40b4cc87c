#include "platform/Alerts.h"

#include "platform/PlatformInternal.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace orvanta {

namespace {

QMessageBox::Icon iconFor(int alertType)
{
    // Caution and unknown type numbers both end in the default, the warning icon.
    switch (alertType) {
    case AlertType::Stop:
        return QMessageBox::Critical;
    case AlertType::Note:
        return QMessageBox::Information;
    default:
        return QMessageBox::Warning;
    }
}

// Outside texts are shown as they are, never as markup; byte 13 breaks a line.
QString displayed(const std::string& utf8)
{
    return QString::fromStdString(utf8).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

std::vector<QPointer<QMessageBox>>& freeAlerts()
{
    static std::vector<QPointer<QMessageBox>> boxes;
    return boxes;
}

void showBox(const PromptRequest& request, std::function<void(int)> done)
{
    platform::WindowRecord* parent = platform::WindowRegistry::instance().find(request.parent);
    QWidget* parentWidget = parent ? parent->window.data() : nullptr;
    auto* box = new QMessageBox(iconFor(request.alertType), QString(), QString(), QMessageBox::NoButton,
                                parentWidget);
    box->setTextFormat(Qt::PlainText);
    box->setText(displayed(request.message));
    box->setInformativeText(displayed(request.informative));
    if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    for (const std::string& text : request.buttons)
        buttons.push_back(box->addButton(QString::fromStdString(text), QMessageBox::ActionRole));
    const auto at = [&](int index) {
        return index >= 1 && index <= int(buttons.size()) ? buttons[std::size_t(index - 1)] : nullptr;
    };
    if (QPushButton* byDefault = at(request.defaultButton))
        box->setDefaultButton(byDefault);
    box->setEscapeButton(at(request.cancelButton));
    box->setWindowModality(parentWidget ? Qt::WindowModal : Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A box closed without a button (its close box, Alt+F4) answers as its cancel button.
    QObject::connect(box, &QDialog::finished, box, [box, buttons, done] {
        QAbstractButton* answer = box->clickedButton() ? box->clickedButton() : box->escapeButton();
        const auto it = std::find(buttons.begin(), buttons.end(), answer);
        if (done && it != buttons.end())
            done(int(it - buttons.begin()) + 1);
    });
    if (!parentWidget)
        freeAlerts().push_back(box);
    box->open();
}

} // namespace

void platform::bringAlertsForward()
{
    std::vector<QPointer<QMessageBox>>& boxes = freeAlerts();
    boxes.erase(
        std::remove_if(boxes.begin(), boxes.end(), [](const QPointer<QMessageBox>& box) { return !box; }),
        boxes.end());
    for (const QPointer<QMessageBox>& box : boxes) {
        if (!box->isVisible())
            continue;
        // Shown again, it is the latest modal window: in front, and the one that takes input.
        box->hide();
        box->show();
        box->raise();
        box->activateWindow();
    }
}

void AskPrompt(const PromptRequest& request, std::function<void(int answer)> done)
{
    platform::Hooks& hooks = platform::hooks();
    hooks.prompts.push_back(request);
    if (!hooks.promptAnswerer) {
        showBox(request, std::move(done));
        return;
    }
    // Answered from the event loop, as a person would, never inside the caller.
    QTimer::singleShot(0, qApp, [request, done = std::move(done), answerer = hooks.promptAnswerer] {
        // The answerer was copied when the question was asked, so replacing the hook before this
        // runs does not affect it.
        const int answer = answerer(request);
        if (done)
            done(answer);
    });
}

void ShowStandardAlertSheet(WindowRef parent, int alertType, const CFString& message,
                            const CFString& informative)
{
    PromptRequest request;
    request.parent = parent.number();
    request.alertType = alertType;
    request.message = message.utf8();
    request.informative = informative.utf8();
    request.buttons = {"OK"};
    request.defaultButton = 1;
    request.cancelButton = 1;
    // The null callback becomes an empty function, which both ways of answering test before
    // calling.
    AskPrompt(request, nullptr);
}

void ShowStopMessage(const PString& message, int line)
{
    PromptRequest request;
    request.alertType = AlertType::Stop;
    request.message = PStringToCFString(message).utf8();
    request.informative = "Line " + std::to_string(line);
    request.buttons = {"OK"};
    request.defaultButton = 1;
    request.cancelButton = 1;
    AskPrompt(request, nullptr);
}

} // namespace orvanta
