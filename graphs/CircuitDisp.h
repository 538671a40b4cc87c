#pragma once

namespace orvanta {

// The "filetr" view: the boost filter's schematic with its component values.
void CircuitDisp();
void CircuitDrawData();  // the schematic
void CircuitValueDisp(); // the table of values

// Prepares the axis-parallel line (xx, yy)-(xx1, yy1): on screen a hairline moved onto the pixel
// row or column, on paper 1 wide where it is.
void DrawLineFix();

} // namespace orvanta
