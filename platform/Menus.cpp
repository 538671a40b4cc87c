#include "platform/Menus.h"

#include "platform/Application.h"
#include "platform/PlatformInternal.h"
#include "platform/QtText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orvanta {

namespace platform {

namespace {

constexpr QChar kCheckMark(0x2713);

struct MenuItem {
    // Belongs to its QMenu as a child; whoever drops the entry passes the action to discard.
    QAction* action = nullptr;
    // The item's own setting. The action is enabled only when the menu is enabled too.
    bool enabled = true;
    QChar mark; // null: none
    QChar key;  // null: none
    std::uint8_t modifiers = 0;
    FourCC command = 0;
};

struct Menu {
    MenuID id = 0;
    // Becomes null when Qt destroys the menu, so code that may run after that tests it first.
    QPointer<QMenu> menu;
    bool enabled = true;
    // False for popup and bevel menus, whose choices send no command event.
    bool inBar = true;
    bool windowMenu = false;
    std::vector<MenuItem> items;
    // Items at the top of the application menu that SetApplicationMenuItems put there.
    int applicationItems = 0;
};

// Items may go while one of them is being chosen.
void discard(QAction* action)
{
    // Taken out of the menu at once but destroyed only from the event loop, so an action whose
    // triggered signal is still running stays alive. The caller must drop its MenuItem, since the
    // pointer soon dangles.
    if (auto* menu = qobject_cast<QMenu*>(action->parent()))
        menu->removeAction(action);
    action->deleteLater();
}

QKeySequence keyFor(const MenuItem& item)
{
    if (item.key.isNull())
        return {};
    Qt::KeyboardModifiers modifiers;
    // The command key is implied unless a flag removes it: key 's' with modifiers 0 gives Ctrl+S,
    // with Shift it gives Ctrl+Shift+S, and with NoCommand alone plain S.
    if (!(item.modifiers & MenuModifier::NoCommand))
        modifiers |= Qt::ControlModifier;
    if (item.modifiers & MenuModifier::Shift)
        modifiers |= Qt::ShiftModifier;
    if (item.modifiers & MenuModifier::Option)
        modifiers |= Qt::AltModifier;
    if (item.modifiers & MenuModifier::Control)
        modifiers |= Qt::MetaModifier;
    // For printable ASCII the key codes are the upper-case characters.
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(item.key.toUpper().unicode())));
}

