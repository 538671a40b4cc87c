#include "platform/Controls.h"

#include "platform/Bundle.h"
#include "platform/PaintBands.h"
#include "platform/PlatformInternal.h"
#include "platform/QtText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOption>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTabBar>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace orvanta {

namespace platform {

namespace {

// Set by createWidget and read by controlOfWidget. A reclaimed widget keeps its value, which stays
// right because removed widgets are looked up under the same number.
constexpr char kNumberProperty[] = "orvantaControl";
// True on widgets whose mouse press counts as a hit. A widget without the property reads as false,
// so ControlWatcher can ask any widget.
constexpr char kHitOnPressProperty[] = "orvantaHitOnPress";
// The visibility wanted for an image view. It is kept apart from Qt's own flag because a view
// waiting in the parking widget is not shown yet; addSubview applies it.
constexpr char kViewVisibleProperty[] = "orvantaVisible";
constexpr int kSystemFontPx = 13;
constexpr int kSmallSystemFontPx = 11;
// A bevel button's title is a pixel under the system font, so that "Optimum Alignment" and the
// menu arrow beside it both fit the 130 px buttons of the design panel.
constexpr int kBevelTitlePx = 12;
// An edit field's rectangle is its text area; the frame lies outside it.
constexpr int kEditFrame = 3;

bool isBevel(int kind)
{
    return kind >= ControlKind::BevelButtonSmall && kind <= ControlKind::BevelButtonLarge;
}
// The slider kinds are eight consecutive values whose offset from the first, 0 to 7, is a set of
// option bits. applyGeometry tests SliderReverse in that offset.
bool isSlider(int kind)
{
    return kind >= ControlKind::Slider && kind < ControlKind::Slider + 8;
}
// Four consecutive kinds, again with options in the low bits of the offset; updateTriangleArrow
// reads the facing from there.
bool isTriangle(int kind)
{
    return kind >= ControlKind::Triangle && kind < ControlKind::Triangle + 4;
}
bool isTab(int kind)
{
    return kind == ControlKind::TabLarge || kind == ControlKind::TabSmall;
}
// These kinds share one QLabel set-up in createWidget; of the three, Picture alone reports a mouse
// press as a hit.
bool isPicture(int kind)
{
    return kind == ControlKind::Picture || kind == ControlKind::PictureNoTrack ||
           kind == ControlKind::IconNoTrack;
}

// A tab bar centred over a frame; the panes are embedded controls that the program shows.
class TabControl : public QWidget {
  public:
    TabControl(bool small, QWidget* parent) : QWidget(parent), small_(small)
    {
        frame = new QFrame(this);
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        bar = new QTabBar(this);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        // Without a focus policy a click on a tab leaves the keyboard focus in the edit field that
        // had it.
        bar->setFocusPolicy(Qt::NoFocus);
        QFont font = bar->font();
        font.setPixelSize(small ? kSmallSystemFontPx : kSystemFontPx);
        bar->setFont(font);
    }

    // Where the panes go, in the control's coordinates.
    QRect contentArea() const { return rect().adjusted(3, small_ ? 28 : 36, -3, -3); }

    // Centres the bar at its preferred width and starts the frame halfway down the bar, so the
    // tabs straddle the frame's top edge. In a control 400 wide, a 120 by 30 bar goes to x 140 and
    // the frame starts at y 15. The preferred width depends on the tabs, so this must run after a
    // change of their number or titles as well as on a resize.
    void layoutParts()
    {
        const QSize hint = bar->sizeHint();
        bar->setGeometry((width() - hint.width()) / 2, 0, hint.width(), hint.height());
        frame->setGeometry(0, hint.height() / 2, width(), height() - hint.height() / 2);
        bar->raise();
    }

    QTabBar* bar;
    QFrame* frame;

  protected:
    void resizeEvent(QResizeEvent*) override { layoutParts(); }

  private:
    bool small_;
};

// A placard draws its edge only where it meets the rest of the content: an edge lying on the
// window's own border would show as a dark strip down that side of the window.
class Placard : public QFrame {
  public:
    using QFrame::QFrame;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        // Climbs to the enclosing ContentWidget, or to the topmost parent if there is none. The
        // edges are judged against that widget and not the direct parent, since the placard may be
        // embedded in another control.
        const QWidget* content = this;
        while (content->parentWidget() && !dynamic_cast<const ContentWidget*>(content))
            content = content->parentWidget();
        const QRect inContent(mapTo(content, QPoint(0, 0)), size());
        const QRect own = rect();
        QPainter painter(this);
        // The tone of the tab control's frame, whatever the window's background.
        painter.setPen(QGuiApplication::palette().color(QPalette::Window).darker(120));
        if (inContent.top() > 0)
            painter.drawLine(own.topLeft(), own.topRight());
        if (inContent.left() > 0)
            painter.drawLine(own.topLeft(), own.bottomLeft());
        // QRect::right() is left plus width minus one. A placard flush with the right side of a
        // content 500 wide has right 499, which is not below 499, so that edge gets no line. The
        // bottom edge works the same way.
        if (inContent.right() < content->width() - 1)
            painter.drawLine(own.topRight(), own.bottomRight());
        if (inContent.bottom() < content->height() - 1)
            painter.drawLine(own.bottomLeft(), own.bottomRight());
    }
};

// A control keeps the picture of its last paint while everything the style draws it from and
// what lies under it stay the same: the style composes some controls from its own pictures at
// every paint, stretching them over the control (a group box's frame) or tiling them (a tool
// button), which costs most at large screen scales. The picture is read back from Qt's own image
// after a paint of the whole control and put back pixel for pixel; where the control does not lie
// on whole pixels of that image, it paints directly.
template <class Look> class KeptPicture {
  public:
    // `compose(painter)` draws the control as its own paint event does.
    template <class Compose>
    void paint(QWidget& widget, const QPaintEvent& event, const Look& look, Compose compose)
    {
        QPainter painter(&widget);
        // As the controls' own paint events set their style painters up.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
        auto* target =
            device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
        const QTransform toDevice = painter.deviceTransform();
        const QRectF mapped = toDevice.mapRect(QRectF(widget.rect()));
        const QRect area = mapped.toRect();
        // The style's stretched pictures, drawn band by band, leave Qt's thread pool asleep.
        const auto composeInBands = [&] {
            paintInDeviceBands(painter, widget.rect(), [&] { compose(painter); });
        };
        if (!target || toDevice.type() > QTransform::TxScale || QRectF(area) != mapped ||
            !target->rect().contains(area)) {
            composeInBands();
            return;
        }
        // Stretched pictures come out a little differently at another place on the device.
        const auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
            return k.look == look && k.area == area && k.background.format() == target->format() &&
                   sameRows(*target, area, k.background);
        });
        if (kept != kept_.end()) {
            // In the device's pixels, where the control's origin lies on a whole one.
            const qreal ratio = target->devicePixelRatio();
            painter.scale(1 / ratio, 1 / ratio);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kept->picture.size())), kept->picture,
                              QRectF(kept->picture.rect()));
            std::rotate(kept_.begin(), kept, kept + 1);
            return;
        }
        // Only a paint of the whole control leaves its whole picture. Two are kept: a window
        // that changes its layout back and forth finds each.
        if (!QRegion(widget.rect()).subtracted(event.region()).isEmpty()) {
            composeInBands();
            return;
        }
        QImage under = target->copy(area);
        composeInBands();
        painter.end();
        kept_.insert(kept_.begin(), Kept{look, area, std::move(under), target->copy(area)});
        if (kept_.size() > 2)
            kept_.pop_back();
    }

  private:
    struct Kept {
        Look look;
        QRect area;
        QImage background;
        QImage picture;
    };

    static bool sameRows(const QImage& device, const QRect& area, const QImage& kept)
    {
        const auto pixel = static_cast<std::size_t>(device.depth() / 8);
        const auto offset = static_cast<std::size_t>(area.left()) * pixel;
        const auto bytes = static_cast<std::size_t>(area.width()) * pixel;
        if (kept.size() != area.size() || device.depth() % 8 != 0)
            return false;
        for (int y = 0; y < area.height(); ++y)
            if (std::memcmp(device.constScanLine(area.top() + y) + offset, kept.constScanLine(y), bytes) != 0)
                return false;
        return true;
    }

    std::vector<Kept> kept_;
};

