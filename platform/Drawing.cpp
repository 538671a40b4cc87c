#include "platform/Drawing.h"

#include "platform/Bundle.h"
#include "platform/DrawingTarget.h"
#include "platform/PaintBands.h"
#include "platform/PlatformInternal.h"
#include "platform/QtText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextLayout>

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

namespace orvanta {

namespace {

// Qt's raster engine works in fixed point; lines far outside any page are cut down to this box
// first, which changes nothing that can be seen.
constexpr double kPaintLimit = 10000;

// What a painter was last set to. Every call still states its whole clip, pen and font; a setting
// equal to the painter's current one is not applied again, which keeps a redraw of many
// primitives on one painter cheap.
struct PainterSettings {
    bool hinted = false;
    bool clipKnown = false;
    std::optional<DrawRect> clip; // none: the paint-limit box
    bool penKnown = false;
    double red = 0, green = 0, blue = 0, width = 0;
    std::vector<double> dash;
    std::optional<std::pair<std::string, double>> font; // name and size
};

// A text shaped for a font: one run of glyphs of one face and the ascent that places its
// baseline, or no run when it takes more (fallback faces, control characters).
struct ShapedText {
    std::optional<QGlyphRun> run;
    qreal ascent = 0;
    QRectF bounds; // of the run's glyphs, from its origin
};

// A part of a target that a call may have changed, kept in plain numbers: a redraw adds up
// hundreds of them.
struct Extent {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    // The box of two corners grown by a margin on every side.
    static Extent around(double x0, double y0, double x1, double y1, double margin)
    {
        return {std::min(x0, x1) - margin, std::min(y0, y1) - margin, std::max(x0, x1) + margin,
                std::max(y0, y1) + margin};
    }
    static Extent around(const QRectF& r, double margin)
    {
        return around(r.left(), r.top(), r.right(), r.bottom(), margin);
    }
    void add(const Extent& e)
    {
        left = std::min(left, e.left);
        top = std::min(top, e.top);
        right = std::max(right, e.right);
        bottom = std::max(bottom, e.bottom);
    }
    void intersect(const Extent& e)
    {
        left = std::max(left, e.left);
        top = std::max(top, e.top);
        right = std::min(right, e.right);
        bottom = std::min(bottom, e.bottom);
    }
    // Whole pixels covering it; empty when nothing was changed.
    QRect pixels() const
    {
        if (!(left < right && top < bottom))
            return {};
        return QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect();
    }
};

// Text, font name, size and the device's resolution, which set the font.
using ShapeKey = std::tuple<std::string, std::string, double, int>;

// Pixel rows mapped from the system: they grow in place, the kernel moving pages instead of
// copying them, so that old and new rows never coexist, and a discarded store gives its pages
// back at once, where a freed heap block of that size would stay with the process.
class PixelRows {
  public:
    PixelRows() = default;
    explicit PixelRows(std::size_t bytes) : bytes_(std::max<std::size_t>(bytes, 1))
    {
        data_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data_ == MAP_FAILED) {
            data_ = nullptr;
            throw std::bad_alloc();
        }
    }
    PixelRows(PixelRows&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), bytes_(std::exchange(other.bytes_, 0))
    {
    }
    PixelRows& operator=(PixelRows&& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    PixelRows(const PixelRows&) = delete;
    PixelRows& operator=(const PixelRows&) = delete;
    ~PixelRows()
    {
        if (data_)
            munmap(data_, bytes_);
    }

    uchar* data() const { return static_cast<uchar*>(data_); }

    // What lies in the first bytes stays; the new bytes are zero until written.
    void grow(std::size_t bytes)
    {
        if (bytes <= bytes_)
            return;
        void* moved = mremap(data_, bytes_, bytes, MREMAP_MAYMOVE);
        if (moved == MAP_FAILED)
            throw std::bad_alloc();
        data_ = moved;
        bytes_ = bytes;
    }

  private:
    void* data_ = nullptr;
    std::size_t bytes_ = 0;
};

// A window's image is a view of the top-left part of a store of the largest size the window has
// taken at its ratio, so that a change of the window's size copies nothing.
struct Backing {
    PixelRows rows;
    QSize store; // in pixels, four bytes each
    QImage view;
};

struct State {
    std::map<int, Backing> images;
    std::function<void(int, const QRect&)> observer;
    std::function<std::optional<BackingSize>(int)> sizer;
    QPainter* printPainter = nullptr;
    PainterSettings printSettings;
    std::unique_ptr<QPainter> scopePainter;
    PainterSettings scopeSettings;
    int scopeWindow = 0;
    Extent scopeChanged; // what the scope's calls painted, told once when it ends
    bool recording = false;
    std::vector<DrawCall> log;
    std::map<ShapeKey, ShapedText> shapes;
};

State& state()
{
    static State s;
    return s;
}

void notify(State& s, int window, const QRect& changed)
{
    if (s.observer && !changed.isEmpty())
        s.observer(window, changed);
}

// The drawing is specified in single precision; widening it again here keeps that rounding.
double single(double value)
{
    return static_cast<float>(value);
}

// What a stroke of this width may touch around its geometry: half the width, a miter as long
// again at corners, and the antialiased edge pixel.
double strokeMargin(double width)
{
    return std::max(single(width), 1.0) + 2;
}

QPointF point(double x, double y)
{
    return {single(x), single(y)};
}

QRectF rectFrom(double left, double top, double right, double bottom)
{
    return QRectF(point(left, top), point(right, bottom)).normalized();
}

QColor penColor(const DrawCall& call)
{
    const auto component = [](double c) { return std::isfinite(c) ? std::clamp(c, 0.0, 1.0) : 0.0; };
    return QColor::fromRgbF(static_cast<float>(component(call.red)),
                            static_cast<float>(component(call.green)),
                            static_cast<float>(component(call.blue)));
}

QPen strokePen(const DrawCall& call)
{
    const double width = single(call.width);
    QPen pen(penColor(call), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!call.dash.empty()) {
        // Qt measures dashes in pen widths.
        QList<qreal> pattern;
        for (const double length : call.dash)
            pattern.append(single(length) / width);
        if (pattern.size() % 2 != 0)
            pattern.append(pattern.back());
        pen.setDashPattern(pattern);
        pen.setDashOffset(0);
    }
    return pen;
}

// Installed faces for the names the program asks for: one sans face for the text faces, one
// monospace face for "Monaco"; a name ending in " Bold" picks the bold weight.
QFont fontFor(const std::string& name, double size, const QPaintDevice* device)
{
    const bool mono = name.rfind("Monaco", 0) == 0;
    QFont font = platform::programFace(mono);
    font.setBold(name.size() > 5 && name.compare(name.size() - 5, 5, " Bold") == 0);
    // Sizes are user units; Qt resolves point sizes against the device's resolution.
    font.setPointSizeF(single(size) * 72.0 / device->logicalDpiY());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// Judged in the single precision the values are painted in, where a huge double is infinite.
template <class... Values> bool finite(Values... values)
{
    return (std::isfinite(static_cast<float>(values)) && ...);
}

bool paintable(const DrawCall& call)
{
    switch (call.kind) {
    case DrawCall::Kind::Line:
    case DrawCall::Kind::Rect:
        return finite(call.x, call.y, call.x1, call.y1, call.width);
    case DrawCall::Kind::Image:
        return finite(call.x, call.y, call.x1, call.y1);
    case DrawCall::Kind::Oval:
        return finite(call.x, call.y, call.radius, call.startAngle, call.endAngle, call.width);
    case DrawCall::Kind::Text:
        return finite(call.x, call.y, call.fontSize);
    }
    return false;
}

// Liang-Barsky against the square of kPaintLimit; false when nothing of the line is left.
bool limitLine(QPointF& a, QPointF& b)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // Ends well inside the box keep t0 = 0 and t1 = 1 exactly, so the divisions can be left out.
    const auto inner = [](double v) { return std::abs(v) <= kPaintLimit / 4; };
    if (!(inner(a.x()) && inner(a.y()) && inner(b.x()) && inner(b.y()))) {
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x() + kPaintLimit, kPaintLimit - a.x(), a.y() + kPaintLimit,
                             kPaintLimit - a.y()};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0)
                    return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
    }
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

// The arc runs from the start angle with growing angles, which turn clockwise on a y-down
// screen; Qt counts degrees the other way round.
QPainterPath arcPath(const DrawCall& call)
{
    constexpr double twoPi = 2 * std::numbers::pi;
    const double start = single(call.startAngle);
    double sweep = single(call.endAngle) - start;
    if (sweep < twoPi) {
        sweep = std::fmod(sweep, twoPi);
        if (sweep < 0)
            sweep += twoPi;
    } else {
        sweep = twoPi;
    }
    const double r = single(call.radius);
    const QRectF box(point(call.x, call.y) - QPointF(r, r), QSizeF(2 * r, 2 * r));
    const double startDegrees = -start * 180 / std::numbers::pi;
    QPainterPath path;
    path.arcMoveTo(box, startDegrees);
    path.arcTo(box, startDegrees, -sweep * 180 / std::numbers::pi);
    return path;
}

void useHints(QPainter& painter, PainterSettings& settings)
{
    if (!settings.hinted) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        settings.hinted = true;
    }
}

