#include "documents/DesignFile.h"

#include "dialogs/InitialSetup.h"
#include "model/AsAlinCal.h"
#include "model/ChangeTracking.h"
#include "model/DesignLimits.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/FileChannel.h"
#include "shell/CalcEntry.h"
#include "shell/InitMenu.h"
#include "shell/Prefs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace orvanta {

namespace {

constexpr int kChannel = 1;
constexpr int kTextWidth = 63;
const PString kTerminator = "!%$&";
// A text longer than this would push its terminator out of the field.
constexpr std::size_t kTextRoom = kTextWidth - 4;

using Accepts = bool (*)(std::int32_t);

template <std::int32_t Low, std::int32_t High> bool InRange(std::int32_t v)
{
    return v >= Low && v <= High;
}

// Used for ImpID, where no 32-bit value is refused.
bool AnyCode(std::int32_t)
{
    return true;
}

// The Response menu items that stand for a response kind.
bool ResponseItem(std::int32_t v)
{
    return InRange<1, 9>(v) || v == 11 || v == 12 || v == 14;
}

bool DivisionScale(std::int32_t v)
{
    return v == 5 || v == 10;
}

// A field of the response window that can hold the focus, or none.
bool FocusField(std::int32_t v)
{
    constexpr std::array<std::int32_t, 9> fields{0, 221, 222, 223, 235, 236, 254, 255, 256};
    return std::find(fields.begin(), fields.end(), v) != fields.end();
}

// Pairs a global code with the test its file value must pass before it is stored. Numbers and
// texts need no test in the table, because Acceptable handles them by type.
struct IntField {
    std::int32_t* value;
    Accepts accepts;
};
using Field = std::variant<IntField, double*, PString*>;

// The record, field by field in file order.
const std::vector<Field>& Fields()
{
    // The 27 codes of 4 bytes, 69 numbers of 8 and 7 texts of 63 make 108 + 552 + 441 = 1101
    // bytes, which is kDesignRecordSize. Adding, dropping or moving an entry shifts what follows
    // it, so existing files would be refused or misread.
    static const std::vector<Field> fields = [] {
        std::vector<Field> f;
        const auto ints = [&f](std::initializer_list<IntField> list) {
            f.insert(f.end(), list.begin(), list.end());
        };
        const auto doubles = [&f](std::initializer_list<double*> list) {
            f.insert(f.end(), list.begin(), list.end());
        };
        const auto texts = [&f](std::initializer_list<PString*> list) {
            f.insert(f.end(), list.begin(), list.end());
        };
        ints({{&SysSelBtnNum, InRange<1, 3>},
              {&respID, ResponseItem},
              {&magni, InRange<1, 2>},
              {&scale, DivisionScale},
              {&disp, InRange<1, 2>}});
        doubles({&SPL, &siftUpDwn, &PIN, &LVP, &LVD});
        ints({{&SpConNum, InRange<1, 5>}, {&ImpID, AnyCode}, {&OptAlin, InRange<1, 2>}});
        texts({&s_Resp, &s_Imp, &s_RespLast, &s_SP2, &s_RANG2});
        doubles({&DIA2, &FS2, &VAS2, &QTS2, &QES2, &QMS2, &EFI2, &RE2, &PEMX2, &VD2, &SD2, &XMAX2, &LE2});
        texts({&s_SP, &s_RANG});
        doubles({&DIA, &FS, &VAS, &QTS, &QES, &QMS, &EFI, &RE, &PEMX, &VD, &SD, &XMAX, &LE});
        doubles({&VB, &VB1, &FC, &FB, &FB1, &QA, &QL, &QTC, &PDB, &FPK, &C1, &C10, &R1, &R2, &R0, &FCC, &QPK,
                 &SV11});
        ints({{&QaPopItem, InRange<1, 5>},
              {&QbPopItem, InRange<1, 6>},
              {&C1PopItem, InRange<1, 7>},
              {&VtNmPopItem, InRange<1, 10>},
              {&CBBoxAlin, InRange<1, 2>},
              {&DesignTabID, InRange<1, 2>},
              {&IBBtnFocusID, FocusField},
              {&BDBtnFocusID, FocusField},
              {&FDBtnFocusID, FocusField},
              {&VentTypeTab1, InRange<1, 2>},
              {&VentForm1, InRange<0, 2>},
              {&CircVentNum1, InRange<1, 10>},
              {&RectVentNum1, InRange<1, 10>},
              {&CircVentRadio1, InRange<1, 2>},
              {&RectVentRadio1, InRange<1, 2>}});
        doubles({&CircPortDV1, &CircPortDVmin1, &CircPortLV1, &CircPortSV1, &CircPortSVmin1, &CircDuctDV1,
                 &CircDuctDVmin1, &CircDuctLV1, &CircDuctSV1, &CircDuctSVmin1});
        doubles({&RectPortWV1, &RectPortHV1, &RectPortLV1, &RectPortSV1, &RectPortSVmin1, &RectDuctWV1,
                 &RectDuctHV1, &RectDuctLV1, &RectDuctSV1, &RectDuctSVmin1});
        ints({{&CircDuctVentInit1, InRange<0, 1>},
              {&RectPortVentInit1, InRange<0, 1>},
              {&RectDuctVentInit1, InRange<0, 1>},
              {&InputPowerCheck, InRange<0, 1>}});
        return f;
    }();
    return fields;
}

// The seven texts in the order the terminators are added and cut.
const std::array<PString*, 7>& Texts()
{
    // These must be the same seven variables as the text entries of Fields(). One missing here
    // would be written without a terminator and would keep the raw field after a load.
    static const std::array<PString*, 7> texts{&s_Resp,  &s_Imp, &s_RespLast, &s_SP2,
                                               &s_RANG2, &s_SP,  &s_RANG};
    return texts;
}

// The text before the terminator, or empty when the field has none.
PString BeforeTerminator(const PString& text)
{
    // The first terminator counts: "amp!%$&" followed by padding gives "amp". A text that itself
    // contains those four characters is cut at them.
    const std::size_t at = text.bytes().find(kTerminator.bytes());
    return at == std::string::npos ? PString() : PString(text.bytes().substr(0, at));
}

using Value = std::variant<std::int32_t, double, PString>;
// The reader fills the record's own vector, so this alias and the header's variant have to stay
// the same type; a change to one alone stops the build.
static_assert(std::is_same_v<Value, decltype(DesignRecord::fields)::value_type>);

// Reads every field as it stands in the file; false when the file ends before the record does.
bool ReadRecord(std::vector<Value>& values)
{
    // Appends one value for each table entry, so values[i] belongs to fields[i] and has its type.
    // Acceptable and Apply rely on that pairing without checking the length.
    for (const Field& field : Fields()) {
        bool read = false;
        if (std::holds_alternative<IntField>(field)) {
            std::int32_t v = 0;
            read = ReadInt32BE(kChannel, v);
            values.emplace_back(v);
        } else if (std::holds_alternative<double*>(field)) {
            double v = 0;
            read = ReadFloat64BE(kChannel, v);
            values.emplace_back(v);
        } else {
            PString v;
            read = ReadFixedText(kChannel, v, kTextWidth);
            values.emplace_back(v);
        }
        if (!read)
            return false;
    }
    return true;
}

// Codes within their sets, and numbers that stay finite at the three decimals the fields show at
// most.
bool Acceptable(const std::vector<Value>& values)
{
    const std::vector<Field>& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        if (const auto* code = std::get_if<IntField>(&field)) {
            if (!code->accepts(std::get<std::int32_t>(values[i])))
                return false;
        } else if (std::holds_alternative<double*>(field)) {
            if (!Showable(std::get<double>(values[i]), 1000))
                return false;
        }
    }
    return true;
}