// Everything a tool button's picture is drawn from.
struct ToolButtonLook {
    ToolButtonLook() = default;
    ToolButtonLook(const QStyleOptionToolButton& o, const QWidget&)
        : state(int(o.state)), size(o.rect.size()), features(int(o.features)), arrow(o.arrowType),
          style(o.toolButtonStyle), iconSize(o.iconSize), icon(o.icon.cacheKey()), text(o.text), font(o.font),
          palette(o.palette.cacheKey()), controls(int(o.subControls)), active(int(o.activeSubControls)),
          direction(o.direction)
    {
    }
    bool operator==(const ToolButtonLook&) const = default;

    int state = 0;
    QSize size;
    int features = 0;
    Qt::ArrowType arrow = Qt::NoArrow;
    Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly;
    QSize iconSize;
    qint64 icon = 0;
    QString text;
    QFont font;
    qint64 palette = 0;
    int controls = 0;
    int active = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// Everything a group box's picture is drawn from.
struct GroupBoxLook {
    GroupBoxLook() = default;
    GroupBoxLook(const QStyleOptionGroupBox& o, const QWidget& widget)
        : state(int(o.state)), size(o.rect.size()), features(int(o.features)), text(o.text),
          alignment(int(o.textAlignment)), textColor(o.textColor.rgba()), lineWidth(o.lineWidth),
          midLineWidth(o.midLineWidth), font(widget.font()), palette(o.palette.cacheKey()),
          controls(int(o.subControls)), active(int(o.activeSubControls)), direction(o.direction)
    {
    }
    bool operator==(const GroupBoxLook&) const = default;

    int state = 0;
    QSize size;
    int features = 0;
    QString text;
    int alignment = 0;
    QRgb textColor = 0;
    int lineWidth = 0;
    int midLineWidth = 0;
    QFont font;
    qint64 palette = 0;
    int controls = 0;
    int active = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// One of Qt's controls that keeps the picture of its last paint: the readout's triangle and
// arrows lie in the area that each redraw erases, and the style stretches a picture over the
// whole of a group box at every paint.
template <class Base, class Option, class Look, QStyle::ComplexControl control> class Kept : public Base {
  public:
    using Base::Base;

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        Option option;
        this->initStyleOption(&option);
        kept_.paint(*this, *event, Look(option, *this), [this, &option](QPainter& painter) {
            this->style()->drawComplexControl(control, &option, &painter, this);
        });
    }

  private:
    KeptPicture<Look> kept_;
};

using KeptToolButton = Kept<QToolButton, QStyleOptionToolButton, ToolButtonLook, QStyle::CC_ToolButton>;
using KeptGroupBox = Kept<QGroupBox, QStyleOptionGroupBox, GroupBoxLook, QStyle::CC_GroupBox>;

// A bevel button; one with a menu shows a small arrow at its right edge and centres its title in
// the room left of the arrow, so that the two never meet.
class BevelButton : public KeptToolButton {
  public:
    using KeptToolButton::KeptToolButton;

  protected:
    // A button without a menu takes the kept-picture path. With a menu the style draws an empty
    // bevel, and the title and arrow are painted over it here, at every paint.
    void paintEvent(QPaintEvent* event) override
    {
        if (!menu()) {
            KeptToolButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // The style's own indicator would sit over the title's end.
        option.features &= ~QStyleOptionToolButton::HasMenu;
        // Text and icon are cleared in the option, not in the button, so the style leaves the face
        // blank for the title drawn below. An icon set on a button with a menu is therefore not
        // shown.
        option.text.clear();
        option.icon = QIcon();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        painter.drawItemText(titleArea(), Qt::AlignCenter | Qt::TextSingleLine, palette(), isEnabled(),
                             text(), QPalette::ButtonText);
        const QRectF arrow = arrowArea();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // The triangle points down: two corners on the top edge of the arrow's rectangle and one
        // at the middle of its bottom edge.
        painter.drawPolygon(
            QPolygonF{arrow.topLeft(), arrow.topRight(), QPointF(arrow.center().x(), arrow.bottom())});
    }

  private:
    static constexpr int kInset = 5; // from the bevel's edge to the arrow and to the title
    static constexpr int kArrowWidth = 7;
    static constexpr int kArrowHeight = 4;
    static constexpr int kArrowGap = 4; // between the title's room and the arrow

    // On a 130 px button the title's room runs from x 5 to 113: 5 px are cut at the left and 5 + 7
    // + 4 = 16 at the right. The arrow starts at 130 - 5 - 7 = 118, which leaves the 4 px gap.
    // Both areas must be built from the same constants to stay apart.
    QRect titleArea() const { return rect().adjusted(kInset, 0, -(kInset + kArrowWidth + kArrowGap), 0); }
    QRect arrowArea() const
    {
        return QRect(width() - kInset - kArrowWidth, (height() - kArrowHeight) / 2, kArrowWidth,
                     kArrowHeight);
    }
};

// Tags placed above or to the left need the tip's size before the tip exists, so it is measured
// from the text with 10 px added both ways. Line breaks in the text count, because the flags do
// not ask for a single line.
QSize estimatedTipSize(const QString& text)
{
    const QFontMetrics metrics(QToolTip::font());
    return metrics.boundingRect(QRect(), 0, text).size() + QSize(10, 10);
}

// QToolTip puts the tip's corner below and right of the point it is given, as for a pointer.
constexpr QPoint kTipPointerOffset(2, 16);

// Returns whether a tag was shown. ControlWatcher passes that on as its answer to the tooltip
// event, so a control without help text leaves the event to Qt's normal handling.
bool showHelpTag(QWidget* widget, const ControlRecord& control)
{
    if (control.helpText.isEmpty())
        return false;
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QSize tip = estimatedTipSize(control.helpText);
    QPoint corner;
    switch (control.helpSide) {
    case TagSide::Below:
        corner = QPoint(area.left(), area.bottom() + 4);
        break;
    case TagSide::Above:
        // The tip's height is subtracted so that its lower edge ends above the control: with the
        // control's top at 200 and a tip 30 high, the tip starts at 166 and ends 4 px short of the
        // control.
        corner = QPoint(area.left(), area.top() - tip.height() - 4);
        break;
    case TagSide::Left:
        corner = QPoint(area.left() - tip.width() - 4, area.top());
        break;
    case TagSide::Right:
        corner = QPoint(area.right() + 4, area.top());
        break;
    }
    // The offset QToolTip adds is taken off beforehand. For a corner at (100, 224) the call gets
    // (98, 208), and the tip lands on the corner meant.
    QToolTip::showText(corner - kTipPointerOffset, plainTooltipHtml(control.helpText), widget);
    return true;
}

// Pointer crossings, help tags, the hits Qt has no signal for, and no wheel on popups, tabs
// and sliders.
// Holds a removed control's widget, out of sight, until a control of its number is defined again
// or its window goes: a switch between graphs takes the legends' widgets back with the palettes
// the style keyed its pictures under.
class RemovedWidget : public QObject {
  public:
    RemovedWidget(QWidget* widget, int kind, QObject* window) : QObject(window), widget(widget), kind(kind) {}
    ~RemovedWidget() override { delete widget.data(); }

