#include "tests/documents/DocumentTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "documents/SavePrompts.h"
#include "model/DriverParameters.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace orvanta::testing {
namespace {

class OpenSaveTest : public DocumentTest {
  public:
    // The proposed names of the save sheets, cancelled.
    std::vector<std::string> Proposals(int item, int times)
    {
        fileAnswer = [](const NavDialogCreationOptions&) { return std::nullopt; };
        for (int i = 0; i < times; ++i)
            Choose(kFileMenu, item);
        std::vector<std::string> names;
        for (const NavDialogCreationOptions& options : seam::fileDialogs())
            names.push_back(options.saveFileName);
        return names;
    }
};

TEST_F(OpenSaveTest, SaveAsProposesNumberedNamesThatCancelGivesBack)
{
    StartDesign(2);
    EXPECT_EQ(Proposals(6, 2),
              (std::vector<std::string>{"Test20-04_Closed-Box_1.orvnx", "Test20-04_Closed-Box_1.orvnx"}));
    const NavDialogCreationOptions sheet = seam::fileDialogs().back();
    EXPECT_TRUE(sheet.save);
    EXPECT_EQ(sheet.parent, ResponseWindow);
    EXPECT_EQ(sheet.message, "Save This File As...");
    EXPECT_EQ(SaveFileNum, 0);
    EXPECT_EQ(InterceptEvHnd, 0);

    SaveAs(Path("Test20-04_Closed-Box_1.orvnx"));
    EXPECT_EQ(Proposals(6, 1).back(), "Test20-04_Closed-Box_2.orvnx");
    EXPECT_EQ(Proposals(7, 1).back(), "Test20-04_Closed-Box_2.orvnxsta");
    EXPECT_EQ(seam::fileDialogs().back().message, "Save This Stationery File As...");
}

TEST_F(OpenSaveTest, ADocumentsOwnNameIsProposedAndSavedNamesKeepTheirKind)
{
    StartDesign(1);
    s_SP = "Mid/Range 5"; // a "/" must not lead the dialog into another folder
    EXPECT_EQ(Proposals(6, 1).back(), "Mid-Range 5_Infinite-Baffle_1.orvnx");
    SaveAs(Path("Foo")); // the kind's extension is added
    EXPECT_EQ(Title(), "Foo.orvnx");
    EXPECT_EQ(Bytes(Path("Foo.orvnx")).size(), kRecordBytes);
    EXPECT_EQ(Proposals(6, 1).back(), "Foo.orvnx");
    EXPECT_EQ(Proposals(7, 1).back(), "Foo.orvnxsta");
    EXPECT_EQ(CFStringCopyPathReplacingExtension("/a/Foo.ORVNX", "orvnx", "orvnxsta"), "/a/Foo.orvnxsta");
    EXPECT_EQ(CFStringCopyPathReplacingExtension("Foo.txt", "orvnx", "orvnxsta"), "Foo.txt");
    EXPECT_EQ(CFStringCopyPathReplacingExtension("Foo", "orvnx", "orvnxsta"), "Foo");
}

// Stationery is saved without tying the design to it, and opens as an untitled design.
TEST_F(OpenSaveTest, StationeryOpensAsAnUntitledDesign)
{
    StartDesign(3);
    SaveAs(Path("doc.orvnx"));
    ChangeDesign();
    ASSERT_EQ(DirtyFlag, 1);
    fileAnswer = [this](const NavDialogCreationOptions&) { return std::optional(Path("pad")); };
    Choose(kFileMenu, 7);
    EXPECT_EQ(Bytes(Path("pad.orvnxsta")).size(), kRecordBytes);
    EXPECT_EQ(Title(), "doc.orvnx");
    EXPECT_EQ(GetWindowProxyFile(FindWindowByNumber(ResponseWindow)), Path("doc.orvnx"));
    EXPECT_EQ(DirtyFlag, 1);
    EXPECT_EQ(SaveAsFlag, 1);
    EXPECT_EQ(FileOpenFlag, 1);

    Relaunch();
    HandIn(Path("pad.orvnxsta"));
    EXPECT_EQ(Title(), "untitled.orvnx");
    EXPECT_EQ(FileOpenFlag, 0);
    EXPECT_EQ(SaveAsFlag, 0);
    EXPECT_EQ(DirtyFlag, 0);
    EXPECT_EQ(SysSelBtnNum, 3);
    ChangeDesign("70");
    EXPECT_EQ(DirtyFlag, 0); // no file of its own: nothing to be changed against
    fileAnswer = [](const NavDialogCreationOptions&) { return std::nullopt; };
    Choose(kFileMenu, 5);
    ASSERT_FALSE(seam::fileDialogs().empty());
    EXPECT_EQ(seam::fileDialogs().back().message, "Save This File As...");
}

// The save dialog as a person uses it: whatever name is typed over an existing file, the dialog
// asks first with the name the file gets; No leaves the file, Yes replaces it.
TEST_F(OpenSaveTest, TheSaveDialogsAskBeforeReplacingWhateverNameIsTyped)
{
    StartDesign(2);
    SaveAs(Path("shown.orvnx"));
    struct Case {
        int item;
        const char* typed;
        const char* replaced;
        bool replace;
    };
    for (const Case& c :
         {Case{6, "other", "other.orvnx", false}, Case{6, "other.orvnx", "other.orvnx", false},
          Case{6, "my.design", "my.design.orvnx", false}, Case{7, "pad", "pad.orvnxsta", false},
          Case{7, "pad.orvnxsta", "pad.orvnxsta", false}, Case{6, "other", "other.orvnx", true}}) {
        SCOPED_TRACE(c.typed);
        Write(Path(c.replaced), "kept");
        const std::int32_t number = SaveFileNum;
        seam::setFileDialogAnswerer(nullptr);
        ASSERT_TRUE(Choose(kFileMenu, c.item));
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        ASSERT_TRUE(dialog && dialog->windowHandle());
        EXPECT_EQ(dialog->directory().absolutePath(), folder.path()); // beside the document
        QWindow* window = dialog->windowHandle();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const char ch : std::string(c.typed))
            QTest::keyClick(window, ch);

        // The question comes while the dialog is up; it is answered as it appears.
        std::string asked;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->isVisible())
                return;
            answer.stop();
            asked = box->text().toStdString();
            if (c.replace) {
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                                  yes->mapTo(box, yes->rect().center()));
            } else {
                QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            }
        });
        answer.start(10);
        QTest::keyClick(window, Qt::Key_Return);
        Settle();
        answer.stop();
        EXPECT_NE(asked.find(c.replaced), std::string::npos) << "asked: " << asked;
        if (!c.replace) {
            ASSERT_TRUE(dialog->isVisible());
            QTest::keyClick(window, Qt::Key_Escape);
            Settle();
            EXPECT_EQ(Bytes(Path(c.replaced)), "kept");
            EXPECT_EQ(Title(), "shown.orvnx");
        } else {
            EXPECT_EQ(Bytes(Path(c.replaced)).size(), kRecordBytes);
            EXPECT_EQ(Title(), c.replaced);
        }
        EXPECT_EQ(SaveFileNum, number + (c.replace ? 1 : 0));
    }
}