// The host shows the menu bar while no window with one is on screen; closing it is Quit.
class MenuHost : public QWidget {
  public:
    MenuHost()
    {
        setWindowTitle(QStringLiteral("Orvanta"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Ties the window to its layout's size hint, so the user cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setMenuBar(createMenuBar(this));
        // As wide as the response window, whose bar shows every menu title without the overflow arrow.
        auto* spacer = new QWidget(this);
        spacer->setFixedSize(540, 1);
        layout->addWidget(spacer);
    }

  protected:
    void closeEvent(QCloseEvent* event) override;
};

class MenuModel {
  public:
    // Runs while the static in model() is being initialised, so nothing reached from here may call
    // model().
    MenuModel() { resetToStart(); }

    Menu* find(MenuID id)
    {
        // Menus are held by pointer, so the result stays valid while others are added or removed,
        // until this menu itself goes.
        const auto it = std::find_if(menus.begin(), menus.end(), [id](const auto& m) { return m->id == id; });
        return it == menus.end() ? nullptr : it->get();
    }

    Menu& add(MenuID id, const QString& title)
    {
        auto menu = std::make_unique<Menu>();
        menu->id = id;
        // The QMenu has no parent, so remove and resetToStart must delete it. The bars do not show
        // the new menu until the caller runs rebuildBars, and the caller also checks that the ID
        // is free.
        menu->menu = new QMenu(withoutMnemonics(title));
        menus.push_back(std::move(menu));
        return *menus.back();
    }

    void remove(MenuID id)
    {
        const auto it = std::find_if(menus.begin(), menus.end(), [id](const auto& m) { return m->id == id; });
        if (it == menus.end())
            return;
        // A menu may go while one of its items is being chosen.
        if ((*it)->menu)
            (*it)->menu->deleteLater();
        menus.erase(it);
        rebuildBars();
    }

    QAction* newAction(Menu& menu, const QString& text, int position)
    {
        auto* action = new QAction(withoutMnemonics(text), menu.menu);
        // Must run before insertItem for the same position, because the entry now at that index is
        // the one the action goes in front of. A position at or past the end gives null, which
        // makes Qt append.
        QAction* before =
            position < int(menu.items.size()) ? menu.items[std::size_t(position)].action : nullptr;
        menu.menu->insertAction(before, action);
        const MenuID id = menu.id;
        // Captures the ID and the action rather than the MenuItem, whose address changes as the
        // vector grows or shrinks.
        QObject::connect(action, &QAction::triggered, action, [this, id, action] { chosen(id, action); });
        return action;
    }

    void insertItem(Menu& menu, int position, MenuItem item)
    {
        menu.items.insert(menu.items.begin() + position, item);
    }

    // Appends items from a text with metacharacters, separated by ";".
    int appendParsed(Menu& menu, const std::string& bytes, int position)
    {
        // "Save/S;-;(Undo" gives three items: Save with key S, a separator, and a disabled Undo.
        // An empty text or a trailing ";" still gives an item with an empty title, so at least one
        // is added. The caller runs refreshItem afterwards to put keys, marks and states on the
        // actions.
        int added = 0;
        std::size_t start = 0;
        while (start <= bytes.size()) {
            std::size_t end = bytes.find(';', start);
            if (end == std::string::npos)
                end = bytes.size();
            const std::string part = bytes.substr(start, end - start);
            MenuItem item;
            // A leading "-" makes the whole part a separator and the rest of it is dropped.
            if (!part.empty() && part[0] == '-') {
                item.action = newAction(menu, QString(), position + added);
                item.action->setSeparator(true);
            } else {
                std::string text;
                for (std::size_t i = 0; i < part.size(); ++i) {
                    const char c = part[i];
                    // The character after "/" or "!" is consumed with it. At the very end of a
                    // part either one has nothing to consume and stays in the title.
                    if (c == '/' && i + 1 < part.size())
                        item.key = toQString(PString(part.substr(++i, 1))).at(0);
                    else if (c == '!' && i + 1 < part.size())
                        item.mark = toQString(PString(part.substr(++i, 1))).at(0);
                    else if (c == '(')
                        item.enabled = false;
                    else
                        text += c;
                }
                item.action = newAction(menu, toQString(PString(text)), position + added);
            }
            insertItem(menu, position + added, item);
            ++added;
            start = end + 1;
        }
        return added;
    }

    // Puts one item's state on its action. A change refreshes only the items it touched, since a
    // redraw sets and checks a dozen items; the key is built and compared, and set only when new.
    static void refreshItem(const Menu& menu, const MenuItem& item)
    {
        if (item.action->isSeparator())
            return;
        // A disabled menu's items are off too, so that their keys do nothing.
        item.action->setEnabled(menu.enabled && item.enabled);
        // Whatever character the mark is, Qt draws its own check; the character itself stays in
        // the model.
        item.action->setCheckable(!item.mark.isNull());
        item.action->setChecked(!item.mark.isNull());
        const QKeySequence key = keyFor(item);
        if (item.action->shortcut() != key)
            item.action->setShortcut(key);
    }

    // The menu's own state, which every item's enabled state depends on, and all its items.
    static void refresh(Menu& menu)
    {
        if (!menu.menu)
            return;
        menu.menu->menuAction()->setEnabled(menu.enabled);
        for (const MenuItem& item : menu.items)
            refreshItem(menu, item);
    }

    // Brings every bar to the menus in the bar, in order, by taking out and putting in only the
    // titles that differ: building the response window adds and deletes a dozen menus, and Qt
    // lays a bar out again for each title it is given.
    void rebuildBars()
    {
        // Bars are destroyed with their windows, and their null pointers must go before the loop
        // dereferences the rest.
        std::erase_if(bars, [](const QPointer<QMenuBar>& bar) { return bar.isNull(); });
        for (const QPointer<QMenuBar>& bar : bars)
            syncBar(*bar);
    }

    void syncBar(QMenuBar& bar) const
    {
        QList<QAction*> wanted;
        for (const auto& menu : menus)
            if (menu->inBar && menu->menu)
                wanted.append(menu->menu->menuAction());
        if (bar.actions() == wanted)
            return;
        for (QAction* action : bar.actions())
            if (!wanted.contains(action))
                bar.removeAction(action);
        // After step i the first i + 1 titles are right. From A B C to C A B: C is not at 0, so it
        // is taken out and put before A, and A and B then match without being touched.
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            const QList<QAction*> shown = bar.actions();
            if (i < shown.size() && shown[i] == wanted[i])
                continue;
            if (shown.contains(wanted[i]))
                bar.removeAction(wanted[i]);
            // Read again because the removal above may have shortened the bar.
            const QList<QAction*> rest = bar.actions();
            bar.insertAction(i < rest.size() ? rest[i] : nullptr, wanted[i]);
        }
    }

    void chosen(MenuID id, QAction* action)
    {
        // Menu and item are looked up afresh, since either may have been removed after the action
        // was connected.
        Menu* menu = find(id);
        if (!menu)
            return;
        const auto it = std::find_if(menu->items.begin(), menu->items.end(),
                                     [action](const MenuItem& i) { return i.action == action; });
        if (it == menu->items.end())
            return;
        // Qt toggles a checkable action itself; the mark is the program's.
        action->setChecked(!it->mark.isNull());
        // Popup and bevel menus report to their controls.
        if (!menu->inBar)
            return;
        // Filled completely before delivery: a handler may change the menu, after which the
        // iterator must not be used.
        EventRecord event;
        event.eventClass = EventClass::Command;
        event.kind = EventKind::CommandProcess;
        event.command.commandID = it->command;
        event.command.menuID = id == kApplicationMenu ? kApplicationMenuCommandID : id;
        // One-based like the public calls, so the first item reports 1.
        event.command.menuItem = std::uint16_t(it - menu->items.begin() + 1);
        // A focused field gets the command first, and when it takes it the program's handlers do
        // not see it.
        if (events::offerToFocusedField(event.command.commandID))
            return;
        // Quit still works when no handler accepts it: the event loop is then ended directly.
        if (events::deliverCommand(event) != noErr && event.command.commandID == CommandID::Quit)
            QuitApplicationEventLoop();
    }

    void buildWindowMenu(Menu& menu)
    {
        menu.windowMenu = true;
        QMenu* qmenu = menu.menu;
        // These actions are not entered in the menu's items, so they send no command events and
        // the calls that take an item number do not reach them.
        QAction* minimize = qmenu->addAction(QStringLiteral("Minimize"));
        minimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
        QObject::connect(minimize, &QAction::triggered, minimize, [] {
            if (QWidget* active = QApplication::activeWindow())
                active->showMinimized();
        });
        QAction* front = qmenu->addAction(QStringLiteral("Bring All to Front"));
        QObject::connect(front, &QAction::triggered, front, [] {
            for (auto& [number, record] : WindowRegistry::instance().windows)
                if (record->window && record->window->isVisible())
                    record->window->raise();
        });
        qmenu->addSeparator();
        QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu] {
            const auto actions = qmenu->actions();
            // The first three actions are the fixed ones, Minimize, Bring All to Front and the
            // separator. Those from index 3 on are window entries from the last opening and are
            // rebuilt each time; the list is a copy, so deleting while looping is fine.
            for (qsizetype i = 3; i < actions.size(); ++i)
                delete actions[i];
            for (auto& [number, record] : WindowRegistry::instance().windows) {
                PlatformWindow* window = record->window;
                if (!window || !window->isVisible() || record->title.empty())
                    continue;
                QAction* entry =
                    qmenu->addAction(withoutMnemonics(QString::fromStdString(record->title.utf8())));
                entry->setCheckable(true);
                entry->setChecked(window->isActiveWindow());
                // The window is the connection's context, so the entry does nothing once its
                // window is destroyed.
                QObject::connect(entry, &QAction::triggered, window, [window] {
                    window->raise();
                    window->activateWindow();
                });
            }
        });
    }

    void resetToStart()
    {
        for (auto& menu : menus)
            if (menu->menu)
                menu->menu->deleteLater();
        menus.clear();
        Menu& application = add(kApplicationMenu, QStringLiteral("Orvanta"));
        MenuItem quit;
        quit.action = newAction(application, QStringLiteral("Quit Orvanta"), 0);
        quit.key = QLatin1Char('Q');
        quit.command = CommandID::Quit;
        insertItem(application, 0, quit);
        // Needed because newAction sets only the text; this puts Ctrl+Q on the action.
        refresh(application);
        rebuildBars();
    }

    // The order here is the order of the titles in the bars.
    std::vector<std::unique_ptr<Menu>> menus;
    std::vector<QPointer<QMenuBar>> bars;
    QPointer<MenuHost> host;
    // Set while an update is queued, so several window changes in one handler lead to a single
    // update.
    bool hostUpdatePending = false;
};

