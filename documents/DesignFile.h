#pragma once

#include "platform/PString.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace orvanta {

// A design document or stationery file holds one record of this many bytes from offset 0.
inline constexpr std::size_t kDesignRecordSize = 1101;

// Rounds the design in place and writes the whole record to channel 1, which is open for output;
// false when a field could not be written. The caller retakes the change snapshots once the
// file is committed.
bool WriteFile();

// A record read whole and checked, not yet taken into the design: its fields in file order.
struct DesignRecord {
    std::vector<std::variant<std::int32_t, double, PString>> fields;
};

// Reads the whole record from channel 1, which is open for input, and checks it; nothing when the
// file is short or holds no design the program could have made and saved (a code outside its set,
// a number the fields cannot show, a value the entries refuse, a view the menu cannot show),
// after raising the file-error alert that names the file. The design is not touched.
std::optional<DesignRecord> ReadDesignRecord();

// Replaces the design with a checked record, cuts the texts and retakes the change snapshots.
void TakeDesignRecord(const DesignRecord& record);

// Cuts each of the seven texts at its terminator, or empties it when it has none.
int ExtractionText();

} // namespace orvanta