// A save dialog opens beside the document, else in the folder last used, else in the user's
// documents folder.
TEST_F(OpenSaveTest, SaveDialogsOpenWhereTheUserWorks)
{
    const std::string home = folder.path().toStdString();
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    StartDesign(1);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("b")) &&
                QDir(folder.path()).mkpath(QStringLiteral("c")));
    const auto folderOf = [this](int item) {
        Proposals(item, 1);
        return seam::fileDialogs().back().folder;
    };
    EXPECT_EQ(folderOf(6), home + "/Documents");
    fileAnswer = [this](const NavDialogCreationOptions&) { return std::optional(Path("b/pad")); };
    Choose(kFileMenu, 7);
    EXPECT_EQ(folderOf(6), Path("b"));
    SaveAs(Path("c/doc.orvnx"));
    fileAnswer = [this](const NavDialogCreationOptions&) { return std::optional(Path("b/pad")); };
    Choose(kFileMenu, 7);
    EXPECT_EQ(folderOf(7), Path("c"));
    setenv("HOME", oldHome.c_str(), 1);
}

// A title that Mac Roman cannot hold is proposed whole.
TEST_F(OpenSaveTest, ATitleOfAnyCharactersIsProposedWhole)
{
    StartDesign(3);
    SaveAs(Path("Bass \u2713 \u03a9 \u97f3.orvnx"));
    ASSERT_EQ(Title(), "Bass \u2713 \u03a9 \u97f3.orvnx");
    EXPECT_EQ(Proposals(6, 1).back(), "Bass \u2713 \u03a9 \u97f3.orvnx");
    EXPECT_EQ(Proposals(7, 1).back(), "Bass \u2713 \u03a9 \u97f3.orvnxsta");
}

