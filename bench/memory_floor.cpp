// The floor under the program's peak resident memory: what Qt alone takes for the same two windows
// (the 540 x 21 menu bar window and a 540 x 710 design window), with nothing of the program in
// them. Given an address, it also asks for it once over QNetworkAccessManager, as the update check
// at launch does, which brings in the network, TLS and proxy libraries.
//
//   memory_floor [https-address]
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QWidget menuHost;
    auto* layout = new QVBoxLayout(&menuHost);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar(&menuHost);
    menuBar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open..."));
    layout->setMenuBar(menuBar);
    menuHost.setFixedSize(540, 21);
    menuHost.show();

    QWidget design;
    auto* text = new QLabel(QStringLiteral("Orvanta"), &design);
    text->move(20, 20);
    design.setFixedSize(540, 710);
    design.show();

    if (argc > 1) {
        const QUrl address(QString::fromLocal8Bit(argv[1]));
        QTimer::singleShot(
            0, &app, [&app, address] { (new QNetworkAccessManager(&app))->get(QNetworkRequest(address)); });
    }
    return QApplication::exec();
}