// A call without a clip is still clipped, to the paint-limit box: that changes nothing that can
// be seen, and Qt's raster engine strokes long antialiased lines far faster inside a clip.
void setClip(QPainter& painter, PainterSettings& settings, const std::optional<DrawRect>& clip)
{
    painter.setClipRect(clip ? rectFrom(clip->left, clip->top, clip->right, clip->bottom)
                             : QRectF(-kPaintLimit, -kPaintLimit, 2 * kPaintLimit, 2 * kPaintLimit));
    settings.clipKnown = true;
    settings.clip = clip;
}

// The checks are kept apart from the setting, so that they cost next to nothing on the many
// calls of a redraw that change neither.
inline void useClip(QPainter& painter, PainterSettings& settings, const std::optional<DrawRect>& clip)
{
    if (!settings.clipKnown || settings.clip != clip)
        setClip(painter, settings, clip);
}

void setPen(QPainter& painter, PainterSettings& settings, const DrawCall& call);

// Texts take the same pen as strokes, so that equal settings always mean the same pen.
inline void usePen(QPainter& painter, PainterSettings& settings, const DrawCall& call)
{
    if (!settings.penKnown || settings.red != call.red || settings.green != call.green ||
        settings.blue != call.blue || settings.width != call.width || settings.dash != call.dash)
        setPen(painter, settings, call);
}