    QPointer<QWidget> widget;
    const int kind;
};

// Labels, pictures, triangles, sliders and bevel buttons: the kinds the windows define again at
// every redraw, whose whole widget state reclaimWidget sets back.
bool isReusable(int kind)
{
    return kind == ControlKind::StaticText || isPicture(kind) || isTriangle(kind) || isSlider(kind) ||
           isBevel(kind);
}

// A static text paints what QLabel paints through the style (QPainter::drawText's layout, drawn
// line by line), from a layout kept while its text, font, size and alignment stay. QLabel lays its
// text out again at every paint, and each graph redraw repaints the legend texts. Anything that
// path does not cover (a frame, a margin, a disabled text, a shortcut, a tab, a decorated font,
// another style) paints as QLabel paints it.
class StaticTextLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // Draws the kept lines and lays them out again when one of the kept inputs has changed. Colour
    // is not among those inputs: the pen is set at every paint, so a new text colour needs no new
    // layout.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QFont font = painter.font();
        // createWidget gives static texts plain format and word wrap, so an ordinary enabled one
        // passes these tests and takes the short path.
        if (frameShape() != QFrame::NoFrame || contentsRect() != rect() || margin() != 0 || indent() > 0 ||
            !wordWrap() || !isEnabled() || buddy() || textFormat() != Qt::PlainText || font.underline() ||
            font.overline() || font.strikeOut() ||
            style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
            text().contains(QChar(0x9c)) || text().contains(QLatin1Char('\t'))) {
            painter.end();
            QLabel::paintEvent(event);
            return;
        }
        if (text().isEmpty())
            return;
        const int flags = int(alignment());
        // Equal fonts may be sized for devices of other resolutions (a page, an image).
        const QSize dpi(painter.device()->logicalDpiX(), painter.device()->logicalDpiY());
        // The size counts as an input because the width decides where lines break and the height
        // decides where layOut stops.
        if (!layout_ || keptText_ != text() || keptFont_ != font || keptDpi_ != dpi || keptSize_ != size() ||
            keptFlags_ != flags)
            layOut(font, dpi, flags);
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        const QRectF r = rect();
        // Clipping is switched on just for text that sticks out of the label, for example a word
        // wider than the room.
        const bool clip = !r.contains(bounds_);
        if (clip)
            painter.setClipRect(r, Qt::IntersectClip);
        for (int i = 0; i < layout_->lineCount(); ++i) {
            const QTextLine line = layout_->lineAt(i);
            // Each line is aligned by its own advance, while yOffset_ is common to the block; the
            // line adds its position within the layout by itself.
            line.draw(&painter, QPointF(r.x() + alignedLeft(flags, r.width(), line.horizontalAdvance()),
                                        r.y() + yOffset_));
        }
    }

  private:
    // Stores the inputs first, then breaks the text into lines and records the block's vertical
    // offset and bounds for the paint.
    void layOut(const QFont& font, QSize dpi, int flags)
    {
        keptText_ = text();
        keptFont_ = font;
        keptDpi_ = dpi;
        keptSize_ = size();
        keptFlags_ = flags;
        QString shown = keptText_;
        // QTextLayout does not break lines at a newline character, so newlines become line
        // separators. A carriage return still present here counts as a space; applyTitleText has
        // already turned those of a control's title into newlines.
        for (QChar& c : shown) {
            if (c == QLatin1Char('\r'))
                c = QLatin1Char(' ');
            else if (c == QLatin1Char('\n'))
                c = QChar::LineSeparator;
        }
        layout_ = std::make_unique<QTextLayout>(shown, font);
        QTextOption textOption;
        textOption.setTextDirection(Qt::LeftToRight);
        // Lines are laid out from the left edge whatever the label's alignment; alignedLeft shifts
        // them when they are drawn.
        textOption.setAlignment(Qt::AlignLeft);
        layout_->setTextOption(textOption);
        layout_->setCacheEnabled(true);
        const QRectF r = rect();
        const qreal leading = QFontMetricsF(font).leading();
        // Starting at minus the leading cancels what the loop adds before the first line. With a
        // leading of 2 and lines of 12 + 3, the first line sits at 0 and ends at 15, and the
        // second at 17.
        qreal height = -leading;
        qreal width = 0;
        layout_->beginLayout();
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(std::max<qreal>(0, r.width()));
            height += leading;
            // Lines start on whole pixels.
            height = std::ceil(height);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width = std::max(width, line.naturalTextWidth());
            // Stops after the first line that reaches the label's lower edge. Later text gets no
            // line at all, and the paint loop runs over the lines that exist.
            if (height >= r.height())
                break;
        }
        layout_->endLayout();
        // The offset stays 0 for top alignment, which is what applyFont sets for static texts. For
        // the others it turns negative when the block is taller than the label.
        yOffset_ = 0;
        if (flags & Qt::AlignBottom)
            yOffset_ = r.height() - height;
        else if (flags & Qt::AlignVCenter)
            yOffset_ = (r.height() - height) / 2;
        bounds_ = QRectF(r.x() + alignedLeft(flags, r.width(), width), r.y() + yOffset_, width, height);
    }

    // Where a line, or the block of lines, of `width` starts across `room`.
    static qreal alignedLeft(int flags, qreal room, qreal width)
    {
        if (flags & Qt::AlignRight)
            return room - width;
        if (flags & Qt::AlignHCenter)
            return (room - width) / 2;
        return 0;
    }

    // Null until the first paint; the members after it say what the layout was made from and where
    // it goes.
    std::unique_ptr<QTextLayout> layout_;
    QString keptText_;
    QFont keptFont_;
    QSize keptDpi_;
    QSize keptSize_;
    int keptFlags_ = 0;
    qreal yOffset_ = 0;
    QRectF bounds_;
};

// A slider is painted in bands of fewer device rows than Qt's raster engine hands to its thread
// pool: for a blit of a hundred rows or more it wakes pooled threads, and that hand-over cost
// seven times the painting of the Nyquist readout's slider. Each band is clipped to whole rows of
// the device, at any scale, so the bands together paint the pixels of a single pass.
class BandedSlider : public QSlider {
  public:
    using QSlider::QSlider;

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // As QSlider's own style painter is set up.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QStyleOptionSlider option;
        initStyleOption(&option);
        // What QSlider itself paints.
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        if (tickPosition() != NoTicks)
            option.subControls |= QStyle::SC_SliderTickmarks;
        paintInDeviceBands(painter, event->rect(),
                           [&] { style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this); });
    }
};

// Where QWidget puts a new child.
constexpr QRect kFreshGeometry(0, 0, 100, 30);

// One event filter shared by the control widgets and the tab bars. It finds the control from the
// widget that got the event, so it needs no state of its own. Returning true swallows an event,
// returning false lets the widget handle it too.
class ControlWatcher : public QObject {
  public:
    static ControlWatcher* instance()
    {
        // Created at first use and not deleted, so it outlives the widgets it is installed on.
        static auto* watcher = new ControlWatcher;
        return watcher;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::Wheel:
            // Swallowed because Qt would otherwise change the value of these widgets when the
            // wheel turns over them.
            return qobject_cast<QComboBox*>(widget) || qobject_cast<QTabBar*>(widget) ||
                   qobject_cast<QSlider*>(widget);
        case QEvent::Enter:
        case QEvent::Leave:
            events::pointerCrossed(widget, event->type() == QEvent::Enter);
            return false;
        case QEvent::ToolTip: {
            // The event may come from a tab bar, which carries no number of its own.
            // controlOfWidget climbs to its TabControl, and the tag is placed beside that widget
            // instead of the bar.
            WindowRecord* window = WindowRegistry::instance().ofWidget(widget);
            const ControlRecord* control = window ? controlOfWidget(*window, widget) : nullptr;
            return control && control->widget && showHelpTag(control->widget, *control);
        }
        case QEvent::MouseButtonPress:
            // A press on a disabled widget is no hit. The event still goes on to the widget, so a
            // press in an edit field also places the caret.
            if (widget->property(kHitOnPressProperty).toBool() && widget->isEnabled())
                events::userHit(widget);
            return false;
        default:
            return false;
        }
    }
};

// Accepts the number with either sign, since a negative one means hidden to some callers. A
// control whose widget is gone counts as missing, so callers may use the widget without testing
// it. The window is handed out even when the control is not found.
ControlRecord* currentControl(ControlNumber n, WindowRecord** window = nullptr)
{
    WindowRecord* w = WindowRegistry::instance().current();
    ControlRecord* control = w ? findControl(*w, std::abs(n)) : nullptr;
    if (window)
        *window = w;
    return control && control->widget ? control : nullptr;
}

// Must run after each change of the checked state, as the arrow does not follow it by itself: down
// when checked, else left or right as the kind says.
void updateTriangleArrow(QToolButton* button, int kind)
{
    const bool leftFacing = (kind - ControlKind::Triangle) & ControlKind::TriangleLeftFacing;
    button->setArrowType(button->isChecked() ? Qt::DownArrow : (leftFacing ? Qt::LeftArrow : Qt::RightArrow));
}

