/*
 * Keeps numbered windows on top of Qt. WindowRegistry owns a record for each open number, and the
 * record leads to a PlatformWindow with its ContentWidget; the functions find a record, change it
 * and push the result to the widgets. A WindowRef holds a serial instead of a number, so it goes
 * stale when its window is replaced. Drawing goes to a backing image that the content copies to
 * the screen when it paints. Native input, close requests and drags are passed on to the events
 * functions.
 */
#include "platform/Windows.h"

#include "platform/DrawingTarget.h"
#include "platform/PaintBands.h"
#include "platform/PlatformInternal.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdint>

namespace orvanta {

namespace platform {

namespace {

// A drag ends when the window has not moved for this long.
constexpr int kDragQuietMs = 250;
// The window manager's first placement after a show is not the user's drag.
constexpr qint64 kPlacementMs = 500;

// CustomizeWindowHint switches off Qt's default title bar buttons, so a button appears just when
// its hint is added. Modal and Alert return early: they have no frame, and a CloseBox attribute
// changes nothing for them.
Qt::WindowFlags flagsFor(const WindowRecord& record)
{
    Qt::WindowFlags flags;
    switch (record.windowClass) {
    case WindowClass::Modal:
    case WindowClass::Alert:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case WindowClass::Sheet:
    case WindowClass::MovableModal:
    case WindowClass::MovableAlert:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    default:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (record.has(WindowAttribute::CollapseBox))
            flags |= Qt::WindowMinimizeButtonHint;
        break;
    }
    if (record.has(WindowAttribute::CloseBox))
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

// A sheet blocks the windows it belongs to, the other modal classes the whole application.
// ShowSheetWindow sets WindowModal again, whatever class the window was created with.
Qt::WindowModality modalityFor(int windowClass)
{
    switch (windowClass) {
    case WindowClass::Sheet:
        return Qt::WindowModal;
    case WindowClass::Modal:
    case WindowClass::MovableModal:
    case WindowClass::Alert:
    case WindowClass::MovableAlert:
        return Qt::ApplicationModal;
    default:
        return Qt::NonModal;
    }
}

// A rectangle's extent. Its sides are 16-bit, and one placed near the end of their range has
// wrapped round; what no 16-bit rectangle can span is no size.
int extent(std::int16_t from, std::int16_t to)
{
    // Cutting the difference to 16 unsigned bits undoes one wrap: from 32700 to -32736 is -65436,
    // which becomes 100. An inverted pair such as 10 to 5 becomes 65531, above the limit, and so
    // gives 1, as an empty one does.
    const int size = std::uint16_t(to - from);
    return size >= 1 && size <= INT16_MAX ? size : 1;
}

// The height of the window manager's title bar, as the windows shown so far have had it; 0
// before any.
int titleBarHeight()
{
    // The largest height seen is kept, so it outlives the windows it was measured on, and a
    // frameless window, which measures 0, cannot lower it.
    static int height = 0;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            height = std::max(height, top->geometry().top() - top->frameGeometry().top());
    return height;
}

// The title bar, the menu bar and the content's top band must fit on one screen, or the window
// could not be reached.
bool topBandOnScreen(const QRect& content, int menuBarHeight)
{
    const int above = menuBarHeight + titleBarHeight();
    // Content at y 100 with a 24 pixel menu bar and a 30 pixel title bar gives a band from y 46 to
    // 120. The band has the content's full width, so content wider than the screen fails the test
    // too.
    const QRect band(content.left(), content.top() - above, content.width(),
                     std::min(content.height(), 20) + above);
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* s) { return s->availableGeometry().contains(band); });
}

QPoint centredOrigin(const QSize& content, int menuBarHeight)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    const int above = menuBarHeight + titleBarHeight();
    // On an area 1000 high that starts at 0, content 546 high with 54 above it gets top 200 and
    // its own origin at 254. The lower bound of 0 keeps the title bar on screen when the content
    // is too tall.
    const int top = area.top() + std::max(0, (area.height() - content.height() - above) / 2);
    return {area.left() + (area.width() - content.width()) / 2, top + above};
}

void showAndSelect(WindowRecord& record)
{
    // Set ahead of the early returns, so that drawing goes to this window even when it is the
    // scratch window or already in front.
    WindowRegistry::instance().currentOutput = record.number;
    if (record.number == ScratchWindow || !record.window)
        return;
    // A redraw brings its window forward each time; the one in front with the focus stays, which
    // spares the window system a raise and a focus request per redraw.
    if (record.window->isVisible() && record.window->isActiveWindow())
        return;
    // Read before show(), after which the window would count as visible. Alerts are brought
    // forward just for a newly appearing window, which raise() has put on top.
    const bool appearing = !record.window->isVisible();
    record.window->show();
    record.window->raise();
    record.window->activateWindow();
    if (appearing)
        bringAlertsForward();
}

// Removes the window and its sheets from the registry, with their images; their widgets are
// deleted later.
void unregisterWindow(WindowNumber n)
{
    WindowRegistry& registry = WindowRegistry::instance();
    const auto it = registry.windows.find(n);
    if (it == registry.windows.end())
        return;
    // Taken out of the map before the teardown, so that code run by it no longer finds the window
    // by number or serial. The local pointer keeps the record alive until the end.
    std::unique_ptr<WindowRecord> record = std::move(it->second);
    registry.windows.erase(it);
    discardBackingImage(n);

    // The numbers are collected first because the recursive calls erase from the map that this
    // loop walks. Sheets of sheets go by the same recursion.
    std::vector<WindowNumber> sheets;
    for (const auto& [number, other] : registry.windows)
        if (other->sheetParent == record->serial)
            sheets.push_back(number);
    for (const WindowNumber sheet : sheets)
        unregisterWindow(sheet);

    removeAllControls(*record);
    std::erase(registry.activationOrder, record->serial);
    if (registry.currentOutput == n)
        registry.currentOutput = 0;
    if (record->window) {
        // Hidden at once, but deleted from the event loop: the window may be closed from within
        // one of its own event handlers, which still needs the object when it returns.
        record->window->hide();
        record->window->deleteLater();
    }
}

// The window with the user's focus: the active one, else the one active most recently.
WindowNumber focusedWindowNumber()
{
    WindowRegistry& registry = WindowRegistry::instance();
    if (WindowRecord* active = registry.ofWidget(QApplication::activeWindow()))
        return active->number;
    // The front of the list is the most recent. Serials without a record and hidden windows are
    // skipped, and 0 means that no window qualifies.
    for (const std::uint64_t serial : registry.activationOrder)
        if (WindowRecord* record = registry.bySerial(serial);
            record && record->window && record->window->isVisible())
            return record->number;
    return 0;
}

// Replaces whatever has this number: the old window goes with its sheets, controls and image, and
// the new one starts from the settings alone, omitted ones taking their defaults.
void createWindow(WindowNumber n, const WindowSettings& settings, bool show)
{
    WindowRegistry& registry = WindowRegistry::instance();
    unregisterWindow(n);
    // Still needed after the call above, which returns before it reaches the image when the number
    // has no window.
    discardBackingImage(n);

    auto record = std::make_unique<WindowRecord>();
    record->number = n;
    // Numbers are reused, serials are not, so a WindowRef kept from an earlier window with this
    // number finds no record instead of the new window.
    record->serial = registry.nextSerial++;
    record->windowClass = settings.windowClass.value_or(WindowClass::Document);
    record->attributes = settings.attributes.value_or(std::vector<int>{});
    record->title = PStringToCFString(settings.title.value_or(PString()));

    auto* window = new PlatformWindow(n, record->serial);
    window->setWindowFlags(flagsFor(*record));
    window->setWindowModality(modalityFor(record->windowClass));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the window's size to its layout, so it is as large as menu bar and content together and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (windowHasMenuBar(n)) {
        record->menuBar = createMenuBar(window);
        layout->setMenuBar(record->menuBar);
    }
    // Without a rectangle both extents come out as 1, which gives a content of 1 by 1 pixel.
    const Rect content = settings.content.value_or(Rect{});
    auto* contentWidget = new ContentWidget(n, window);
    contentWidget->setFixedSize(extent(content.left, content.right), extent(content.top, content.bottom));
    layout->addWidget(contentWidget);
    // Computes the layout now instead of at a later event, because window->size() below must
    // already include the content and the menu bar.
    layout->activate();
    record->window = window;
    record->content = contentWidget;
    refreshWindowTitle(*record);