void setPen(QPainter& painter, PainterSettings& settings, const DrawCall& call)
{
    painter.setPen(strokePen(call));
    settings.penKnown = true;
    settings.red = call.red;
    settings.green = call.green;
    settings.blue = call.blue;
    settings.width = call.width;
    settings.dash = call.dash;
}

void useFont(QPainter& painter, PainterSettings& settings, const DrawCall& call)
{
    if (settings.font && settings.font->first == call.fontName && settings.font->second == call.fontSize)
        return;
    painter.setFont(fontFor(call.fontName, call.fontSize, painter.device()));
    settings.font = {call.fontName, call.fontSize};
}

// Frames draw the same labels at every redraw, and shaping a text costs more than drawing its
// glyphs, so texts are shaped once. Readouts bring ever new numbers: the store starts afresh when
// it is full.
constexpr std::size_t kShapeLimit = 512;

const ShapedText& shapedText(State& s, const DrawCall& call, const QString& text, QPaintDevice* device)
{
    ShapeKey key{call.text, call.fontName, call.fontSize, device->logicalDpiY()};
    if (const auto it = s.shapes.find(key); it != s.shapes.end())
        return it->second;
    if (s.shapes.size() >= kShapeLimit)
        s.shapes.clear();
    ShapedText shaped;
    const bool plain =
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (plain) {
        QTextLayout layout(text, fontFor(call.fontName, call.fontSize, device), device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() == 1) {
            shaped.run = runs.front();
            shaped.ascent = line.ascent();
            shaped.bounds = shaped.run->boundingRect();
        }
    }
    return s.shapes.emplace(std::move(key), std::move(shaped)).first->second;
}