// Connected to the signal Qt sends for a drag, so a value set by the program through writeValue
// does not run the action.
void sliderMoved(QSlider* slider)
{
    WindowRecord* window = WindowRegistry::instance().ofWidget(slider);
    const ControlRecord* control = window ? controlOfWidget(*window, slider) : nullptr;
    if (!control || !control->sliderAction)
        return;
    // The action acts on the slider's window, as on any input there.
    WindowRegistry::instance().currentOutput = window->number;
    control->sliderAction(control->number, kControlIndicatorPart);
}

// The chosen item is stored before the hit is reported, so that the program can read it with
// GetControlInfo while handling the hit.
void bevelChosen(QToolButton* button, QAction* action)
{
    WindowRecord* window = WindowRegistry::instance().ofWidget(button);
    ControlRecord* control = window ? controlOfWidget(*window, button) : nullptr;
    if (!control)
        return;
    control->chosenItem = itemIndexOf(control->menu, action);
    events::userHit(button);
}

// Inactive fields show results too (a closed box's Fc, the driver's Vas): their text stays
// lighter than active text but keeps at least 4.5:1 against the inactive background.
QPalette withReadableInactiveText(QPalette palette)
{
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Disabled, QPalette::Base);
    // Six parts text and four parts background, with 5 added to round to the nearest step: text 0
    // on a background of 240 gives (0 + 960 + 5) / 10 = 96.
    const auto mix = [](int a, int b) { return (6 * a + 4 * b + 5) / 10; };
    palette.setColor(
        QPalette::Disabled, QPalette::Text,
        QColor(mix(text.red(), base.red()), mix(text.green(), base.green()), mix(text.blue(), base.blue())));
    return palette;
}

QWidget* createWidget(ControlRecord& record, QWidget* parent)
{
    const int kind = record.kind;
    QWidget* widget = nullptr;
    if (kind == ControlKind::PushButton) {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button, [button] { events::userHit(button); });
        widget = button;
    } else if (kind == ControlKind::CheckBox) {
        auto* box = new QCheckBox(parent);
        QObject::connect(box, &QCheckBox::clicked, box, [box] { events::userHit(box); });
        widget = box;
    } else if (kind == ControlKind::RadioButton) {
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false);
        widget = radio;
    } else if (kind == ControlKind::RadioGroup) {
        auto* group = new QWidget(parent);
        record.radios = new QButtonGroup(group);
        QObject::connect(record.radios, &QButtonGroup::idClicked, group, [group] { events::userHit(group); });
        widget = group;
    } else if (kind == ControlKind::PopupButton) {
        auto* popup = new QComboBox(parent);
        QObject::connect(popup, &QComboBox::activated, popup, [popup] { events::userHit(popup); });
        widget = popup;
    } else if (isBevel(kind)) {
        auto* bevel = new BevelButton(parent);
        QObject::connect(bevel, &QToolButton::clicked, bevel, [bevel] { events::userHit(bevel); });
        QObject::connect(bevel, &QToolButton::triggered, bevel,
                         [bevel](QAction* a) { bevelChosen(bevel, a); });
        widget = bevel;
    } else if (isTriangle(kind)) {
        auto* triangle = new KeptToolButton(parent);
        triangle->setAutoRaise(true);
        triangle->setCheckable(kind & ControlKind::TriangleAutoToggle);
        updateTriangleArrow(triangle, kind);
        QObject::connect(triangle, &QToolButton::clicked, triangle, [triangle, kind] {
            updateTriangleArrow(triangle, kind);
            events::userHit(triangle);
        });
        widget = triangle;
    } else if (isTab(kind)) {
        auto* tab = new TabControl(kind == ControlKind::TabSmall, parent);
        tab->bar->installEventFilter(ControlWatcher::instance());
        QObject::connect(tab->bar, &QTabBar::currentChanged, tab, [tab] { events::userHit(tab); });
        // A click on the tab already shown changes nothing in Qt, but is a hit all the same.
        QObject::connect(tab->bar, &QTabBar::tabBarClicked, tab, [tab](int index) {
            if (index >= 0 && index == tab->bar->currentIndex())
                events::userHit(tab);
        });
        widget = tab;
    } else if (isSlider(kind)) {
        auto* slider = new BandedSlider(parent);
        slider->setPageStep(0);
        QObject::connect(slider, &QSlider::sliderMoved, slider, [slider] { sliderMoved(slider); });
        widget = slider;
    } else if (kind == ControlKind::GroupBox || kind == ControlKind::GroupBoxSecondary) {
        widget = new KeptGroupBox(parent);
    } else if (kind == ControlKind::StaticText) {
        auto* label = new StaticTextLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        widget = label;
    } else if (isPicture(kind)) {
        auto* picture = new QLabel(parent);
        picture->setScaledContents(true);
        // A picture that does not track still reports the click: the legend's pictures choose the
        // followed curve also while the readout is closed. An icon reports none.
        picture->setProperty(kHitOnPressProperty, kind != ControlKind::IconNoTrack);
        widget = picture;
    } else if (kind == ControlKind::EditUnicodeText) {
        auto* field = new QLineEdit(parent);
        field->setProperty(kHitOnPressProperty, true);
        field->setPalette(withReadableInactiveText(field->palette()));
        widget = field;
    } else if (kind == ControlKind::Placard) {
        widget = new Placard(parent);
    } else if (kind == ControlKind::ImageWell || kind == ControlKind::Separator) {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(kind == ControlKind::ImageWell ? QFrame::Panel | QFrame::Sunken
                                                            : QFrame::HLine | QFrame::Sunken);
        widget = frame;
    } else {
        widget = new QWidget(parent);
    }
    widget->setProperty(kNumberProperty, record.number);
    // Tab moves only between edit fields; the pointer's shape is the program's business.
    widget->setFocusPolicy(kind == ControlKind::EditUnicodeText ? Qt::StrongFocus : Qt::NoFocus);
    widget->setCursor(Qt::ArrowCursor);
    widget->installEventFilter(ControlWatcher::instance());
    return widget;
}

// What the user changes lives in the widget and is not copied to the record, so the widget is
// asked first. The record's value is the answer for kinds that hold none, and when the widget is
// gone.
std::int32_t readValue(const ControlRecord& record)
{
    QWidget* widget = record.widget;
    if (!widget)
        return record.value;
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return radio->isChecked() ? 1 : 0;
    if (record.radios)
        return std::max(0, record.radios->checkedId());
    if (auto* popup = qobject_cast<QComboBox*>(widget))
        return popup->currentIndex() + 1;
    if (auto* tab = dynamic_cast<TabControl*>(widget))
        return tab->bar->currentIndex() + 1;
    // While the thumb is dragged Qt reports the move before it takes the value.
    if (auto* slider = qobject_cast<QSlider*>(widget))
        return slider->sliderPosition();
    if (isTriangle(record.kind))
        return static_cast<QToolButton*>(widget)->isChecked() ? 1 : 0;
    return record.value;
}

// Stores the value even if there is no widget, then shows it with signals blocked, so that a value
// set by the program is not taken for a user's hit. The stored copy is used again by fillPopup and
// EmbedButton.
void writeValue(ControlRecord& record, std::int32_t value)
{
    record.value = value;
    QWidget* widget = record.widget;
    if (!widget)
        return;
    const QSignalBlocker blocker(widget);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        radio->setChecked(value != 0);
    } else if (record.radios) {
        // The ids are the positions EmbedButton gave the radios, starting at 1. A value without a
        // matching radio, such as 0, clears the whole group.
        if (QAbstractButton* chosen = record.radios->button(value)) {
            chosen->setChecked(true);
        } else {
            // An exclusive group refuses to uncheck its chosen button, so exclusion is lifted
            // while the buttons are cleared and then restored.
            record.radios->setExclusive(false);
            for (QAbstractButton* button : record.radios->buttons())
                button->setChecked(false);
            record.radios->setExclusive(true);
        }
    } else if (auto* popup = qobject_cast<QComboBox*>(widget)) {
        popup->setCurrentIndex(value - 1);
    } else if (auto* tab = dynamic_cast<TabControl*>(widget)) {
        // The hit comes from the bar's signal, and blocking the TabControl does not silence its
        // child.
        const QSignalBlocker barBlocker(tab->bar);
        tab->bar->setCurrentIndex(value - 1);
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        // Qt clamps the value to the slider's range, so the range has to be in place before the
        // value is written.
        slider->setValue(value);
    } else if (isTriangle(record.kind)) {
        auto* triangle = static_cast<QToolButton*>(widget);
        triangle->setChecked(value != 0);
        // Signals are blocked here, so the handler that turns the arrow on a click does not run.
        updateTriangleArrow(triangle, record.kind);
    }
}