MenuModel& model()
{
    // Deliberately left undeleted, so that no menu is torn down after the application object at
    // exit. The first call creates a QMenu and therefore needs a running QApplication.
    static auto* m = new MenuModel;
    return *m;
}

void updateMenuHost()
{
    MenuModel& m = model();
    m.hostUpdatePending = false;
    bool barOnScreen = false;
    for (auto& [number, record] : WindowRegistry::instance().windows)
        if (record->menuBar && record->window && record->window->isVisible())
            barOnScreen = true;
    if (!m.host)
        m.host = new MenuHost;
    m.host->setVisible(!barOnScreen);
}

void MenuHost::closeEvent(QCloseEvent* event)
{
    // The window stays until the program really ends. Triggering the item sends Quit along the
    // same route as a choice from the menu, and a disabled Quit makes closing do nothing.
    event->ignore();
    MenuModel& m = model();
    if (Menu* application = m.find(kApplicationMenu))
        for (const MenuItem& item : application->items)
            if (item.command == CommandID::Quit && item.action->isEnabled())
                item.action->trigger();
}

Menu* menuOrNull(MenuID id)
{
    return model().find(id);
}

MenuItem* itemOrNull(MenuID id, int item)
{
    Menu* menu = menuOrNull(id);
    // Items count from 1; 0 and numbers past the end give null. The pointer holds only until the
    // menu's items are next inserted or erased.
    if (!menu || item < 1 || item > int(menu->items.size()))
        return nullptr;
    return &menu->items[std::size_t(item - 1)];
}

