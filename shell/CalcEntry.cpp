#include "shell/CalcEntry.h"

#include "graphs/ResponsePlot.h"
#include "model/AsAlinCal.h"
#include "model/CBcal.h"
#include "model/DesignRecords.h"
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
#include "model/VentParaChangeAndCal.h"
#include "platform/Controls.h"
#include "platform/NumberText.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/ResponseFields.h"
#include "shell/ResponseWnd.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace orvanta {

namespace {

constexpr std::array<double, 5> kQaValues{5, 7, 10, 15, 20};
constexpr std::array<double, 6> kQbValues{3, 5, 7, 10, 15, 20};
constexpr std::array<double, 7> kC1Values{0.1, 0.22, 0.33, 0.47, 0.68, 1.0, 2.2};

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

bool PositiveShowable(double value, double multiplier)
{
    return value > 0 && Showable(value, multiplier);
}

// The peak boost is held to the range that every box "Calc." accepts; a peak frequency below its
// field's last step would be stored as another one.
bool PeakInRange()
{
    return PDB >= 0.5 && PDB <= 20 && Showable(FPK, 100) && std::rint(100 * FPK) >= 1;
}

// Resistors in whole ohms that give a filter with a peak.
bool FilterBuildable()
{
    return std::isfinite(QPK) && std::isfinite(FCC) && R1 >= 1 && R2 > 2 * R1 && std::isfinite(R2);
}

bool ClosedBoxInput()
{
    return PositiveShowable(VB, 100) && PositiveShowable(QTC, 1000);
}

bool ClosedBoxResult()
{
    return PositiveShowable(VB, 100) && PositiveShowable(FC, 100) && PositiveShowable(QTC, 1000);
}

bool VentedBoxInput()
{
    return PositiveShowable(VB1, 100) && PositiveShowable(FB1, 100);
}

// What a calculation may change besides the restore copies of the records, so that a refusal
// leaves the design exactly as it was.
struct KeptDesign {
    double fc, qtc, vb, qa, ql, c1, c10, r0, r1, r2, qpk, fcc, pnu;
    std::int32_t qaItem, qbItem, c1Item;
    CommittedVent vent;

    static KeptDesign Now()
    {
        return {FC,
                QTC,
                VB,
                QA,
                QL,
                C1,
                C10,
                R0,
                R1,
                R2,
                QPK,
                FCC,
                PNU,
                QaPopItem,
                QbPopItem,
                C1PopItem,
                KeepCommittedVent()};
    }

    // Puts the design back, the popups' choices with it.
    void Restore() const
    {
        FC = fc;
        QTC = qtc;
        VB = vb;
        QA = qa;
        QL = ql;
        C1 = c1;
        C10 = c10;
        R0 = r0;
        R1 = r1;
        R2 = r2;
        QPK = qpk;
        FCC = fcc;
        PNU = pnu;
        QaPopItem = qaItem;
        QbPopItem = qbItem;
        C1PopItem = c1Item;
        RestoreCommittedVent(vent);
        if (FindControlByNumber(224))
            SetControlValue(224, QaPopItem);
        if (FindControlByNumber(225))
            SetControlValue(225, QbPopItem);
        SetControlValue(257, C1PopItem);
    }
};

// The item chosen in a popup and the value it stands for; an item outside the menu leaves the
// value as it was.
template <std::size_t N>
void TakePopupChoice(std::int32_t chosen, std::int32_t& item, const std::array<double, N>& values,
                     double& value)
{
    item = chosen;
    if (item >= 1 && item <= static_cast<std::int32_t>(N))
        value = values[static_cast<std::size_t>(item - 1)];
}

// The box calculations share their order: keep the values, read the fields, check, then design
// or restore, and show the outcome. The peak's filter is tried before the box is designed, so
// that a peak no resistors can give raises no alert and sizes no vent. `read` reads the box's
// own fields, `inputValid` and `resultValid` judge the box's own values.
template <class Read, class InputValid, class ResultValid>
void BoxCalc(const KeptDesign& kept, Read read, InputValid inputValid, ResultValid resultValid)
{
    PDBbak = PDB;
    FPKbak = FPK;
    VBbak = VB;
    QTCbak = QTC;
    VB1bak = VB1;
    FB1bak = FB1;
    read();
    PDB = ReadField(235);
    FPK = ReadField(236);
    bool accepted = PeakInRange() && inputValid();
    if (accepted) {
        FilterPeakCalc();
        R1R2Calc();
        accepted = FilterBuildable();
    }
    if (accepted) {
        accepted = FilterValueCalc1() && FilterBuildable() && resultValid();
    }
    if (!accepted) {
        PDB = PDBbak;
        FPK = FPKbak;
        VB = VBbak;
        QTC = QTCbak;
        VB1 = VB1bak;
        FB1 = FB1bak;
        kept.Restore();
        RejectionBeeps();
        SetButtonTextString(235, NumberToText(PDB));
        SetButtonTextString(236, NumberToText(FPK));
    }
    ValueDisp();
    ReDispResposeWnd();
}

bool Always()
{
    return true;
}

// Only the value the box alignment designs from is read; both are checked.
void ClosedBoxCalc(const KeptDesign& kept)
{
    BoxCalc(
        kept,
        [] {
            if (CBBoxAlin == 1)
                VB = ReadField(221);
            else if (CBBoxAlin == 2)
                QTC = ReadField(223);
        },
        ClosedBoxInput, ClosedBoxResult);
}

void VentedBoxCalc(const KeptDesign& kept)
{
    BoxCalc(
        kept,
        [] {
            VB1 = ReadField(221);
            FB1 = ReadField(222);
        },
        VentedBoxInput, CommittedVentFinite);
}

} // namespace