// Adds untitled tabs at the end, or removes tabs from the end, until the number fits. A count of 0
// removes the tabs altogether; a negative one changes nothing. Signals are blocked because the
// current tab may change on the way.
void ensureTabs(TabControl* tab, int count)
{
    const QSignalBlocker blocker(tab->bar);
    while (tab->bar->count() < count)
        tab->bar->addTab(QString());
    while (tab->bar->count() > count && count >= 0)
        tab->bar->removeTab(tab->bar->count() - 1);
    tab->layoutParts();
}

// A new range can move a slider's value, hence the blocked signals. For tabs the maximum is the
// number of tabs. For other kinds the range stays in the record, where GetControlInfo reads it.
void applyRange(ControlRecord& record)
{
    if (auto* slider = qobject_cast<QSlider*>(record.widget.data())) {
        const QSignalBlocker blocker(slider);
        slider->setRange(record.minimum, record.maximum);
    } else if (auto* tab = dynamic_cast<TabControl*>(record.widget.data())) {
        ensureTabs(tab, record.maximum);
    }
}

// Loads the items of a menu and derives the range from their number, then selects the value the
// program last wrote. With 3 items a value of 5 selects the third.
void fillPopup(ControlRecord& record, MenuID menu)
{
    auto* popup = qobject_cast<QComboBox*>(record.widget.data());
    if (!popup)
        return;
    const QSignalBlocker blocker(popup);
    record.menu = menu;
    popup->clear();
    popup->addItems(menuItemTexts(menu));
    record.minimum = 1;
    record.maximum = popup->count();
    // The inner max keeps the upper bound at 1 for an empty menu; std::clamp requires that it not
    // lie below the lower bound.
    popup->setCurrentIndex(std::clamp(record.value, 1, std::max(1, popup->count())) - 1);
}

// Expects a live widget. Marked means the default button for a push button and checked for a check
// box. Any other state takes the default away from a push button but leaves a check box's value
// alone.
void applyState(ControlRecord& record)
{
    QWidget* widget = record.widget;
    widget->setEnabled(record.state != ControlState::Inactive);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        button->setDefault(record.state == ControlState::Marked);
    else if (record.kind == ControlKind::CheckBox && record.state == ControlState::Marked)
        writeValue(record, 1);
}

// Every window is a QDialog, which keeps a single default button: the marked push button on
// show (one per tab pane) takes it back from the hidden ones.
void markShownDefaultButtons(WindowRecord& window)
{
    for (auto& [number, control] : window.controls) {
        // isVisibleTo asks whether the button would show if the content did, so this also works
        // before the window is on screen. A marked button on a hidden pane is passed over.
        auto* button = qobject_cast<QPushButton*>(control.widget.data());
        if (button && control.state == ControlState::Marked && button->isVisibleTo(window.content))
            button->setDefault(true);
    }
}

// Only a push button, or a pane holding one, can move the default when it is shown or hidden:
// the redraws define labels and pictures by the dozen.
void markShownDefaultButtonsAfter(WindowRecord& window, const QWidget* changed)
{
    if (qobject_cast<const QPushButton*>(changed) || changed->findChild<QPushButton*>())
        markShownDefaultButtons(window);
}

