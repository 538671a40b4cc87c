/*
 * Runs the page-setup and print sheets of the response window and prints its view on one page. A
 * sheet's result arrives in a done routine that gets the session and the window, so the page
 * format and print settings are kept as window properties in between. MyDoPrint prepares both and
 * raises the sheet; MyPrintDialogDoneRoutine then prints through MyDoPrintLoop. For printing, the
 * format holds a fitted scale, while GPrintScale keeps the user's own.
 */
#include "documents/Printing.h"

#include "graphs/ResponsePlot.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/SharedDefaults.h"
#include "platform/Alerts.h"
#include "platform/Bundle.h"
#include "platform/NumberText.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "shell/InitMenu.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"

#include <algorithm>
#include <any>

namespace orvanta {

namespace {

constexpr FourCC kCreator = MakeFourCC("MyAp");
constexpr FourCC kPageFormatTag = MakeFourCC("PagF");
constexpr FourCC kPrintSettingsTag = MakeFourCC("PrtS");

template <class T> T Property(WindowRef window, FourCC tag)
{
    const std::any* value = GetWindowProperty(window, kCreator, tag);
    // The pointer form of any_cast gives null instead of throwing, so a missing property and one
    // of another type both come back as an empty T, which the callers test for.
    const T* held = value ? std::any_cast<T>(value) : nullptr;
    return held ? *held : T();
}

// The sheets are done: the response window's menus again. A window closed meanwhile has had its
// menus rebuilt by whoever closed it.
void RestoreMenus(WindowRef window)
{
    if (!window)
        return;
    MenuResponseWnd();
    MenuPlotForResponse();
}

} // namespace

// A new format is stored only once its defaults are in, and a stored one that fails validation is
// removed, so that the next call starts from defaults again. On failure pageFormat comes back
// empty.
OSStatus MySetupPageFormatForPrinting(const PMPrintSession& printSession, WindowRef window,
                                      PMPageFormat& pageFormat)
{
    pageFormat = Property<PMPageFormat>(window, kPageFormatTag);
    OSStatus status = noErr;
    if (!pageFormat) {
        status = PMCreatePageFormat(pageFormat);
        if (status == noErr)
            status = PMSessionDefaultPageFormat(printSession, pageFormat);
        if (status == noErr)
            SetWindowProperty(window, kCreator, kPageFormatTag, pageFormat);
        else
            pageFormat.reset();
    } else {
        status = PMSessionValidatePageFormat(printSession, pageFormat);
        if (status != noErr) {
            RemoveWindowProperty(window, kCreator, kPageFormatTag);
            pageFormat.reset();
        }
    }
    return status;
}

OSStatus MyDoPageSetup(WindowRef window)
{
    if (!window)
        return noErr;
    PMPrintSession printSession;
    PMPageFormat pageFormat;
    OSStatus status = PMCreateSession(printSession);
    if (status == noErr)
        status = MySetupPageFormatForPrinting(printSession, window, pageFormat);
    // The done routine has to be named before the dialog call, since the sheet's result goes there
    // and not to this caller.
    if (status == noErr)
        status = PMSessionUseSheets(printSession, window, MyPageSetupDoneRoutine);
    if (status == noErr) {
        SetThemeCursor(ThemeCursor::Arrow);
        status = PMSessionPageSetupDialog(printSession, pageFormat);
    }
    if (status != noErr) {
        printSession.reset();
        ReportPMError(status);
        // No sheet will restore the menus that were disabled for it.
        RestoreMenus(window);
    }
    return status;
}

// Whether the sheet was accepted is ignored: the scale is read from the window's format either
// way. If no format can be had, GPrintScale stays as it was.
void MyPageSetupDoneRoutine(PMPrintSession printSession, WindowRef window, bool)
{
    PMPageFormat pageFormat;
    if (MySetupPageFormatForPrinting(printSession, window, pageFormat) == noErr)
        PMGetScale(pageFormat, GPrintScale);
    printSession.reset();
    RestoreMenus(window);
}

OSStatus MyDoPrint(WindowRef window, std::uint32_t copies)
{
    if (!window) {
        SysBeep(30);
        return noErr;
    }
    PMPrintSession printSession;
    PMPageFormat pageFormat;
    PMPrintSettings printSettings;
    OSStatus status = PMCreateSession(printSession);
    if (status == noErr)
        status = MySetupPageFormatForPrinting(printSession, window, pageFormat);
    if (status == noErr)
        status = PMCreatePrintSettings(printSettings);
    if (status == noErr)
        status = PMSessionDefaultPrintSettings(printSession, printSettings);
    if (status == noErr)
        status = PMPrintSettingsSetJobName(printSettings, ProposedFileName(s_SP + " " + SetResponseTitle()));
    // The page count finds the format through its window property, so MySetupPageFormatForPrinting
    // must have run before. The call also puts the fitted scale into that format.
    if (status == noErr)
        status = PMSetPageRange(printSettings, 1, MyGetDocumentNumPagesInDoc(window));
    if (status == noErr)
        status = PMSetCopies(printSettings, copies, false); // the dialog's Copies box is honoured
    if (status == noErr) {
        // Stored before the dialog is raised, because the done routine looks the settings up on
        // the window.
        SetWindowProperty(window, kCreator, kPrintSettingsTag, printSettings);
        status = PMSessionUseSheets(printSession, window, MyPrintDialogDoneRoutine);
    }
    if (status == noErr)
        status = PMSessionPrintDialog(printSession, printSettings, pageFormat);
    if (status != noErr) {
        RemoveWindowProperty(window, kCreator, kPrintSettingsTag);
        printSettings.reset();
        printSession.reset();
        ReportPMError(status);
        RestoreMenus(window);
    }
    return status;
}

// The settings last for one job, accepted or cancelled, while the page format stays with the
// window. If either is missing, nothing is printed.
void MyPrintDialogDoneRoutine(PMPrintSession printSession, WindowRef window, bool accepted)
{
    OSStatus status = noErr;
    PMPrintSettings printSettings = Property<PMPrintSettings>(window, kPrintSettingsTag);
    const PMPageFormat pageFormat = Property<PMPageFormat>(window, kPageFormatTag);
    if (printSettings && pageFormat) {
        if (accepted)
            status = MyDoPrintLoop(printSession, printSettings, pageFormat, window);
        printSettings.reset();
        RemoveWindowProperty(window, kCreator, kPrintSettingsTag);
    }
    // The page-setup sheet shows the user's own scale again, not the one the page used.
    if (pageFormat) {
        const OSStatus scaleStatus = PMSetScale(pageFormat, GPrintScale);
        if (status == noErr)
            status = scaleStatus;
    }
    printSession.reset();
    // A file that could not be written whole has had the file-error alert already.
    if (status != noErr && status != kPMFileError)
        ReportPMError(status);
    RestoreMenus(window);
}

// Besides counting, this changes the scale of the window's format; MyPrintDialogDoneRoutine puts
// the user's scale back afterwards.
std::uint32_t MyGetDocumentNumPagesInDoc(WindowRef window)
{
    const PMPageFormat pageFormat = Property<PMPageFormat>(window, kPageFormatTag);
    PMRect pageRect;
    if (!pageFormat || PMGetAdjustedPageRect(pageFormat, pageRect) != noErr)
        return 0;
    // The user's scale is in CalcPrintPageScale already; it is applied once.
    PMSetScale(pageFormat, CalcPrintPageScale(pageRect));
    return 1;
}

double CalcPrintPageScale(const PMRect& pageRect)
{
    // A page taller than wide is fitted by its right edge, any other, a square included, by its
    // bottom edge. Right 559 with bottom 783 gives about 102.5 percent, and right 783 with bottom
    // 559 about 71.5, both before the cap by height. The user's scale is a percentage too: a base
    // of 80 at 50 gives 40.
    double base = 0;
    if (pageRect.bottom > pageRect.right) {
        const double right = pageRect.right;
        base = (1.0087193876e-13 * right * right + 0.0017889308287 * right + 3.4395623905e-8) * 102.5;
    } else {
        const double bottom = pageRect.bottom;
        base = (-9.503963872e-14 * bottom * bottom + 0.0017889086477 * bottom - 3.2402136307e-8) * 71.5;
    }
    // The width fit alone lets a portrait Letter page lose its foot.
    base = std::min(base, pageRect.bottom / kPrintedPageBottom * 100);
    return base * GPrintScale / 100;
}

OSStatus MyDoPrintLoop(const PMPrintSession& printSession, const PMPrintSettings& printSettings,
                       const PMPageFormat& pageFormat, WindowRef window)
{
    // Counting again also fits the scale to the format as the dialog left it. A count of 0 brings
    // last down to 0, so the loop draws no page.
    const std::uint32_t pageCount = MyGetDocumentNumPagesInDoc(window);
    std::uint32_t first = 1;
    std::uint32_t last = 1;
    OSStatus status = PMGetFirstPage(printSettings, first);
    if (status == noErr)
        status = PMGetLastPage(printSettings, last);
    if (status == noErr && last > pageCount) {
        last = pageCount;
        status = PMSetLastPage(printSettings, last, false);
    }
    if (status == noErr)
        status = PMSessionBeginDocument(printSession, printSettings, pageFormat);
    if (status != noErr)
        return status;
    for (std::uint32_t page = first; page <= last && status == noErr && PMSessionError(printSession) == noErr;
         ++page) {
        status = PMSessionBeginPage(printSession, pageFormat);
        if (status == noErr) {
            // DoPrint is raised for the drawing calls alone and cleared before the page ends, so
            // that later drawing does not run with it set.
            DoPrint = 1;
            ResponsePrint();
            if (PrintDateCheck == 1)
                DrawDateTime();
            DoPrint = 0;
        }
        // Called even when the page failed to begin; the earlier error is the one kept.
        const OSStatus endPage = PMSessionEndPage(printSession);
        if (status == noErr)
            status = endPage;
    }
    const OSStatus endDocument = PMSessionEndDocument(printSession);
    if (status == noErr)
        status = endDocument;
    // With no failed call, an error held by the session itself, such as a cancelled job, still
    // reaches the caller.
    return status != noErr ? status : PMSessionError(printSession);
}

void ReportPMError(OSStatus status)
{
    PromptRequest alert;
    alert.alertType = AlertType::Note;
    alert.message = "Error code " + PStringToCFString(NumberToText(status)).utf8();
    alert.informative = status == kPMNoDefaultPrinter ? "No default printer specified" : "Printing error";
    alert.buttons = {"OK"};
    alert.defaultButton = 1;
    alert.cancelButton = 1;
    AskPrompt(alert, nullptr);
}

} // namespace orvanta