bool Showable(double value, double multiplier)
{
    return std::isfinite(value * multiplier);
}

bool CalculatedDesignAccepted()
{
    if (!PeakInRange() || !FilterBuildable() || !PositiveShowable(C1, 1000))
        return false;
    // Qa and Qb come from their popups and are never zero.
    switch (SysSelBtnNum) {
    case 2:
        return ClosedBoxResult() && QA > 0;
    case 3:
        return VentedBoxInput() && QL > 0 && CommittedVentFinite();
    default:
        return true;
    }
}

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
        KeptDesign::Now(), [] {}, Always, Always);
}

void CBboxCalc()
{
    ClosedBoxCalc(KeptDesign::Now());
}

void VBboxCalc()
{
    VentedBoxCalc(KeptDesign::Now());
}

void QaPopupCalc(std::int32_t item)
{
    const KeptDesign kept = KeptDesign::Now();
    TakePopupChoice(item, QaPopItem, kQaValues, QA);
    ClosedBoxCalc(kept);
}

void QbPopupCalc(std::int32_t item)
{
    const KeptDesign kept = KeptDesign::Now();
    TakePopupChoice(item, QbPopItem, kQbValues, QL);
    VentedBoxCalc(kept);
}

void C1PopupCalc(std::int32_t item)
{
    const KeptDesign kept = KeptDesign::Now();
    TakePopupChoice(item, C1PopItem, kC1Values, C1);
    R1R2Calc();
    if (!FilterBuildable()) {
        kept.Restore();
        RejectionBeeps();
    }
    ValueDisp();
    ReDispResposeWnd();
}

void FilterDesignCalcReturn()
{
    FilterValueCalc2();
    ButtonFocus();
}

void FilterValueCalc2()
{
    const KeptDesign kept = KeptDesign::Now();
    PDBbak = PDB;
    FPKbak = FPK;

    // Judged as they will be stored, so that what is accepted here is accepted again.
    C1 = RoundToStoredStep(ReadField(254), 1000);
    R1 = RoundToStoredStep(ReadField(255), 1);
    R2 = RoundToStoredStep(ReadField(256), 1);
    bool accepted = PositiveShowable(C1, 1000) && R1 > 0 && R2 > 2 * R1 && std::isfinite(R2);
    if (accepted) {
        C10 = C1 * std::pow(10, -6);
        R0 = std::pow(R1 * R2, 0.5);
        QPK = 1 / (2 * std::pow(R1 / R2, 0.5));
        FCC = 1 / (PI2 * R0 * C10) * 1.00005;
        FPK = FCC / std::pow(1 - 1 / (2 * std::pow(QPK, 2)), 0.5);
        PDB = 20 * std::log10(std::pow(std::pow(QPK, 4) / (std::pow(QPK, 2) - 0.25), 0.5));
        // A peak outside the box's range would make the next box "Calc." refuse what it shows.
        accepted = PeakInRange();
    }
    if (!accepted) {
        PDB = PDBbak;
        FPK = FPKbak;
        kept.Restore();
        RejectionBeeps();
    }
    ValueDisp();
    ReDispResposeWnd();
}

} // namespace orvanta