    const int menuBarHeight = record->menuBar ? record->menuBar->sizeHint().height() : 0;
    QPoint origin(content.left, content.top);
    if (registry.positionMethod == 1 || !topBandOnScreen(QRect(origin, contentWidget->size()), menuBarHeight))
        origin = centredOrigin(contentWidget->size(), menuBarHeight);
    // origin is the content's corner, while the window's geometry starts at the menu bar: content
    // at y 124 under a 24 pixel menu bar puts the window at y 100.
    setGeometryByProgram(*record, QRect(origin - QPoint(0, menuBarHeight), window->size()));

    // Until here the serial is unknown to the registry, so events that the new window receives
    // during its setup reach no handler. The record sits behind a pointer, so the reference stays
    // good while other windows come and go.
    WindowRecord& stored = *registry.windows.emplace(n, std::move(record)).first->second;
    registry.currentOutput = n;
    if (n != ScratchWindow) {
        // Asking for the id creates the native window, without which there would be no
        // windowHandle() to install the event filter on.
        window->winId();
        window->watchNativeWindow();
    }
    if (show)
        showAndSelect(stored);
    scheduleMenuHostUpdate();
}

} // namespace

// Milliseconds since the first call, which makes the values good for comparing with one another
// but not as a time of day.
qint64 nowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// A slot without a proc wants nothing, even when types are listed; otherwise class and kind must
// both match one entry.
bool HandlerSlot::wants(FourCC eventClass, std::uint32_t kind) const
{
    return proc && std::any_of(types.begin(), types.end(), [&](const EventTypeSpec& t) {
               return t.eventClass == eventClass && t.eventKind == kind;
           });
}