TEST_F(OpenSaveTest, TheOpenDialogListsDesignFilesAndOpensTheChosenOne)
{
    StartDesign(2);
    SaveAs(Path("chosen.orvnx"));
    Choose(kFileMenu, 3);
    ASSERT_FALSE(FindWindowByNumber(ResponseWindow));
    fileAnswer = [this](const NavDialogCreationOptions&) { return std::optional(Path("chosen.orvnx")); };
    ASSERT_TRUE(Choose(kFileMenu, 2));
    const NavDialogCreationOptions dialog = seam::fileDialogs().back();
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.parent, 0);
    EXPECT_EQ(dialog.message, "Select Open File.");
    EXPECT_EQ(Title(), "chosen.orvnx");
    EXPECT_EQ(SysSelBtnNum, 2);
    EXPECT_FALSE(seam::menu(kFileMenu)->items[1].enabled); // Open... while a design is shown

    for (const auto& [path, listed] : std::vector<std::pair<std::string, bool>>{{"a.orvnx", true},
                                                                                {"a.orvnxsta", true},
                                                                                {"a.ORVNX", false},
                                                                                {"a.orvnx.txt", false},
                                                                                {"a", false}})
        EXPECT_EQ(OpenDialogFilter(Path(path)), listed) << path;
    EXPECT_TRUE(OpenDialogFilter(folder.path().toStdString()));
}

// Of several files handed in, by one event or within the load's delay, only the last opens.
TEST_F(OpenSaveTest, OnlyTheLastFileHandedInIsLoaded)
{
    StartDesign(1);
    SaveAs(Path("first.orvnx"));
    SaveAs(Path("second.orvnx"));
    SaveAs(Path("third.orvnx"));
    Choose(kFileMenu, 3);
    AppleEvent event;
    event.eventClass = kCoreEventClass;
    event.eventID = kAEOpenDocuments;
    event.documents = {Path("third.orvnx"), Path("first.orvnx")};
    const int pending = seam::pendingTimerCount();
    HandleOpenDoc(event, 0);
    ClikOpenDocm(Path("second.orvnx"));
    EXPECT_EQ(seam::pendingTimerCount(), pending + 1);
    Settle();
    EXPECT_EQ(Title(), "second.orvnx");
    event.documents.clear();
    HandleOpenDoc(event, 0);
    Settle();
    EXPECT_EQ(Title(), "second.orvnx");
}