// The glyphs of a shaped text land on the pixels drawText gives them when the painter maps user
// units one to one onto an image; on other painters (the page, a scaled image) and for texts of
// more than one run drawText draws.
// Returns what the text may have painted: the ink of its glyphs, with room for the antialiased
// edge, or for text drawn by drawText its metrics' box with room for fallback faces.
Extent paintText(QPainter& painter, PainterSettings& settings, const DrawCall& call)
{
    usePen(painter, settings, call);
    const QString text = toQString(PString(call.text));
    const QPointF at = point(call.x, call.y);
    if (painter.paintEngine()->type() == QPaintEngine::Raster && painter.deviceTransform().isIdentity()) {
        const ShapedText& shaped = shapedText(state(), call, text, painter.device());
        if (shaped.run) {
            const QPointF origin = at - QPointF(0, shaped.ascent);
            painter.drawGlyphRun(origin, *shaped.run);
            return Extent::around(shaped.bounds.translated(origin), 2);
        }
    }
    useFont(painter, settings, call);
    painter.drawText(at, text);
    // Measuring the text would shape it again: every glyph is taken as wide as the widest.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double margin = metrics.height() + 2;
    const double width = double(text.size()) * std::max(metrics.maxWidth(), metrics.height());
    return {at.x() - margin, at.y() - metrics.ascent() - margin, at.x() + width + margin,
            at.y() + metrics.descent() + margin};
}

// A rectangle or an arc: filled in the pen's colour, or outlined with the pen.
Extent paintShape(QPainter& painter, PainterSettings& settings, const DrawCall& call,
                  const QPainterPath& path)
{
    if (call.paint == DrawCall::Paint::Fill) {
        painter.fillPath(path, penColor(call));
    } else {
        usePen(painter, settings, call);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    return Extent::around(path.boundingRect(), strokeMargin(call.width));
}

// Lines are most of the calls of a redraw: they take the shortest way.
inline Extent paintLine(QPainter& painter, PainterSettings& settings, const DrawCall& call)
{
    useHints(painter, settings);
    useClip(painter, settings, call.clip);
    QPointF a = point(call.x, call.y);
    QPointF b = point(call.x1, call.y1);
    if (!limitLine(a, b))
        return {};
    usePen(painter, settings, call);
    painter.drawLine(QLineF(a, b));
    Extent bounds = Extent::around(a.x(), a.y(), b.x(), b.y(), strokeMargin(call.width));
    if (call.clip)
        bounds.intersect(Extent::around(single(call.clip->left), single(call.clip->top),
                                        single(call.clip->right), single(call.clip->bottom), 1));
    return bounds;
}

// Paints the call and returns the part of the target it may have changed.
Extent paintOn(QPainter& painter, PainterSettings& settings, const DrawCall& call)
{
    if (call.kind == DrawCall::Kind::Line)
        return paintLine(painter, settings, call);
    useHints(painter, settings);
    useClip(painter, settings, std::nullopt);
    switch (call.kind) {
    case DrawCall::Kind::Line: // painted above
        break;
    case DrawCall::Kind::Rect: {
        QPainterPath path;
        path.addRect(rectFrom(call.x, call.y, call.x1, call.y1));
        return paintShape(painter, settings, call, path);
    }
    case DrawCall::Kind::Oval:
        return paintShape(painter, settings, call, arcPath(call));
    case DrawCall::Kind::Text:
        if (call.fontSize > 0 && !call.text.empty())
            return paintText(painter, settings, call);
        break;
    case DrawCall::Kind::Image:
        if (const ImageRef image = CreateCGImageFromBundleResource(call.imageName, call.imageFolder)) {
            const QRectF target = rectFrom(call.x, call.y, call.x1, call.y1);
            platform::paintInDeviceBands(painter, target, [&] { painter.drawImage(target, image->image); });
            return Extent::around(target, 2);
        }
        break;
    }
    return {};
}

// Inside a painter scope of the window the changed parts add up, to be told once at its end;
// a call on its own is told at once.
template <class Paint> void withWindowPainter(State& s, int window, Paint paint)
{
    if (s.scopePainter && s.scopeWindow == window) {
        s.scopeChanged.add(paint(*s.scopePainter, s.scopeSettings));
        return;
    }
    Extent changed;
    {
        QPainter painter(&backingImage(window));
        PainterSettings settings;
        changed = paint(painter, settings);
    }
    notify(s, window, changed.pixels());
}

} // namespace