bool WindowRecord::has(int attribute) const
{
    return std::find(attributes.begin(), attributes.end(), attribute) != attributes.end();
}

WindowRegistry& WindowRegistry::instance()
{
    // Allocated once and not deleted, so the registry still exists while static objects are
    // destroyed at exit.
    static auto* registry = new WindowRegistry;
    return *registry;
}

WindowRecord* WindowRegistry::find(WindowNumber n)
{
    const auto it = windows.find(n);
    return it == windows.end() ? nullptr : it->second.get();
}

WindowRecord* WindowRegistry::bySerial(std::uint64_t serial)
{
    for (auto& [number, record] : windows)
        if (record->serial == serial)
            return record.get();
    return nullptr;
}

WindowRecord* WindowRegistry::current()
{
    return find(currentOutput);
}

WindowRecord* WindowRegistry::ofWidget(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    // Climbs from a control or the content to its top-level widget, so a record is found from a
    // widget anywhere inside its window.
    const QWidget* top = widget->window();
    for (auto& [number, record] : windows)
        if (record->window == top)
            return record.get();
    return nullptr;
}

WindowRecord* recordOf(const WindowRef& ref)
{
    return ref.serial() ? WindowRegistry::instance().bySerial(ref.serial()) : nullptr;
}

// Where the content starts inside the window's client area: (0, 24) below a 24 pixel menu bar, (0,
// 0) when a widget is gone.
QPoint contentOffset(const WindowRecord& record)
{
    if (!record.window || !record.content)
        return {};
    return record.content->mapTo(record.window.data(), QPoint(0, 0));
}

