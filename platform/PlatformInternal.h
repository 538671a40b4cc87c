#pragma once

// Shared by the Qt units of the platform layer; nothing above the platform includes it.

#include "platform/Alerts.h"
#include "platform/CFStrings.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FileDialogs.h"
#include "platform/Handles.h"
#include "platform/Menus.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QAction;
class QMenuBar;
class QTimer;

namespace orvanta {

struct BundleImage {
    QImage image;
    mutable QPixmap pixmap; // made when a control first shows the picture
};

struct ViewHandle {
    QPointer<QWidget> widget;
};

namespace platform {

// The faces behind every font name the program asks for, on controls and in drawings alike:
// one sans face for the text faces, one monospace face for "Monaco".
inline QFont programFace(bool monospace)
{
    QFont font(monospace ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(monospace ? QFont::Monospace : QFont::SansSerif);
    return font;
}

struct HandlerSlot {
    EventHandlerProc proc = nullptr;
    std::int32_t userData = 0;
    std::vector<EventTypeSpec> types;

    bool wants(FourCC eventClass, std::uint32_t kind) const;
};

enum class TagSide { Below, Above, Left, Right };

struct ControlRecord {
    ControlNumber number = 0;
    int kind = 0;
    QPointer<QWidget> widget;
    std::shared_ptr<ViewHandle> handle;
    Rect rect;
    ControlNumber container = 0; // 0: the window's content
    std::vector<ControlNumber> embedded;
    int state = ControlState::Active;
    bool visible = true;
    std::int32_t value = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    PString title;
    HandlerSlot handler;
    bool trackingArea = false;
    ControlActionProc sliderAction = nullptr;
    MenuID menu = 0;
    std::int32_t chosenItem = 0;
    std::int32_t size = ControlSize::Normal;
    std::int32_t bevelKind = 0;
    PicHandle picture;
    ImageRef icon; // what a bevel button shows
    QString helpText;
    TagSide helpSide = TagSide::Below;
    ControlFontStyle font;
    QButtonGroup* radios = nullptr; // a radio group's buttons, in embedding order
};

class ContentWidget;
class PlatformWindow;

struct WindowRecord {
    WindowNumber number = 0;
    std::uint64_t serial = 0;
    int windowClass = WindowClass::Document;
    std::vector<int> attributes;
    QPointer<PlatformWindow> window;
    QPointer<ContentWidget> content;
    QPointer<QMenuBar> menuBar;
    std::map<ControlNumber, ControlRecord> controls;
    // Widgets of removed controls, hidden, by number: a definition of the same number and kind
    // takes one back instead of building a new widget.
    std::map<ControlNumber, QPointer<QObject>> removedWidgets;
    // Controls kept for BeginRedefinition that have not been defined again yet.
    std::vector<ControlNumber> redefining;
    HandlerSlot handler;
    std::uint64_t sheetParent = 0; // serial of the window a sheet is shown on
    CFString title;
    std::optional<std::string> proxyFile;
    bool modified = false;
    std::map<std::pair<FourCC, FourCC>, std::any> properties;

    bool has(int attribute) const;
    bool compositing() const { return has(WindowAttribute::Compositing); }
};

// The registry from numbers to windows. Records leave it at once when their window closes; the
// widgets go later, so that a window can close inside its own handlers.
class WindowRegistry {
  public:
    static WindowRegistry& instance();

    WindowRecord* find(WindowNumber n);
    WindowRecord* bySerial(std::uint64_t serial);
    WindowRecord* current();
    WindowRecord* ofWidget(const QWidget* widget);

    std::map<WindowNumber, std::unique_ptr<WindowRecord>> windows;
    WindowNumber currentOutput = 0;
    int positionMethod = 0;
    std::uint64_t nextSerial = 1;
    std::vector<std::uint64_t> activationOrder; // most recently active first
};

WindowRecord* recordOf(const WindowRef& ref);
// Moves of the program's own, which must not count as the user's drags.
void setGeometryByProgram(WindowRecord& record, const QRect& clientGeometry);
void refreshWindowTitle(WindowRecord& record);
// The top-level widget's client area holds a menu bar above the content on some windows.
QPoint contentOffset(const WindowRecord& record);

// The content area, exactly of the window's specified size. The drawing layer's backing image,
// once a primitive has painted on it, is what it shows; from then on the image keeps the
// content's size and pixel ratio, so that it covers the content when the window grows or moves
// to a screen of another scale. A change of the image repaints only the part that changed.
class ContentWidget : public QWidget {
  public:
    ContentWidget(WindowNumber number, QWidget* parent);
    void backingImageChanged(const QRect& changed);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitBackingImage();

    WindowNumber number_;
    bool showsBackingImage_ = false;
};

// Every numbered window is one of these: a plain top-level for document windows, window-modal
// for sheets, application-modal for the modal classes. The dialog's own Escape, Return and close
// behaviour is off; the handlers decide.
class PlatformWindow : public QDialog {
  public:
    PlatformWindow(WindowNumber number, std::uint64_t serial);

    std::uint64_t serial() const { return serial_; }
    // Called once the native window exists (again), to see the input before the widgets do.
    void watchNativeWindow();

    QTimer* dragTimer = nullptr;
    bool dragging = false;
    // Moves until then, or to the position the program asked for, are not the user's.
    qint64 ignoreMovesUntil = 0;
    QPoint expectedPos;
    // Click counting for mouse-down events.
    qint64 lastPressTime = -1;
    QPoint lastPressPos;
    std::uint32_t clickCount = 0;
    bool lastPressConsumed = false;

    void reject() override {}

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::uint64_t serial_;
};

namespace events {
// Keys and the mouse as the native window sees them; true when a handler took the event.
bool filterInput(WindowRecord& record, QEvent* event);
void windowEvent(WindowRecord& record, QEvent* event);
void closeRequested(WindowRecord& record);
OSStatus deliverWindowEvent(WindowRecord& record, EventRecord& event);
OSStatus deliverControlEvent(WindowRecord& record, ControlNumber control, EventRecord& event);
OSStatus deliverCommand(EventRecord& event);
// A hit the user caused on a control: the handler hears of it after Qt has acted.
void userHit(const QWidget* widget);
void pointerCrossed(const QWidget* widget, bool entered);
void finishDrag(WindowRecord& record);
// Edit commands go to the focused edit field first; true when it took the command.
bool offerToFocusedField(FourCC command);
void clearApplicationHandler();
} // namespace events

ControlRecord* findControl(WindowRecord& window, ControlNumber n);
// The registered control a widget belongs to, walking up from the widget, within its window.
ControlRecord* controlOfWidget(WindowRecord& window, const QWidget* widget);
// The control a reference stands for, while it is registered.
ControlRecord* controlOfRef(const ControlRef& ref);
void removeAllControls(WindowRecord& window);

QFont controlFont(const ControlFontStyle& style, std::int32_t controlSize);
QString plainTooltipHtml(const QString& text);

// Qt reads "&" in button and menu texts as a mnemonic mark; ours mean it literally.
inline QString withoutMnemonics(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
inline QString fromMnemonicText(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A menu bar showing the shared menus, for windows 4, 5 and 8 and the host window.
QMenuBar* createMenuBar(QWidget* parent);
bool windowHasMenuBar(WindowNumber n);
// Shows the host window while no window with a menu bar is on screen.
void scheduleMenuHostUpdate();
QMenu* menuOf(MenuID id);
// Chooses the enabled item of the menu bar whose command key this is; false when there is none.
bool chooseByCommandKey(const QKeyEvent& key);
// The item number of an action in its menu, or 0.
int itemIndexOf(MenuID id, const QAction* action);
QStringList menuItemTexts(MenuID id);
void resetMenus();
QWidget* menuHostWidget();
std::vector<MenuID> menuBarOrder();

struct MenuItemSnapshot {
    QString text;
    bool separator = false;
    QString shortcut;
    bool itemEnabled = true; // the item's own state
    bool enabled = true;     // whether it can be chosen: the menu's state and the item's
    bool checked = false;
    FourCC command = 0;
    QAction* action = nullptr;
};
bool menuInfo(MenuID id, QString& title, bool& enabled, bool& inBar, std::vector<MenuItemSnapshot>& items);
// The action of item 1, 2, ... of a menu; none for a number it does not have.
QAction* menuItemAction(MenuID id, int item);

// The shape the program's cursor has now; the arrow when it shows the system's own.
Qt::CursorShape currentCursorShape();
void resetCursor();

// A file or folder that is installed next to the program: there, else its place in the build tree.
std::string besideProgram(const char* name, const char* inBuild);

// Milliseconds on a clock that only goes forward.
qint64 nowMs();

struct Hooks {
    int beeps = 0;
    std::vector<std::uint32_t> delays;
    std::vector<std::string> openedUrls;
    int keyScripts = 0;
    std::vector<std::string> sounds; // file names of the sounds asked for
    bool instantDelays = false;
    bool assumeAudioOutput = false;
    bool recordUrlsOnly = false;
    std::function<void(int)> exitHook;
    std::function<int(const PromptRequest&)> promptAnswerer;
    std::vector<PromptRequest> prompts;
    std::function<std::optional<std::string>(const NavDialogCreationOptions&)> fileDialogAnswerer;
    std::vector<NavDialogCreationOptions> fileDialogs;
    std::function<test::PageSetupAnswer(const test::PageSetupValues&)> pageSetupAnswerer;
    std::function<test::PrintDialogAnswer(const test::PrintDialogRequest&)> printDialogAnswerer;
    std::vector<test::PrintDialogRequest> printDialogs;
    std::vector<std::uint32_t> printedCopies;
    std::optional<unsigned> linkOwnUid;
    std::optional<bool> reachable;
    std::optional<bool> openUrlResult;
    bool loopbackOnly = false; // transfers only to this machine
};
Hooks& hooks();

void resetTimers();

// The arguments a launch was given; its documents are those that are not options.
void setLaunchArguments(int argc, char** argv);
void resetLinkService();
// Puts the alerts that belong to no window back in front of a window that opened after them, so
// that no alert waits unseen behind it.
void bringAlertsForward();
// Forgets the folder the file dialogs used last.
void resetFileDialogs();
int firePendingTimers();
int pendingTimerCount();

} // namespace platform
} // namespace orvanta
