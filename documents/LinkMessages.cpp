/*
 * Receives short text messages from companion applications as Apple events and acts on them.
 * DoAppleEvent is the entry: it holds back texts that touch the design until no modal window is in
 * the way, then hands them to ActOnMessage. The text is kept in the shared s_Masg,
 * MasageTextToParameter splits off its tag into s_Dummy, and DoAppleEventCommon then runs the
 * driver step, the command words or both tests in turn. Parsing has to come first, because the
 * later steps read what it stored and rely on its refusals.
 */
#include "documents/LinkMessages.h"

#include "dialogs/SystemSelect.h"
#include "documents/OpenSave.h"
#include "documents/SavePrompts.h"
#include "documents/UpdateCheck.h"
#include "documents/link/MessageSending.h"
#include "graphs/SharedShellState.h"
#include "model/DesignLimits.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "platform/Alerts.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/NumberText.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace orvanta {

namespace {

// Two blanks end a field, so a name with single blanks, such as "AB 12", stays whole.
constexpr std::string_view kFieldEnd = "  ";
// The tag is field 0, two texts are fields 1 and 2, and thirteen numbers are fields 3 to 15.
constexpr std::size_t kFieldCount = 16;

// Set when the last parameter message refused had numbers that cannot be designed.
bool gUndesignable = false;

const PString kDatabase = "Sindrel";
const PString kDatabaseApp = "Sindrel.app";
const PString kStandardEdition = "Pelmora";

// A number text that names infinity, NaN or a value beyond the double range.
bool NamesNonFiniteNumber(const std::string& text)
{
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over
    // first. A blank field names no number and passes.
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return false;
    if (text[start] == '+')
        ++start;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // "inf" and "nan" parse without an error, hence the separate isfinite test. Text that is no
    // number at all gives another error and is not refused here.
    return error == std::errc::result_out_of_range || (error == std::errc() && !std::isfinite(value));
}

void SendToDatabase(const PString& text)
{
    SndAppleEvent(kSndlClass, text, kDatabase);
}

void LaunchDatabase()
{
    LaunchAppX(kSndlClass, kDatabaseApp);
}

// The driver database runs: the response window's button 202 and Misc. > "Speaker Select".
void OfferSpeakerSelect()
{
    // The control is set through the current output window, so the response window is made current
    // for the call and the previous one is put back. The menu item is set even when that window is
    // not open.
    if (FindWindowByNumber(ResponseWindow)) {
        const WindowNumber previous = CurrentOutputWindow();
        SetOutputWindow(ResponseWindow);
        SetControlState(202, ControlState::Active);
        SetOutputWindow(previous);
    }
    SetMenuItem(kMiscMenu, 3, 1);
}

void DriverParametersReceived()
{
    // The flag is raised before the check starts, so a further parameter message that finds it
    // still 1 goes straight to System Select.
    if (UpdateForCheck == 1 && CheckForUpFlag == 0) {
        // The System Select window opens when the check ends.
        CheckForUpFlag = 1;
        InitUpdateFlag();
        CheckForVersion();
    } else {
        OpenSystemSelectForReceivedDriver();
    }
}

void BootedFromDatabaseByFile()
{
    // With no unsaved changes the database is launched before it is sent a message. Otherwise the
    // save prompt is raised, and NavAskSDFlag is set beforehand: 0 here, 1 for
    // "ShowSaveFileOrvnFromPmra".
    if (DirtyFlag == 0) {
        ResposeWindowClose();
        LaunchDatabase();
        SendToDatabase("SetMeDefaultSndlFromOrvn");
        return;
    }
    SendToDatabase("StopOpenFileSndlFromOrvn");
    SendToDatabase("SetMeDefaultSndlFromOrvn");
    MenuDisable();
    SendToDatabase("ActivateMeSndlFromOrvn");
    NavAskSDFlag = 0;
    NavAskSaveDontWnd();
}

void HideOrvn()
{
    // A design with unsaved changes keeps its windows, and the message then has no effect.
    if (DirtyFlag != 0)
        return;
    CloseWindows();
    OpenWndNum = 0;
    GPrintScale = 100;
    InitSetupFlag = 0;
    InitMenu12();
    SetMenuItem(kFileMenu, 2, 0);
}

void DatabaseIsFree()
{
    s_MasgMenu = "BootOrvn";
    SelfOpenFlag = 0;
    SendToDatabase("HideSndl");
    if (!g_FsRef.empty())
        OpenDocmFile();
    OfferSpeakerSelect();
    SendToDatabase("ActivateMeSndlFromOrvn");
}

// At most one branch runs, so changing s_Masg inside a branch cannot trigger another. A text that
// matches no word is ignored, yet still counts as accepted.
void ActOnVocabulary()
{
    if (s_Masg == PString("ShowSaveFileMeOrvnFromPmra")) {
        LaunchAppX(kPlmrCreator, "Pelmora.app");
        SndAppleEvent(kPlvoClass, "ShowSaveFilePlmrFromOrvn", kStandardEdition);
    } else if (s_Masg == PString("BootedOrvnFromPmraByFile")) {
        if (DirtyFlag == 0)
            QuitMenuSelect(0);
        else
            SndAppleEvent(kPlvoClass, "ShowSaveFileMePlmrFromOrvn", kStandardEdition);
    } else if (s_Masg == PString("ShowSaveFileOrvnFromPmra")) {
        NavAskSDFlag = 1;
        NavAskSaveDontWnd();
    } else if (s_Masg == PString("StopActivateOrvnFromSndl")) {
        s_Masg = "Stop";
        if (AppClickOpnFlag == 0)
            LaunchDatabase();
    } else if (s_Masg == PString("ActivateMeOrvnFromSndl")) {
        LaunchDatabase();
    } else if (s_Masg == PString("StopOpenFileOrvnFromSndl")) {
        SelfOpenFlag = 0;
    } else if (s_Masg == PString("BootedOrvnFromSndlByFile")) {
        BootedFromDatabaseByFile();
    } else if (s_Masg == PString("HideOrvn")) {
        HideOrvn();
    } else if (s_Masg == PString("YesBootedSndl")) {
        SendToDatabase("HideSndl");
        s_MasgMenu = "BootOrvn";
        OfferSpeakerSelect();
    } else if (s_Masg == PString("IamFreeFromSndl")) {
        DatabaseIsFree();
    } else if (s_Masg == PString("QuitOrvn")) {
        QuitMenuSelect(0);
    }
}

} // namespace