// The design in memory, as its fields stand.
std::vector<Value> Current()
{
    std::vector<Value> values;
    for (const Field& field : Fields()) {
        if (const auto* code = std::get_if<IntField>(&field))
            values.emplace_back(*code->value);
        else if (const auto* number = std::get_if<double*>(&field))
            values.emplace_back(**number);
        else
            values.emplace_back(*std::get<PString*>(field));
    }
    return values;
}

// The design in memory is one the program could have made and saved: the kind shown is the
// Response item checked and one the design allows, the driver is one System Select takes, and
// the box, filter and setup pass the checks their entries make.
bool Designable()
{
    const char* kind = ResponseKindOfItem(respID);
    return kind && s_Resp == PString(kind) && ResponseItemEnabled(respID) &&
           (s_RespLast == PString("sys") || s_RespLast == PString("no")) && DriverDesignable(FS, QTS, VAS) &&
           DriverDesignable(FS2, QTS2, VAS2) && QtsFitFor(SysSelBtnNum, QTS) == QtsFit::Fits &&
           CalculatedDesignAccepted() && SetupValuesAcceptable(PIN, LVP);
}

// Expects a record that passed Acceptable. The texts go in with their terminators, so
// ExtractionText has to follow.
void Apply(const std::vector<Value>& values)
{
    const std::vector<Field>& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const auto* code = std::get_if<IntField>(&fields[i]))
            *code->value = std::get<std::int32_t>(values[i]);
        else if (const auto* number = std::get_if<double*>(&fields[i]))
            **number = std::get<double>(values[i]);
        else
            *std::get<PString*>(fields[i]) = std::get<PString>(values[i]);
    }
}

