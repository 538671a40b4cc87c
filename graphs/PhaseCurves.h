#pragma once

namespace orvanta {

// The latest total delay handed to the group-delay peak search, ms.
inline double yy4 = 0;

// Phase curves: box only, filter, total.
void phPlot();
void BoxPhPlot();
void BoxPhPlot2(); // one box-only phase point for the current system
void BoostPhPlot();
void TotalPhPlot();
void PhCorvePlot();

// Group-delay scale and curves.
void gdOpt();
void gdOpt2();
void gdPlot();
void BoxGdPlot();
void BoxGdPlot2(); // one box-only group-delay point for the current system
void BoostGdPlot();
void TotalGdPlot();
void GdCorvePlotTotal();
void GdCorvePlotBoxFilter();

// Nyquist curves.
void nqPlot();
void BoxNqPlot();
void BoxNqPlot2(); // one box-only Nyquist point for the current system
void BoostNqPlot();
void TotalNqPlot();
void NqCorvePlot();

} // namespace orvanta
