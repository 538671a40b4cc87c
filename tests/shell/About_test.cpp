/*
 * Checks the About window and the help items from the outside: a menu item is chosen or an event
 * sent through the platform's seams, then the test reads back control texts, menu states and the
 * seams' counters. Nearly all tests start the shell first, with a design or without one, because
 * the response menu's state after closing depends on it. The counters add up within a test, so the
 * loops compare them with a value taken just before the action. Opening an address is recorded or
 * made to fail by the seam, which lets success and failure both be tested.
 */
#include "tests/platform/PlatformTestMain.h"
#include "tests/shell/ShellStart.h"

#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/QtText.h"
#include "platform/Windows.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/app/About.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <string>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

class AboutTest : public orvanta::testing::ShellTest {
  protected:
    static bool MenuEnabled(MenuID id) { return seam::menu(id).value_or(seam::MenuInfo{}).enabled; }

    static std::string Text(ControlNumber n)
    {
        const auto* label = qobject_cast<QLabel*>(seam::control(AboutWindow, n));
        return label ? fromQString(label->text()).bytes() : std::string("<none>");
    }

    static QRect Geometry(ControlNumber n)
    {
        const QWidget* widget = seam::control(AboutWindow, n);
        return widget ? widget->geometry() : QRect();
    }

    // A failed ASSERT returns from this helper but not from the test that called it, so a test
    // that goes on to use the window's pointers needs its own check, as the one on the content
    // below.
    static void OpenAbout()
    {
        ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 1));
        ASSERT_TRUE(FindWindowByNumber(AboutWindow));
    }
};

