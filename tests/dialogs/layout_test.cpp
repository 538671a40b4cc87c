/*
 * Pins the pixel layout of the program's windows and sheets. A test brings one window up, compares
 * its content size, then passes a table of edges to ExpectPlaced, which maps numbered controls
 * into the content's coordinates whatever their parent is. Pictures without a control number are
 * compared through Views instead, in the coordinates of their group box. The window must be open
 * before a helper is called; one test also follows the saved bounds through opening and dragging.
 */
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "platform/Menus.h"
#include "shell/Prefs.h"

#include <QLabel>
#include <QRect>

#include <string>
#include <vector>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

// Right and bottom are exclusive edges. The default for the last member lets rows for anything but
// an edit field leave it out.
struct Placed {
    ControlNumber n;
    int left, top, right, bottom; // in the window's content
    bool field = false;           // an edit field, whose frame lies around its rectangle
};

class LayoutTest : public orvanta::testing::DialogTest {
  protected:
    // A missing control ends the whole table, because ASSERT returns from this function, while a
    // misplaced one is reported and the loop goes on. The control number in the message tells the
    // rows apart.
    static void ExpectPlaced(WindowNumber w, const std::vector<Placed>& controls)
    {
        QWidget* content = seam::content(w);
        ASSERT_NE(content, nullptr);
        for (const Placed& p : controls) {
            QWidget* widget = seam::control(w, p.n);
            ASSERT_NE(widget, nullptr) << p.n;
            // geometry() would be relative to the direct parent, so a button inside a placard is
            // mapped to the content first. The content has to be an ancestor of the control.
            const QRect at(widget->mapTo(content, QPoint(0, 0)), widget->size());
            // This QRect constructor takes inclusive corners, hence the -1. Edges 170 and 240 give
            // the columns 170 to 239, a width of 70. For a field such as 516, the 70 by 16
            // rectangle at (130, 375) then grows to 76 by 22 at (127, 372).
            QRect expected(QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1));
            if (p.field)
                expected.adjust(-3, -3, 3, 3);
            EXPECT_EQ(at, expected) << "control " << p.n << " of window " << w;
        }
    }

    // The image views of a group box, in the group box's coordinates, in the order they were added.
    static std::vector<QRect> Views(WindowNumber w, ControlNumber group)
    {
        // Labels nested deeper are left out by the direct-children option. The group must exist,
        // since it is used without a check.
        std::vector<QRect> frames;
        for (const QLabel* view : seam::control(w, group)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            frames.push_back(view->geometry());
        return frames;
    }

    // The window must be open, since its content is used without a check.
    static QSize ContentSize(WindowNumber w) { return seam::content(w)->size(); }
};

TEST_F(LayoutTest, DefaultParametersWindow)
{
    StartToDefaultParameters();
    EXPECT_EQ(ContentSize(DefaultParametersWindow), QSize(270, 355));
    // The placard is wider than the window; the buttons inside it are placed in window
    // coordinates.
    ExpectPlaced(DefaultParametersWindow,
                 {{10, 0, 295, 290, 355}, {100, 170, 315, 240, 335}, {101, 30, 315, 100, 335}});
}

TEST_F(LayoutTest, SystemSelectWindowWithItsPanels)
{
    StartToSystemSelect();
    EXPECT_EQ(ContentSize(SystemSelectWindow), QSize(460, 300));
    ExpectPlaced(SystemSelectWindow, {{10, 20, 20, 440, 220},
                                      {11, 56, 192, 145, 208},
                                      {12, 195, 192, 270, 208},
                                      {13, 330, 192, 405, 208},
                                      {31, 0, 235, 460, 245},
                                      {21, 20, 256, 240, 286},
                                      {22, 25, 263, 235, 278},
                                      {104, 250, 260, 280, 280},
                                      {102, 370, 260, 440, 280},
                                      {103, 290, 260, 360, 280}});
    // Three frames, the selected one again, then the three pictures.
    const std::vector<QRect> views = Views(SystemSelectWindow, 10);
    // The group box stands at (20, 20), so a view at (18, 18) here is at (38, 38) in the window.
    // The fourth rectangle equals the first because the first choice is selected on opening. The
    // frames are 135 apart.
    const std::vector<QRect> expected = {
        {18, 18, 114, 149}, {153, 18, 114, 149}, {288, 18, 114, 149}, {18, 18, 114, 149},
        {57, 25, 34, 134},  {171, 25, 84, 134},  {306, 25, 84, 134},
    };
    EXPECT_EQ(views, expected);
}

