/*
 * Runs a print job on Qt: page format and print settings are prepared, optionally changed in
 * sheets, and then painted page by page to a printer or a PDF file. The settings need
 * PMSessionDefaultPrintSettings first, because it creates the QPrinter that the print dialog and
 * PMSessionBeginDocument work on. Sheets return at once and answer later through the routine given
 * to PMSessionUseSheets. A document then goes through begin document, begin and end for each page,
 * and end document, with the session holding the open painter, the output device and the recorded
 * error.
 */
#include "platform/Printing.h"

#include "platform/DrawingTarget.h"
#include "platform/FileChannel.h"
#include "platform/PlatformInternal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTimer>

#include <array>
#include <limits>

namespace orvanta {

// A new format has an invalid paper size, so PMSessionValidatePageFormat refuses it until a
// default or a chosen paper is filled in. The scale is in percent and must stay above 0.
struct PageFormat {
    QPageSize size;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double scale = 100;
};

// Holds what the caller asked for, while the dialog's choices live in the printer itself. The
// printer is null until PMSessionDefaultPrintSettings; lastPage is the answer of PMGetLastPage
// when it is locked or the printer has no page range.
struct PrintSettings {
    std::unique_ptr<QPrinter> printer;
    QString jobName;
    std::uint32_t minPage = 1;
    std::uint32_t maxPage = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t lastPage = std::numeric_limits<std::uint32_t>::max();
    bool lastLocked = false;
    std::uint32_t copies = 1;
    bool copiesLocked = false;
};

// The state of one document. The member order matters: destruction runs backwards, so the painter
// goes before the PDF writer it paints on, and the writer before its file. The device pointer owns
// nothing; for a printer it points into the print settings, which must therefore outlive the
// document.
struct PrintSession {
    WindowRef window;
    PMSheetDoneProc done = nullptr;
    OSStatus error = noErr;
    // The printer, or for a PDF file a writer on a file that is committed only when whole.
    QPagedPaintDevice* device = nullptr;
    // Dots per inch of the device; PMSessionBeginPage divides it by 72 to turn points into device
    // units.
    int resolution = 72;
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPainter> painter;
    int pagesBegun = 0;
};

namespace {

// Every page keeps a quarter inch free on each side, as printers commonly need.
constexpr double kMarginPoints = 18;

// The papers offered in the page setup, in this order. The first also stands in for a paper that
// is not in the list.
constexpr std::array kPapers{QPageSize::A4, QPageSize::Letter, QPageSize::Legal,   QPageSize::A3,
                             QPageSize::A5, QPageSize::B5,     QPageSize::Tabloid, QPageSize::Executive};

// Used for measuring as well as for printing, so that both agree on the printable area. A4 is 595
// by 842 points; less 18 on each side that leaves 559 by 806, or 806 by 559 in landscape.
QPageLayout layoutOf(const PageFormat& format)
{
    return QPageLayout(format.size, format.orientation,
                       QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                       QPageLayout::Point);
}

// Looks up the QPageSize key, not the display name. An unknown name gives an invalid size, which
// takeValues reads as "keep the present paper".
QPageSize paperNamed(const std::string& name)
{
    for (const QPageSize::PageSizeId id : kPapers) {
        if (QPageSize::key(id).toStdString() == name)
            return QPageSize(id);
    }
    return QPageSize();
}

// Null when the window has no record; the dialogs then become application-modal, as there is no
// window to be modal to.
QWidget* sheetParent(const PrintSession& session)
{
    const platform::WindowRecord* record = platform::recordOf(session.window);
    return record ? record->window.data() : nullptr;
}

// The sheet's answer arrives from the event loop, after the caller has returned.
void finishSheet(const PMPrintSession& session, bool accepted)
{
    if (session->done)
        session->done(session, session->window, accepted);
}

platform::test::PageSetupValues valuesOf(const PageFormat& format)
{
    return {QPageSize::key(format.size.id()).toStdString(), format.orientation == QPageLayout::Landscape,
            format.scale};
}

// An unknown paper or a scale of 0 or less leaves the old value in place, while the orientation is
// always taken over.
void takeValues(PageFormat& format, const platform::test::PageSetupValues& values)
{
    if (const QPageSize size = paperNamed(values.paper); size.isValid())
        format.size = size;
    format.orientation = values.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (values.scale > 0)
        format.scale = values.scale;
}

// Builds the sheet and returns while it is still open. The handler copies the shared pointers, so
// session and format live until the answer is in, and the format changes only on OK.
void showPageSetupDialog(const PMPrintSession& session, const PMPageFormat& format)
{
    auto* dialog = new QDialog(sheetParent(*session));
    dialog->setWindowTitle(QStringLiteral("Page Setup"));
    auto* paper = new QComboBox(dialog);
    for (const QPageSize::PageSizeId id : kPapers)
        paper->addItem(QPageSize::name(id), QPageSize::key(id));
    // findData returns -1 for a paper outside the list, which max turns into entry 0.
    paper->setCurrentIndex(std::max(0, paper->findData(QPageSize::key(format->size.id()))));
    auto* orientation = new QComboBox(dialog);
    orientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    orientation->setCurrentIndex(format->orientation == QPageLayout::Landscape ? 1 : 0);
    auto* scale = new QDoubleSpinBox(dialog);
    // The box clamps what it is given: a format at 5 % shows 10 %, and accepting the dialog stores
    // that 10.
    scale->setRange(10, 400);
    scale->setDecimals(0);
    scale->setSuffix(QStringLiteral(" %"));
    scale->setValue(format->scale);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    auto* form = new QFormLayout(dialog);
    form->addRow(QStringLiteral("Paper Size:"), paper);
    form->addRow(QStringLiteral("Orientation:"), orientation);
    form->addRow(QStringLiteral("Scale:"), scale);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // QDialog emits finished for OK, Cancel and closing alike, so the done routine hears of a
    // refusal too.
    QObject::connect(dialog, &QDialog::finished, dialog, [=](int result) {
        const bool accepted = result == QDialog::Accepted;
        if (accepted)
            takeValues(*format, {paper->currentData().toString().toStdString(),
                                 orientation->currentIndex() == 1, scale->value()});
        finishSheet(session, accepted);
    });
    dialog->setWindowModality(sheetParent(*session) ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// QPrintDialog writes the user's choices straight into the settings' printer, so the handler has
// only the outcome to pass on.
void showPrintDialog(const PMPrintSession& session, const PMPrintSettings& settings)
{
    auto* dialog = new QPrintDialog(settings->printer.get(), sheetParent(*session));
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The default maxPage, 4294967295, does not fit an int, so the upper bound is cut to 9999
    // before the conversion.
    dialog->setMinMax(int(settings->minPage), int(std::min<std::uint32_t>(settings->maxPage, 9999)));
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [session](int result) { finishSheet(session, result == QDialog::Accepted); });
    dialog->setWindowModality(sheetParent(*session) ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// A printer that exists, or a file.
bool hasTarget(const QPrinter& printer)
{
    // PDF output counts only with a file name. Otherwise the printer's name is looked up among the
    // system's printers, since a name alone does not prove that the printer exists.
    if (printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty() && !QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

} // namespace

OSStatus PMCreateSession(PMPrintSession& session)
{
    session = std::make_shared<PrintSession>();
    return noErr;
}

OSStatus PMCreatePageFormat(PMPageFormat& format)
{
    format = std::make_shared<PageFormat>();
    return noErr;
}

OSStatus PMSessionDefaultPageFormat(const PMPrintSession& session, const PMPageFormat& format)
{
    if (!session || !format)
        return paramErr;
    QPageSize size = QPrinterInfo::defaultPrinter().defaultPageSize();
    // Without a default printer the reported size is invalid, and the system's measurement units
    // decide instead.
    if (!size.isValid())
        size =
            QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                         : QPageSize::A4);
    *format = PageFormat{size, QPageLayout::Portrait, 100};
    return noErr;
}

// Only checks; a bad format is reported and not corrected.
OSStatus PMSessionValidatePageFormat(const PMPrintSession& session, const PMPageFormat& format)
{
    if (!session || !format)
        return paramErr;
    return format->size.isValid() && format->scale > 0 ? noErr : kPMGeneralError;
}

OSStatus PMCreatePrintSettings(PMPrintSettings& settings)
{
    settings = std::make_shared<PrintSettings>();
    return noErr;
}

// Calling this again replaces the printer and with it the choices made in a dialog; job name, page
// range and copies stay.
OSStatus PMSessionDefaultPrintSettings(const PMPrintSession& session, const PMPrintSettings& settings)
{
    if (!session || !settings)
        return paramErr;
    settings->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return noErr;
}

OSStatus PMPrintSettingsSetJobName(const PMPrintSettings& settings, const CFString& name)
{
    if (!settings)
        return paramErr;
    settings->jobName = QString::fromStdString(name.utf8());
    return noErr;
}

OSStatus PMSetPageRange(const PMPrintSettings& settings, std::uint32_t minPage, std::uint32_t maxPage)
{
    if (!settings || minPage < 1 || maxPage < minPage)
        return paramErr;
    settings->minPage = minPage;
    settings->maxPage = maxPage;
    return noErr;
}

// The printer's fromPage is 0 when no range was chosen, so the larger value wins: with minPage 1,
// a choice of 3 gives 3 and no choice gives 1.
OSStatus PMGetFirstPage(const PMPrintSettings& settings, std::uint32_t& first)
{
    if (!settings || !settings->printer)
        return paramErr;
    first =
        std::max<std::uint32_t>(settings->minPage, std::uint32_t(std::max(0, settings->printer->fromPage())));
    return noErr;
}

OSStatus PMGetLastPage(const PMPrintSettings& settings, std::uint32_t& last)
{
    if (!settings || !settings->printer)
        return paramErr;
    const int to = settings->printer->toPage();
    // A toPage of 0 means that no range was chosen. With lastPage 8 and a dialog choice of 5 the
    // result is 5, but 8 if the last page is locked.
    last = settings->lastLocked || to <= 0 ? settings->lastPage : std::uint32_t(to);
    return noErr;
}

OSStatus PMSetLastPage(const PMPrintSettings& settings, std::uint32_t last, bool lock)
{
    if (!settings)
        return paramErr;
    settings->lastPage = last;
    settings->lastLocked = lock;
    return noErr;
}

// The copies are the dialog's starting value. The lock takes effect in PMSessionBeginDocument,
// which then sets the number again over the dialog's choice.
OSStatus PMSetCopies(const PMPrintSettings& settings, std::uint32_t copies, bool lock)
{
    if (!settings || copies < 1)
        return paramErr;
    settings->copies = copies;
    settings->copiesLocked = lock;
    return noErr;
}

// The format's scale is not applied to the result: portrait A4 gives bottom 806 and right 559 at
// 50 % as well as at 100 %.
OSStatus PMGetAdjustedPageRect(const PMPageFormat& format, PMRect& rect)
{
    if (!format || !format->size.isValid())
        return paramErr;
    const QRectF printable = layoutOf(*format).paintRect(QPageLayout::Point);
    rect = {0, 0, printable.height(), printable.width()};
    return noErr;
}

OSStatus PMGetScale(const PMPageFormat& format, double& scale)
{
    if (!format)
        return paramErr;
    scale = format->scale;
    return noErr;
}

OSStatus PMSetScale(const PMPageFormat& format, double scale)
{
    // Written as a negated comparison so that NaN is refused along with 0 and negative scales.
    if (!format || !(scale > 0))
        return paramErr;
    format->scale = scale;
    return noErr;
}

OSStatus PMSessionUseSheets(const PMPrintSession& session, WindowRef window, PMSheetDoneProc done)
{
    if (!session)
        return paramErr;
    session->window = window;
    session->done = done;
    return noErr;
}

OSStatus PMSessionPageSetupDialog(const PMPrintSession& session, const PMPageFormat& format)
{
    if (!session || !format)
        return paramErr;
    // An installed answerer replaces the dialog. It still answers from the event loop, so callers
    // see the same order as with a real sheet: this call returns first, the done routine runs
    // later. The lambda copies all it uses, because the locals are gone by then.
    if (const auto& answerer = platform::hooks().pageSetupAnswerer) {
        const platform::test::PageSetupValues shown = valuesOf(*format);
        QTimer::singleShot(0, qApp, [session, format, answerer, shown] {
            const platform::test::PageSetupAnswer answer = answerer(shown);
            if (answer.accepted)
                takeValues(*format, answer.values);
            finishSheet(session, answer.accepted);
        });
        return noErr;
    }
    showPageSetupDialog(session, format);
    return noErr;
}

OSStatus PMSessionPrintDialog(const PMPrintSession& session, const PMPrintSettings& settings,
                              const PMPageFormat& format)
{
    if (!session || !settings || !settings->printer || !format)
        return paramErr;
    // The printer is loaded before the dialog opens, so that the dialog starts from the job's
    // paper, name and copies.
    settings->printer->setPageLayout(layoutOf(*format));
    settings->printer->setDocName(settings->jobName);
    settings->printer->setCopyCount(int(settings->copies));
    platform::Hooks& hooks = platform::hooks();
    if (hooks.printDialogAnswerer) {
        const platform::test::PrintDialogRequest request{settings->jobName.toStdString(), settings->minPage,
                                                         settings->maxPage, settings->copies};
        hooks.printDialogs.push_back(request);
        QTimer::singleShot(0, qApp, [session, settings, request, answerer = hooks.printDialogAnswerer] {
            const platform::test::PrintDialogAnswer answer = answerer(request);
            if (answer.accepted && !answer.pdfFile.empty()) {
                settings->printer->setOutputFormat(QPrinter::PdfFormat);
                settings->printer->setOutputFileName(QString::fromStdString(answer.pdfFile));
            }
            // Without a positive toPage the printer keeps its range, and PMGetFirstPage and
            // PMGetLastPage fall back to the settings.
            if (answer.accepted && answer.toPage > 0) {
                settings->printer->setPrintRange(QPrinter::PageRange);
                settings->printer->setFromTo(answer.fromPage, answer.toPage);
            }
            finishSheet(session, answer.accepted);
        });
        return noErr;
    }
    showPrintDialog(session, settings);
    return noErr;
}

// Chooses the device and opens the painter on it. Apart from paramErr, each failure is also stored
// in the session, where PMSessionError finds it later.
OSStatus PMSessionBeginDocument(const PMPrintSession& session, const PMPrintSettings& settings,
                                const PMPageFormat& format)
{
    if (!session || !settings || !settings->printer || !format)
        return paramErr;
    QPrinter& printer = *settings->printer;
    if (!hasTarget(printer))
        return session->error = kPMNoDefaultPrinter;
    printer.setDocName(settings->jobName);
    // With full page off, the painter's origin is the top left of the printable area, the same
    // origin that PMGetAdjustedPageRect measures from. The layout is set again because the print
    // dialog may have changed the printer's.
    printer.setFullPage(false);
    printer.setPageLayout(layoutOf(*format));
    if (settings->copiesLocked)
        printer.setCopyCount(int(settings->copies));
    platform::hooks().printedCopies.push_back(std::uint32_t(printer.copyCount()));
    session->device = &printer;
    session->resolution = printer.resolution();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Qt's PDF printer reports success on a full disk and leaves half a file behind.
        const QString path = printer.outputFileName();
        // QSaveFile writes to a temporary file and puts it in place on commit, so an existing file
        // of that name survives a failed job.
        session->file = std::make_unique<QSaveFile>(path);
        if (!session->file->open(QIODevice::WriteOnly)) {
            ReportFileError(
                QStringLiteral("\"%1\": %2").arg(path, session->file->errorString()).toStdString());
            session->file.reset();
            return session->error = kPMFileError;
        }
        session->pdf = std::make_unique<QPdfWriter>(session->file.get());
        // The writer takes over the printer's resolution, because PMSessionBeginPage scales by the
        // session's value whichever device is in use.
        session->pdf->setResolution(session->resolution);
        session->pdf->setPageLayout(layoutOf(*format));
        session->pdf->setTitle(settings->jobName);
        session->pdf->setCreator(QStringLiteral("Orvanta"));
        session->device = session->pdf.get();
    }
    session->painter = std::make_unique<QPainter>();
    if (!session->painter->begin(session->device)) {
        // Taken down in the order of use: painter, then writer, then file. The uncommitted file is
        // discarded.
        session->painter.reset();
        session->pdf.reset();
        session->file.reset();
        return session->error = kPMGeneralError;
    }
    session->pagesBegun = 0;
    return noErr;
}

OSStatus PMSessionBeginPage(const PMPrintSession& session, const PMPageFormat& format)
{
    if (!session || !session->painter || !format)
        return paramErr;
    // Beginning the painter already opened the first page, so newPage is called from the second
    // on; calling it for the first would leave a blank sheet in front.
    if (session->pagesBegun > 0 && !session->device->newPage())
        return session->error = kPMGeneralError;
    ++session->pagesBegun;
    QPainter& painter = *session->painter;
    // The transform outlasts a page, so without the reset the scales would multiply from page to
    // page.
    painter.resetTransform();
    // Device units per scaled point: at 1200 dots per inch and 150 %, 1200 / 72 * 1.5 = 25.
    const double k = session->resolution / 72.0 * format->scale / 100.0;
    painter.scale(k, k);
    setPrintPainter(&painter);
    return noErr;
}

// Only detaches the drawing calls from the painter. The page break waits for the next
// PMSessionBeginPage, so the last page is not followed by an empty one.
OSStatus PMSessionEndPage(const PMPrintSession& session)
{
    if (!session)
        return paramErr;
    setPrintPainter(nullptr);
    return noErr;
}

// Closes the painter, then the writer, and commits the file last, when all output has reached it.
// The drawing calls are detached first, as the painter they would use is about to be destroyed.
OSStatus PMSessionEndDocument(const PMPrintSession& session)
{
    if (!session || !session->painter)
        return paramErr;
    setPrintPainter(nullptr);
    const bool ended = session->painter->end();
    session->painter.reset();
    session->device = nullptr;
    session->pdf.reset();
    OSStatus status = ended ? noErr : kPMGeneralError;
    if (session->file) {
        // If the painter could not finish, the output is given up rather than committed
        // incomplete.
        if (!ended)
            session->file->cancelWriting();
        else if (!session->file->commit()) {
            ReportFileError(QStringLiteral("\"%1\": %2")
                                .arg(session->file->fileName(), session->file->errorString())
                                .toStdString());
            status = kPMFileError;
        }
        session->file.reset();
    }
    // An error recorded earlier is kept, being closer to the cause, while the caller gets the
    // status of this call.
    if (status != noErr && session->error == noErr)
        session->error = status;
    return status;
}

OSStatus PMSessionError(const PMPrintSession& session)
{
    return session ? session->error : paramErr;
}

} // namespace orvanta
