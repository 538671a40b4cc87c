#pragma once

namespace orvanta {

// Loads the document or stationery file that was handed in last.
void OpenDocmFile();

} // namespace orvanta