void setGeometryByProgram(WindowRecord& record, const QRect& clientGeometry)
{
    PlatformWindow* window = record.window;
    // An unchanged geometry returns before the grace period is armed; no move would follow, and a
    // real drag begun just then would be taken for the program's.
    if (!window || window->geometry() == clientGeometry)
        return;
    // Both marks are set before setGeometry, since the move event can arrive during that call and
    // must already be recognisable as the program's own.
    window->ignoreMovesUntil = nowMs() + kPlacementMs;
    window->expectedPos = clientGeometry.topLeft();
    window->setGeometry(clientGeometry);
}

void refreshWindowTitle(WindowRecord& record)
{
    if (!record.window)
        return;
    // "[*]" marks where Qt shows the modified mark; a literal one is written twice.
    QString title = QString::fromStdString(record.title.utf8());
    // A title "a[*]b" becomes "a[*][*]b" and is shown as "a[*]b". The real placeholder is appended
    // after this step, or it would be doubled as well and the modified mark would have no place to
    // appear.
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    record.window->setWindowTitle(title + QStringLiteral("[*]"));
    record.window->setWindowModified(record.modified);
}

ContentWidget::ContentWidget(WindowNumber number, QWidget* parent) : QWidget(parent), number_(number)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ContentWidget::backingImageChanged(const QRect& changed)
{
    // The first drawing switches the widget from its palette background to the image, and nothing
    // switches it back. Later changes repaint just the rectangle they touched.
    if (!showsBackingImage_) {
        showsBackingImage_ = true;
        // The image covers the content: the background under it is not filled first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Fitted before the repaint, because an opaque paint event promises Qt that the whole area
        // gets covered.
        fitBackingImage();
        update();
        return;
    }
    update(changed);
}

bool ContentWidget::event(QEvent* event)
{
    // A screen with another pixel ratio can leave the logical size as it was, in which case no
    // resize event comes and the image has to be refitted here.
    if (event->type() == QEvent::ScreenChangeInternal && showsBackingImage_)
        fitBackingImage();
    return QWidget::event(event);
}

void ContentWidget::resizeEvent(QResizeEvent*)
{
    if (showsBackingImage_)
        fitBackingImage();
}

void ContentWidget::fitBackingImage()
{
    const QImage& image = backingImage(number_);
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels: content of 200 by 100 at ratio 1.5 needs an image of 300 by 150.
    // An image that already fits is left alone.
    if (image.size() != size() * ratio || image.devicePixelRatio() != ratio)
        resizeBackingImage(number_, size(), ratio);
}

// The painter is clipped to the part that changed. The image, made at the device's ratio, is
// drawn pixel for pixel: through the painter's scale Qt would resample it at ratios but 1 and 2.
// Each rectangle of the part is copied on its own, in bands of device rows (see PaintBands.h):
// through a clip of several rectangles, or for a hundred rows or more at a time, Qt hands the
// rows to its thread pool.
void ContentWidget::paintEvent(QPaintEvent* event)
{
    // Before the first drawing the automatically filled background is the whole picture.
    if (!showsBackingImage_)
        return;
    QPainter painter(this);
    const QImage& image = backingImage(number_);
    const qreal ratio = image.devicePixelRatio();
    const auto draw = [&] {
        // At ratio 1, or when painting to a device with a different ratio, the image is drawn at
        // its logical size and Qt does whatever scaling is left.
        if (ratio == 1 || ratio != painter.device()->devicePixelRatio()) {
            painter.drawImage(QPointF(0, 0), image);
            return;
        }
        painter.save();
        // Cancels the painter's own scale, so that the 300 image columns of the example of 200 at
        // ratio 1.5 land on 300 device columns, one to one.
        painter.scale(1 / ratio, 1 / ratio);
        painter.drawImage(QRectF(image.rect()), image, QRectF(image.rect()));
        painter.restore();
    };
    for (const QRect& part : event->region())
        paintInDeviceBands(painter, part, draw);
}

PlatformWindow::PlatformWindow(WindowNumber number, std::uint64_t serial) : serial_(serial)
{
    setObjectName(QStringLiteral("window%1").arg(number));
    setSizeGripEnabled(false);
    dragTimer = new QTimer(this);
    dragTimer->setSingleShot(true);
    dragTimer->setInterval(kDragQuietMs);
    connect(dragTimer, &QTimer::timeout, this, [this] {
        // Looked up when the timer fires, because the window may have left the registry by then
        // while its widget still waits for deletion.
        if (WindowRecord* record = WindowRegistry::instance().bySerial(serial_))
            events::finishDrag(*record);
    });
}

