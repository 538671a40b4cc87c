// A driver sent by the database while the user answers a prompt or works in a sheet waits for it;
// a new design for it closes the windows of the old one.

#include "tests/documents/DocumentTestSupport.h"
#include "tests/documents/LinkTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "documents/SavePrompts.h"
#include "model/DriverParameters.h"
#include "shell/AppLinkState.h"
#include "shell/Prefs.h"

#include <QApplication>
#include <QDBusMessage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace orvanta::testing {
namespace {

const std::string kDriver = ParameterMessage({"DUMMY#", "Box-8", "40-3000", "20", "30", "40", "0.4", "0.45",
                                              "5", "1", "6", "100", "200", "5", "100", "0.5"});

class MessageDuringPromptTest : public DocumentTest {
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(database.owned());
    }

    // The user's document "a.orvnx" with a change that is not saved yet.
    void OpenChangedDocument()
    {
        StartDesign(2);
        UpdateForCheck = 0;
        SaveAs(Path("a.orvnx"));
        before = Bytes(Path("a.orvnx"));
        ChangeDesign();
        ASSERT_EQ(DirtyFlag, 1);
    }

    // The driver arrives and the program has had time to act on it.
    void DriverArrives()
    {
        database.postToOrvanta(QString::fromStdString(kDriver));
        QTest::qWait(300);
    }

    static QMessageBox* Prompt() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

    static void Press(QMessageBox* box, const char* text)
    {
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QLatin1String(text)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << text;
    }

    FakeSibling database{"Sndl"};
    std::string before;
};

TEST_F(MessageDuringPromptTest, DriverDuringTheQuitPromptLeavesTheUsersDocument)
{
    OpenChangedDocument();
    seam::setPromptAnswerer(nullptr);
    QTest::keyClick(seam::window(ResponseWindow)->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return Prompt() != nullptr; }, 2000));
    DriverArrives();
    EXPECT_EQ(FS2, 50) << "the driver waits for the answer";
    EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
    Press(Prompt(), "Save");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Exited(); }, 2000));
    const std::string saved = Bytes(Path("a.orvnx"));
    EXPECT_NE(saved, before) << "the user's change is in the file";
    EXPECT_NE(saved.find("Test20-04"), std::string::npos);
    EXPECT_EQ(saved.find("Box-8"), std::string::npos);
}

// With unsaved changes the driver asks first; Cancel keeps the design as it is.
TEST_F(MessageDuringPromptTest, DriverOnAChangedDesignAsksFirst)
{
    OpenChangedDocument();
    seam::setPromptAnswerer(nullptr);
    DriverArrives();
    ASSERT_TRUE(Prompt());
    Press(Prompt(), "Cancel");
    Settle();
    EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
    EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
    EXPECT_EQ(DirtyFlag, 1);
    EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);

    DriverArrives();
    Press(Prompt(), "Don't Save");
    Settle();
    EXPECT_EQ(Bytes(Path("a.orvnx")), before);
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));
    EXPECT_EQ(FS, 30);
}

// The old design's window goes before System Select opens for the driver; Cancel there leaves no
// design behind, and the next design starts whole.
TEST_F(MessageDuringPromptTest, DriverClosesTheOldDesignThenCancel)
{
    for (const bool withDesign : {true, false}) {
        SCOPED_TRACE(withDesign ? "design open" : "Default Parameters up");
        Relaunch();
        if (withDesign) {
            StartDesign(2);
        } else {
            Start();
            Settle();
            ASSERT_TRUE(FindWindowByNumber(DefaultParametersWindow));
        }
        UpdateForCheck = 0;
        DriverArrives();
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
        EXPECT_FALSE(FindWindowByNumber(DefaultParametersWindow));
        ASSERT_TRUE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_EQ(OpenWndNum, SystemSelectWindow);
        QTest::mouseClick(seam::control(SystemSelectWindow, 103), Qt::LeftButton);
        Settle();
        EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
        EXPECT_EQ(OpenWndNum, 0);
        EXPECT_TRUE(seam::menu(kFileMenu)->enabled);
    }
}

// What comes while a sheet is up waits until the sheet is answered, so that the sheet's own
// clean-up runs (the next proposed name is not counted twice), and is acted on then.
TEST_F(MessageDuringPromptTest, MessagesDuringASaveSheetWaitForIt)
{
    struct Case {
        std::string text; // empty: the desktop hands in "other.orvnx"
        std::function<bool()> acted;
    };
    const std::vector<Case> cases = {
        {kDriver,
         [] { return FindWindowByNumber(SystemSelectWindow) && !FindWindowByNumber(ResponseWindow); }},
        {"BootedOrvnFromSndlByFile", [] { return !FindWindowByNumber(ResponseWindow); }},
        {"ShowSaveFileOrvnFromPmra", [] { return bool(FindWindowByNumber(SaveChangesSheet)); }},
        {"BootedOrvnFromPmraByFile", [this] { return Exited(); }},
        {"", [] { return FindWindowByNumber(ResponseWindow) && Title() == "other.orvnx"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.empty() ? "open documents" : c.text);
        Relaunch();
        exitStatus.reset();
        StartDesign(2);
        UpdateForCheck = 0;
        SaveAs(Path("other.orvnx"));
        SaveAs(Path("doc.orvnx"));
        seam::setFileDialogAnswerer(nullptr);
        ASSERT_TRUE(Choose(kFileMenu, 6));
        const std::int32_t numbered = SaveFileNum;
        if (c.text.empty()) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("orvanta.link.Orvn"), QStringLiteral("/orvanta/link"),
                QStringLiteral("orvanta.link.Messages"), QStringLiteral("OpenDocuments"));
            call << QStringList{QString::fromStdString(Path("other.orvnx"))};
            database.bus().send(call);
        } else {
            database.postToOrvanta(QString::fromStdString(c.text));
        }
        QTest::qWait(300);
        EXPECT_FALSE(c.acted());
        EXPECT_EQ(Title(), "doc.orvnx");
        CancelOpenFileDialogs();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                seam::firePendingTimers();
                return c.acted();
            },
            2000));
        EXPECT_EQ(SaveFileNum, numbered - 1);
        AnswerFileDialogs();
    }
}

// The standard edition asks to save a design that has no file yet: "Save" asks for a name, then
// saves and quits; cancelling the name keeps the program and the design.
TEST_F(MessageDuringPromptTest, SaveInWindowNineAsksForANameFirst)
{
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "cancelled");
        Relaunch();
        exitStatus.reset();
        StartDesign(2);
        UpdateForCheck = 0;
        const std::string path = Path(named ? "named.orvnx" : "cancelled.orvnx");
        fileAnswer = [named, path](const NavDialogCreationOptions&) {
            return named ? std::optional<std::string>(path) : std::nullopt;
        };
        database.sendToOrvanta(QStringLiteral("ShowSaveFileOrvnFromPmra"));
        ASSERT_TRUE(FindWindowByNumber(SaveChangesSheet));
        QTest::mouseClick(seam::control(SaveChangesSheet, 403), Qt::LeftButton);
        Settle();
        EXPECT_EQ(Exited(), named);
        EXPECT_EQ(Bytes(path) != "<missing>", named);
        if (!named) {
            EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
            EXPECT_EQ(NavAskSDFlag, 0);
            EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
        }
    }
}

} // namespace
} // namespace orvanta::testing
