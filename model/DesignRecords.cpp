/*
 * Loads, rounds and clears the globals that hold a design. Driver data comes in two sets:
 * LoadTestDriver fills the names ending in 2, and OriginalBoxParametersPass copies them to the
 * working names. Rounding is done in place. RestoreStartupState also zeroes the physical constants
 * and the defaults, so SetPhysicalConstants and InitItemBoxParameters have to run after it, not
 * before.
 */
#include "model/DesignRecords.h"

#include "model/AlertHook.h"
#include "model/ChangeTracking.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/PhysicalConstants.h"
#include "model/ResponseKind.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/StepPolynomials.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"

#include <cmath>

namespace orvanta {

namespace {

// Whole units from 10000 up, two decimals below: 12345.67 becomes 12346, while 123.456 becomes
// 123.46.
double BoxVolumeMultiplier(double volume)
{
    return volume >= 10000 ? 1 : 100;
}

} // namespace

double RoundToDecimals(double value, double multiplier)
{
    const double scaled = value * multiplier;
    // Scaling can overflow: 1e307 * 100 is infinite and dividing would not bring the number back,
    // so it is returned unrounded.
    if (std::isinf(scaled) && std::isfinite(value))
        return value;
    // In the default rounding mode ties go to even: 0.125 * 100 = 12.5 gives 12, so 0.12.
    return std::rint(scaled) / multiplier;
}

double RoundToStoredStep(double value, double multiplier)
{
    const double rounded = RoundToDecimals(value, multiplier);
    // Keeps a positive value from becoming zero: 0.003 with multiplier 100 rounds to 0 and comes
    // back as 0.01. Zero and negative values are just rounded.
    return value > 0 && rounded == 0 ? 1 / multiplier : rounded;
}

void SetPhysicalConstants()
{
    PI2 = 2 * pi;
    C = 345.0;
    LO = 1.18;
}

void LoadTestDriver()
{
    s_SP2 = "Test20-04";
    s_RANG2 = "N/A";
    DIA2 = 20;
    FS2 = 50;
    VAS2 = 100;
    // Agrees with the two values below, 0.435 * 5 / (0.435 + 5) = 0.4002, so change the three
    // together.
    QTS2 = 0.4;
    QES2 = 0.435;
    QMS2 = 5;
    EFI2 = 2.501;
    RE2 = 6;
    PEMX2 = 100;
    SD2 = 200;
    XMAX2 = 5;
    VD2 = 100;
    LE2 = 1;
}

// N0 and SPL are not copied and keep their earlier values.
void OriginalBoxParametersPass()
{
    s_SP = s_SP2;
    s_RANG = s_RANG2;
    DIA = DIA2;
    FS = FS2;
    VAS = VAS2;
    QTS = QTS2;
    QES = QES2;
    QMS = QMS2;
    EFI = EFI2;
    RE = RE2;
    PEMX = PEMX2;
    SD = SD2;
    XMAX = XMAX2;
    VD = VD2;
    LE = LE2;
}

void InitItemBoxParameters()
{
    DesignTabID = 1;
    QA = 10.0;
    QaPopItem = 3;
    QL = 7.0;
    QbPopItem = 3;
    C1PopItem = 4;
    C1 = 0.47;
    // Makes CBcofCal design through CBBValin; the 0 left by ResetDesignRecords would select
    // neither of its branches.
    CBBoxAlin = 1;
    s_Resp = "amp";
    s_Imp = "Para";
    s_RespLast = "no";
    magni = 1;
    disp = 1;
    scale = 5;
    respID = 1;
    ImpID = 1;
    OptAlin = 1;
    SpConNum = 1;
    s_SpConType = "Single";
    RespFlag = 0;
    IBBtnFocusID = 235;
    BDBtnFocusID = 221;
    FDBtnFocusID = 255;
    RespWndFlag = 0;
    DoPrint = 0;
    VentTypeTab1 = 1;
    VtNmPopItem = 1;
    CircDuctVentInit1 = 0;
    RectPortVentInit1 = 0;
    RectDuctVentInit1 = 0;
    CircVentRadio1 = 1;
    RectVentRadio1 = 1;
    CircVentNum1 = 1;
    RectVentNum1 = 1;
}

// FC, QTC and PDB may round to zero; the others stay at one step or more when positive.
// DirtyCheckSpParamCheck runs this before comparing, so these steps also decide what counts as a
// change.
void ValueRoundBoxParameters()
{
    VB = RoundToStoredStep(VB, BoxVolumeMultiplier(VB));
    VB1 = RoundToStoredStep(VB1, BoxVolumeMultiplier(VB1));
    FC = RoundToDecimals(FC, 100);
    FB1 = RoundToStoredStep(FB1, 100);
    QTC = RoundToDecimals(QTC, 1000);
    VAS = RoundToStoredStep(VAS, 1000);
    PDB = RoundToDecimals(PDB, 100);
    FPK = RoundToStoredStep(FPK, 100);
    C1 = RoundToStoredStep(C1, 1000);
    R1 = RoundToStoredStep(R1, 1);
    R2 = RoundToStoredStep(R2, 1);
}

void BoxParameterBackup()
{
    ValueRoundBoxParameters();
}

// Rounds the six sizes that VentParams compares; lengths and areas are left as they are.
void ValueRoundVentParameters()
{
    CircPortDV1 = RoundToDecimals(CircPortDV1, 100);
    CircDuctDV1 = RoundToDecimals(CircDuctDV1, 100);
    RectPortWV1 = RoundToDecimals(RectPortWV1, 100);
    RectPortHV1 = RoundToDecimals(RectPortHV1, 100);
    RectDuctWV1 = RoundToDecimals(RectDuctWV1, 100);
    RectDuctHV1 = RoundToDecimals(RectDuctHV1, 100);
}

void ResetDesignRecords()
{
    C = LO = PI2 = 0;

    SysSelBtnNum = 1;
    PreSysSelBtnNum = 0;

    SpConNum = 1;
    s_SpConType = "Single";
    SpConNumBak = 0;
    PreSpCon = 0;

    s_SP = s_RANG = s_SP2 = s_RANG2 = PString();
    DIA = FS = VAS = QTS = QES = QMS = EFI = RE = PEMX = SD = XMAX = VD = LE = 0;
    N0 = SPL = 0;
    DIA2 = FS2 = VAS2 = QTS2 = QES2 = QMS2 = EFI2 = RE2 = PEMX2 = SD2 = XMAX2 = VD2 = LE2 = 0;

    VB = FC = QTC = QA = CP = 0;
    QaPopItem = CBBoxAlin = 0;
    CBAlart = 1;
    VB1 = FB1 = QL = 0;
    QbPopItem = OptAlin = 0;
    PIN = 0;
    VBbak = QTCbak = VB1bak = FB1bak = 0;

    PDB = FPK = C1 = C10 = R0 = R1 = R2 = QPK = FCC = PNU = 0;
    C1PopItem = 0;
    PDBbak = FPKbak = 0;
}

void ResetSharedViewState()
{
    DesignTabID = IBBtnFocusID = BDBtnFocusID = FDBtnFocusID = 0;
    RespWndFlag = 0;
    DoPrint = 0;
    s_Imp = PString();
    ImpID = 0;

    s_Resp = PString();
    respID = 0;

    magni = scale = disp = 0;
    RespNum = 1;
    DetailTriBtn = 0;
    ControlPictureProc = 305;
    CursorPosi = StepCursPoint = SlidMax = 0;
    MouseDown = StepMouseDown = 0;
    ffpn = logff = 0;
    s_RespLast = PString();
    RespFlag = 0;
    sift = PE1 = IMPscal = DP = DP1 = DP2 = 0;
    DPscale = 0;
    GDscl = AS0 = 0;
    ASscale = 0;
    // While timeScale is 0, StepTimes returns an empty grid and no step curve is drawn.
    CursorScale = timeScale = G1 = G2 = 0;
    gdOptFlg = 0;
    yy1 = 0;
}

void RestoreStartupState()
{
    ResetDesignRecords();
    ResetSharedViewState();
    ResetSystemCoefficients();
    ResetResponsePoint();
    ResetStepPolynomials();
    ResetChangeTracking();
    ResetDocumentState();
    // Drops the installed callback, so it has to be connected again; RespWndModifiedHook, by
    // contrast, survives ResetChangeTracking.
    ResetAlertHook();
    ResetVentDesign();
}

} // namespace orvanta
