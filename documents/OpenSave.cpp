#include "documents/OpenSave.h"

#include "documents/DesignFile.h"
#include "documents/LinkMessages.h"
#include "documents/SavePrompts.h"
#include "documents/UpdateCheck.h"
#include "documents/link/MessageSending.h"
#include "graphs/ResponsePlot.h"
#include "model/ChangeTracking.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/SpeakerConnection.h"
#include "platform/CFStrings.h"
#include "platform/FileChannel.h"
#include "platform/FilePaths.h"
#include "platform/NumberText.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"
#include "shell/ResponseWnd.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <utility>

namespace orvanta {

namespace {

constexpr int kChannel = 1;
// One handle for the file-open timer, handed back on each installation so that a new request can
// replace the pending one.
TimerRef gFileOpenTimerRef = 0;

bool IsDesignFile(const std::string& path)
{
    const std::string extension = PathExtension(path);
    return extension == kDocumentExtension || extension == kStationeryExtension;
}

// Writes the design into a new version of the file; the old one is replaced only when the new
// one is whole. The change tracking then compares with what was written.
bool WriteDesignFile(const std::string& path)
{
    const bool opened = OpenFileForOutput(kChannel, path);
    const bool written = opened && WriteFile();
    const bool committed = CloseFile(kChannel) && written;
    if (committed) {
        DirtyCheckSpParamIn();
        DirtyCheckVentParamIn();
    }
    return committed;
}

PString SpeakerConnectionName(std::int32_t connection)
{
    static const std::array<const char*, 5> names{"Single", "Dual Parallel", "Dual Series",
                                                  "Push-Pull Parallel", "Push-Pull Series"};
    // Connections 1 to 5 map to places 0 to 4; another number gives an empty name instead of
    // reading past the table.
    return connection >= 1 && connection <= 5 ? PString(names[std::size_t(connection - 1)]) : PString();
}

// The generated name of a new design or the window's own, whatever its characters; a "/" from a
// model name would lead the dialog into another folder.
std::string ProposedName(const char* extension)
{
    const std::string title = CopyWindowTitleAsCFString(RespWndRef).utf8();
    const std::string head = title.substr(0, title.find('_'));
    ++SaveFileNum;
    std::string name;
    if (head == PStringToCFString(DocFileName).utf8() || head == PStringToCFString(s_SP).utf8()) {
        const PString number = NumberToText(SaveFileNum);
        name = PStringToCFString(s_SP + "_" + SetSystemTitle() + "_" +
                                 PString(number.bytes().substr(number.bytes().find_first_not_of(' '))) + "." +
                                 extension)
                   .utf8();
    } else {
        name = title;
        if (extension == std::string(kStationeryExtension))
            name = CFStringCopyPathReplacingExtension(name, kDocumentExtension, kStationeryExtension);
    }
    return ProposedFileName(std::move(name)).utf8();
}

// What follows the Save As sheet that window 9's "Save" raised.
std::function<void(bool saved)> gAfterSaveAs;

void PutFileSheet(const char* message, const char* extension, NavEventProc handler)
{
    if (!RespWndRef) {
        SysBeep(1);
        return;
    }
    InterceptEvHnd = 1;
    MenuDisable();
    NavDialogCreationOptions options;
    options.save = true;
    options.parent = ResponseWindow;
    options.message = message;
    options.saveFileName = ProposedName(extension);
    // The chosen name gets its kind's extension before the dialog asks about replacing a file, so
    // that every file saved opens again and no file is replaced unasked.
    options.extension = extension;
    if (const std::optional<std::string> document = GetWindowProxyFile(RespWndRef))
        options.folder = PathFolder(*document);
    NavDialogRun(options, handler, 0);
}

// What both save sheets do on Cancel and at their end.
void PutFileSheetEnded(const NavCallbackParams& params)
{
    // Cancel gives back the number that ProposedName used up. Termination is the event that clears
    // InterceptEvHnd; other events do nothing here.
    if (params.kind == NavEventKind::UserAction && params.userAction == NavUserAction::Cancel) {
        MenuResponseWnd();
        --SaveFileNum;
    } else if (params.kind == NavEventKind::Terminate) {
        InterceptEvHnd = 0;
        MenuResponseWnd();
    }
}

bool ChoseSaveAs(const NavCallbackParams& params)
{
    // The item is part of the test because both handlers dereference it.
    return params.kind == NavEventKind::UserAction && params.userAction == NavUserAction::SaveAs &&
           params.item;
}

// The record of a design file handed in, checked whole before anything changes.
std::optional<DesignRecord> CheckedDocument(const std::string& path)
{
    if (!OpenFileForInput(kChannel, path)) {
        CloseFile(kChannel);
        return std::nullopt;
    }
    std::optional<DesignRecord> record = ReadDesignRecord();
    CloseFile(kChannel);
    return record;
}

// Takes the checked record into the design; the title and flags follow the file's kind.
void ClikOpenDocmFile(const std::string& path, const DesignRecord& record)
{
    TakeDesignRecord(record);
    // The connection the loaded design was computed for, so that a cancelled Speaker Connection
    // sheet returns to it.
    SpConNumBak = SpConNum;
    s_SpConType = SpeakerConnectionName(SpConNum);
    DocFileNameCF = PathFileName(path);
    DirtyFlag = 0;
    if (PathExtension(path) == kDocumentExtension) {
        FileOpenFlag = 1;
        SaveAsFlag = 1;
    } else {
        DocFileNameCF = "untitled.orvnx";
        FileOpenFlag = 0;
        SaveAsFlag = 0;
    }
}

} // namespace

bool SaveFile()
{
    // The target is the file attached to the window. Without a window or an attached file nothing
    // is written and the caller gets false.
    const std::optional<std::string> path = RespWndRef ? GetWindowProxyFile(RespWndRef) : std::nullopt;
    if (!path || !WriteDesignFile(*path))
        return false;
    DirtyFlag = 0;
    SetWindowModified(RespWndRef, false);
    return true;
}

void SaveAsFile()
{
    SaveAsFileThen(nullptr);
}

void SaveAsFileThen(std::function<void(bool saved)> then)
{
    gAfterSaveAs = std::move(then);
    PutFileSheet("Save This File As...", kDocumentExtension, OpenDialogPutFileHandler);
}

void OpenDialogPutFileHandler(const NavCallbackParams& params, std::int32_t)
{
    const auto after = [](bool saved) {
        if (std::function<void(bool)> then = std::exchange(gAfterSaveAs, nullptr))
            then(saved);
    };
    if (!ChoseSaveAs(params) || !RespWndRef) {
        PutFileSheetEnded(params);
        if (params.kind == NavEventKind::UserAction && params.userAction == NavUserAction::Cancel)
            after(false);
        return;
    }
    const std::string& path = *params.item;
    if (!WriteDesignFile(path)) {
        after(false);
        return;
    }
    DocFileNameCF = PathFileName(path);
    SetWindowModified(RespWndRef, false);
    SetWindowProxyFile(RespWndRef, path);
    SetWindowTitle(RespWndRef, CFString(DocFileNameCF));
    FileOpenFlag = 1;
    SaveAsFlag = 1;
    DirtyFlag = 0;
    MenuResponseWnd();
    after(true);
}

void SaveAsStationeryFile()
{
    PutFileSheet("Save This Stationery File As...", kStationeryExtension, OpenDialogPutStationeryFileHandler);
}

void OpenDialogPutStationeryFileHandler(const NavCallbackParams& params, std::int32_t)
{
    if (!ChoseSaveAs(params)) {
        PutFileSheetEnded(params);
        return;
    }
    WriteDesignFile(*params.item);
    MenuResponseWnd();
}

void OpenDialogFile()
{
    NavDialogCreationOptions options;
    options.message = "Select Open File.";
    options.filter = OpenDialogFilter;
    NavDialogRun(options, OpenDialogGetFileHandler, 0);
}

bool OpenDialogFilter(const std::string& path)
{
    return IsFolder(path) || IsDesignFile(path);
}

void OpenDialogGetFileHandler(const NavCallbackParams& params, std::int32_t)
{
    // The other events, Cancel and termination included, go to MenuAfterCloseWnd.
    if (params.kind == NavEventKind::UserAction && params.userAction == NavUserAction::Open && params.item)
        ClikOpenDocm(*params.item);
    else
        MenuAfterCloseWnd();
}

void ClikOpenDocm(const std::string& path)
{
    if (!IsDesignFile(path)) {
        // A design on screen keeps its menus and its way of saving.
        if (!RespWndRef) {
            FileOpenFlag = 1;
            MenuAfterCloseWnd();
        }
        SysBeep(1);
        DelayMilliseconds(300);
        SysBeep(1);
        return;
    }
    // Set before the messages go out, because an answer can lead DatabaseIsFree to open whatever
    // path stands here.
    g_FsRef = path;
    SndAppleEvent(MakeFourCC("Plvo"), "BootedPlmrFromOrvnByFile", "Pelmora");
    SndAppleEvent(MakeFourCC("Sndl"), "BootedSndlFromOrvnByFile", "Sindrel");
    SndAppleEvent(MakeFourCC("Tvsk"), "QuitTvsk", "Tavisk");
    SelfOpenFlag = 1;
    // Unsaved changes lead to a question first. Otherwise the 0.2 second delay leaves time for a
    // sibling to answer and clear SelfOpenFlag; the interval of 0 asks for no repetition.
    if (DirtyFlag == 1)
        NavAskWind(SaveContext::OpenFile);
    else
        InstallCarbonTimerFileOpen(0.2, 0);
}

TimerRef InstallCarbonTimerFileOpen(double delay, double interval)
{
    return ReinstallEventLoopTimer(gFileOpenTimerRef, delay, interval, CarbonTimerActionFileOpen, 0);
}

void CarbonTimerActionFileOpen(TimerRef, std::int32_t)
{
    // A flag that is no longer 1 means the opening was called off or already done by
    // DatabaseIsFree.
    if (SelfOpenFlag != 1)
        return;
    SelfOpenFlag = 0;
    OpenDocmFile();
}

bool OpenDocmFile()
{
    const std::string path = g_FsRef;
    if (!IsDesignFile(path)) {
        SysBeep(1);
        return false;
    }
    // Read and checked before CloseWindows, so a refused file leaves the present design and its
    // window on screen.
    const std::optional<DesignRecord> record = CheckedDocument(path);
    if (!record)
        return false;
    AppClickOpnFlag = 1;
    InitSetupFlag = 1; // a design read needs no Initial Setup
    FileOpenFlag = 1;
    SaveAsFlag = 1;
    CloseWindows();
    // Has to come after the old windows are closed and before ResponseWnd, which builds the new
    // window from the loaded design.
    ClikOpenDocmFile(path, *record);
    ResponseWnd();
    ValueDisp();
    MenuResponseWnd();
    ReDispResposeWnd();
    ShowCBBoxAlignEditField();
    if (UpdateForCheck == 1 && CheckForUpFlag == 0) {
        // Any nonzero value keeps a further check from starting; 255 tells this case from the 1
        // that DriverParametersReceived sets.
        CheckForUpFlag = 255;
        InitUpdateFlag();
        CheckForVersion();
    }
    return true;
}

OSStatus HandleOpenDoc(const AppleEvent& event, std::int32_t)
{
    // A prompt or sheet up keeps the design it is about; the load waits for it.
    if (!event.documents.empty())
        RunWhenNoModalWindow(DefaultParametersWindow,
                             [path = event.documents.back()] { ClikOpenDocm(path); });
    return noErr;
}

void InstallAEHandlers()
{
    AEInstallEventHandler(kCoreEventClass, kAEOpenDocuments, HandleOpenDoc, 0, false);
    AEInstallEventHandler(kOrvnEventClass, kTextEventID, DoAppleEvent, 0, false);
}

std::string CFStringCopyPathReplacingExtension(const std::string& path, const std::string& oldExtension,
                                               const std::string& newExtension)
{
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    const std::string extension = PathExtension(path);
    if (extension.empty() || lower(extension) != lower(oldExtension))
        return path;
    return path.substr(0, path.size() - extension.size()) + newExtension;
}

} // namespace orvanta