void setItemState(MenuItem& item, int state)
{
    // State 0 is disabled, 2 is enabled with a check mark, and other values are enabled without
    // one. A mark set earlier is lost unless the state is 2.
    item.enabled = state != 0;
    item.mark = state == 2 ? kCheckMark : QChar();
}

} // namespace

QMenuBar* createMenuBar(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    // Keeps the bar inside its window instead of handing it to a desktop's global menu.
    bar->setNativeMenuBar(false);
    model().bars.emplace_back(bar);
    model().syncBar(*bar);
    return bar;
}

bool windowHasMenuBar(WindowNumber n)
{
    return n == ResponseWindow || n == SystemSelectWindow || n == DefaultParametersWindow;
}

void scheduleMenuHostUpdate()
{
    MenuModel& m = model();
    if (m.hostUpdatePending)
        return;
    m.hostUpdatePending = true;
    // After the handler that opened or closed windows, so that the host does not flash.
    QTimer::singleShot(0, qApp, &updateMenuHost);
}

QMenu* menuOf(MenuID id)
{
    Menu* menu = menuOrNull(id);
    return menu ? menu->menu.data() : nullptr;
}

bool chooseByCommandKey(const QKeyEvent& key)
{
    const QKeySequence typed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (const auto& menu : model().menus) {
        if (!menu->inBar || !menu->menu)
            continue;
        for (const MenuItem& item : menu->items)
            if (item.action->isEnabled() && !item.action->shortcut().isEmpty() &&
                item.action->shortcut() == typed) {
                item.action->trigger();
                return true;
            }
    }
    return false;
}