void paintDrawCall(const DrawCall& call)
{
    if (!paintable(call))
        return;
    State& s = state();
    if (s.recording)
        s.log.push_back(call);
    if (call.target == DrawCall::Target::Page) {
        if (s.printPainter)
            paintOn(*s.printPainter, s.printSettings, call);
        return;
    }
    withWindowPainter(s, call.window, [&](QPainter& painter, PainterSettings& settings) {
        return paintOn(painter, settings, call);
    });
}

double drawingTextWidth(const std::string& text, const std::string& fontName, double fontSize)
{
    const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QFontMetricsF(fontFor(fontName, fontSize, &device)).horizontalAdvance(toQString(PString(text)));
}

double drawingLineHeight(const std::string& fontName, double fontSize)
{
    const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QFontMetricsF(fontFor(fontName, fontSize, &device)).lineSpacing();
}

void eraseBackingRect(int window, const DrawRect& rect)
{
    withWindowPainter(state(), window, [&](QPainter& painter, PainterSettings& settings) {
        useClip(painter, settings, std::nullopt);
        const QRectF area =
            QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)).normalized();
        painter.fillRect(area, Qt::white);
        // The aligned rectangle holds every pixel a fill touches; a margin would reach the
        // controls beside the area, which Qt would then repaint for a row or column.
        return Extent::around(area, 0);
    });
}

namespace {

constexpr int kPixelBytes = 4;

// The top-left part of the store, `pixels` large, sharing its rows.
QImage viewOf(const Backing& b, QSize pixels, qreal devicePixelRatio)
{
    QImage view(b.rows.data(), pixels.width(), pixels.height(), b.store.width() * kPixelBytes,
                QImage::Format_RGB32);
    view.setDevicePixelRatio(devicePixelRatio);
    return view;
}

void fillWhite(QImage& image, const QRect& pixels)
{
    const QRect area = pixels & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        std::fill(row + area.left(), row + area.left() + area.width(), 0xffffffffU);
    }
}

// A white store of `pixels` with a view of all of it.
Backing whiteBacking(QSize pixels, qreal devicePixelRatio)
{
    Backing b{PixelRows(std::size_t(pixels.width()) * pixels.height() * kPixelBytes), pixels, {}};
    b.view = viewOf(b, pixels, devicePixelRatio);
    fillWhite(b.view, b.view.rect());
    return b;
}

// Made at its window's size and ratio, so that the first drawing is neither copied nor resampled.
Backing& backing(int window)
{
    State& s = state();
    auto it = s.images.find(window);
    if (it == s.images.end()) {
        const BackingSize size = (s.sizer ? s.sizer(window) : std::nullopt).value_or(BackingSize{});
        it = s.images.emplace(window, whiteBacking(size.size * size.devicePixelRatio, size.devicePixelRatio))
                 .first;
    }
    return it->second;
}