// Does nothing while there is no native window. Installing the same filter again moves it instead
// of adding a second, so repeated calls do not double the events.
void PlatformWindow::watchNativeWindow()
{
    if (QWindow* native = windowHandle())
        native->installEventFilter(this);
}

bool PlatformWindow::event(QEvent* event)
{
    // The filter sits on the native window, not on the widget, so it has to be installed anew when
    // Qt replaces that window.
    if (event->type() == QEvent::WinIdChange)
        watchNativeWindow();
    // The events code comes first and QDialog gets the event in either case. If a handler closes
    // the window in between, this object still exists, as its deletion is deferred.
    if (WindowRecord* record = WindowRegistry::instance().bySerial(serial_))
        events::windowEvent(*record, event);
    return QDialog::event(event);
}

bool PlatformWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != windowHandle())
        return false;
    WindowRecord* record = WindowRegistry::instance().bySerial(serial_);
    // True stops the event here, before Qt passes it on to the widgets. Once the window is
    // unregistered, its events go through unfiltered.
    return record && events::filterInput(*record, event);
}

void PlatformWindow::keyPressEvent(QKeyEvent* event)
{
    // Not QDialog's: Escape and Return mean only what the handlers make of them.
    QWidget::keyPressEvent(event);
}

void PlatformWindow::closeEvent(QCloseEvent* event)
{
    // The program closes windows by number; a request from the window manager goes to the handler.
    event->ignore();
    if (WindowRecord* record = WindowRegistry::instance().bySerial(serial_))
        events::closeRequested(*record);
}

} // namespace platform

using platform::WindowRecord;
using platform::WindowRegistry;

// True as long as the window it was made for is registered; closing that window or opening its
// number anew turns it false.
WindowRef::operator bool() const
{
    return platform::recordOf(*this) != nullptr;
}

WindowNumber WindowRef::number() const
{
    const WindowRecord* record = platform::recordOf(*this);
    return record ? record->number : 0;
}

// A negative number builds the window without showing it: -4 creates window 4 hidden. For an open
// window a positive number with neither title nor rectangle just brings it forward, and a class or
// attributes given alone are then ignored. In the remaining cases the window is built from scratch
// and its old contents are lost.
void OpenWindow(WindowNumber n, const WindowSettings& settings)
{
    const WindowNumber number = n < 0 ? -n : n;
    // An empty title and an empty rectangle ask for the window as it is, as omitted ones do.
    const bool noTitle = !settings.title || settings.title->empty();
    const bool noRect = !settings.content || settings.content->right <= settings.content->left ||
                        settings.content->bottom <= settings.content->top;
    WindowRecord* existing = WindowRegistry::instance().find(number);
    if (existing && n > 0 && noTitle && noRect) {
        platform::showAndSelect(*existing);
        platform::scheduleMenuHostUpdate();
        return;
    }
    platform::createWindow(number, settings, n > 0);
}

// Takes the same path as a close request from the window manager, so the handler is asked;
// CloseWindow removes the window without asking.
void RequestWindowClose(WindowNumber n)
{
    if (platform::WindowRecord* record = platform::WindowRegistry::instance().find(n))
        platform::events::closeRequested(*record);
}

void CloseWindow(WindowNumber n)
{
    if (!WindowRegistry::instance().find(n))
        return;
    platform::unregisterWindow(n);
    // Chosen after the window is unregistered, so the closed one cannot be picked. It is set even
    // when another window was the current output, which moves the output to the window with the
    // focus.
    WindowRegistry::instance().currentOutput = platform::focusedWindowNumber();
    platform::scheduleMenuHostUpdate();
}

WindowRef FindWindowByNumber(WindowNumber n)
{
    const WindowRecord* record = WindowRegistry::instance().find(n);
    return record ? WindowRef(record->serial) : WindowRef();
}

