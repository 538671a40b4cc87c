#include "shell/CalcEntry.h"

#include "graphs/ResponsePlot.h"
#include "model/AsAlinCal.h"
#include "model/CBcal.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/OptAlignment.h"
#include "model/PhysicalConstants.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/SystemType.h"
#include "model/TotalCal.h"
#include "platform/Controls.h"
#include "platform/NumberText.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/ResponseFields.h"
#include "shell/ResponseWnd.h"

#include <cmath>

namespace orvanta {

namespace {

double ReadField(ControlNumber field)
{
    return TextToNumber(ButtonTextString(field));
}

// A refused "Calc." sounds twice, half a second apart.
void RejectionBeeps()
{
    SysBeep(1);
    DelayMilliseconds(500);
    SysBeep(1);
}

// Written so that a NaN fails them.
bool PeakInRange()
{
    return PDB >= 0.5 && PDB <= 20 && FPK > 0;
}

// The box calculations share their order: keep the values, read the fields, check, then design
// or restore, and show the outcome. `keep`, `read` and `restore` handle the box's own values.
template <class Keep, class Read, class Valid, class Restore>
void BoxCalc(Keep keep, Read read, Valid valid, Restore restore)
{
    PDBbak = PDB;
    FPKbak = FPK;
    keep();
    read();
    PDB = ReadField(235);
    FPK = ReadField(236);
    if (PeakInRange() && valid()) {
        FilterValueCalc1();
    } else {
        PDB = PDBbak;
        FPK = FPKbak;
        restore();
        RejectionBeeps();
        SetButtonTextString(235, NumberToText(PDB));
        SetButtonTextString(236, NumberToText(FPK));
    }
    ValueDisp();
    ReDispResposeWnd();
}

void Nothing() {}

} // namespace

void ResponseWndDisp()
{
    if (RespWndFlag == 0) {
        ResponseWnd();
        OpenWindow(ResponseWindow);
    }
    switch (SysSelBtnNum) {
    case 1:
        IBopt();
        break;
    case 2:
        CBBoxOpt();
        CBcofCal();
        break;
    case 3:
        VBopt();
        cofCal();
        IBcofCal();
        AsVentOpt();
        break;
    default:
        break;
    }
    FilterValueCalc1();
    ValueDisp();
    SpConNumBak = SpConNum;
}

void BoxTabCalcReturn()
{
    switch (SysSelBtnNum) {
    case 1:
        IBboxCalc();
        break;
    case 2:
        CBboxCalc();
        break;
    case 3:
        VBboxCalc();
        break;
    default:
        break;
    }
    ButtonFocus();
}

void IBboxCalc()
{
    BoxCalc(
        Nothing, Nothing, [] { return true; }, Nothing);
}

// Only the value the box alignment designs from is read; both are checked.
void CBboxCalc()
{
    BoxCalc(
        [] {
            VBbak = VB;
            QTCbak = QTC;
        },
        [] {
            if (CBBoxAlin == 1)
                VB = ReadField(221);
            else if (CBBoxAlin == 2)
                QTC = ReadField(223);
        },
        [] { return VB > 0 && QTC > 0; },
        [] {
            VB = VBbak;
            QTC = QTCbak;
        });
}

void VBboxCalc()
{
    BoxCalc(
        [] {
            VB1bak = VB1;
            FB1bak = FB1;
        },
        [] {
            VB1 = ReadField(221);
            FB1 = ReadField(222);
        },
        [] { return VB1 > 0 && FB1 > 0; },
        [] {
            VB1 = VB1bak;
            FB1 = FB1bak;
        });
}

void FilterDesignCalcReturn()
{
    FilterValueCalc2();
    ButtonFocus();
}

void FilterValueCalc2()
{
    struct Filter {
        double c1, r1, r2, c10, r0, qpk, fcc, fpk, pdb;
    };
    const Filter kept{C1, R1, R2, C10, R0, QPK, FCC, FPK, PDB};

    C1 = ReadField(254);
    R1 = ReadField(255);
    R2 = ReadField(256);
    bool accepted = C1 > 0 && R1 > 0 && R2 > 2 * R1;
    if (accepted) {
        C10 = C1 * std::pow(10, -6);
        R0 = std::pow(R1 * R2, 0.5);
        QPK = 1 / (2 * std::pow(R1 / R2, 0.5));
        FCC = 1 / (PI2 * R0 * C10) * 1.00005;
        FPK = FCC / std::pow(1 - 1 / (2 * std::pow(QPK, 2)), 0.5);
        PDB = 20 * std::log10(std::pow(std::pow(QPK, 4) / (std::pow(QPK, 2) - 0.25), 0.5));
        // An overflow on the way leaves the corner and the peak at 0 rather than infinite.
        accepted = FPK > 0 && std::isfinite(FPK) && std::isfinite(PDB);
    }
    if (!accepted) {
        C1 = kept.c1;
        R1 = kept.r1;
        R2 = kept.r2;
        C10 = kept.c10;
        R0 = kept.r0;
        QPK = kept.qpk;
        FCC = kept.fcc;
        FPK = kept.fpk;
        PDB = kept.pdb;
        RejectionBeeps();
    }
    ValueDisp();
    ReDispResposeWnd();
}

} // namespace orvanta
