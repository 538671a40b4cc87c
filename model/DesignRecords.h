#pragma once

namespace orvanta {

// Speed of sound, air density and two pi; run once at start-up before any other model value.
void SetPhysicalConstants();

// Fills the base driver set with the built-in test driver "Test20-04".
void LoadTestDriver();

// Copies the fifteen base driver members into the working set (N0 and SPL are not touched).
void OriginalBoxParametersPass();

// Per-design defaults. Leaves the system type, both driver sets, PIN, PDB, FPK, the box values
// and the committed vent sizes alone.
void InitItemBoxParameters();

// rint(value x multiplier) / multiplier, ties to even; a finite value that the scaling would
// overflow is left as it is, so rounding never makes an infinity.
double RoundToDecimals(double value, double multiplier);

// The rounding a design value is stored with: as RoundToDecimals, but a positive value never
// rounds below its last step (a volume, tuning or filter part of 0 would divide by zero later).
double RoundToStoredStep(double value, double multiplier);

// Rounds the box and filter values in place to the decimals they are shown with; VB, VB1,
// FB1, VAS, FPK, C1, R1 and R2 with RoundToStoredStep.
void ValueRoundBoxParameters();

// Rounds the stored values before the fields show them, so fields and records agree.
void BoxParameterBackup();

// Rounds the six committed vent sizes to 0.01 mm.
void ValueRoundVentParameters();

// Process-start values of the physical constants, system type, speaker connection, driver
// sets, enclosure and filter records.
void ResetDesignRecords();

// Process-start values of the view, interface and document members kept in the model
// (SharedDefaults.h, ResponseKind.h, ResponseView.h).
void ResetSharedViewState();

// Every model record back to its process-start state; tests begin with it.
void RestoreStartupState();

} // namespace orvanta