// Takes the text apart from the record's title, so that a Unicode title reaches the widget whole
// even if the Mac Roman title cannot hold it. Buttons and group boxes read an ampersand as a
// shortcut mark, hence withoutMnemonics for them; edit fields do not. Triangles show an arrow and
// no text.
void applyTitleText(ControlRecord& record, const QString& text)
{
    QWidget* widget = record.widget;
    if (record.kind == ControlKind::StaticText)
        static_cast<QLabel*>(widget)->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(withoutMnemonics(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !isTriangle(record.kind))
        button->setText(withoutMnemonics(text));
}

void applyTitle(ControlRecord& record)
{
    applyTitleText(record, toQString(record.title));
}

// An unset or default justification aligns left.
Qt::Alignment horizontalAlignment(const ControlFontStyle& style)
{
    switch (style.just.value_or(TextJust::Default)) {
    case TextJust::Center:
        return Qt::AlignHCenter;
    case TextJust::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Rebuilds the font from the record each time, so it has to run after a change of either the style
// or the control size. Alignment is part of the style and is set here too.
void applyFont(ControlRecord& record)
{
    QWidget* widget = record.widget;
    QFont font = controlFont(record.font, record.size);
    // The bevel title size gives way to an explicit size in the style and to the small control
    // size.
    if (isBevel(record.kind) && !record.font.size && record.size != ControlSize::Small)
        font.setPixelSize(kBevelTitlePx);
    widget->setFont(font);
    if (record.font.foreColor) {
        const RGBColor c = *record.font.foreColor;
        // Both sides use 16 bits a channel, so the components go over unscaled.
        const QColor color = QColor::fromRgba64(c.red, c.green, c.blue);
        QPalette p = widget->palette();
        // Labels, edit fields and buttons take their text colour from different palette roles, so
        // the three are set alike. A style without a colour leaves the palette as it is.
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, color);
        widget->setPalette(p);
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && record.kind == ControlKind::StaticText)
        label->setAlignment(horizontalAlignment(record.font) | Qt::AlignTop);
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setAlignment(horizontalAlignment(record.font) | Qt::AlignVCenter);
}

// Turns the record's rectangle into widget geometry relative to the parent. It has to run again
// after a change of container, because the same rectangle then means another position.
void applyGeometry(WindowRecord& window, ControlRecord& record)
{
    const Rect r = record.rect;
    // Without compositing, the container's place in the content is subtracted below: a control at
    // (30, 60) in a container at (20, 50) gets the position (10, 10) inside it.
    QRect geometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // Without compositing, rectangles are in window coordinates whatever the container.
    if (!window.compositing() && record.container)
        if (const ControlRecord* container = findControl(window, record.container);
            container && container->widget)
            geometry.translate(-container->widget->mapTo(window.content.data(), QPoint(0, 0)));
    // A text area of 100 by 16 becomes a field of 106 by 22, so the text stays where the rectangle
    // says.
    if (record.kind == ControlKind::EditUnicodeText)
        geometry.adjust(-kEditFrame, -kEditFrame, kEditFrame, kEditFrame);
    record.widget->setGeometry(geometry);
    if (auto* slider = qobject_cast<QSlider*>(record.widget.data())) {
        // The longer side decides the direction. Qt puts the minimum of a vertical slider at the
        // bottom; the inverted appearance moves it to the top, unless the kind has SliderReverse.
        // Horizontal sliders are not inverted.
        const bool vertical = geometry.height() > geometry.width();
        slider->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        // Qt repaints the slider on every call, also when nothing changes.
        const bool inverted = vertical && !((record.kind - ControlKind::Slider) & ControlKind::SliderReverse);
        if (slider->invertedAppearance() != inverted)
            slider->setInvertedAppearance(inverted);
    } else if (record.kind == ControlKind::Separator) {
        static_cast<QFrame*>(record.widget.data())
            ->setFrameShape(geometry.width() >= geometry.height() ? QFrame::HLine : QFrame::VLine);
    }
}

void applyPicture(ControlRecord& record)
{
    auto* label = qobject_cast<QLabel*>(record.widget.data());
    if (!label)
        return;
    if (!record.picture) {
        label->setPixmap(QPixmap());
        return;
    }
    QPixmap& pixmap = record.picture->pixmap;
    if (pixmap.isNull())
        pixmap = QPixmap::fromImage(record.picture->image, Qt::NoOpaqueDetection);
    // The legends set their pictures again at every redraw.
    if (label->pixmap().cacheKey() != pixmap.cacheKey())
        label->setPixmap(pixmap);
}

void removeControl(WindowRecord& window, ControlNumber n)
{
    const auto it = window.controls.find(n);
    if (it == window.controls.end())
        return;
    const std::vector<ControlNumber> embedded = it->second.embedded;
    for (const ControlNumber child : embedded)
        removeControl(window, child);
    ControlRecord& record = window.controls.at(n);
    if (ControlRecord* container = findControl(window, record.container)) {
        std::erase(container->embedded, n);
        if (container->radios)
            if (auto* radio = qobject_cast<QAbstractButton*>(record.widget.data()))
                container->radios->removeButton(radio);
    }
    if (record.handle)
        record.handle->widget = nullptr;
    if (record.widget) {
        if (isReusable(record.kind)) {
            // Parked just outside the content instead of hidden: Qt asks the X server where the
            // pointer is for every widget shown while the pointer is over its window, a round trip
            // for each legend of a graph shown again. One under the pointer is hidden, which
            // tells it the pointer left.
            if (record.widget->underMouse())
                record.widget->hide();
            else
                record.widget->move(-record.widget->width(), -record.widget->height());
            QPointer<QObject>& kept = window.removedWidgets[n];
            if (kept)
                kept->deleteLater();
            kept = new RemovedWidget(record.widget, record.kind, window.content);
        } else {
            record.widget->hide();
            record.widget->deleteLater();
        }
    }
    window.controls.erase(n);
}

// The widget a removed control of this number and kind left, set back to what createWidget
// builds; null when there is none.
QWidget* reclaimWidget(WindowRecord& window, const ControlRecord& record)
{
    const auto it = window.removedWidgets.find(record.number);
    if (it == window.removedWidgets.end())
        return nullptr;
    auto* removed = static_cast<RemovedWidget*>(it->second.data());
    window.removedWidgets.erase(it);
    if (!removed)
        return nullptr;
    removed->deleteLater();
    if (removed->kind != record.kind || !removed->widget ||
        !removed->widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
        return nullptr;
    QWidget* widget = removed->widget;
    removed->widget = nullptr;
    if (widget->parentWidget() != window.content)
        widget->setParent(window.content);
    widget->setGeometry(kFreshGeometry);
    widget->setEnabled(true);
    // Setting even the inherited palette again gives the widget a palette of a new key, under
    // which the style caches its pictures afresh.
    if (widget->testAttribute(Qt::WA_SetPalette))
        widget->setPalette(QPalette());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A tracking area sets hovering; a tool button hovers from the start.
        label->setAttribute(Qt::WA_Hover, false);
        label->clear();
    } else if (auto* bevel = dynamic_cast<BevelButton*>(widget)) {
        const QSignalBlocker blocker(bevel);
        bevel->setDown(false);
        bevel->setMenu(nullptr);
        bevel->setPopupMode(QToolButton::DelayedPopup);
        bevel->setIcon(QIcon());
        bevel->setIconSize(QSize());
        bevel->setText(QString());
    } else if (auto* triangle = qobject_cast<QToolButton*>(widget)) {
        const QSignalBlocker blocker(triangle);
        triangle->setDown(false);
        triangle->setChecked(false);
        updateTriangleArrow(triangle, record.kind);
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        // As QSlider starts, with the page step createWidget gives it.
        const QSignalBlocker blocker(slider);
        slider->setSliderDown(false);
        slider->setRange(0, 99);
        slider->setValue(0);
        slider->setOrientation(Qt::Horizontal);
        slider->setInvertedAppearance(false);
    }
    return widget;
}

// Cuts a trailing backslash, at sign and letter off the text and returns the side the letter
// names: "Gain\@T" becomes "Gain", shown above. An unknown letter is cut off as well and means
// below. Text without such an ending stays untouched.
TagSide parseTagSide(std::string& bytes)
{
    if (bytes.size() >= 3 && bytes[bytes.size() - 3] == '\\' && bytes[bytes.size() - 2] == '@') {
        const char code = bytes.back();
        bytes.resize(bytes.size() - 3);
        switch (code) {
        case 'T':
            return TagSide::Above;
        case 'L':
            return TagSide::Left;
        case 'R':
            return TagSide::Right;
        default:
            return TagSide::Below;
        }
    }
    return TagSide::Below;
}

// A single widget for the whole program, so SetViewVisible can tell a waiting view by comparing
// its parent.
QWidget* parkingParent()
{
    // Image views wait here, never on screen, until they are added to a view.
    static auto* parking = new QWidget;
    return parking;
}

} // namespace

// Takes the number as stored. Records are kept under absolute values, so a signed number has to go
// through std::abs first.
ControlRecord* findControl(WindowRecord& window, ControlNumber n)
{
    const auto it = window.controls.find(n);
    return it == window.controls.end() ? nullptr : &it->second;
}

// Climbs from a widget towards the content and returns the innermost control around it. Parts
// inside a control carry no number and are skipped on the way.
ControlRecord* controlOfWidget(WindowRecord& window, const QWidget* widget)
{
    for (const QWidget* w = widget; w && w != window.content && w != window.window; w = w->parentWidget()) {
        bool ok = false;
        const int n = w->property(kNumberProperty).toInt(&ok);
        if (!ok)
            continue;
        ControlRecord* record = findControl(window, n);
        // A removed widget awaiting deletion still carries its number. Comparing the widgets keeps
        // it from being taken for a new control with that number.
        if (record && record->widget == w)
            return record;
    }
    return nullptr;
}

// Finds the control in whichever window holds it, current or not, unlike the calls that take a
// number.
ControlRecord* controlOfRef(const ControlRef& ref)
{
    QWidget* widget = ref ? ref.handle()->widget.data() : nullptr;
    WindowRecord* window = WindowRegistry::instance().ofWidget(widget);
    ControlRecord* control = window ? controlOfWidget(*window, widget) : nullptr;
    // controlOfWidget may have climbed to an enclosing control, for instance from an image view
    // inside it; the comparison rejects that.
    return control && control->widget == widget ? control : nullptr;
}

void removeAllControls(WindowRecord& window)
{
    for (auto& [number, record] : window.controls)
        if (record.handle)
            record.handle->widget = nullptr;
    window.controls.clear();
    for (const auto& [number, removed] : window.removedWidgets)
        if (removed)
            removed->deleteLater();
    window.removedWidgets.clear();
}

// An explicit size wins; otherwise small controls get 11 px and others 13. The theme's small font
// counts only when no font name is given, so a named font without a size comes out at 13 unless
// the control itself is small.
QFont controlFont(const ControlFontStyle& style, std::int32_t controlSize)
{
    const QString name = style.fontName ? toQString(*style.fontName) : QString();
    const bool mono = name == QLatin1String("Monaco");
    QFont font = programFace(mono);
    const bool small =
        controlSize == ControlSize::Small || (!style.fontName && style.themeFont == ThemeFont::SmallSystem);
    font.setPixelSize(style.size.value_or(small ? kSmallSystemFontPx : kSystemFontPx));
    const int face = style.face.value_or(TextFace::Plain);
    font.setBold(face & TextFace::Bold);
    font.setItalic(face & TextFace::Italic);
    // Comes after setBold, which writes the same weight and would undo it.
    if (name == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black);
    return font;
}

QString plainTooltipHtml(const QString& text)
{
    // Escaping has to come first, or the line break tags added next would be escaped too and shown
    // as text.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + html + QStringLiteral("</p>");
}

} // namespace platform

using platform::ControlRecord;
using platform::WindowRecord;

ViewRef::operator bool() const
{
    // False also when the handle is still there but its widget is gone.
    return handle_ && handle_->widget;
}

