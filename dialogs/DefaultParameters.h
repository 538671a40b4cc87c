#pragma once

namespace orvanta {

// The Default Parameters window (window 8): the base driver set listed, "OK" and "Quit".
int DefaultParamWnd();

// The fifteen lines of the listing, drawn into the current output window.
int DrawParameter();

// "OK", Return or Enter: the design starts from the listed driver in the System Select window.
int DefaultParamWndOKReturn();

} // namespace orvanta
