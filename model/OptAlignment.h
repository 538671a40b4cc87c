#pragma once

namespace orvanta {

// Optimum filter-assisted alignments from the fitted tables, and the closed-box design from
// a volume or a target Qtc. An OptAlin other than 1 or 2 designs nothing.

// Infinite baffle: PDB and FPK from QTS and FS.
void IBopt();
// CP from the box loss factor QA; any QA other than 5, 7, 10, 15, 20 leaves CP as it is.
void CPopt();
// Closed box from VB: VAB, AL1, HH, FC, QTC, VAT, AL2; CBAlart = 1.
void CBBValin();
// Closed box from a target QTC. A target that cannot be realised is clamped: CBAlart -1 when
// it is too large (QTC near 1.0), 0 when too small (FC = 1.1 x FS); 1 otherwise.
void CBQTCalin();
// Closed box: PDB and FPK from QTC and FC.
void CBopt();
// The optimum closed box: CPopt, the box for QTC 0.1 (raised to 0.6 where that is too low),
// then CBopt.
void CBBoxOpt();
// Vented box: PDB, AL, HH, VB1, FB1 and FPK (= FB1) from QTS, FS and VAS.
void VBopt();

} // namespace orvanta