// Creates control n or changes the settings given, leaving the others as they were. The sign of n
// sets the visibility: -12 defines control 12 hidden. Without a current window, or for a new
// control without a kind, nothing happens.
void DefineControl(ControlNumber n, const ControlSettings& settings)
{
    WindowRecord* window = platform::WindowRegistry::instance().current();
    if (!window || !window->content)
        return;
    const ControlNumber number = std::abs(n);
    // Being defined again takes the control off the list that EndRedefinition removes.
    std::erase(window->redefining, number);
    ControlRecord* record = platform::findControl(*window, number);
    // A widget cannot change its kind, so the old control is removed, along with what is embedded
    // in it, and a new one made.
    if (record && settings.kind && *settings.kind != record->kind) {
        platform::removeControl(*window, number);
        record = nullptr;
    }
    const bool created = !record;
    if (created) {
        if (!settings.kind)
            return;
        record = &window->controls[number];
        record->number = number;
        record->kind = *settings.kind;
        // A new handle even if the widget is reclaimed, so references to the removed control stay
        // invalid.
        record->handle = std::make_shared<ViewHandle>();
        // Number and kind must be set by now, as reclaimWidget matches both.
        record->widget = platform::reclaimWidget(*window, *record);
        if (!record->widget)
            record->widget = platform::createWidget(*record, window->content);
        record->handle->widget = record->widget;
        // Popups count their items from 1, so a new one starts on the first.
        record->value = record->kind == ControlKind::PopupButton ? 1 : 0;
        platform::applyFont(*record);
    }
    if (record->kind == ControlKind::PopupButton) {
        // For a popup the minimum names the menu, and the range follows from the menu's items; a
        // maximum given here is not used.
        if (settings.minimum)
            platform::fillPopup(*record, MenuID(*settings.minimum));
    } else {
        if (settings.minimum)
            record->minimum = *settings.minimum;
        if (settings.maximum)
            record->maximum = *settings.maximum;
        if (settings.minimum || settings.maximum)
            platform::applyRange(*record);
    }
    // Follows the range, because a slider or a tab bar can take just the values its range already
    // allows.
    if (settings.value)
        platform::writeValue(*record, *settings.value);
    if (settings.title) {
        record->title = *settings.title;
        platform::applyTitle(*record);
    }
    if (settings.rect) {
        record->rect = *settings.rect;
        platform::applyGeometry(*window, *record);
    }
    // Only a state given now marks: a check box the user cleared stays clear when its title changes.
    if (settings.state) {
        record->state = *settings.state;
        platform::applyState(*record);
    }
    record->visible = n > 0;
    record->widget->setVisible(record->visible);
    // A new control goes on top of the others; one defined again keeps its place in the stacking
    // order.
    if (created)
        record->widget->raise();
    platform::markShownDefaultButtonsAfter(*window, record->widget);
}

// Sets the state if one is given and takes the visibility from the sign in any case, so a call
// with -5 and no state just hides control 5.
void SetControlState(ControlNumber n, std::optional<int> state)
{
    WindowRecord* window = nullptr;
    ControlRecord* record = platform::currentControl(n, &window);
    if (!record)
        return;
    if (state) {
        record->state = *state;
        platform::applyState(*record);
    }
    record->visible = n > 0;
    record->widget->setVisible(record->visible);
    platform::markShownDefaultButtonsAfter(*window, record->widget);
}

void SetControlValue(ControlNumber n, std::int32_t value)
{
    if (ControlRecord* record = platform::currentControl(n))
        platform::writeValue(*record, value);
}

std::int32_t GetControlInfo(ControlNumber n, int selector)
{
    const ControlRecord* record = platform::currentControl(n);
    if (!record)
        return 0;
    switch (selector) {
    case ControlInfo::ValueWhenActive:
        // An inactive control reads as 0 here whatever it shows; the Value selector gives the true
        // value.
        return record->state != ControlState::Inactive ? platform::readValue(*record) : 0;
    case ControlInfo::Value:
        return platform::readValue(*record);
    case ControlInfo::Minimum:
        return record->minimum;
    case ControlInfo::Maximum:
        return record->maximum;
    case ControlInfo::ChosenMenuItem:
        return record->chosenItem;
    default:
        return 0;
    }
}

// The reference shares the record's handle, so it may outlive the control and then tests false.
ControlRef FindControlByNumber(ControlNumber n)
{
    const ControlRecord* record = platform::currentControl(n);
    return record ? ControlRef(record->handle) : ControlRef();
}

void RemoveControl(ControlNumber n)
{
    if (WindowRecord* window = platform::WindowRegistry::instance().current())
        platform::removeControl(*window, std::abs(n));
}

// Lists the existing controls among these numbers as due for removal. DefineControl takes a
// control off the list, and EndRedefinition removes what is left: with 10, 11 and 12 listed and 10
// and 12 defined again, 11 goes.
void BeginRedefinition(std::span<const ControlNumber> numbers)
{
    // Closes a round still open, so its leftovers are not mixed with the new list.
    EndRedefinition();
    WindowRecord* window = platform::WindowRegistry::instance().current();
    if (!window)
        return;
    for (const ControlNumber n : numbers)
        if (platform::findControl(*window, n))
            window->redefining.push_back(n);
}

void EndRedefinition()
{
    for (auto& [number, window] : platform::WindowRegistry::instance().windows) {
        // The list is taken out before the removals, so it is empty whatever happens during them.
        // The loop covers every window, as the current one may have changed since the round began.
        const std::vector<ControlNumber> unused = std::exchange(window->redefining, {});
        for (const ControlNumber n : unused)
            platform::removeControl(*window, n);
    }
}

void SetButtonTextString(ControlNumber n, const PString& text)
{
    if (ControlRecord* record = platform::currentControl(n)) {
        record->title = text;
        platform::applyTitle(*record);
    }
}

void SetControlTitleWithCFString(ControlNumber n, const CFString& title)
{
    if (ControlRecord* record = platform::currentControl(n)) {
        // The record's title becomes empty if the text does not fit Mac Roman, while the widget
        // shows the full text.
        record->title = CFtoP(title);
        platform::applyTitleText(*record, QString::fromStdString(title.utf8()));
    }
}

PString ButtonTextString(ControlNumber n)
{
    const ControlRecord* record = platform::currentControl(n);
    if (!record)
        return {};
    // Typed text is in the field alone, so the field is asked instead of the record.
    if (auto* field = qobject_cast<QLineEdit*>(record->widget.data()))
        return fromQString(field->text());
    return record->title;
}

// Merges the given fields into the control's style; those left unset keep their earlier values.
void SetButtonFontStyle(ControlNumber n, const ControlFontStyle& style)
{
    ControlRecord* record = platform::currentControl(n);
    if (!record)
        return;
    ControlFontStyle& font = record->font;
    // A theme font drops the earlier font name, which would win over it in controlFont. This
    // precedes the name's own step, so a style with both keeps its name.
    if (style.themeFont) {
        font.themeFont = style.themeFont;
        font.fontName.reset();
    }
    if (style.fontName)
        font.fontName = style.fontName;
    if (style.size)
        font.size = style.size;
    if (style.face)
        font.face = style.face;
    if (style.just)
        font.just = style.just;
    if (style.foreColor)
        font.foreColor = style.foreColor;
    platform::applyFont(*record);
}

// Tag, type of data and kind of control have to agree, otherwise the result is paramErr.
OSStatus SetButtonData(ControlNumber n, std::int16_t part, FourCC tag, const ButtonData& data)
{
    ControlRecord* record = platform::currentControl(n);
    if (!record)
        return paramErr;
    const auto* number = std::get_if<std::int32_t>(&data);
    if (tag == ControlDataTag::Size && number) {
        record->size = *number;
        platform::applyFont(*record);
    } else if (tag == ControlDataTag::BevelKind && number) {
        record->bevelKind = *number;
    } else if (tag == ControlDataTag::Picture && std::holds_alternative<PicHandle>(data)) {
        record->picture = std::get<PicHandle>(data);
        platform::applyPicture(*record);
    } else if (tag == ControlDataTag::TabInfo && std::holds_alternative<PString>(data) && part >= 1) {
        auto* tab = dynamic_cast<platform::TabControl*>(record->widget.data());
        if (!tab)
            return paramErr;
        // Naming a tab past the end creates those up to it: with 2 tabs and part 4 the bar grows
        // to 4, the third untitled.
        if (part > tab->bar->count()) {
            record->maximum = part;
            platform::ensureTabs(tab, part);
        }
        tab->bar->setTabText(part - 1, platform::withoutMnemonics(toQString(std::get<PString>(data))));
        // The new title may change the bar's width, so it is centred again.
        tab->layoutParts();
    } else if (tag == ControlDataTag::Menu && number) {
        auto* bevel = qobject_cast<QToolButton*>(record->widget.data());
        // Triangles are tool buttons too, so the cast alone would let them through.
        if (!bevel || !platform::isBevel(record->kind))
            return paramErr;
        record->menu = MenuID(*number);
        bevel->setMenu(platform::menuOf(record->menu));
        // The menu opens on the press and the button's own click is not sent; the hit comes from
        // bevelChosen.
        bevel->setPopupMode(QToolButton::InstantPopup);
    } else {
        return paramErr;
    }
    return noErr;
}

