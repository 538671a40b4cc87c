#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

struct DrawRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

// One call of a drawing primitive, resolved to what is painted. The primitives build it from the
// drawing state; the platform paints it on its target and, while the recorder runs, logs it.
struct DrawCall {
    enum class Kind { Line, Rect, Oval, Text, Image };
    enum class Paint { Stroke, Fill };
    enum class Target { Window, Page };

    Kind kind = Kind::Line;
    Target target = Target::Window;
    int window = 0;

    // Line: from (x, y) to (x1, y1). Rect and Image: corners (x, y) and (x1, y1). Oval: centre
    // (x, y). Text: start of the baseline (x, y).
    double x = 0;
    double y = 0;
    double x1 = 0;
    double y1 = 0;

    double width = 1; // stroke width in user units
    double red = 0;
    double green = 0;
    double blue = 0;
    std::vector<double> dash; // on and off lengths in user units; empty is solid
    Paint paint = Paint::Stroke;
    std::optional<DrawRect> clip; // lines only

    double radius = 0;
    double startAngle = 0; // radians, increasing with y downwards
    double endAngle = 0;

    std::string text;     // Mac Roman bytes
    std::string fontName; // the name asked for; the platform picks the installed face
    double fontSize = 0;  // in user units: 13 is 13 px on screen and 13 pt on paper

    std::string imageName;   // bundle image, with its extension
    std::string imageFolder; // bundle folder
};

// Paints the call on the backing image of its window, or on the print painter for a page. A call
// with a coordinate that is not finite paints nothing and is not recorded; an image that the
// bundle lacks paints nothing but is recorded. Each call sets its own clip, pen, dash and font,
// so calls may share one painter.
void paintDrawCall(const DrawCall& call);

// Metrics of a drawing font on a window, in user units: the advance of a Mac Roman text and the
// distance from one baseline to the next.
double drawingTextWidth(const std::string& text, const std::string& fontName, double fontSize);
double drawingLineHeight(const std::string& fontName, double fontSize);

// Fills a rectangle of a window's backing image with the window's background, white.
void eraseBackingRect(int window, const DrawRect& rect);

// Keeps one painter open on a window's backing image while it lives, so that a redraw of many
// primitives does not open one per call. Nested scopes share the outer painter.
class BackingPainterScope {
  public:
    explicit BackingPainterScope(int window);
    ~BackingPainterScope();
    BackingPainterScope(const BackingPainterScope&) = delete;
    BackingPainterScope& operator=(const BackingPainterScope&) = delete;

  private:
    bool owner_ = false;
};

// Test seam: the calls painted since start(), in order.
class DrawingRecorder {
  public:
    static void start(); // clears the log and records from now on
    static void stop();
    static bool running();
    static const std::vector<DrawCall>& calls();
    static void clear();
};

} // namespace orvanta
