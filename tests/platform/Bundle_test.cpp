/*
 * Checks how the platform layer finds pictures and texts in the bundle, puts them into cursors,
 * views and controls, converts strings and filters addresses. The lookups signal failure with an
 * empty result, so most checks come down to whether something was returned. The widgets and the
 * cursor shape behind the calls are read back through the helpers of platform::test. The cursor
 * test runs as one sequence, where each step replaces the shape the step before it left.
 */
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/CFStrings.h"
#include "platform/Controls.h"
#include "platform/Windows.h"

#include "tests/platform/PlatformTestMain.h"

#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

namespace test = platform::test;

TEST(Bundle, PicturesAreFoundByNameInsideTheResourcesOnly)
{
    for (const char* name :
         {"SysSelArrow.png", "FilterCircuitImage.png", "OrangeFatBtn.png", "CrossPointCursor.png"})
        EXPECT_TRUE(CreateCGImageFromBundleResource(name, "Images")) << name;
    EXPECT_TRUE(CGImageCreateFromBundleIconFile());
    EXPECT_FALSE(CreateCGImageFromBundleResource("Missing.png", "Images"));
    EXPECT_FALSE(CreateCGImageFromBundleResource("../Info.ini", "Images"));
    // The folder argument is held to the resources just as the name is: neither may climb out with
    // "..".
    EXPECT_FALSE(BundleResourcePath("AppIcon.png", ".."));
    EXPECT_FALSE(PicHandleFromBundleResource("Info.ini", "")); // there, but no picture
}

TEST(Bundle, TheInformationFileGivesTheVersion)
{
    const auto version = GetCFBundleVersion("CFBundleVersion");
    ASSERT_TRUE(version);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(QString::fromStdString(version->utf8()))
                    .hasMatch());
    // Both sides are optionals, so this holds only if the second key is present and has the same
    // text as the first, which is known to be there by now.
    EXPECT_EQ(GetCFBundleVersion("CFBundleShortVersionString"), version);
    EXPECT_FALSE(GetCFBundleVersion("NoSuchKey"));
}

TEST(Bundle, CursorsAreOneForThePrograms)
{
    ChangeCursor("CrossPointCursor", "png", "Images");
    EXPECT_EQ(test::cursorShape(), Qt::BitmapCursor);
    // The shape was a bitmap before this call, so the cross below can only be what a missing
    // picture falls back to.
    ChangeCursor("NoCursor", "png", "Images");
    EXPECT_EQ(test::cursorShape(), Qt::CrossCursor);
    SetThemeCursor(ThemeCursor::PointingHand);
    EXPECT_EQ(test::cursorShape(), Qt::PointingHandCursor);
    SetThemeCursor(ThemeCursor::Arrow);
    EXPECT_EQ(test::cursorShape(), Qt::ArrowCursor);
}

TEST(Bundle, PicturesGoIntoViewsAndControls)
{
    OpenWindow(SystemSelectWindow, {.title = "System Select",
                                    .content = RectLTRB(50, 80, 510, 380),
                                    .attributes = std::vector<int>{WindowAttribute::Compositing}});
    DefineControl(
        10, {.state = 1, .value = 2, .rect = RectLTRB(20, 20, 440, 220), .kind = ControlKind::GroupBox});
    // The four numbers are left, top, width and height inside group box 10, which has to exist
    // before the view can go into it. The geometry read back below is the same 18, 18, 114, 149.
    SetHIViewImageEmbedBtn(10, 18, 18, 114, 149, "SysBtnSelect.png", "Images");
    DefineControl(260, {.state = 1, .rect = RectLTRB(45, 352, 95, 368), .kind = ControlKind::Picture});
    ControlSetPicHandle(FindControlByNumber(260), PicHandleFromBundleResource("OrangeFatBtn.png", "Images"));

    const auto views = test::control(SystemSelectWindow, 10)->findChildren<QLabel*>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0]->geometry(), QRect(18, 18, 114, 149));
    EXPECT_FALSE(views[0]->pixmap().isNull());
    EXPECT_FALSE(qobject_cast<QLabel*>(test::control(SystemSelectWindow, 260))->pixmap().isNull());
}

// The selection windows lay a frame over the one shown before: an unselected frame must hide
// every pixel of a selected one under it, or a ring stays where the selection was.
TEST(Bundle, UnselectedFramesHideTheSelectedOnes)
{
    const std::pair<const char*, const char*> frames[] = {
        {"SysBtnUnSelect.png", "SysBtnSelect.png"},
        {"SpConBtnPortUnSelect.png", "SpConBtnPortSelect.png"},
        {"SpConBtnLandtUnSelect.png", "SpConBtnLandtSelect.png"}};
    for (const auto& [unselected, selected] : frames) {
        // A name that is not found becomes an empty path and so a null image, which the assertion
        // below catches before any pixel is read.
        const QImage over(QString::fromStdString(BundleResourcePath(unselected, "Images").value_or("")));
        const QImage under(QString::fromStdString(BundleResourcePath(selected, "Images").value_or("")));
        ASSERT_FALSE(over.isNull() || under.isNull()) << unselected;
        ASSERT_EQ(over.size(), under.size());
        // Counts the places where the lower frame has any ink and the upper one is not fully
        // opaque. An upper alpha of 254 already counts, since the selected frame would shine
        // through faintly.
        int shown = 0;
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                if (qAlpha(under.pixel(x, y)) > 0 && qAlpha(over.pixel(x, y)) < 255)
                    ++shown;
        EXPECT_EQ(shown, 0) << unselected;
    }
}

TEST(Bundle, CoreFoundationTexts)
{
    EXPECT_EQ(CFStringDeleteExtension(CFString("Manual.pdf")), CFString("Manual"));
    // Each ".pdf" is taken out, not just the one at the end, and the match respects case.
    EXPECT_EQ(CFStringDeleteExtension(CFString("a.pdf.b.pdf")), CFString("a.b"));
    EXPECT_EQ(CFStringDeleteExtension(CFString("Manual.PDF")), CFString("Manual.PDF"));
    EXPECT_EQ(CFtoP(CFString("\u00f8 mm \u2265")), PString("\xbf mm \xb3"));
    // One character that has no counterpart makes the whole result empty, and so does a text over
    // 255 bytes, the longest a Pascal string's length byte can tell; neither is cut or partly
    // converted.
    EXPECT_EQ(CFtoP(CFString("\u4e2d")), PString());
    EXPECT_EQ(CFtoP(CFString(std::string(256, 'x'))), PString());
    EXPECT_EQ(PStringToCFString(PString("\xa1")), CFString("\u00b0"));
}

TEST(Bundle, OnlyFileWebAndMailAddressesOpen)
{
    test::setRecordUrlsOnly(true);
    EXPECT_EQ(OpenURL("https://www.vorlund.example/"), noErr);
    EXPECT_EQ(OpenURL("mailto:support@vorlund.example"), noErr);
    EXPECT_EQ(OpenURL("javascript:alert(1)"), paramErr);
    EXPECT_EQ(OpenURL("not a url at all"), paramErr);
    // Only the two accepted addresses were recorded, in the order of the calls; the refused ones
    // left no entry.
    EXPECT_EQ(test::counters().openedUrls,
              (std::vector<std::string>{"https://www.vorlund.example/", "mailto:support@vorlund.example"}));
}

} // namespace
} // namespace orvanta