// On paramErr the caller's data is left as it was. Tab titles and the content rectangle need a tab
// control, and the part is checked against the existing tabs instead of adding any.
OSStatus GetButtonData(ControlNumber n, std::int16_t part, FourCC tag, ButtonData& data)
{
    const ControlRecord* record = platform::currentControl(n);
    if (!record)
        return paramErr;
    auto* tab = dynamic_cast<platform::TabControl*>(record->widget.data());
    if (tag == ControlDataTag::Size) {
        data = record->size;
    } else if (tag == ControlDataTag::BevelKind) {
        data = record->bevelKind;
    } else if (tag == ControlDataTag::Picture) {
        data = record->picture;
    } else if (tag == ControlDataTag::Menu) {
        data = std::int32_t(record->menu);
    } else if (tag == ControlDataTag::TabInfo && tab && part >= 1 && part <= tab->bar->count()) {
        data = fromQString(platform::fromMnemonicText(tab->bar->tabText(part - 1)));
    } else if (tag == ControlDataTag::ContentRect && tab) {
        const QRect area = tab->contentArea();
        // Right and bottom are computed as one past the last pixel, unlike QRect::right(). A small
        // tab control of 200 by 100 gives 3, 28, 197, 97.
        data = RectLTRB(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
    } else {
        return paramErr;
    }
    return noErr;
}

void SetButtonFocus(ControlNumber n)
{
    // An inactive control takes no focus, and its text must not show as selected either.
    ControlRecord* record = platform::currentControl(n);
    if (!record || !record->widget->isEnabled())
        return;
    record->widget->setFocus(Qt::TabFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(record->widget.data()))
        field->selectAll();
}

// Moves a control into a container, taking it out of an earlier one first. Embedding a control in
// itself or in a missing container does nothing.
void EmbedButton(ControlNumber child, ControlNumber container)
{
    WindowRecord* window = nullptr;
    ControlRecord* record = platform::currentControl(child, &window);
    ControlRecord* into = window ? platform::findControl(*window, std::abs(container)) : nullptr;
    if (!record || !into || !into->widget || record == into)
        return;
    // Defined again in place, it is already there; a radio is numbered again as it always was.
    if (record->container == into->number && record->widget->parentWidget() == into->widget &&
        !into->radios) {
        platform::applyGeometry(*window, *record);
        return;
    }
    if (ControlRecord* old = platform::findControl(*window, record->container)) {
        std::erase(old->embedded, record->number);
        // The old group must let go of the radio, or both groups would manage it.
        if (old->radios)
            if (auto* radio = qobject_cast<QAbstractButton*>(record->widget.data()))
                old->radios->removeButton(radio);
    }
    record->container = into->number;
    into->embedded.push_back(record->number);
    // setParent hides the widget, which is why the visibility is set again below. The geometry
    // follows the move because it is relative to the new parent.
    record->widget->setParent(into->widget);
    platform::applyGeometry(*window, *record);
    record->widget->setVisible(record->visible);
    record->widget->raise();
    platform::markShownDefaultButtons(*window);
    if (into->radios)
        if (auto* radio = qobject_cast<QAbstractButton*>(record->widget.data())) {
            // The id is the radio's place in the list, 1 for the first, and serves as the group's
            // value.
            into->radios->addButton(radio, int(into->embedded.size()));
            // The value may have been written before its radio was there. With a value of 2, the
            // choice appears once the second radio is embedded.
            platform::writeValue(*into, into->value);
        }
}

// Counts from 1 in the order of embedding; 0 means there is no such control.
ControlNumber GetIndexedSubControl(ControlNumber container, int index)
{
    const ControlRecord* record = platform::currentControl(container);
    if (!record || index < 1 || index > int(record->embedded.size()))
        return 0;
    return record->embedded[std::size_t(index - 1)];
}

void ButtonHelpSetText(ControlNumber n, const PString& text)
{
    ControlRecord* record = platform::currentControl(n);
    if (!record)
        return;
    // A copy, since parseTagSide cuts the side mark off the bytes it is given.
    std::string bytes = text.bytes();
    record->helpSide = platform::parseTagSide(bytes);
    record->helpText = toQString(PString(bytes)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void InstallSliderControlAction(ControlNumber n, ControlActionProc action)
{
    if (ControlRecord* record = platform::currentControl(n))
        record->sliderAction = action;
}

// The view starts in the parking widget with its geometry rounded to whole pixels, and appears
// once it is added to a control or to a window's content.
ViewRef CreateImageView(double x, double y, double width, double height)
{
    auto* view = new QLabel(platform::parkingParent());
    view->setScaledContents(true);
    // Lets clicks pass to the control beneath, which would otherwise lose them to the picture.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setGeometry(int(std::lround(x)), int(std::lround(y)), int(std::lround(width)),
                      int(std::lround(height)));
    view->setProperty(platform::kViewVisibleProperty, true);
    auto handle = std::make_shared<ViewHandle>();
    handle->widget = view;
    return ViewRef(handle);
}

void ImageViewSetImage(ViewRef view, ImageRef image)
{
    if (auto* label = qobject_cast<QLabel*>(view ? view.handle()->widget.data() : nullptr))
        label->setPixmap(image ? QPixmap::fromImage(image->image, Qt::NoOpaqueDetection) : QPixmap());
}

namespace {

void addSubview(QWidget* parent, const ViewRef& view)
{
    QWidget* widget = view ? view.handle()->widget.data() : nullptr;
    if (!parent || !widget)
        return;
    // setParent moves a widget to the origin of its new parent and hides it, so the frame is saved
    // before and the visibility set after.
    const QRect frame = widget->geometry();
    widget->setParent(parent);
    widget->setGeometry(frame);
    widget->setVisible(widget->property(platform::kViewVisibleProperty).toBool());
    widget->raise();
}

} // namespace

void AddSubviewToControl(ControlNumber n, ViewRef view)
{
    if (const ControlRecord* record = platform::currentControl(n))
        addSubview(record->widget, view);
}

void AddSubviewToContent(WindowRef window, ViewRef view)
{
    if (const WindowRecord* record = platform::recordOf(window))
        addSubview(record->content, view);
}

void SetViewVisible(ViewRef view, bool visible)
{
    QWidget* widget = view ? view.handle()->widget.data() : nullptr;
    if (!widget)
        return;
    // Stored in any case; a parked view takes it over when it is added.
    widget->setProperty(platform::kViewVisibleProperty, visible);
    if (widget->parentWidget() != platform::parkingParent())
        widget->setVisible(visible);
}

OSStatus ControlSetPicHandle(ControlRef control, PicHandle picture)
{
    ControlRecord* record = platform::controlOfRef(control);
    if (!record)
        return paramErr;
    record->picture = std::move(picture);
    platform::applyPicture(*record);
    return noErr;
}

OSStatus BevelButtonSetCGImage(ControlNumber n, ImageRef image)
{
    ControlRecord* record = platform::currentControl(n);
    auto* bevel = record ? qobject_cast<QToolButton*>(record->widget.data()) : nullptr;
    if (bevel && image) {
        // The Nyquist readout sets its arrows' pictures again at every redraw.
        if (record->icon != image) {
            record->icon = image;
            bevel->setIcon(QIcon(QPixmap::fromImage(image->image, Qt::NoOpaqueDetection)));
        }
        bevel->setIconSize(image->image.size().boundedTo(bevel->size() - QSize(4, 4)));
    }
    return noErr;
}

OSStatus CreateAppIconControlNoTrack(ControlNumber n, const Rect& rect, FourCC)
{
    const ImageRef icon = CGImageCreateFromBundleIconFile();
    if (!icon)
        return noErr;
    DefineControl(n, {.state = ControlState::Active, .rect = rect, .kind = ControlKind::IconNoTrack});
    // Looked up again, since DefineControl reports no failure and leaves no control without a
    // current window.
    if (ControlRecord* record = platform::currentControl(n)) {
        record->picture = icon;
        platform::applyPicture(*record);
    }
    return noErr;
}

} // namespace orvanta
