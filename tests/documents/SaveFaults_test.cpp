// Saves that meet a hostile file system, and a document that changes under the program: the
// design in memory and the file on disk stay whole.

#include "tests/documents/DocumentTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "model/FilterDesign.h"

#include <QDir>

#include <sys/mount.h>

#include <string>

namespace orvanta::testing {
namespace {

class SaveFaultTest : public DocumentTest {
  protected:
    void TearDown() override
    {
        if (mounted)
            umount2(mountPoint.path().toLocal8Bit().constData(), MNT_DETACH);
        DocumentTest::TearDown();
    }

    // A small file system of its own (root can write anywhere else, whatever the permissions).
    bool MountSmallFolder(const char* options)
    {
        mounted = mount("tmpfs", mountPoint.path().toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
        return mounted;
    }

    bool RemountReadOnly()
    {
        return mount("tmpfs", mountPoint.path().toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                     nullptr) == 0;
    }

    std::string InMount(const std::string& name) const
    {
        return mountPoint.filePath(QString::fromStdString(name)).toStdString();
    }

    // A saved design that was changed afterwards, and its file as it was saved.
    std::string SavedThenChanged(const std::string& path)
    {
        StartDesign(3);
        SaveAs(path);
        const std::string old = Bytes(path);
        ChangeDesign();
        return old;
    }

    void ExpectSaveFailedAndNothingLost(const std::string& path, const std::string& old, int alertsBefore)
    {
        EXPECT_EQ(FileErrorAlerts(), alertsBefore + 1);
        EXPECT_EQ(Bytes(path), old);
        EXPECT_EQ(DirtyFlag, 1);
        EXPECT_EQ(FPK, 61.0);
        EXPECT_TRUE(IsWindowModified(FindWindowByNumber(ResponseWindow)));
    }

    QTemporaryDir mountPoint;
    bool mounted = false;
};

TEST_F(SaveFaultTest, ASaveIntoAFullFolderKeepsTheOldFile)
{
    if (!MountSmallFolder("size=16k"))
        GTEST_SKIP() << "no permission to mount a file system here";
    const std::string path = InMount("full.orvnx");
    const std::string old = SavedThenChanged(path);
    ASSERT_EQ(old.size(), kRecordBytes);
    // Fill what is left of the folder.
    QFile filler(QString::fromStdString(InMount("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    const int alerts = FileErrorAlerts();
    Choose(kFileMenu, 5);
    ExpectSaveFailedAndNothingLost(path, old, alerts);
    EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::Files), (QStringList{"filler", "full.orvnx"}));
}

TEST_F(SaveFaultTest, ASaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    if (!MountSmallFolder("size=64k"))
        GTEST_SKIP() << "no permission to mount a file system here";
    const std::string path = InMount("read-only.orvnx");
    const std::string old = SavedThenChanged(path);
    ASSERT_TRUE(RemountReadOnly());

    const int alerts = FileErrorAlerts();
    Choose(kFileMenu, 5);
    ExpectSaveFailedAndNothingLost(path, old, alerts);
}

// The program read the whole file when it opened it; what another program does to the file
// afterwards reaches neither the design nor, until the user saves, the file's replacement.
TEST_F(SaveFaultTest, ADocumentChangedOnDiskWhileOpenKeepsTheDesignAndSavesItWhole)
{
    StartDesign(2);
    const std::string path = Path("changing.orvnx");
    SaveAs(path);
    const std::string saved = Bytes(path);
    Relaunch();
    HandIn(path);
    ASSERT_EQ(Title(), "changing.orvnx");
    const double fpk = FPK;

    for (const std::string& onDisk : {saved.substr(0, 300), std::string("not a design"), std::string()}) {
        Write(path, onDisk);
        Settle();
        EXPECT_EQ(FPK, fpk);
        EXPECT_EQ(DirtyFlag, 0);
    }
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    Choose(kFileMenu, 5);
    EXPECT_EQ(Bytes(path), saved);
    EXPECT_EQ(DirtyFlag, 0);
}

} // namespace
} // namespace orvanta::testing