// Makes room for `pixels` in the store; the view's rows move to the new width, from the last up,
// as each lands at or below where it was.
void growStore(Backing& b, QSize pixels)
{
    const QSize store = pixels.expandedTo(b.store);
    if (store == b.store)
        return;
    const std::size_t oldLine = std::size_t(b.store.width()) * kPixelBytes;
    const std::size_t line = std::size_t(store.width()) * kPixelBytes;
    b.rows.grow(line * store.height());
    if (line != oldLine)
        for (int y = b.view.height() - 1; y > 0; --y)
            std::memmove(b.rows.data() + y * line, b.rows.data() + y * oldLine, oldLine);
    b.store = store;
}

} // namespace

QImage& backingImage(int window)
{
    return backing(window).view;
}

void discardBackingImage(int window)
{
    State& s = state();
    if (s.scopePainter && s.scopeWindow == window)
        return;
    s.images.erase(window);
}

void resizeBackingImage(int window, QSize size, qreal devicePixelRatio)
{
    State& s = state();
    const bool painting = s.scopePainter && s.scopeWindow == window;
    if (painting)
        s.scopePainter->end();
    Backing& b = backing(window);
    const QSize pixels = size * devicePixelRatio;
    const QSize old = b.view.size();
    // A view that was written to while a copy of it was held has rows of its own.
    const bool shared = b.view.constBits() == b.rows.data();
    if (shared && devicePixelRatio == b.view.devicePixelRatio()) {
        growStore(b, pixels);
        b.view = viewOf(b, pixels, devicePixelRatio);
        // What the old size did not reach may hold an older picture.
        fillWhite(b.view, QRect(old.width(), 0, pixels.width() - old.width(), pixels.height()));
        fillWhite(b.view, QRect(0, old.height(), pixels.width(), pixels.height() - old.height()));
    } else {
        const QSize largest =
            devicePixelRatio == b.view.devicePixelRatio() ? pixels.expandedTo(b.store) : pixels;
        Backing fresh = whiteBacking(largest, devicePixelRatio);
        {
            QPainter painter(&fresh.view);
            painter.drawImage(QPointF(0, 0), b.view);
        }
        fresh.view = viewOf(fresh, pixels, devicePixelRatio);
        b = std::move(fresh);
    }
    if (painting) {
        s.scopePainter->begin(&b.view);
        s.scopeSettings = PainterSettings();
    }
    notify(s, window, QRect(QPoint(0, 0), size));
}

void setBackingImageObserver(std::function<void(int window, const QRect& changed)> observer)
{
    state().observer = std::move(observer);
}

void setBackingImageSizer(std::function<std::optional<BackingSize>(int window)> sizer)
{
    state().sizer = std::move(sizer);
}

void setPrintPainter(QPainter* painter)
{
    state().printPainter = painter;
    state().printSettings = PainterSettings();
}

BackingPainterScope::BackingPainterScope(int window)
{
    State& s = state();
    if (s.scopePainter)
        return;
    s.scopePainter = std::make_unique<QPainter>(&backingImage(window));
    s.scopeSettings = PainterSettings();
    s.scopeWindow = window;
    s.scopeChanged = Extent();
    owner_ = true;
}

BackingPainterScope::~BackingPainterScope()
{
    if (!owner_)
        return;
    State& s = state();
    s.scopePainter.reset();
    const int window = s.scopeWindow;
    s.scopeWindow = 0;
    notify(s, window, s.scopeChanged.pixels());
}

void DrawingRecorder::start()
{
    state().log.clear();
    state().recording = true;
}

void DrawingRecorder::stop()
{
    state().recording = false;
}

bool DrawingRecorder::running()
{
    return state().recording;
}

const std::vector<DrawCall>& DrawingRecorder::calls()
{
    return state().log;
}

void DrawingRecorder::clear()
{
    state().log.clear();
}

} // namespace orvanta