bool WriteField(const Field& field)
{
    if (const auto* code = std::get_if<IntField>(&field))
        return WriteInt32BE(kChannel, *code->value);
    if (const auto* number = std::get_if<double*>(&field))
        return WriteFloat64BE(kChannel, **number);
    return WriteFixedText(kChannel, *std::get<PString*>(field), kTextWidth);
}

} // namespace

bool WriteFile()
{
    // Rounding comes before the writing so that the design in memory and the one in the file hold
    // the same numbers.
    ValueRoundBoxParameters();
    ValueRoundVentParameters();
    // A text cut to the room its field leaves reads back as written.
    for (PString* text : Texts())
        *text = PString(text->bytes().substr(0, kTextRoom)) + kTerminator;
    bool written = SeekRecord(kChannel, 0);
    // The write stands left of the && so that it runs even after an earlier failure; the other way
    // round, the first failure would skip the remaining fields. One failure keeps the result false
    // to the end.
    for (const Field& field : Fields())
        written = WriteField(field) && written;
    // Runs after a failed write as well, since the live texts have had terminators added and would
    // otherwise show them. A text longer than 59 bytes stays shortened in memory.
    ExtractionText();
    return written;
}

std::optional<DesignRecord> ReadDesignRecord()
{
    if (!SeekRecord(kChannel, 0))
        return std::nullopt;
    DesignRecord record;
    record.fields.reserve(Fields().size());
    if (!ReadRecord(record.fields)) {
        ReportFileError(kChannel, "the file is shorter than a design (" + std::to_string(kDesignRecordSize) +
                                      " bytes).");
        return std::nullopt;
    }
    bool designable = Acceptable(record.fields);
    if (designable) {
        // Judged in place by the checks the program's own entries make, then put back.
        const std::vector<Value> kept = Current();
        Apply(record.fields);
        ExtractionText();
        designable = Designable();
        Apply(kept);
    }
    if (!designable) {
        ReportFileError(kChannel, "the file holds no design the program could have made.");
        return std::nullopt;
    }
    return record;
}

void TakeDesignRecord(const DesignRecord& record)
{
    // The snapshots are taken last, from the stored values and the cut texts, so that a freshly
    // loaded design counts as unchanged.
    Apply(record.fields);
    ExtractionText();
    DirtyCheckSpParamIn();
    DirtyCheckVentParamIn();
}

int ExtractionText()
{
    // Call this once after terminators were added or loaded. A second call would find none and
    // empty all seven texts.
    for (PString* text : Texts())
        *text = BeforeTerminator(*text);
    return 0;
}

} // namespace orvanta