namespace {

// Texts that replace, close or save the design, or ask the user about it.
bool TouchesTheDesign(const PString& text)
{
    // The tag counts only with its two blanks, which is the same condition the parser applies.
    const std::string& t = text.bytes();
    return t.starts_with("DUMMY#" + std::string(kFieldEnd)) || t == "BootedOrvnFromPmraByFile" ||
           t == "ShowSaveFileOrvnFromPmra" || t == "BootedOrvnFromSndlByFile";
}

void TellUndesignable()
{
    PromptRequest request;
    request.parent = FindWindowByNumber(OpenWndNum) ? OpenWndNum : 0;
    request.alertType = AlertType::Caution;
    request.message = "ALERT!   Uncalculate.  The driver cannot be designed.";
    request.informative = "Fs, Vas, Qes, Qms and Re must be greater than 0 and at most 1000000.";
    request.buttons = {"OK"};
    request.cancelButton = 1;
    AskPrompt(request, nullptr);
}

void ActOnMessage(const PString& text)
{
    // Both globals are saved before parsing overwrites them, so a refused message leaves the
    // previous text and tag in place. Clearing gUndesignable first keeps an earlier refusal from
    // raising the alert for this one.
    const PString previousMessage = s_Masg;
    const PString previousDummy = s_Dummy;
    s_Masg = text;
    gUndesignable = false;
    if (!DoAppleEventCommon()) {
        s_Masg = previousMessage;
        s_Dummy = previousDummy;
        SysBeep(1);
        if (gUndesignable)
            TellUndesignable();
    }
}

} // namespace

