#pragma once

// Designs saved and opened as a user would: through the File menu, the save sheets and the
// prompts, with the answers given by the test.

#include "tests/shell/ShellStart.h"

#include "documents/OpenSave.h"
#include "graphs/SharedShellState.h"
#include "model/DocumentState.h"
#include "model/SystemType.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FileChannel.h"
#include "platform/Menus.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"
#include "shell/InterfaceState.h"
#include "shell/PopMenu.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace orvanta::testing {

namespace seam = platform::test;

// The record of a design document, 103 fields without gaps.
inline constexpr std::size_t kRecordBytes = 1101;

// The record's encodings, written out here from the layout, not taken from the program's writer.
inline std::string BigEndian32(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    return {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
}

inline std::string BigEndian64(double value)
{
    const auto u = std::bit_cast<std::uint64_t>(value);
    std::string out;
    for (int shift = 56; shift >= 0; shift -= 8)
        out += char(u >> shift);
    return out;
}

// Text, terminator "!%$&", blanks up to 63 bytes.
inline std::string TextField(std::string text)
{
    text += "!%$&";
    text.resize(63, ' ');
    return text;
}

inline void Patch(std::string& record, std::size_t offset, const std::string& bytes)
{
    record.replace(offset, bytes.size(), bytes);
}

class DocumentTest : public ShellTest {
  public:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        AnswerFileDialogs();
    }

    // A new process, started again, with the test still answering the file dialogs.
    void Relaunch()
    {
        Restart();
        AnswerFileDialogs();
    }

    void AnswerFileDialogs()
    {
        seam::setFileDialogAnswerer(
            [this](const NavDialogCreationOptions& options) { return fileAnswer(options); });
    }

    // The response window with the first design of the test driver, for the system type given,
    // reached the way a new design goes from the Default Parameters window.
    void StartDesign(int system)
    {
        Start();
        SysSelBtnNum = system;
        Settle();
        ASSERT_TRUE(WalkNewDesign());
        Settle();
        ASSERT_TRUE(FindWindowByNumber(ResponseWindow));
    }

    // Lets the answers, the load timer and everything they start run.
    static void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::processEvents();
            seam::firePendingTimers();
        }
        QCoreApplication::processEvents();
    }

    std::string Path(const std::string& name) const
    {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    static bool Choose(MenuID menu, int item)
    {
        const bool chosen = seam::chooseMenuItem(menu, item);
        Settle();
        return chosen;
    }

    // File > Save As... into path.
    void SaveAs(const std::string& path)
    {
        fileAnswer = [path](const NavDialogCreationOptions&) { return std::optional<std::string>(path); };
        ASSERT_TRUE(Choose(kFileMenu, 6));
    }

    // The file handed in, as the desktop or the Open dialog does, and loaded.
    static void HandIn(const std::string& path)
    {
        ClikOpenDocm(path);
        Settle();
    }

    // A new peak frequency through "Calc.": the design differs from its file.
    static void ChangeDesign(const std::string& peakFrequency = "61")
    {
        SetOutputWindow(ResponseWindow);
        if (auto* field = qobject_cast<QLineEdit*>(seam::control(ResponseWindow, 236)))
            field->setText(QString::fromStdString(peakFrequency));
        EventRecord hit;
        hit.eventClass = EventClass::Control;
        hit.kind = EventKind::ControlHit;
        seam::sendControlEvent(ResponseWindow, 237, hit);
        Settle();
    }

    static std::string Bytes(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }

    static void Write(const std::string& path, const std::string& bytes)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qint64(bytes.size()));
    }

    bool Exited() const { return exitStatus == 0; }

    static std::string Title()
    {
        return CopyWindowTitleAsCFString(FindWindowByNumber(ResponseWindow)).utf8();
    }

    static int FileErrorAlerts()
    {
        int n = 0;
        for (const PromptRequest& prompt : seam::prompts())
            n += prompt.message == kFileErrorMessage;
        return n;
    }

    QTemporaryDir folder;
    std::function<std::optional<std::string>(const NavDialogCreationOptions&)> fileAnswer =
        [](const NavDialogCreationOptions&) { return std::nullopt; };
};

} // namespace orvanta::testing
