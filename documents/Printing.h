#pragma once

#include "platform/Handles.h"
#include "platform/Printing.h"

#include <cstdint>

namespace orvanta {

// Page setup and the one-page print of the response window's current view. The user's print
// scale is GPrintScale (model/DocumentState.h), because leaving a design resets it.

// File > "Page Setup...": the page-setup sheet on the window; nothing without a window.
OSStatus MyDoPageSetup(WindowRef window);
void MyPageSetupDoneRoutine(PMPrintSession printSession, WindowRef window, bool accepted);

// File > "Print...": the print sheet on the window; one beep without a window.
OSStatus MyDoPrint(WindowRef window, std::uint32_t copies);
void MyPrintDialogDoneRoutine(PMPrintSession printSession, WindowRef window, bool accepted);

// The window's page format, made from the job's defaults on first use and validated after.
OSStatus MySetupPageFormatForPrinting(const PMPrintSession& printSession, WindowRef window,
                                      PMPageFormat& pageFormat);

// 1 when the window's page format can be measured, and then gives it the page scale; else 0.
std::uint32_t MyGetDocumentNumPagesInDoc(WindowRef window);

// The scale in percent that fits the window's width to the page, or its height where that is
// less, times the user's scale.
double CalcPrintPageScale(const PMRect& pageRect);

OSStatus MyDoPrintLoop(const PMPrintSession& printSession, const PMPrintSettings& printSettings,
                       const PMPageFormat& pageFormat, WindowRef window);

// The note alert with the error code.
void ReportPMError(OSStatus status);

} // namespace orvanta
