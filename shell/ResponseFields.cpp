/*
 * Puts the current design into the fields, help tag and titles of the response window and looks
 * after the keyboard focus. ValueDisp backs up the box parameters, writes the rounded values,
 * refreshes the tag and sets the focus last. SetRefocusField stores the focus per design tab, and
 * on tab 1 separately for the infinite baffle and the two box types; ButtonFocus reads it back
 * through the same branches.
 */
#include "shell/ResponseFields.h"

#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseKind.h"
#include "model/SharedDefaults.h"
#include "model/SpeakerConnection.h"
#include "model/SystemType.h"
#include "platform/Controls.h"
#include "platform/NumberText.h"
#include "shell/Prefs.h"

#include <array>
#include <cmath>
#include <utility>

namespace orvanta {

namespace {

void WriteField(ControlNumber field, double value, double multiplier)
{
    SetButtonTextString(field, RoundedText(value, multiplier));
}

// Each number of the tag keeps at most 63 bytes.
PString TagNumber(double value)
{
    // The tag holds three such numbers, so together they take at most 189 bytes of its text.
    return PStringLeft(RoundedText(value, 10), 63);
}

} // namespace

PString RoundedText(double value, double multiplier)
{
    // The multiplier is ten to the power of the decimals kept: with 100, 12.3456 becomes 1234.56,
    // rounds to 1235 and shows as 12.35.
    return NumberToText(RoundToDecimals(value, multiplier));
}

int ValueDisp()
{
    BoxParameterBackup();
    WriteField(211, VAS, 1000);
    WriteField(235, PDB, 100);
    WriteField(236, FPK, 100);
    WriteField(254, C1, 1000);
    WriteField(255, R1, 1);
    WriteField(256, R2, 1);
    SetInfoBtnHelpTag();
    // Closed and vented boxes share fields 221 and 222 but keep their values in separate
    // variables; an infinite baffle has no box values to write.
    if (SysSelBtnNum == 2) {
        WriteField(221, VB, 100);
        WriteField(222, FC, 100);
        WriteField(223, QTC, 1000);
    } else if (SysSelBtnNum == 3) {
        WriteField(221, VB1, 100);
        WriteField(222, FB1, 100);
    }
    ButtonFocus();
    return 0;
}

int SetInfoBtnHelpTag()
{
    SPLcal();
    // This changes the design's own PIN, not just the text shown.
    if (PIN <= 0.4)
        PIN = InputPower;
    const PString cr = "\r";
    const PString tag = "Model Name : " + s_SP + cr + "Freq. Range  : " + s_RANG + cr +
                        "SPL @1W1m :" + TagNumber(SPL) + " dB" + cr + "Pemax          :" + TagNumber(PEMX) +
                        " Watts" + cr + "Input Power  :" + TagNumber(PIN) + " Watts" + cr +
                        "Speaker Connect : " + s_SpConType;
    // Below is where a tag goes without a placement code, and a code would not fit a full tag.
    ButtonHelpSetText(205, tag);
    return 0;
}

int ButtonFocus()
{
    if (DesignTabID == 1) {
        // Focused first, so that 211 keeps the focus when the system type matches neither branch
        // below.
        SetButtonFocus(211);
        if (SysSelBtnNum == 1)
            SetButtonFocus(IBBtnFocusID);
        else if (SysSelBtnNum == 2 || SysSelBtnNum == 3)
            SetButtonFocus(BDBtnFocusID);
    } else if (DesignTabID == 2) {
        SetButtonFocus(211);
        SetButtonFocus(FDBtnFocusID);
    }
    return 0;
}

void SetRefocusField(ControlNumber n)
{
    // Must branch as ButtonFocus does, or the focus would return to another tab's field. On a tab
    // other than 1 or 2 the number is dropped.
    if (DesignTabID == 1) {
        if (SysSelBtnNum == 1)
            IBBtnFocusID = n;
        else if (SysSelBtnNum == 2 || SysSelBtnNum == 3)
            BDBtnFocusID = n;
    } else if (DesignTabID == 2) {
        FDBtnFocusID = n;
    }
}

PString SetResponseTitle()
{
    static constexpr std::array<std::pair<const char*, const char*>, 12> kTitles{{
        {"amp", "Amplitude"},
        {"pw", "Power Rating"},
        {"imp", "Impedance"},
        {"dp", "Displacement"},
        {"ph", "Phase"},
        {"gd", "Group Delay"},
        {"nq", "Nyquist Diagram"},
        {"st", "Step Response"},
        {"as", "Air Vibration in Vent"},
        {"sys", "System Profile"},
        {"vent", "Vent Information"},
        {"filetr", "Filter Circuit"},
    }};
    // The whole code has to match s_Resp letter for letter; an unknown one gives an empty title.
    for (const auto& [code, title] : kTitles) {
        if (s_Resp == PString(code))
            return title;
    }
    return {};
}

PString SetSystemTitle()
{
    static constexpr std::array<const char*, 3> kTitles{"Infinite-Baffle", "Closed-Box", "Vented-Box"};
    // The range test guards the index: type 3 reads entry 2, "Vented-Box", and a type outside 1 to
    // 3 gives an empty title.
    if (SysSelBtnNum >= 1 && SysSelBtnNum <= 3)
        return kTitles[static_cast<std::size_t>(SysSelBtnNum - 1)];
    return {};
}

} // namespace orvanta
