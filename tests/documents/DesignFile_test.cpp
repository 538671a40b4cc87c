/*
 * Checks the byte layout of a saved design file and how the program behaves when reading or
 * writing one goes well or fails. Layout() pairs each record offset with the address of a global
 * design variable; Encoded() turns the variable's current value into its file bytes, and
 * DesignNow() takes such a snapshot of the whole design. The tests save a design, compare or patch
 * its bytes at table offsets, hand the file back to the program and compare snapshots from before
 * and after. They share the global design state, so each test begins with StartDesign(), and
 * reopening tests call Relaunch() before HandIn().
 */
#include "tests/documents/DocumentTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/SystemCoefficients.h"
#include "model/VentDesign.h"
#include "platform/FilePaths.h"
#include "shell/Prefs.h"

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <variant>
#include <vector>

namespace orvanta::testing {
namespace {

using Value = std::variant<const std::int32_t*, const double*, const PString*>;
// One field of the record. The value is a pointer to the live global, not a copy, so a table built
// earlier still shows later changes to the design. The pointer's type settles how many bytes the
// field takes in the file: 4 for an integer, 8 for a double, 63 for a text.
struct Slot {
    std::size_t offset;
    Value value;
    const char* name;
};

// The record's table: every field at its offset, in file order.
std::vector<Slot> Layout()
{
    // Offsets follow from the widths before them: the five integers from 0 end at 20, where the
    // 8-byte fields start, and the five texts from 72 are 63 bytes apart, so the last one ends at
    // 324 + 63 = 387. Inserting or resizing a field shifts every offset after it.
    std::vector<Slot> table{{0, &SysSelBtnNum, "SysSelBtnNum"},
                            {4, &respID, "respID"},
                            {8, &magni, "magni"},
                            {12, &scale, "scale"},
                            {16, &disp, "disp"},
                            {20, &SPL, "SPL"},
                            {28, &siftUpDwn, "siftUpDwn"},
                            {36, &PIN, "PIN"},
                            {44, &LVP, "LVP"},
                            {52, &LVD, "LVD"},
                            {60, &SpConNum, "SpConNum"},
                            {64, &ImpID, "ImpID"},
                            {68, &OptAlin, "OptAlin"},
                            {72, &s_Resp, "s_Resp"},
                            {135, &s_Imp, "s_Imp"},
                            {198, &s_RespLast, "s_RespLast"},
                            {261, &s_SP2, "s_SP2"},
                            {324, &s_RANG2, "s_RANG2"}};
    // Adds consecutive fields of one width, the k-th at base + width * k; FS2, second in the run
    // from 387, lands at 387 + 8 = 395. The width is the caller's word and isn't checked against
    // the pointer types, so integers and doubles need separate runs. These slots share the name
    // "range", and only the offset tells them apart in a failure message.
    const auto run = [&table](std::size_t base, std::size_t width, std::initializer_list<Value> values) {
        std::size_t k = 0;
        for (const Value& v : values)
            table.push_back({base + width * k++, v, "range"});
    };
    // Thirteen doubles take 104 bytes and end at 491, where s_SP begins. The run from 617 repeats
    // the same order for the variables without the 2, so a field and its counterpart are 230 bytes
    // apart.
    run(387, 8, {&DIA2, &FS2, &VAS2, &QTS2, &QES2, &QMS2, &EFI2, &RE2, &PEMX2, &VD2, &SD2, &XMAX2, &LE2});
    table.push_back({491, &s_SP, "s_SP"});
    table.push_back({554, &s_RANG, "s_RANG"});
    run(617, 8, {&DIA, &FS, &VAS, &QTS, &QES, &QMS, &EFI, &RE, &PEMX, &VD, &SD, &XMAX, &LE});
    run(721, 8,
        {&VB, &VB1, &FC, &FB, &FB1, &QA, &QL, &QTC, &PDB, &FPK, &C1, &C10, &R1, &R2, &R0, &FCC, &QPK, &SV11});
    // Fifteen integers of 4 bytes, so this run ends at 865 + 60 = 925, where the vent sizes begin
    // as doubles.
    run(865, 4,
        {&QaPopItem, &QbPopItem, &C1PopItem, &VtNmPopItem, &CBBoxAlin, &DesignTabID, &IBBtnFocusID,
         &BDBtnFocusID, &FDBtnFocusID, &VentTypeTab1, &VentForm1, &CircVentNum1, &RectVentNum1,
         &CircVentRadio1, &RectVentRadio1});
    run(925, 8,
        {&CircPortDV1, &CircPortDVmin1, &CircPortLV1, &CircPortSV1, &CircPortSVmin1, &CircDuctDV1,
         &CircDuctDVmin1, &CircDuctLV1, &CircDuctSV1, &CircDuctSVmin1});
    run(1005, 8,
        {&RectPortWV1, &RectPortHV1, &RectPortLV1, &RectPortSV1, &RectPortSVmin1, &RectDuctWV1, &RectDuctHV1,
         &RectDuctLV1, &RectDuctSV1, &RectDuctSVmin1});
    run(1085, 4, {&CircDuctVentInit1, &RectPortVentInit1, &RectDuctVentInit1});
    // The last field, a 4-byte integer, ends the record at 1097 + 4 = 1101 bytes.
    table.push_back({1097, &InputPowerCheck, "InputPowerCheck"});
    return table;
}

// Finds a field by the address of its global, not by its value, so equal values can't be confused.
// An address that isn't in the table gives 0, which is also the offset of SysSelBtnNum; the
// callers below expect non-zero offsets, so a missing field fails their checks.
std::size_t OffsetOf(const void* member)
{
    for (const Slot& slot : Layout())
        if (std::visit([member](auto* p) { return static_cast<const void*>(p) == member; }, slot.value))
            return slot.offset;
    return 0;
}

// Gives the bytes the file should hold for the value at this moment. Comparing encoded bytes
// rather than numbers lets integers, doubles and texts go through one string comparison.
std::string Encoded(const Value& value)
{
    // get_if returns a pointer to the stored pointer, hence the double dereference to reach the
    // global itself.
    if (const auto* i = std::get_if<const std::int32_t*>(&value))
        return BigEndian32(**i);
    if (const auto* d = std::get_if<const double*>(&value))
        return BigEndian64(**d);
    return TextField(std::get<const PString*>(value)->bytes());
}

// Every field, bit for bit, as the design in memory holds it.
std::vector<std::string> DesignNow()
{
    // The strings are copies, so a snapshot keeps the old design while the globals change under
    // it.
    std::vector<std::string> fields;
    for (const Slot& slot : Layout())
        fields.push_back(Encoded(slot.value));
    return fields;
}

class DesignFileTest : public DocumentTest {};

TEST_F(DesignFileTest, TheTableAddsUpToTheRecord)
{
    const std::vector<Slot> table = Layout();
    // 103 is 18 single fields, then 13 + 2 + 13 + 18 + 15 + 10 + 10 + 3 from the runs and the two
    // texts, and the final one. This stops the test before table.back() is used if a field was
    // dropped or added.
    ASSERT_EQ(table.size(), 103u);
    // Spot checks inside the runs, where a swapped or forgotten entry would shift the rest: QTS2
    // is the fourth double from 387, so 387 + 3 * 8 = 411, and CircVentRadio1 the fourteenth
    // integer from 865, so 865 + 13 * 4 = 917.
    EXPECT_EQ(OffsetOf(&QTS2), 411u);
    EXPECT_EQ(OffsetOf(&LE), 713u);
    EXPECT_EQ(OffsetOf(&SV11), 857u);
    EXPECT_EQ(OffsetOf(&CircVentRadio1), 917u);
    EXPECT_EQ(table.back().offset + 4, kRecordBytes);
}

// Each system type saved and read back byte by byte against the table.
TEST_F(DesignFileTest, SavedDesignsFollowTheLayoutByteForByte)
{
    for (const int system : {1, 2, 3}) {
        SCOPED_TRACE(system);
        StartDesign(system);
        const std::string path = Path("layout" + std::to_string(system) + ".orvnx");
        SaveAs(path);
        const std::string bytes = Bytes(path);
        ASSERT_EQ(bytes.size(), kRecordBytes);
        // The slots lie end to end from 0 to the record's end, so this loop leaves no byte of the
        // file unchecked.
        for (const Slot& slot : Layout()) {
            const std::string expected = Encoded(slot.value);
            EXPECT_EQ(bytes.substr(slot.offset, expected.size()), expected)
                << slot.name << " at " << slot.offset;
        }
        // The values the layout must carry for a new design of the test driver.
        EXPECT_EQ(bytes.substr(0, 4), BigEndian32(system));
        EXPECT_EQ(bytes.substr(4, 4), BigEndian32(1));
        EXPECT_EQ(bytes.substr(60, 4), BigEndian32(1));
        EXPECT_EQ(bytes.substr(72, 63), TextField("amp"));
        EXPECT_EQ(bytes.substr(135, 63), TextField("Para"));
        EXPECT_EQ(bytes.substr(198, 63), TextField("no"));
        EXPECT_EQ(bytes.substr(491, 63), TextField("Test20-04"));
        EXPECT_EQ(DirtyFlag, 0);
        EXPECT_EQ(Title(), "layout" + std::to_string(system) + ".orvnx");
        seam::reset();
        AnswerFileDialogs();
    }
}

TEST_F(DesignFileTest, AReopenedDesignIsTheSavedOneAndTheWriterCutsLongTexts)
{
    StartDesign(3);
    // A text field is the text, the terminator "!%$&" and then spaces up to 63 bytes, so 59
    // characters are the most that leave room for the terminator. The three texts cover the full
    // field, an overlong text and an empty one.
    s_RANG = PString(std::string(59, 'r'));  // exactly fills its field
    s_RANG2 = PString(std::string(70, 'b')); // cut so that it reads back
    s_SP2 = PString();
    const std::string path = Path("reopen.orvnx");
    Write(path, std::string(3000, 'x')); // an older, longer file is replaced whole
    SaveAs(path);
    const std::string bytes = Bytes(path);
    ASSERT_EQ(bytes.size(), kRecordBytes);
    EXPECT_EQ(bytes.substr(554, 63), std::string(59, 'r') + "!%$&");
    EXPECT_EQ(bytes.substr(324, 63), TextField(std::string(59, 'b')));
    EXPECT_EQ(bytes.substr(261, 63), "!%$&" + std::string(59, ' '));
    const std::vector<std::string> saved = DesignNow();

    Relaunch();
    HandIn(path);
    EXPECT_EQ(DesignNow(), saved);
    EXPECT_EQ(s_RANG2, PString(std::string(59, 'b')));
    EXPECT_EQ(s_SP2, PString());
    EXPECT_EQ(Title(), "reopen.orvnx");
    EXPECT_EQ(FileOpenFlag, 1);
    EXPECT_EQ(SaveAsFlag, 1);
    EXPECT_EQ(DirtyFlag, 0);
    EXPECT_EQ(AppClickOpnFlag, 1);
}

// A file made to the layout by someone else: the values at the table's offsets become the
// design, and the connection's backup and name follow the loaded connection.
TEST_F(DesignFileTest, AFileWrittenToTheLayoutElsewhereReadsBack)
{
    StartDesign(2);
    const std::string own = Path("own.orvnx");
    SaveAs(own);
    std::string record = Bytes(own);
    Patch(record, 0, BigEndian32(2));
    Patch(record, 60, BigEndian32(3));
    Patch(record, 72, TextField("imp"));
    Patch(record, 4, BigEndian32(3));
    Patch(record, 491, TextField("Foreign-1"));
    Patch(record, 617 + 8, BigEndian64(31.5));
    // Offset 721 is VB and 617 + 8 is FS. The values differ from the design saved above and are
    // exact in binary, so the equality checks below need no tolerance.
    Patch(record, 721, BigEndian64(42.25));
    Patch(record, 1097, BigEndian32(1));
    const std::string path = Path("foreign.orvnx");
    Write(path, record + "trailing bytes are ignored");

    Relaunch();
    // Set to something other than the file's connection, 3, so the check on SpConNumBak passes
    // only if loading updates it. Neither it nor s_SpConType is in the record; both have to be
    // derived from SpConNum.
    SpConNumBak = 1;
    HandIn(path);
    EXPECT_EQ(SysSelBtnNum, 2);
    EXPECT_EQ(SpConNum, 3);
    EXPECT_EQ(SpConNumBak, 3);
    EXPECT_EQ(s_SpConType, PString("Dual Series"));
    EXPECT_EQ(s_Resp, PString("imp"));
    EXPECT_EQ(respID, 3);
    EXPECT_EQ(s_SP, PString("Foreign-1"));
    EXPECT_EQ(FS, 31.5);
    EXPECT_EQ(VB, 42.25);
    EXPECT_EQ(InputPowerCheck, 1);
    EXPECT_EQ(Title(), "foreign.orvnx");
}

// Nothing of a refused file reaches the design that is open.
TEST_F(DesignFileTest, RefusedFilesLeaveTheDesignAsItWas)
{
    StartDesign(2);
    const std::string good = Path("good.orvnx");
    SaveAs(good);
    const std::string record = Bytes(good);
    const auto patched = [&record](std::size_t offset, const std::string& bytes) {
        std::string r = record;
        Patch(r, offset, bytes);
        return r;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The missing and the empty file have the same bytes here; only the name check in the loop
    // keeps the first from being written. The others are one byte short, or break one field of a
    // good record: 909 is CircVentNum1, 893 BDBtnFocusID, 625 FS and 721 VB.
    const std::vector<Case> cases{
        {"missing.orvnx", std::string()},
        {"short.orvnx", record.substr(0, kRecordBytes - 1)},
        {"empty.orvnx", std::string()},
        {"system.orvnx", patched(0, BigEndian32(4))},
        {"connection.orvnx", patched(60, BigEndian32(0))},
        {"menuitem.orvnx", patched(4, BigEndian32(10))},
        {"kind.orvnx", patched(72, TextField("xyz"))},
        {"ventcount.orvnx", patched(909, BigEndian32(11))},
        {"flag.orvnx", patched(1097, BigEndian32(2))},
        {"focus.orvnx", patched(893, BigEndian32(400))},
        {"nan.orvnx", patched(625, BigEndian64(nan))},
        {"inf.orvnxsta", patched(721, BigEndian64(std::numeric_limits<double>::infinity()))},
    };
    const std::vector<std::string> before = DesignNow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int alerts = FileErrorAlerts();
        if (std::string(c.name) != "missing.orvnx")
            Write(Path(c.name), c.bytes);
        HandIn(Path(c.name));
        EXPECT_EQ(FileErrorAlerts(), alerts + 1);
        // The emptiness test comes first because back() on an empty vector is undefined; the alert
        // has to name the file that was handed in.
        const std::vector<PromptRequest> prompts = seam::prompts();
        EXPECT_TRUE(!prompts.empty() && prompts.back().informative.find(Path(c.name)) != std::string::npos);
        EXPECT_EQ(DesignNow(), before);
        EXPECT_EQ(Title(), "good.orvnx");
        EXPECT_EQ(GetWindowProxyFile(FindWindowByNumber(ResponseWindow)), good);
        EXPECT_EQ(SaveAsFlag, 1);
    }
}

// A file whose every value is a finite number of its kind may still hold a design the program
// could never have made: each such file is refused with the alert naming it, and changes nothing.
TEST_F(DesignFileTest, ImpossibleDesignsAreRefusedAndNamed)
{
    struct Case {
        const char* name;
        int system;
        std::vector<std::pair<std::size_t, std::string>> patches;
    };
    const auto number = [](std::size_t offset, double v) { return std::pair(offset, BigEndian64(v)); };
    // The system says which saved design the patch applies to, as a value may matter for one type
    // only: the box volume is VB (721) in the cases for system 2 and VB1 (729) in those for system
    // 3. The qts cases set QTS and QTS2 alike, so a mismatch between the two can't be what gets
    // the file refused. 1e308 is itself finite, but ten times it exceeds the largest double, about
    // 1.8e308, so a plain finiteness check on the field would let it through.
    const std::vector<Case> cases{
        {"fs", 3, {number(625, 0)}},
        {"fs-huge", 3, {number(625, 2e6)}}, // beyond what a received driver may have
        {"fs-base", 3, {number(395, 0)}},
        {"qts", 3, {number(641, 0), number(411, 0)}},
        {"qts-large", 2, {number(641, 0.9), number(411, 0.9)}},
        {"vas", 3, {number(633, 0)}},
        {"box-volume", 2, {number(721, 0)}},
        {"vented-volume", 3, {number(729, 0)}},
        {"tuning", 3, {number(753, 0)}},
        {"qa", 2, {number(761, 0)}},
        {"qb", 3, {number(769, 0)}},
        {"peak-boost", 2, {number(785, 30)}},
        {"resistor", 3, {number(825, 0)}},
        {"thickness", 3, {number(44, 1)}},
        {"power", 2, {number(36, 0.1), {1097, BigEndian32(0)}}},
        {"huge-inductance", 2, {number(713, 1e308)}},
        {"huge-volume", 3, {number(729, 1e308)}},
        {"item-not-kind", 2, {{4, BigEndian32(4)}}},
        {"vent-view-closed-box", 2, {{4, BigEndian32(8)}, {72, TextField("as")}}},
        {"last-view", 2, {{198, TextField("amp")}}},
    };
    for (const int system : {2, 3}) {
        StartDesign(system);
        const std::string good = Path("good" + std::to_string(system) + ".orvnx");
        SaveAs(good);
        const std::string record = Bytes(good);
        const std::vector<std::string> before = DesignNow();
        for (const Case& c : cases) {
            if (c.system != system)
                continue;
            SCOPED_TRACE(c.name);
            std::string bytes = record;
            for (const auto& [offset, patch] : c.patches)
                Patch(bytes, offset, patch);
            const std::string path = Path(std::string(c.name) + ".orvnx");
            Write(path, bytes);
            const int alerts = FileErrorAlerts();
            HandIn(path);
            EXPECT_EQ(FileErrorAlerts(), alerts + 1);
            const std::vector<PromptRequest> prompts = seam::prompts();
            EXPECT_TRUE(!prompts.empty() && prompts.back().informative.find(path) != std::string::npos);
            EXPECT_EQ(DesignNow(), before);
            EXPECT_EQ(Title(), PathFileName(good));
        }
        // What the reader takes on purpose: a text without its terminator reads as empty.
        std::string bytes = record;
        // This has to come after the refusal cases: the file is accepted and becomes the window's
        // design, so the earlier snapshot and title no longer apply.
        Patch(bytes, 324, std::string(63, 'x'));
        Write(Path("unterminated.orvnx"), bytes);
        const int alerts = FileErrorAlerts();
        HandIn(Path("unterminated.orvnx"));
        EXPECT_EQ(FileErrorAlerts(), alerts);
        EXPECT_EQ(Title(), "unterminated.orvnx");
        EXPECT_EQ(s_RANG2, PString());
        seam::reset();
        AnswerFileDialogs();
    }
}

// Another kind of file, even with a design's bytes, is never read nor made the window's file.
TEST_F(DesignFileTest, FilesOfAnotherKindAreRefusedWithTwoBeepsAndNeverWritten)
{
    StartDesign(1);
    const std::string good = Path("kind.orvnx");
    SaveAs(good);
    // Each round enters a new number, 56 to 59, so every save changes the bytes of the good file.
    // With a repeated number the check that it differs from the foreign copy could fail.
    int peak = 55;
    for (const char* name : {"design.txt", "design.ORVNX", "design.Orvnxsta", "design"}) {
        SCOPED_TRACE(name);
        const std::string path = Path(name);
        const std::string foreign = Bytes(good);
        Write(path, foreign);
        const std::vector<std::string> before = DesignNow();
        const int beeps = seam::counters().beeps;
        const std::size_t delays = seam::counters().delays.size();
        HandIn(path);
        EXPECT_EQ(seam::counters().beeps, beeps + 2);
        ASSERT_EQ(seam::counters().delays.size(), delays + 1);
        EXPECT_EQ(seam::counters().delays.back(), 300u);
        EXPECT_EQ(DesignNow(), before);
        EXPECT_NE(g_FsRef, path);

        // Changing and saving after the refusal shows where Save writes: the good file must take
        // the change while the refused one keeps its bytes.
        ChangeDesign(std::to_string(++peak));
        ASSERT_TRUE(Choose(kFileMenu, 5));
        EXPECT_EQ(Bytes(path), foreign);
        EXPECT_NE(Bytes(good), foreign);
        EXPECT_EQ(Title(), "kind.orvnx");
    }
}

// The old file stays whole and the design stays changed when the new one cannot be written.
TEST_F(DesignFileTest, AFailedSaveKeepsTheOldFileAndTheChange)
{
    StartDesign(3);
    const std::string path = Path("limit.orvnx");
    SaveAs(path);
    const std::string old = Bytes(path);
    ChangeDesign();
    ASSERT_EQ(DirtyFlag, 1);

    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead, and that is the path under test.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    // 512 bytes is less than the 1101-byte record, so no complete design can be written. Only the
    // soft limit is lowered, which lets the process raise it again without privileges.
    tight.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const int alerts = FileErrorAlerts();
    Choose(kFileMenu, 5); // Save in place
    SaveAs(Path("elsewhere.orvnx"));
    // The limit holds for the whole process, so it is lifted before the checks; no ASSERT stands
    // between setting and restoring it that could return early and leave it in force.
    setrlimit(RLIMIT_FSIZE, &saved);

    // One alert for the save in place and one for the save under a new name. Neither may alter the
    // old file, leave a partial new one, or clear the mark of unsaved changes.
    EXPECT_EQ(FileErrorAlerts(), alerts + 2);
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(Bytes(Path("elsewhere.orvnx")), "<missing>");
    EXPECT_EQ(DirtyFlag, 1);
    EXPECT_TRUE(IsWindowModified(FindWindowByNumber(ResponseWindow)));
    EXPECT_EQ(Title(), "limit.orvnx");
    EXPECT_EQ(GetWindowProxyFile(FindWindowByNumber(ResponseWindow)), path);
    // A failed save must also give the window back: event interception is off and the response
    // menu can be used again.
    EXPECT_EQ(InterceptEvHnd, 0);
    EXPECT_TRUE(seam::menu(kResponseMenu)->enabled);
}

} // namespace
} // namespace orvanta::testing
