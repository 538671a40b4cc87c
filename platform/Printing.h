#pragma once

#include "platform/CFStrings.h"
#include "platform/Handles.h"
#include "platform/PlatformTypes.h"

#include <cstdint>
#include <memory>

namespace orvanta {

// Printing on Qt Print Support in the shape of a print job with its page format and print
// settings. The page format holds the paper, its orientation and the page scale in percent; the
// print settings hold the printer or the PDF file the print dialog chose. Releasing is letting
// the reference go.

inline constexpr OSStatus kPMGeneralError = -30870;
inline constexpr OSStatus kPMNoDefaultPrinter = -30872;
// A PDF file that could not be written whole; the file-error alert has been shown and no part of
// the file is left.
inline constexpr OSStatus kPMFileError = -36;

// Points; the origin is the top left of the page's printable area.
struct PMRect {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

struct PrintSession;
struct PageFormat;
struct PrintSettings;
using PMPrintSession = std::shared_ptr<PrintSession>;
using PMPageFormat = std::shared_ptr<PageFormat>;
using PMPrintSettings = std::shared_ptr<PrintSettings>;

OSStatus PMCreateSession(PMPrintSession& session);
OSStatus PMCreatePageFormat(PMPageFormat& format);
// The default printer's paper (A4 or Letter by the locale when there is none), portrait, 100 %.
OSStatus PMSessionDefaultPageFormat(const PMPrintSession& session, const PMPageFormat& format);
OSStatus PMSessionValidatePageFormat(const PMPrintSession& session, const PMPageFormat& format);
OSStatus PMCreatePrintSettings(PMPrintSettings& settings);
OSStatus PMSessionDefaultPrintSettings(const PMPrintSession& session, const PMPrintSettings& settings);

OSStatus PMPrintSettingsSetJobName(const PMPrintSettings& settings, const CFString& name);
// The pages that can be asked for; the print dialog offers no other range.
OSStatus PMSetPageRange(const PMPrintSettings& settings, std::uint32_t minPage, std::uint32_t maxPage);
OSStatus PMGetFirstPage(const PMPrintSettings& settings, std::uint32_t& first);
OSStatus PMGetLastPage(const PMPrintSettings& settings, std::uint32_t& last);
OSStatus PMSetLastPage(const PMPrintSettings& settings, std::uint32_t last, bool lock);
// Locked copies are printed whatever the dialog was told.
OSStatus PMSetCopies(const PMPrintSettings& settings, std::uint32_t copies, bool lock);

// The printable area of the paper in its orientation, from (0, 0), at a scale of 100 %.
OSStatus PMGetAdjustedPageRect(const PMPageFormat& format, PMRect& rect);
OSStatus PMGetScale(const PMPageFormat& format, double& scale);
OSStatus PMSetScale(const PMPageFormat& format, double scale);

// The sheets of the job are shown window-modal on the window; the routine runs when one closes.
using PMSheetDoneProc = void (*)(PMPrintSession session, WindowRef window, bool accepted);
OSStatus PMSessionUseSheets(const PMPrintSession& session, WindowRef window, PMSheetDoneProc done);
// Paper, orientation and scale (Qt's own page setup has no scale on Linux).
OSStatus PMSessionPageSetupDialog(const PMPrintSession& session, const PMPageFormat& format);
OSStatus PMSessionPrintDialog(const PMPrintSession& session, const PMPrintSettings& settings,
                              const PMPageFormat& format);

// kPMNoDefaultPrinter when the dialog chose neither a printer that exists nor a file.
OSStatus PMSessionBeginDocument(const PMPrintSession& session, const PMPrintSettings& settings,
                                const PMPageFormat& format);
// While a page is open the drawing primitives' page calls paint on it, in points times the
// page format's scale, from the printable area's top left.
OSStatus PMSessionBeginPage(const PMPrintSession& session, const PMPageFormat& format);
OSStatus PMSessionEndPage(const PMPrintSession& session);
OSStatus PMSessionEndDocument(const PMPrintSession& session);
OSStatus PMSessionError(const PMPrintSession& session);

} // namespace orvanta