// The deferred call holds its own copy of the text, since it may run after the event is gone. A
// refused message still returns noErr; the user hears the beep instead.
OSStatus DoAppleEvent(const AppleEvent& event, std::int32_t)
{
    // Nothing received replaces the design that a prompt or sheet is about to save or still
    // works on; the Default Parameters window is replaced by the new design.
    if (TouchesTheDesign(event.text))
        RunWhenNoModalWindow(DefaultParametersWindow, [text = event.text] { ActOnMessage(text); });
    else
        ActOnMessage(event.text);
    return noErr;
}

bool DoAppleEventCommon()
{
    if (!MasageTextToParameter())
        return false;
    if (s_Dummy == PString("DUMMY#"))
        DriverParametersReceived();
    ActOnVocabulary();
    return true;
}

bool MasageTextToParameter()
{
    const std::string& message = s_Masg.bytes();
    const std::size_t tagEnd = message.find(kFieldEnd);
    s_Dummy = tagEnd == std::string::npos ? PString() : PString(message.substr(0, tagEnd));
    if (s_Dummy != PString("DUMMY#"))
        return true;

    // Once no pair of blanks follows, the remaining fields are empty.
    std::array<std::string, kFieldCount> fields;
    std::size_t start = 0;
    // A field is taken only when a pair of blanks follows it. "DUMMY#  AB 12  8  20  " gives
    // "DUMMY#", "AB 12", "8" and "20"; four blanks in a row enclose an empty field.
    for (std::string& field : fields) {
        const std::size_t end = message.find(kFieldEnd, start);
        if (end == std::string::npos)
            break;
        field = message.substr(start, end - start);
        start = end + kFieldEnd.size();
    }
    // Every refusal happens before the first driver value is assigned, so a refused message cannot
    // leave a half-replaced driver. This one leaves gUndesignable false and so only beeps.
    for (std::size_t k = 3; k < kFieldCount; ++k)
        if (NamesNonFiniteNumber(fields[k]))
            return false;
    // Fs, Vas, Qes, Qms and Re; a Qts out of range is System Select's to tell.
    for (std::size_t k : {4, 5, 7, 8, 10}) {
        if (!DriverValueDesignable(TextToNumber(PString(fields[k])))) {
            gUndesignable = true;
            return false;
        }
    }

    // Both copies of the two texts are replaced, but the numbers below go only to the doubles
    // ending in 2; DIA, FS and the others keep their values here.
    s_SP = PString(fields[1]);
    s_SP2 = s_SP;
    s_RANG = PString(fields[2]);
    s_RANG2 = s_RANG;
    struct NumericField {
        PString& text;
        double& value;
    };
    // The order is that of the message: entry i takes field i + 3, so FS2 comes from field 4 and
    // RE2 from field 10, matching the indices checked above. The entries are references, so
    // writing to them changes the globals.
    const std::array<NumericField, 13> numbers{{{s_DIA, DIA2},
                                                {s_FS, FS2},
                                                {s_VAS, VAS2},
                                                {s_QTS, QTS2},
                                                {s_QES, QES2},
                                                {s_QMS, QMS2},
                                                {s_EFI, EFI2},
                                                {s_RE, RE2},
                                                {s_PEMX, PEMX2},
                                                {s_SD, SD2},
                                                {s_XMAX, XMAX2},
                                                {s_VD, VD2},
                                                {s_LE, LE2}}};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i].text = PString(fields[i + 3]);
        numbers[i].value = TextToNumber(numbers[i].text);
    }
    return true;
}

} // namespace orvanta
