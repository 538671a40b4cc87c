/*
 * Shows five speaker connections as framed pictures on a sheet, tracks the pick in SpConNum and
 * reworks the design when the sheet is left. A click or an arrow key changes SpConNum, renames the
 * connection and redraws two frames; a double click goes on to SpConSelectDoDialg, which closes
 * the sheet, recalculates and redraws the response window. PreSpCon holds the pick drawn last, so
 * it must be brought up to date after the redraw and not before it.
 */
#include "dialogs/SpeakerConnection.h"

#include "dialogs/DialogControls.h"
#include "dialogs/SheetControls.h"
#include "graphs/ResponsePlot.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SpConCal.h"
#include "model/SpeakerConnection.h"
#include "platform/Bundle.h"
#include "platform/WindowUtilities.h"
#include "shell/CalcEntry.h"
#include "shell/EventHandlers.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"

#include <array>

namespace orvanta {

namespace {

constexpr const char* kPortrait[] = {"SpConBtnPortUnSelect.png", "SpConBtnPortSelect.png"};
constexpr const char* kLandscape[] = {"SpConBtnLandtUnSelect.png", "SpConBtnLandtSelect.png"};

// The order is that of SpConNum, from 1 to 5, and names in NameConnection follows it too.
// Positions are x, y, width and height, measured inside group box 3.
const std::array<PickSlot, 5> kConnections{{
    {{23, 18, 114, 174}, kPortrait[0], kPortrait[1], {33, 32, 94, 145}, "SpConSingle.png"},
    {{158, 18, 114, 174}, kPortrait[0], kPortrait[1], {168, 32, 94, 145}, "SpConDualParallel.png"},
    {{293, 18, 114, 174}, kPortrait[0], kPortrait[1], {303, 32, 94, 145}, "SpConDualSeries.png"},
    {{23, 228, 179, 114}, kLandscape[0], kLandscape[1], {37, 234, 154, 102}, "SpConPushPullParallel.png"},
    {{228, 228, 179, 114}, kLandscape[0], kLandscape[1], {242, 234, 154, 102}, "SpConPushPullSeries.png"},
}};

// These are left, top, right and bottom in window coordinates: each frame shifted by the group
// box's corner (20, 20) and widened by 3. The first frame spans 43 to 157 across and 38 to 212
// down, which gives 40, 35, 160, 215. A frame that moves needs its area moved with it.
const std::array<PickArea, 5> kConnectionAreas{{{40, 35, 160, 215},
                                                {175, 35, 295, 215},
                                                {310, 35, 430, 215},
                                                {40, 245, 225, 365},
                                                {245, 245, 430, 365}}};

// The names the design keeps; the sheet's captions spell two of them differently.
void NameConnection()
{
    static constexpr const char* names[] = {"Single", "Dual Parallel", "Dual Series", "Push-Pull Parallel",
                                            "Push-Pull Series"};
    // A number outside 1 to 5 leaves the name as it was. SpConNum 4 reads names[3], "Push-Pull
    // Parallel".
    if (SpConNum >= 1 && SpConNum <= 5)
        s_SpConType = names[SpConNum - 1];
}

} // namespace

void SpConSelectWnd()
{
    OpenWindow(
        -SpeakerConnectionSheet,
        {.title = PString(),
         .content = RectLTRB(0, 0, 470, 475),
         .windowClass = WindowClass::Sheet,
         .attributes = std::vector<int>{WindowAttribute::DoesNotCycle, WindowAttribute::NoActivates,
                                        WindowAttribute::Compositing, WindowAttribute::StandardHandler}});
    SetWindowBackground(ThemeBrush::DialogBackground, true);
    InstallWindowHandler(SpeakerConnectionSheet);

    DialogControl(3, ControlKind::GroupBox, RectLTRB(20, 20, 450, 400), ControlState::Active);
    SheetText(11, 0, RectLTRB(81, 220, 130, 236), "Single");
    SheetText(12, 0, RectLTRB(197, 220, 280, 236), "Dual Parallel");
    SheetText(13, 0, RectLTRB(337, 220, 440, 236), "Dual Serial");
    SheetText(14, 0, RectLTRB(77, 370, 200, 386), "Push-Pull Parallel");
    SheetText(15, 0, RectLTRB(288, 370, 400, 386), "Push-Pull Serial");
    SheetSeparator(31, 0, RectLTRB(0, 410, 470, 420));
    SheetButton(109, 0, RectLTRB(370, 435, 450, 455), "Select", ControlState::Marked);
    SheetButton(110, 0, RectLTRB(270, 435, 350, 455), "Cancel", ControlState::Active);

    // The frames and pictures go into group box 3, so it has to be defined by now. PreSpCon then
    // starts equal to the drawn pick, and the sheet is shown once it is complete.
    SpConSelBottan();
    GetPictSpConSel();
    PreSpCon = SpConNum;
    ShowSheetWindow(FindWindowByNumber(SpeakerConnectionSheet), FindWindowByNumber(ResponseWindow));
    SetOutputWindow(SpeakerConnectionSheet);
    InterceptEvHnd = 1;
    SetThemeCursor(ThemeCursor::Arrow);
}

void SpConSelBottan()
{
    DrawPickFrames(3, kConnections, SpConNum);
}

void GetPictSpConSel()
{
    DrawPickPictures(3, kConnections);
}

void SpConInitAfter()
{
    RedrawPick(3, kConnections, PreSpCon, SpConNum);
}

void DoEventSpConSelect()
{
    // PickAt gives 0 for a click outside the five areas, and the pick then stays as it is.
    if (const int pick = PickAt(kConnectionAreas, mouseH, mouseV)) {
        SpConNum = pick;
        NameConnection();
        SpConSelectDoEvent();
    }
    // The click is used up: (0, 0) lies outside all five areas, so a second call without a new
    // click picks nothing.
    mouseH = 0;
    mouseV = 0;
    PreSpCon = SpConNum;
}

void SpConSelectDoEvent()
{
    // A single click just moves the highlight. A double click confirms, and the flag is cleared
    // afterwards so that the next click counts as a single one.
    if (DoubleClick == 0) {
        SpConInitAfter();
    } else {
        SpConSelectDoDialg();
        DoubleClick = 0;
    }
}

void SpConSelectByCursorKey()
{
    // SpConNum already holds the new pick while PreSpCon still holds the old one, and the redraw
    // needs both. Updating PreSpCon first would leave the old frame looking selected.
    NameConnection();
    SpConInitAfter();
    PreSpCon = SpConNum;
}

// Cancel has put SpConNum back before this runs; the name follows it, so that the design is never
// described by the connection the user clicked last. The graph is redrawn for the new design.
void SpConSelectDoDialg()
{
    // SpconCal must run before PIN is taken from PEMX, and both before the response window is
    // drawn, or the graph and the Info tag would show the previous connection.
    SheetWndClose(SpeakerConnectionSheet);
    MenuResponseWnd();
    NameConnection();
    SpconCal();
    // The connection scales Pemax; the input power follows it while the preference ties them.
    if (InputPowerCheck == 1)
        PIN = PEMX;
    OpenWindow(ResponseWindow);
    ResponseWndDisp();
    ReDispResposeWnd();
    SetInfoBtnHelpTag();
    InterceptEvHnd = 0;
}

} // namespace orvanta