// A load closes the windows of the design it replaces; a save sheet on them ends through its
// Cancel, so its running number and the event interception come back down.
TEST_F(OpenSaveTest, ALoadEndsTheSheetsOfTheDesignItReplaces)
{
    StartDesign(1);
    SaveAs(Path("sheet.orvnx"));
    seam::setFileDialogAnswerer(nullptr); // a sheet the user leaves open
    ASSERT_TRUE(Choose(kFileMenu, 6));
    ASSERT_EQ(SaveFileNum, 2);
    ASSERT_EQ(InterceptEvHnd, 1);
    ASSERT_TRUE(FindWindowByNumber(ResponseWindow));
    auto* sheet = FindWindowByNumber(ResponseWindow) ? seam::window(ResponseWindow)->findChild<QFileDialog*>()
                                                     : nullptr;
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->isVisible());

    HandIn(Path("sheet.orvnx"));
    EXPECT_EQ(SaveFileNum, 1);
    EXPECT_EQ(InterceptEvHnd, 0);
    EXPECT_EQ(Title(), "sheet.orvnx");
    EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
}

// With the design closed, the File commands that need its window only beep.
TEST_F(OpenSaveTest, FileCommandsWithoutADesignWindowOnlyBeep)
{
    StartDesign(1);
    SaveAs(Path("gone.orvnx"));
    Choose(kFileMenu, 3);
    ASSERT_FALSE(FindWindowByNumber(ResponseWindow));
    const std::string saved = Bytes(Path("gone.orvnx"));
    const int beeps = seam::counters().beeps;
    const std::size_t dialogs = seam::fileDialogs().size();
    for (const int item : {3, 5, 6, 7}) {
        EventRecord event;
        event.eventClass = EventClass::Command;
        event.kind = EventKind::CommandProcess;
        event.command.menuID = kFileMenu;
        event.command.menuItem = std::uint16_t(item);
        EXPECT_EQ(seam::sendCommand(event), noErr) << item;
    }
    Settle();
    EXPECT_EQ(seam::counters().beeps, beeps + 4);
    EXPECT_EQ(seam::fileDialogs().size(), dialogs);
    EXPECT_EQ(Bytes(Path("gone.orvnx")), saved);
    EXPECT_EQ(InterceptEvHnd, 0);
}

// A document handed in before the start-up timer fires replaces the first window.
TEST_F(OpenSaveTest, ALaunchWithADocumentOpensIt)
{
    StartDesign(2);
    SaveAs(Path("launch.orvnx"));
    Restart();
    seam::reset();
    Start({Path("launch.orvnx")});
    Settle();
    EXPECT_EQ(Title(), "launch.orvnx");
    EXPECT_EQ(SysSelBtnNum, 2);
    EXPECT_EQ(AppClickOpnFlag, 1);
}

// A launch with a file that is no whole design still gets its first window.
TEST_F(OpenSaveTest, ALaunchWithARefusedDocumentStartsAsUsual)
{
    Write(Path("broken.orvnx"), std::string(100, '\0'));
    Start({Path("broken.orvnx")});
    Settle();
    EXPECT_EQ(FileErrorAlerts(), 1);
    // As usual: the Default Parameters window, and from it a new design.
    ASSERT_TRUE(FindWindowByNumber(DefaultParametersWindow));
    ASSERT_TRUE(WalkNewDesign());
    EXPECT_EQ(Title(), "Response");
    EXPECT_EQ(SaveAsFlag, 0);
}

// The alert for a refused document stays in front of the first window that opens after it, and
// answering it leaves that window to work with.
TEST_F(OpenSaveTest, TheAlertForARefusedLaunchDocumentStaysInFront)
{
    Write(Path("broken.orvnx"), std::string(100, '\0'));
    seam::setPromptAnswerer(nullptr);
    Start({Path("broken.orvnx")});
    Settle();
    ASSERT_TRUE(FindWindowByNumber(DefaultParametersWindow));
    auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(alert && alert->windowHandle());
    EXPECT_EQ(alert->text().toStdString(), kFileErrorMessage);
    QTest::keyClick(alert->windowHandle(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), seam::window(DefaultParametersWindow));
}

} // namespace
} // namespace orvanta::testing
