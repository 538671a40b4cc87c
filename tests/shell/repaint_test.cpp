#include "ResponseWindowTestSupport.h"

#include "graphs/SharedShellState.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace orvanta;
using orvanta::test::ResponseWindowTest;

// The window repaints only what a redraw changed. What it shows after each step, as the screen
// holds it, must be what a repaint of the whole window shows: nothing of an earlier graph, field
// text, tab or readout control may be left standing.
TEST_F(ResponseWindowTest, WhatTheWindowShowsIsAWholeRepaintAfterEveryStep)
{
    OpenDesign(3);
    QWidget* window = platform::test::window(ResponseWindow);
    QWidget* content = platform::test::content(ResponseWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(content, nullptr);
    const auto choose = [](int item) {
        return [item] { platform::test::chooseMenuItem(kResponseMenu, item); };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"amplitude", choose(1)},
        {"step", choose(9)},
        {"nyquist", choose(7)},
        {"system profile", choose(11)},
        {"impedance", choose(3)},
        {"air velocity", choose(8)},
        {"calc with a new peak",
         [] {
             Type(235, "8");
             Hit(237);
         }},
        {"filter tab", [] { Key(EventKind::RawKeyDown, CharCode::Space); }},
        {"group delay", choose(6)},
        {"readout open", [] { Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option); }},
        {"nyquist with its slider", choose(7)},
        {"nyquist again", choose(7)},
        {"slider arrow", [] { Hit(265); }},
        {"amplitude with the readout", choose(1)},
    };
    for (const auto& [name, step] : steps) {
        step();
        QCoreApplication::processEvents();
        const QImage shown = window->screen()
                                 ->grabWindow(window->windowHandle()->winId())
                                 .toImage()
                                 .copy(QRect(content->mapTo(window, QPoint(0, 0)), content->size()))
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage whole = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size()) << name;
        EXPECT_TRUE(shown == whole) << "after " << name;
    }
}

// Counts the paint events of the content, and of the controls below the graph area.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* content) : content_(content) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    int content = 0;
    int below = 0;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (widget == content_)
            ++content;
        else if (content_->isAncestorOf(widget) && widget->mapTo(content_, QPoint(0, 0)).y() >= kGraphBottom)
            ++below;
        return false;
    }

  private:
    static constexpr int kGraphBottom = 405;
    QWidget* content_;
};

// A redraw repaints the content once: a control that the redraw defines again as it was (an
// arrow's picture and state, the slider's direction) must not ask for a second repaint of its own,
// and the fields and tabs below the graph area stay as they are.
TEST_F(ResponseWindowTest, ARedrawRepaintsTheContentOnceAndNothingBelowTheGraph)
{
    OpenDesign(3);
    QWidget* content = platform::test::content(ResponseWindow);
    ASSERT_NE(content, nullptr);
    const auto redrawTwice = [&](int item, const char* name) {
        platform::test::chooseMenuItem(kResponseMenu, item);
        QCoreApplication::processEvents();
        PaintCount count(content);
        platform::test::chooseMenuItem(kResponseMenu, item);
        QCoreApplication::processEvents();
        EXPECT_EQ(count.content, 1) << name;
        EXPECT_EQ(count.below, 0) << name;
    };
    redrawTwice(1, "amplitude");
    redrawTwice(7, "nyquist");
    redrawTwice(12, "vent information");
    Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option);
    QCoreApplication::processEvents();
    redrawTwice(1, "amplitude with the readout");
    redrawTwice(7, "nyquist with its slider");
    redrawTwice(9, "step with the readout");
}

} // namespace