bool ModalWindowUp(WindowNumber except)
{
    const WindowRecord* excepted = WindowRegistry::instance().find(except);
    // An unknown number gives null, which matches no widget, so nothing is excepted. The test
    // covers all top-level widgets and therefore also sees modal dialogs that are not in the
    // registry.
    const QWidget* exceptedWidget = excepted ? excepted->window.data() : nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [exceptedWidget](const QWidget* w) {
        return w->isVisible() && w->windowModality() != Qt::NonModal && w != exceptedWidget;
    });
}

void SetOutputWindow(WindowNumber n)
{
    WindowRegistry& registry = WindowRegistry::instance();
    // A number without a window clears the current output instead of leaving the previous one in
    // place.
    registry.currentOutput = registry.find(n) ? n : 0;
}

WindowNumber CurrentOutputWindow()
{
    return WindowRegistry::instance().currentOutput;
}

void NewWindowPositionMethod(int method)
{
    WindowRegistry::instance().positionMethod = method;
}

// Changes the palette of the current output window's content. That colour shows until the content
// has a backing image, which then covers it; clear merely asks for a repaint.
void SetWindowBackground(int brush, bool clear)
{
    WindowRecord* record = WindowRegistry::instance().current();
    if (!record || !record->content)
        return;
    QPalette p = record->content->palette();
    p.setColor(QPalette::Window, brush == ThemeBrush::DialogBackground
                                     ? QApplication::palette().color(QPalette::Window)
                                     : QColor(Qt::white));
    record->content->setPalette(p);
    if (clear)
        record->content->update();
}

