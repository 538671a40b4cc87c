#pragma once

#include "platform/PString.h"

#include <array>
#include <cstdint>

namespace orvanta {

// What the response window shows: "amp", "pw", "imp", "dp", "ph", "gd", "nq", "as", "st",
// "sys", "vent" or "filetr". Kept here because the model reads it ("imp" swaps QMS for QTS).
inline PString s_Resp;
inline std::int32_t respID = 0; // Response-menu item carrying the check mark

// The kind each Response item stands for; separators and the snapshot stand for none.
inline const char* ResponseKindOfItem(std::int32_t item)
{
    static constexpr std::array<const char*, 17> kinds = {nullptr, "amp",   "pw",     "imp",   "dp",    "ph",
                                                          "gd",    "nq",    "as",     "st",    nullptr, "sys",
                                                          "vent",  nullptr, "filetr", nullptr, nullptr};
    return item >= 0 && item < std::int32_t(kinds.size()) ? kinds[std::size_t(item)] : nullptr;
}

} // namespace orvanta
