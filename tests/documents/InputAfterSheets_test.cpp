// A window keeps its pointer after a sheet has been shown on it and closed: pointer moves and
// clicks sent where the window system sends them, to the native window under the pointer.

#include "tests/dialogs/DialogsTestSupport.h"

#include "documents/SavePrompts.h"
#include "graphs/SharedShellState.h"
#include "model/ResponseView.h"
#include "model/SystemType.h"
#include "platform/WindowUtilities.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"

#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>

namespace orvanta::testing {
namespace {

// The innermost native window under a point of window n's content, and the point in its terms.
std::pair<QWindow*, QPoint> NativeAt(WindowNumber n, Point local)
{
    QWidget* top = platform::test::window(n);
    const QPoint inTop = platform::test::windowPoint(n, local);
    QWidget* hit = top->childAt(inTop);
    for (QWidget* w = hit; w && w != top; w = w->parentWidget())
        if (w->windowHandle())
            return {w->windowHandle(), w->mapFrom(top, inTop)};
    return {top->windowHandle(), inTop};
}

void MoveTo(WindowNumber n, int h, int v)
{
    const auto [window, at] = NativeAt(n, Point{std::int16_t(v), std::int16_t(h)});
    QTest::mouseMove(window, at);
    QCoreApplication::processEvents();
}

void ClickAt(WindowNumber n, int h, int v)
{
    const auto [window, at] = NativeAt(n, Point{std::int16_t(v), std::int16_t(h)});
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

class InputAfterSheets : public DialogTest {};

// After each sheet of the response window the readout follows the pointer and a click places the
// marker. The frequency at h is 10 ^ ((h - 45) / 230 + 1).
TEST_F(InputAfterSheets, TheResponseWindowFollowsThePointerAfterEachSheet)
{
    const struct {
        const char* sheet;
        int system;
        std::function<void()> showAndClose;
    } cases[] = {
        {"Initial Setup", 2,
         [this] {
             Command(kMiscMenu, 5);
             ASSERT_TRUE(FindWindowByNumber(InitialSetupSheet));
             Key(InitialSetupSheet, CharCode::Escape);
         }},
        {"Speaker Connection", 1,
         [this] {
             Command(kMiscMenu, 6);
             ASSERT_TRUE(FindWindowByNumber(SpeakerConnectionSheet));
             Key(SpeakerConnectionSheet, CharCode::Escape);
         }},
        {"Vent Design with its setup sheet", 3,
         [this] {
             Command(kVentMenu, 1);
             ASSERT_TRUE(FindWindowByNumber(VentDesignSheet));
             Hit(VentDesignSheet, 324);
             ASSERT_TRUE(FindWindowByNumber(VentInitialSetupSheet));
             Key(VentInitialSetupSheet, CharCode::Escape);
             Key(VentDesignSheet, CharCode::Escape);
         }},
        {"Save / Don't Save", 1,
         [] {
             NavAskSaveDontWnd();
             ASSERT_TRUE(FindWindowByNumber(SaveChangesSheet));
             SheetWndClose(SaveChangesSheet);
             MenuResponseWnd();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        Reset();
        SysSelBtnNum = c.system;
        StartWithDesign();
        c.showAndClose();
        QCoreApplication::processEvents();
        ASSERT_FALSE(FindWindowByNumber(SaveChangesSheet));
        ASSERT_EQ(InterceptEvHnd, 0);

        QTest::keyClick(platform::test::window(ResponseWindow)->windowHandle(), Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(DetailTriBtn, 1);
        MoveTo(ResponseWindow, 275, 200);
        EXPECT_NEAR(ffpn, std::pow(10.0, 230.0 / 230 + 1), 1e-6);
        ClickAt(ResponseWindow, 160, 200);
        EXPECT_EQ(MouseDown, 1);
        EXPECT_EQ(CursorPosi, 115);
        MoveTo(ResponseWindow, 400, 200);
        EXPECT_NEAR(ffpn, std::pow(10.0, 115.0 / 230 + 1), 1e-6) << "the placed marker holds";
    }
}

// The System Select pictures still pick after the Initial Setup sheet was cancelled on it.
TEST_F(InputAfterSheets, SystemSelectPicksAfterTheSetupSheet)
{
    StartToSystemSelect();
    SysSelBtnNum = 1;
    PressReturn(SystemSelectWindow);
    ASSERT_TRUE(FindWindowByNumber(InitialSetupSheet));
    Key(InitialSetupSheet, CharCode::Escape);
    ASSERT_FALSE(FindWindowByNumber(InitialSetupSheet));

    ClickAt(SystemSelectWindow, 360, 100);
    EXPECT_EQ(SysSelBtnNum, 3);
    ClickAt(SystemSelectWindow, 230, 100);
    EXPECT_EQ(SysSelBtnNum, 2);
}

} // namespace
} // namespace orvanta::testing