int itemIndexOf(MenuID id, const QAction* action)
{
    Menu* menu = menuOrNull(id);
    if (!menu)
        return 0;
    for (std::size_t i = 0; i < menu->items.size(); ++i)
        if (menu->items[i].action == action)
            return int(i + 1);
    return 0;
}

QStringList menuItemTexts(MenuID id)
{
    QStringList texts;
    if (Menu* menu = menuOrNull(id))
        for (const MenuItem& item : menu->items)
            texts << fromMnemonicText(item.action->text());
    return texts;
}

void resetMenus()
{
    model().resetToStart();
    updateMenuHost();
}

QWidget* menuHostWidget()
{
    return model().host;
}

std::vector<MenuID> menuBarOrder()
{
    std::vector<MenuID> ids;
    for (const auto& menu : model().menus)
        if (menu->inBar)
            ids.push_back(menu->id);
    return ids;
}

bool menuInfo(MenuID id, QString& title, bool& enabled, bool& inBar, std::vector<MenuItemSnapshot>& items)
{
    Menu* menu = menuOrNull(id);
    if (!menu || !menu->menu)
        return false;
    title = fromMnemonicText(menu->menu->title());
    enabled = menu->enabled;
    inBar = menu->inBar;
    items.clear();
    for (const MenuItem& item : menu->items) {
        MenuItemSnapshot s;
        s.separator = item.action->isSeparator();
        s.text = fromMnemonicText(item.action->text());
        s.shortcut = item.action->shortcut().toString(QKeySequence::PortableText);
        // Own setting and effective state may differ: an enabled item in a disabled menu gives
        // itemEnabled true and enabled false.
        s.itemEnabled = item.enabled;
        s.enabled = item.action->isEnabled();
        s.checked = !item.mark.isNull();
        s.command = item.command;
        s.action = item.action;
        items.push_back(s);
    }
    return true;
}

QAction* menuItemAction(MenuID id, int item)
{
    const Menu* menu = menuOrNull(id);
    // The actions are destroyed with their QMenu, so no pointer is handed out once that is gone.
    const MenuItem* found = menu && menu->menu ? itemOrNull(id, item) : nullptr;
    return found ? found->action : nullptr;
}

} // namespace platform

using platform::MenuItem;

void SetMenuItem(MenuID id, int item, int state, const std::optional<PString>& text)
{
    platform::MenuModel& model = platform::model();
    platform::Menu* menu = model.find(id);
    // Item 0 means the menu itself. With a text it is created at the end of the order, or emptied
    // and retitled if it exists; without one only its enabled state changes.
    if (item == 0) {
        if (text) {
            if (!menu) {
                menu = &model.add(id, toQString(*text));
                model.rebuildBars();
            } else {
                for (const MenuItem& old : menu->items)
                    platform::discard(old.action);
                menu->items.clear();
                // The counted items are gone, and a stale count would make SetApplicationMenuItems
                // erase entries that are not its own.
                menu->applicationItems = 0;
                menu->menu->setTitle(platform::withoutMnemonics(toQString(*text)));
            }
        } else if (!menu) {
            return;
        }
        const bool enabled = state != 0;
        // Setting a menu to the state it has changes nothing of its items.
        if (text || menu->enabled != enabled) {
            menu->enabled = enabled;
            model.refresh(*menu);
        }
        return;
    }
    if (!menu || item < 1)
        return;
    if (MenuItem* existing = platform::itemOrNull(id, item)) {
        // On an existing item the text is taken literally; metacharacters are read only when items
        // are appended.
        if (text)
            existing->action->setText(platform::withoutMnemonics(toQString(*text)));
        platform::setItemState(*existing, state);
        model.refreshItem(*menu, *existing);
    } else if (text) {
        // The state is the new item's; the items after a ";" keep what their metacharacters say.
        const std::size_t first = menu->items.size();
        // A number past the end appends, whatever its size: item 9 in a menu of three becomes item
        // 4. "Cut/X;Copy/C" with state 0 disables Cut and leaves Copy enabled. At least one item
        // is added, so the index first is valid below.
        model.appendParsed(*menu, text->bytes(), int(first));
        if (!menu->items[first].action->isSeparator())
            platform::setItemState(menu->items[first], state);
        for (std::size_t i = first; i < menu->items.size(); ++i)
            model.refreshItem(*menu, menu->items[i]);
    }
}

