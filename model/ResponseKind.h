#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// What the response window shows: "amp", "pw", "imp", "dp", "ph", "gd", "nq", "as", "st",
// "sys", "vent" or "filetr". Kept here because the model reads it ("imp" swaps QMS for QTS).
inline PString s_Resp;
inline std::int32_t respID = 0; // Response-menu item carrying the check mark

} // namespace orvanta
