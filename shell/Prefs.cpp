/*
 * Loads and saves the preference values and works out what follows from them.
 * SetPreferenceDefaults has to run before LoadPrefs, because a loader keeps whatever its variable
 * holds when a stored value is refused. LoadPrefs and SavePrefs share nothing but the key strings,
 * so a key changed in one must change in the other.
 */
#include "shell/Prefs.h"

#include "model/AsAlinCal.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/PlatformTypes.h"
#include "platform/PrefsStore.h"
#include "shell/InterfaceState.h"

namespace orvanta {

namespace {

bool IsFlag(std::int32_t v)
{
    return v == 0 || v == 1;
}

bool IsSystemType(std::int32_t v)
{
    return v >= 1 && v <= 3;
}

// What the Preferences window accepts, each judged with the other as it stands.
bool IsInputPower(double w)
{
    return SetupValuesAcceptable(w, PortThickness);
}

bool IsPortThickness(double mm)
{
    return SetupValuesAcceptable(InputPower, mm);
}

// A stored value that a window or a design could not use is as good as none: the default stays.
void LoadLong(const PString& key, std::int32_t& value, bool (*valid)(std::int32_t))
{
    // The current value is kept aside because the read overwrites it. A stored SysSelBtnNum of 7
    // fails the 1 to 3 test, for example, and the default 1 comes back.
    const std::int32_t fallback = value;
    CFPrefsGetLong(key, value, fallback);
    if (!valid(value))
        value = fallback;
}

void LoadDbl(const PString& key, double& value, bool (*valid)(double))
{
    const double fallback = value;
    CFPrefsGetDbl(key, value, fallback);
    if (!valid(value))
        value = fallback;
}

void LoadRect(const PString& key, Rect& value)
{
    const Rect fallback = value;
    CFPrefsGetRect(key, value, fallback);
}

} // namespace

void SetPreferenceDefaults()
{
    RespWndBounds = RectLTRB(0, 0, 540, 690);
    SysSelWndBounds = RectLTRB(0, 0, 460, 300);
    PrefeBounds = RectLTRB(0, 0, 330, 465);
    BoundsCheck = 0;
    SnapRegionCheck = 0;
    SoundCheck = 1;
    SystemCheck = 1;
    SysSelBtnNum = 1;
    PrintDateCheck = 1;
    UpdateForCheck = 1;
    InitSetupCheck = 1;
    InputPower = 10.0;
    PortThickness = 20.0;
    PrintParamCheck = 1;
    InputPowerCheck = 1;
}

int LoadPrefs()
{
    LoadRect("RespWndBounds", RespWndBounds);
    LoadRect("SysSelWndBounds", SysSelWndBounds);
    LoadRect("PrefeBounds", PrefeBounds);
    LoadLong("BoundsCheck", BoundsCheck, IsFlag);
    LoadLong("SnapRegionCheck", SnapRegionCheck, IsFlag);
    LoadLong("SoundCheck", SoundCheck, IsFlag);
    LoadLong("SystemCheck", SystemCheck, IsFlag);
    LoadLong("SysSelBtnNum", SysSelBtnNum, IsSystemType);
    LoadLong("PrintDateCheck", PrintDateCheck, IsFlag);
    LoadLong("UpdateForCheck", UpdateForCheck, IsFlag);
    LoadLong("InitSetupCheck", InitSetupCheck, IsFlag);
    // The order counts: the power is judged with the default thickness of 20 still in place, and
    // the thickness after it with the power just loaded.
    LoadDbl("InputPower", InputPower, IsInputPower);
    LoadDbl("ThicknessPort", PortThickness, IsPortThickness);
    LoadLong("PrintParamCheck", PrintParamCheck, IsFlag);
    LoadLong("InputPowerCheck", InputPowerCheck, IsFlag);

    // The type is saved whatever SystemCheck says, so forgetting it happens here, after both keys
    // were read.
    if (SystemCheck == 0)
        SysSelBtnNum = 1;
    // With the setup sheet turned off, the setup counts as already accepted. StartUp clears
    // InitSetupFlag before it calls LoadPrefs; the other way round this 1 would be lost.
    if (InitSetupCheck == 0)
        InitSetupFlag = 1;
    // The default thickness of 20 gives LVP 20 and LVD 40.
    LVP = PortThickness;
    LVD = LVP + 20;
    return 0;
}

int SavePrefs()
{
    CFPrefsSetRect("RespWndBounds", RespWndBounds);
    CFPrefsSetRect("SysSelWndBounds", SysSelWndBounds);
    CFPrefsSetRect("PrefeBounds", PrefeBounds);
    CFPrefsSetLong("BoundsCheck", BoundsCheck);
    CFPrefsSetLong("SnapRegionCheck", SnapRegionCheck);
    CFPrefsSetLong("SoundCheck", SoundCheck);
    CFPrefsSetLong("SystemCheck", SystemCheck);
    CFPrefsSetLong("SysSelBtnNum", SysSelBtnNum);
    CFPrefsSetLong("PrintDateCheck", PrintDateCheck);
    CFPrefsSetLong("UpdateForCheck", UpdateForCheck);
    CFPrefsSetLong("InitSetupCheck", InitSetupCheck);
    CFPrefsSetDbl("InputPower", InputPower);
    // The key is spelled differently from the variable and must match the one LoadPrefs reads.
    CFPrefsSetDbl("ThicknessPort", PortThickness);
    CFPrefsSetLong("PrintParamCheck", PrintParamCheck);
    CFPrefsSetLong("InputPowerCheck", InputPowerCheck);
    CFPrefsAppSynchronize();
    return 0;
}

} // namespace orvanta
