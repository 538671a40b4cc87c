/*
 * Helpers on top of controls and windows: switching tab panes, keeping a view at fixed distances
 * from its parent's edges, and closing a sheet. Binding stores the sides and distances as
 * properties on the child and puts one shared event filter on the parent, which applies them again
 * at each resize.
 */
#include "platform/WindowUtilities.h"

#include "platform/Controls.h"
#include "platform/PlatformInternal.h"
#include "platform/Windows.h"

#include <QEvent>
#include <QMargins>
#include <QVariant>

namespace orvanta {

namespace {

// The sides a view is bound by, and its distances to the parent's edges when they were bound.
constexpr char kBoundSidesProperty[] = "orvantaBoundSides";
constexpr char kBoundMarginsProperty[] = "orvantaBoundMargins";

// Bits, so that one int property holds a combination: left and right together give 5.
enum BoundSide { Left = 1, Top = 2, Right = 4, Bottom = 8 };

// Moves or stretches the bound children of the parents it watches when these change size.
class BindingWatcher : public QObject {
  public:
    static BindingWatcher* instance()
    {
        static auto* watcher = new BindingWatcher;
        return watcher;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* parent = qobject_cast<QWidget*>(watched);
        if (!parent || event->type() != QEvent::Resize)
            return false;
        for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const int sides = child->property(kBoundSidesProperty).toInt();
            if (sides)
                follow(child, sides, child->property(kBoundMarginsProperty).value<QMargins>(),
                       parent->size());
        }
        // The parent still handles the resize itself.
        return false;
    }

  private:
    static void follow(QWidget* child, int sides, const QMargins& m, const QSize& parent)
    {
        QRect g = child->geometry();
        if (sides & Right) {
            // With a parent 400 wide and margins of 10 and 20, a child bound on both sides becomes
            // 370 wide; bound on the right only, a child 100 wide moves to x 280. Left alone needs
            // no work, as a child keeps its offset from the parent's top left corner.
            if (sides & Left)
                g.setWidth(parent.width() - m.left() - m.right());
            else
                g.moveLeft(parent.width() - m.right() - g.width());
        }
        if (sides & Bottom) {
            if (sides & Top)
                g.setHeight(parent.height() - m.top() - m.bottom());
            else
                g.moveTop(parent.height() - m.bottom() - g.height());
        }
        child->setGeometry(g);
    }
};

} // namespace

OSStatus HandleTabs(ControlNumber n)
{
    const std::int32_t selected = GetControlInfo(n, ControlInfo::Value);
    const std::int32_t tabs = GetControlInfo(n, ControlInfo::Maximum);
    for (int i = 1; i <= tabs; ++i) {
        const ControlNumber pane = GetIndexedSubControl(n, i);
        if (pane == 0)
            continue;
        // The sign carries the choice: with tab 2 of 3 selected, panes 1 and 3 are passed negated.
        SetControlState(i == selected ? pane : -pane);
    }
    return noErr;
}

OSStatus BindToParent(ViewRef view, bool left, bool top, bool right, bool bottom)
{
    QWidget* widget = view ? view.handle()->widget.data() : nullptr;
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!parent)
        return noErr;
    const int sides = widget->property(kBoundSidesProperty).toInt() | (left ? Left : 0) | (top ? Top : 0) |
                      (right ? Right : 0) | (bottom ? Bottom : 0);
    const QRect g = widget->geometry();
    // All four distances are taken anew, also for sides bound earlier.
    const QMargins distances(g.left(), g.top(), parent->width() - (g.left() + g.width()),
                             parent->height() - (g.top() + g.height()));
    widget->setProperty(kBoundSidesProperty, sides);
    widget->setProperty(kBoundMarginsProperty, QVariant::fromValue(distances));
    // Installing the same filter again does not make it run twice.
    parent->installEventFilter(BindingWatcher::instance());
    return noErr;
}

OSStatus ViewBindToParent(ViewRef view)
{
    return BindToParent(view, true, true, true, true);
}

OSStatus SheetWndClose(WindowNumber n)
{
    // Must precede CloseWindow, after which the number no longer finds the window.
    HideSheetWindow(FindWindowByNumber(n));
    CloseWindow(n);
    return noErr;
}

} // namespace orvanta