Rect GetWindowBounds(WindowRef window, int region)
{
    const WindowRecord* record = platform::recordOf(window);
    if (!record || !record->window || !record->content)
        return {};
    const QRect r = region == WindowRegion::Structure
                        ? record->window->frameGeometry()
                        : QRect(record->content->mapToGlobal(QPoint(0, 0)), record->content->size());
    // QRect's right() and bottom() name the last pixel inside, while Rect holds the edge after it:
    // left 10 and width 5 give 15, where r.right() would be 14.
    return RectLTRB(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void SetWindowContentBounds(WindowRef window, const Rect& content)
{
    WindowRecord* record = platform::recordOf(window);
    if (!record || !record->window || !record->content)
        return;
    record->content->setFixedSize(platform::extent(content.left, content.right),
                                  platform::extent(content.top, content.bottom));
    // Brings the window to its new size at once; otherwise size() and the content offset read
    // below could still be those of the old content.
    record->window->layout()->activate();
    const QPoint origin = QPoint(content.left, content.top) - platform::contentOffset(*record);
    platform::setGeometryByProgram(*record, QRect(origin, record->window->size()));
}

// Slides the rectangle up or down so that frame, menu bar and content fit the window's screen;
// left, right and height stay as given. It moves no window: applying the result takes
// SetWindowContentBounds.
Rect constrainContentToScreen(WindowRef window, const Rect& content)
{
    const WindowRecord* record = platform::recordOf(window);
    if (!record || !record->window || !record->content)
        return content;
    const QWidget& top = *record->window;
    const QScreen* screen = top.screen() ? top.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return content;
    const QRect area = screen->availableGeometry();
    const int frameTop = top.geometry().top() - top.frameGeometry().top();
    const int frameBottom = top.frameGeometry().bottom() - top.geometry().bottom();
    const int above = platform::contentOffset(*record).y() + frameTop;
    const int below =
        top.height() - platform::contentOffset(*record).y() - record->content->height() + frameBottom;
    const int height = content.bottom - content.top;
    int contentTop = content.top;
    // bottom() is the last row inside, hence the 1. On rows 0 to 999, with 6 below, a content 300
    // high at 800 would end at 1106, so its top becomes 694.
    if (contentTop + height + below > area.bottom() + 1)
        contentTop = area.bottom() + 1 - below - height;
    // Tested after the bottom so that the top wins: a window too tall for the screen keeps its
    // title bar in reach and loses its lower end.
    if (contentTop - above < area.top())
        contentTop = area.top() + above;
    return RectLTRB(content.left, contentTop, content.right, contentTop + height);
}

void SetWindowTitle(WindowRef window, const CFString& title)
{
    if (WindowRecord* record = platform::recordOf(window)) {
        // The record keeps the title as given, so reading it back yields neither the placeholder
        // nor the doubling that the Qt title contains.
        record->title = title;
        platform::refreshWindowTitle(*record);
    }
}

CFString CopyWindowTitleAsCFString(WindowRef window)
{
    const WindowRecord* record = platform::recordOf(window);
    return record ? record->title : CFString();
}

void SetWindowProxyFile(WindowRef window, const std::optional<std::string>& path)
{
    WindowRecord* record = platform::recordOf(window);
    if (!record)
        return;
    record->proxyFile = path;
    if (record->window)
        record->window->setWindowFilePath(path ? QString::fromStdString(*path) : QString());
    platform::refreshWindowTitle(*record);
}

std::optional<std::string> GetWindowProxyFile(WindowRef window)
{
    const WindowRecord* record = platform::recordOf(window);
    return record ? record->proxyFile : std::nullopt;
}

void SetWindowModified(WindowRef window, bool modified)
{
    if (WindowRecord* record = platform::recordOf(window)) {
        record->modified = modified;
        platform::refreshWindowTitle(*record);
    }
}

bool IsWindowModified(WindowRef window)
{
    const WindowRecord* record = platform::recordOf(window);
    return record && record->modified;
}

void ShowSheetWindow(WindowRef sheet, WindowRef parent)
{
    WindowRecord* s = platform::recordOf(sheet);
    WindowRecord* p = platform::recordOf(parent);
    if (!s || !p || s == p || !s->window || !p->window || !p->content)
        return;
    // This link lets unregisterWindow close the sheet together with its parent.
    s->sheetParent = p->serial;
    const Qt::WindowFlags flags = s->window->windowFlags();
    // Without the flags Qt would turn the dialog into a widget embedded in the parent. The call
    // also hides the window, so show() is needed below even if it was visible.
    s->window->setParent(p->window, flags);
    s->window->setWindowModality(Qt::WindowModal);
    // Hung from the top of the parent's content, centred across it.
    const QPoint parentTop = p->content->mapToGlobal(QPoint(0, 0));
    // A sheet 400 wide over a content 600 wide that starts at x 100 is placed at x 200.
    const QPoint origin(parentTop.x() + (p->content->width() - s->window->width()) / 2, parentTop.y());
    platform::setGeometryByProgram(*s, QRect(origin, s->window->size()));
    s->window->show();
    s->window->raise();
    s->window->activateWindow();
    // The change of parent may have replaced the native window; after show() there is one again to
    // watch.
    s->window->watchNativeWindow();
}

// The record and its link to the parent stay, so the sheet can be shown again and still closes
// with its parent.
void HideSheetWindow(WindowRef sheet)
{
    if (WindowRecord* s = platform::recordOf(sheet); s && s->window)
        s->window->hide();
}

void SetWindowProperty(WindowRef window, FourCC creator, FourCC tag, std::any value)
{
    if (WindowRecord* record = platform::recordOf(window))
        record->properties[{creator, tag}] = std::move(value);
}

// Null when the window or the property does not exist. The pointer leads into the record, so it
// must not be kept past the removal of the property or the closing or replacing of the window.
const std::any* GetWindowProperty(WindowRef window, FourCC creator, FourCC tag)
{
    WindowRecord* record = platform::recordOf(window);
    if (!record)
        return nullptr;
    const auto it = record->properties.find({creator, tag});
    return it == record->properties.end() ? nullptr : &it->second;
}

void RemoveWindowProperty(WindowRef window, FourCC creator, FourCC tag)
{
    if (WindowRecord* record = platform::recordOf(window))
        record->properties.erase({creator, tag});
}

} // namespace orvanta
