/*
 * Sets up the triangle, slider and arrow controls for the kind of graph in s_Resp and, while
 * DetailTriBtn is 1, draws the readout that belongs to it. Controls left from the kind shown
 * before are removed on the way, and a kind that no branch names changes nothing.
 */
#include "graphs/ReadoutControls.h"

#include "graphs/NyquistReadout.h"
#include "graphs/PointerReadout.h"
#include "graphs/SharedShellState.h"
#include "graphs/StepReadout.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "platform/Controls.h"
#include "platform/Windows.h"

namespace orvanta {

namespace {

constexpr ControlNumber kTriangle = 263;

void RemoveSliderControls()
{
    // The slider and the two arrows that DispNyquistOtherBtn defines.
    for (const ControlNumber n : {264, 265, 266})
        RemoveControl(n);
}

bool IsOneOf(std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (s_Resp == PString(code))
            return true;
    return false;
}

} // namespace

void DispShowDetailTriBtn()
{
    OpenWindow(ResponseWindow);
    // Defined again in place at every redraw.
    DefineControl(kTriangle, {.state = ControlState::Active,
                              .value = DetailTriBtn,
                              .rect = RectLTRB(498, 5, 512, 25),
                              .kind = ControlKind::Triangle + ControlKind::TriangleLeftFacing +
                                      ControlKind::TriangleAutoToggle});
    ButtonHelpSetText(kTriangle, "Show Response Curve Details Value.\rShortcut is Option + D key.\\@R");
    if (InstallViewControlHandler)
        InstallViewControlHandler(kTriangle);
}

void ShowDetailTriBtnSetting()
{
    if (IsOneOf({"amp", "pw", "imp", "dp", "ph", "gd", "as"})) {
        RemoveSliderControls();
        DispShowDetailTriBtn();
        if (DetailTriBtn == 1) {
            SetPointerValueInit();
            // Has to follow SetPointerValueInit, which may snap CursorPosi to another step; the
            // marker is drawn at the snapped one.
            if (MouseDown == 1)
                DrawVerticalLineMarker();
        }
    } else if (IsOneOf({"st"})) {
        RemoveSliderControls();
        DispShowDetailTriBtn();
        if (DetailTriBtn == 1) {
            DrawStepPointerContorol();
            if (StepMouseDown == 1) {
                DrawStepVerticalLineMarker();
                DrawStepRespnseValue(static_cast<float>(StepCursPoint));
            }
        }
    } else if (IsOneOf({"nq"})) {
        DispShowDetailTriBtn();
        if (DetailTriBtn == 1) {
            DispNyquistOtherBtn();
            DrawNyquistValue();
        } else {
            // Closing the readout takes the slider and arrows away but leaves the triangle, which
            // opens it again.
            RemoveSliderControls();
        }
    } else if (IsOneOf({"sys", "vent", "filetr"})) {
        // These views have no readout, so the triangle goes too.
        RemoveControl(kTriangle);
        RemoveSliderControls();
    }
}

} // namespace orvanta
