// The floor under the program's peak resident memory: what Qt alone takes for the same windows
// (the 540 x 21 menu bar window and a 540 x 710 design window, whose 690-pixel content sits under
// its menu bar), with nothing of the program in them. With --walk it also takes what memory_walk
// shows: the design window once at the System Profile's height (810 pixels of content) and back,
// then a second window of the Vent Design sheet's size, 540 x 420. Given an address, it also asks
// for it once over QNetworkAccessManager, as the update check at launch does, which brings in the
// network, TLS and proxy libraries.
//
//   memory_floor [--walk] [https-address]
//
// It runs until it is killed; scripts/bench reads its peak from /proc.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

namespace {

// A top-level window of the size with a trivial content.
void ShowWindow(QWidget& window, int width, int height)
{
    auto* text = new QLabel(QStringLiteral("Orvanta"), &window);
    text->move(20, 20);
    window.setFixedSize(width, height);
    window.show();
}

// Each step a while after the one before, so that the server's exposes and the paints come first.
constexpr int kStepMs = 300;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const bool walk = argc > 1 && std::strcmp(argv[1], "--walk") == 0;
    const char* address = argc > 1 + walk ? argv[1 + walk] : nullptr;

    QWidget menuHost;
    auto* layout = new QVBoxLayout(&menuHost);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar(&menuHost);
    menuBar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open..."));
    layout->setMenuBar(menuBar);
    menuHost.setFixedSize(540, 21);
    menuHost.show();

    QWidget design;
    ShowWindow(design, 540, 710);

    QWidget sheet;
    if (walk) {
        QTimer::singleShot(kStepMs, &app, [&design] { design.setFixedSize(540, 830); });
        QTimer::singleShot(2 * kStepMs, &app, [&design] { design.setFixedSize(540, 710); });
        QTimer::singleShot(3 * kStepMs, &app, [&sheet] { ShowWindow(sheet, 540, 420); });
    }

    if (address) {
        const QUrl url(QString::fromLocal8Bit(address));
        QTimer::singleShot(0, &app,
                           [&app, url] { (new QNetworkAccessManager(&app))->get(QNetworkRequest(url)); });
    }
    return QApplication::exec();
}