void SetApplicationMenuItems(const PString& items)
{
    platform::MenuModel& model = platform::model();
    platform::Menu* menu = model.find(kApplicationMenu);
    for (int i = 0; i < menu->applicationItems; ++i)
        platform::discard(menu->items[std::size_t(i)].action);
    // Erases the entries discarded above, which sit at the front, and leaves Quit and what follows
    // it.
    menu->items.erase(menu->items.begin(), menu->items.begin() + menu->applicationItems);
    // The added ";-" closes the group with a separator. "About;Settings" gives three entries at
    // the top, so Quit moves from item 1 to item 4, and the count of 3 includes the separator for
    // the next replacement.
    const int added = model.appendParsed(*menu, items.bytes() + ";-", 0);
    menu->applicationItems = added;
    for (int i = 0; i < added; ++i)
        model.refreshItem(*menu, menu->items[std::size_t(i)]);
}

void CheckOneItem(MenuID id, int item)
{
    platform::Menu* menu = platform::menuOrNull(id);
    if (!menu)
        return;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& entry = menu->items[i];
        // At most one item ends up marked; a number outside the menu, such as 0, clears all the
        // marks.
        const QChar mark = int(i + 1) == item ? platform::kCheckMark : QChar();
        if (entry.mark != mark) {
            entry.mark = mark;
            platform::MenuModel::refreshItem(*menu, entry);
        }
    }
}

void CheckMenuItem(MenuID id, int item, bool checked)
{
    if (MenuItem* target = platform::itemOrNull(id, item)) {
        target->mark = checked ? platform::kCheckMark : QChar();
        platform::MenuModel::refreshItem(*platform::menuOrNull(id), *target);
    }
}

void SetMenuItemModifiers(MenuID id, int item, std::uint8_t modifiers)
{
    if (MenuItem* target = platform::itemOrNull(id, item)) {
        target->modifiers = modifiers;
        platform::MenuModel::refreshItem(*platform::menuOrNull(id), *target);
    }
}

void SetMenuItemCommandID(MenuID id, int item, FourCC command)
{
    if (MenuItem* target = platform::itemOrNull(id, item))
        target->command = command;
}

namespace {

void setCommandEnabled(FourCC command, bool enabled)
{
    for (auto& menu : platform::model().menus)
        for (MenuItem& item : menu->items)
            if (item.command == command) {
                // Several items may share a command and all of them change. In a disabled menu the
                // setting is stored but shows only once the menu is enabled. Items start with
                // command 0, so passing 0 would match those that were given none.
                item.enabled = enabled;
                platform::MenuModel::refreshItem(*menu, item);
            }
}

} // namespace

void EnableMenuCommand(FourCC command)
{
    setCommandEnabled(command, true);
}

void DisableMenuCommand(FourCC command)
{
    setCommandEnabled(command, false);
}

void DeleteMenu(MenuID id)
{
    // The application menu is refused because it holds Quit, which closing the host window relies
    // on.
    if (id != kApplicationMenu)
        platform::model().remove(id);
}

void AppendStandardWindowMenu(MenuID id)
{
    platform::MenuModel& model = platform::model();
    if (model.find(id))
        model.remove(id);
    model.buildWindowMenu(model.add(id, QStringLiteral("Window")));
    model.rebuildBars();
}

void MoveMenuToHiddenList(MenuID id)
{
    if (platform::Menu* menu = platform::menuOrNull(id); menu && id != kApplicationMenu) {
        // The menu stays in the model and can still be found by its ID. Giving it a new title
        // through SetMenuItem does not bring it back into the bar.
        menu->inBar = false;
        platform::model().rebuildBars();
    }
}

} // namespace orvanta