TEST_F(LayoutTest, SystemSelectWindowOpensAtItsSavedOriginAndKeepsWhereItWasMoved)
{
    Start();
    // The flag and the bounds are set before the pending timers fire and before button 100 opens
    // System Select, which reads them then. The bounds keep the window's own 460 by 300 size.
    BoundsCheck = 1;
    SysSelWndBounds = RectLTRB(140, 120, 600, 420);
    seam::firePendingTimers();
    Hit(DefaultParametersWindow, 100);
    const Rect at = GetWindowBounds(FindWindowByNumber(SystemSelectWindow), WindowRegion::Content);
    EXPECT_EQ(at, RectLTRB(140, 120, 600, 420));

    // Point takes the vertical coordinate first: {150, 200} ends as top 150 and left 200, as
    // checked below.
    seam::simulateWindowDrag(SystemSelectWindow, Point{150, 200});
    QCoreApplication::processEvents();
    // The saved bounds must follow the drag at once, without the window being closed.
    EXPECT_EQ(SysSelWndBounds,
              GetWindowBounds(FindWindowByNumber(SystemSelectWindow), WindowRegion::Content));
    EXPECT_EQ(SysSelWndBounds.left, 200);
    EXPECT_EQ(SysSelWndBounds.top, 150);
}

TEST_F(LayoutTest, SpeakerConnectionSheet)
{
    StartWithDesign();
    Command(kMiscMenu, 6);
    EXPECT_EQ(ContentSize(SpeakerConnectionSheet), QSize(470, 475));
    ExpectPlaced(SpeakerConnectionSheet, {{3, 20, 20, 450, 400},
                                          {11, 81, 220, 130, 236},
                                          {12, 197, 220, 280, 236},
                                          {13, 337, 220, 440, 236},
                                          {14, 77, 370, 200, 386},
                                          {15, 288, 370, 400, 386},
                                          {31, 0, 410, 470, 420},
                                          {109, 370, 435, 450, 455},
                                          {110, 270, 435, 350, 455}});
    const std::vector<QRect> views = Views(SpeakerConnectionSheet, 3);
    // Five frames, three above and two below, then the selected frame again over the first, then
    // the five pictures in the order of their frames.
    const std::vector<QRect> expected = {
        {23, 18, 114, 174},   {158, 18, 114, 174}, {293, 18, 114, 174},  {23, 228, 179, 114},
        {228, 228, 179, 114}, {23, 18, 114, 174},  {33, 32, 94, 145},    {168, 32, 94, 145},
        {303, 32, 94, 145},   {37, 234, 154, 102}, {242, 234, 154, 102},
    };
    EXPECT_EQ(views, expected);
}

TEST_F(LayoutTest, PreferencesWindow)
{
    StartToDefaultParameters();
    Command(kApplicationMenuCommandID, 4);
    EXPECT_EQ(ContentSize(PreferencesWindow), QSize(330, 525));
    // The rows follow the screen and not the numbers: 509 stands second, between 502 and 503. The
    // eight boxes of the upper group are 30 apart, from 40 to 250. Fields 516 and 517 are marked
    // as edit fields because their frames reach 3 pixels beyond the listed edges.
    ExpectPlaced(PreferencesWindow, {{501, 20, 10, 310, 285},
                                     {502, 40, 40, 300, 60},
                                     {509, 40, 70, 300, 90},
                                     {503, 40, 100, 300, 120},
                                     {504, 40, 130, 300, 150},
                                     {505, 40, 160, 300, 180},
                                     {506, 40, 190, 300, 210},
                                     {507, 40, 220, 300, 240},
                                     {508, 40, 250, 300, 270},
                                     {511, 20, 295, 310, 465},
                                     {510, 40, 322, 300, 342},
                                     {512, 72, 348, 280, 364},
                                     {516, 130, 375, 200, 391, true},
                                     {513, 215, 376, 250, 392},
                                     {514, 72, 405, 280, 421},
                                     {517, 130, 430, 200, 446, true},
                                     {515, 215, 432, 250, 448},
                                     {518, 240, 485, 310, 505}});
}

} // namespace