TEST_F(AboutTest, TheWindowShowsNameMakerPurposeAndVersion)
{
    StartWithDesign();
    OpenAbout();
    const QWidget* content = seam::content(AboutWindow);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->size(), QSize(490, 255));
    EXPECT_EQ(Text(52), "Orvanta");
    // The expected text has a single space, so control 53 must hold exactly "by", while 55
    // followed by 54 spells "Vorlund"; where the name is split between those two is left open.
    EXPECT_EQ(Text(53) + " " + Text(55) + Text(54), "by Vorlund");
    EXPECT_EQ(Text(56), "Speaker enclosure design software");
    EXPECT_EQ(Text(57), "For Filter Assisted Alignment");
    EXPECT_EQ(Text(58), GetCFBundleVersion("CFBundleVersion")->utf8());
    // Two empty strings would pass the comparison above, so a bundle without a version has to be
    // caught here.
    EXPECT_FALSE(Text(58).empty());
    EXPECT_EQ(Text(59), "Copyright 2026 Vorlund");
    // QRect takes both corners as inside the rectangle: 225 to 464 is 240 pixels wide and 12 to 56
    // is 45 high.
    EXPECT_EQ(Geometry(52), QRect(QPoint(225, 12), QPoint(464, 56)));
    EXPECT_EQ(Geometry(58), QRect(QPoint(226, 98), QPoint(460, 113)));
    EXPECT_TRUE(seam::control(AboutWindow, 50));
    seam::window(AboutWindow)->grab().save(QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/about_window.png"));
    // No title bar and no close box; the menus wait until it is closed.
    EXPECT_TRUE(seam::window(AboutWindow)->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(MenuEnabled(kResponseMenu));
    EXPECT_FALSE(MenuEnabled(kHelpMenu));
}

TEST_F(AboutTest, AClickOrReturnClosesItAndGivesTheMenusBack)
{
    struct Case {
        const char* how;
        std::uint8_t key; // 0: a click in the content
        bool closes;
    };
    const auto key = [](std::uint8_t c) { return seam::keyEvent(EventKind::RawKeyDown, c); };
    StartWithDesign();
    const Case cases[] = {
        {"click", 0, true},
        {"Return", CharCode::Return, true},
        {"Enter", CharCode::Enter, true},
        {"Escape", CharCode::Escape, false},
        {"a letter", 'a', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        OpenAbout();
        // Point takes the vertical coordinate first: this is 100 down and 300 across, inside the
        // content of 490 by 255. Swapped, it would lie below the window's lower edge.
        const EventRecord event =
            c.key == 0 ? seam::mouseEvent(AboutWindow, EventKind::MouseDown, Point{100, 300}) : key(c.key);
        const OSStatus status = seam::sendWindowEvent(AboutWindow, event);
        // A key that does not close the window must come back as not handled, so Escape and
        // letters are not swallowed.
        EXPECT_EQ(status, c.closes ? noErr : eventNotHandledErr);
        EXPECT_EQ(bool(FindWindowByNumber(AboutWindow)), !c.closes);
        EXPECT_EQ(MenuEnabled(kResponseMenu), c.closes);
        // The cases that leave the window open close it here with Return, since the next round
        // opens it anew through the menu.
        if (!c.closes)
            seam::sendWindowEvent(AboutWindow, key(CharCode::Return));
        ASSERT_FALSE(FindWindowByNumber(AboutWindow));
    }
}

TEST_F(AboutTest, ClosedFromTheNoDesignStateItRestoresThatMenuBar)
{
    Start();
    OpenWndNum = 8;
    OpenAbout();
    EXPECT_EQ(seam::sendWindowEvent(AboutWindow, seam::keyEvent(EventKind::RawKeyDown, CharCode::Return)),
              noErr);
    EXPECT_TRUE(MenuEnabled(kHelpMenu));
    // Closing must bring back the earlier state and not simply enable everything: without a design
    // the response menu stays disabled, where the test above expects it enabled.
    EXPECT_FALSE(MenuEnabled(kResponseMenu));
    // Index 0 is the entry that OpenAbout chooses as item 1, as the seam counts items from 1.
    EXPECT_TRUE(seam::menu(kApplicationMenu)->items[0].enabled);
}

TEST_F(AboutTest, EachHelpItemOpensItsDocumentOrAddress)
{
    StartWithDesign();
    // Building the expected address with QUrl leaves the scheme and the treatment of spaces and
    // quotes in the file names to Qt.
    const auto fileUrl = [](const char* name) {
        return QUrl::fromLocalFile(QString::fromStdString(ResourcesDirectory()) + QStringLiteral("/Images/") +
                                   QString::fromUtf8(name))
            .toString()
            .toStdString();
    };
    struct Case {
        int item;
        std::string url;
    };
    const Case cases[] = {
        {1, fileUrl("Orvanta's_Manual.pdf")},           {2, fileUrl("Orvanta_Manual_Japanese.pdf")},
        {3, fileUrl("T_S_Parameters_Description.pdf")}, {4, fileUrl("Boost Circuit Example.pdf")},
        {5, fileUrl("Orvanta_Release_Notes.pdf")},      {7, "https://www.vorlund.example/"},
        {8, "mailto:support@vorlund.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const std::size_t before = seam::counters().openedUrls.size();
        ASSERT_TRUE(seam::chooseMenuItem(kHelpMenu, c.item));
        const auto opened = seam::counters().openedUrls;
        // Exactly one more address than before: an item that opened nothing, or opened its
        // document twice, stops the test here, before back() is read.
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back(), c.url);
        if (c.item <= 5) {
            // The document was typeset at build time.
            QFile pdf(QUrl(QString::fromStdString(c.url)).toLocalFile());
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            EXPECT_TRUE(pdf.read(5) == "%PDF-");
        }
    }
}

// A machine with nothing to open a document or an address: each item beeps once, not silence.
TEST_F(AboutTest, AHelpItemThatCannotBeOpenedBeeps)
{
    StartWithDesign();
    seam::setOpenUrlResult(false);
    for (const int item : {1, 2, 3, 4, 5, 7, 8}) {
        SCOPED_TRACE(item);
        const int beeps = seam::counters().beeps;
        ASSERT_TRUE(seam::chooseMenuItem(kHelpMenu, item));
        EXPECT_EQ(seam::counters().beeps, beeps + 1);
    }
    seam::setOpenUrlResult(true);
    // This count serves twice: the successful opening below must leave it unchanged, and the
    // clicked item at the end must raise it by exactly one.
    const int beeps = seam::counters().beeps;
    ASSERT_TRUE(seam::chooseMenuItem(kHelpMenu, 1));
    EXPECT_EQ(seam::counters().beeps, beeps);

    // The same through the response window's own menu bar, clicked.
    seam::setOpenUrlResult(false);
    auto* bar = seam::window(ResponseWindow)->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    QAction* help = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == QStringLiteral("Help"))
            help = action;
    ASSERT_TRUE(help && help->menu());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help).center());
    // The popup has to be on screen before its entry can be clicked, so the wait runs the event
    // loop for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->menu()->isVisible(); }, 2000));
    QMenu* menu = help->menu();
    // value(0) gives a null pointer for an empty menu, which the next line reports, where indexing
    // would read past the end.
    QAction* manual = menu->actions().value(0);
    ASSERT_TRUE(manual);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(manual).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return seam::counters().beeps == beeps + 1; }, 2000));
}

TEST_F(AboutTest, MissingDocumentsAndBadAddressesOpenNothing)
{
    Start();
    EXPECT_EQ(CreateURLFromBundleResourceAndLaunch("No Such Manual.pdf", "Images"), paramErr);
    // A name that climbs out of the Images folder gets the same error as a missing document.
    EXPECT_EQ(CreateURLFromBundleResourceAndLaunch("../Info.ini", "Images"), paramErr);
    EXPECT_EQ(LSLaunchURL(CFString()), paramErr);
    EXPECT_EQ(LSLaunchURL(CFString("javascript:alert(1)")), paramErr);
    // The list is compared with empty and not with an earlier count, so nothing may be opened in
    // this test before this line.
    EXPECT_TRUE(seam::counters().openedUrls.empty());
}

} // namespace
