#include "documents/Snapshot.h"

#include "graphs/ResponsePlot.h"
#include "model/DriverParameters.h"
#include "platform/Alerts.h"
#include "platform/Bundle.h"
#include "platform/NumberText.h"
#include "platform/ScreenCapture.h"
#include "platform/Sound.h"
#include "platform/Windows.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"
#include "shell/ResponseFields.h"

#include <filesystem>

namespace orvanta {

namespace {

// The fields and tabs below the 405-point graph area of the 690-point window.
constexpr float kEditRegionHeight = 285;

// Where the image could not be written, for the alert.
constexpr int kSaveImageFailedLine = 5478;

PString WithoutLeadingBlank(const PString& text)
{
    return !text.empty() && text.bytes().front() == ' ' ? PStringMid(text, 2, text.size() - 1) : text;
}

// The captured image, while the sheet that saves it is up (one sheet at a time on window 4).
ImageRef& SheetImage()
{
    static ImageRef image;
    return image;
}

} // namespace

void SnapShot()
{
    if (SoundCheck == 1)
        PlayMovieSoundFromSupportFilename("Shutter.wav", "Images");
    // The sound's wait let the event loop run, and the window may have gone meanwhile.
    if (!RespWndRef)
        return;
    const Rect bounds = GetWindowBounds(RespWndRef, WindowRegion::Content);
    HIRect rect{float(bounds.left), float(bounds.top), float(bounds.right - bounds.left),
                float(bounds.bottom - bounds.top)};
    if (SnapRegionCheck == 0)
        rect.height -= kEditRegionHeight;
    NavSaveAsPngFileWnd(CreateScreenImage(rect, RespWndRef));
}

void NavSaveAsPngFileWnd(const ImageRef& image)
{
    MenuDisable();
    InterceptEvHnd = 1;
    SnapNum += 1;
    const PString name =
        s_SP + "_" + SetResponseTitle() + "_" + WithoutLeadingBlank(NumberToText(SnapNum)) + ".png";
    SheetImage() = image;
    NavDialogCreationOptions options;
    options.save = true;
    options.parent = ResponseWindow;
    options.message = "Save This PNG File As...";
    options.saveFileName = ProposedFileName(name).utf8();
    options.folder = LastPngFolder.empty() ? picturesFolder() : LastPngFolder;
    NavDialogRun(options, PutPngFileHandler, 0);
}

void PutPngFileHandler(const NavCallbackParams& params, std::int32_t)
{
    if (params.kind == NavEventKind::UserAction && params.userAction == NavUserAction::SaveAs) {
        if (params.item && !WritePngFile(SheetImage(), *params.item))
            ShowStopMessage("SaveImageFile failed", kSaveImageFailedLine);
        else if (params.item)
            LastPngFolder = std::filesystem::path(*params.item).parent_path().string();
        SheetImage().reset();
        InterceptEvHnd = 0;
    } else if (params.kind == NavEventKind::UserAction && params.userAction == NavUserAction::Cancel) {
        InterceptEvHnd = 0;
        SnapNum -= 1;
        SheetImage().reset();
    } else if (params.kind == NavEventKind::Terminate) {
        InterceptEvHnd = 0;
        // A design closed under the sheet has rebuilt the menus for what is left.
        if (RespWndRef) {
            MenuResponseWnd();
            MenuPlotForResponse();
        }
    }
}

OSStatus PlayMovieSoundFromSupportFilename(const PString& fileName, const PString& folderName)
{
    std::string spec;
    const OSStatus status = FSSpecFromSupportFileName(fileName, folderName, spec);
    return status == noErr ? PlayMovieSoundFromFSSpec(spec) : status;
}

OSStatus FSSpecFromSupportFileName(const PString& fileName, const PString& folderName, std::string& spec)
{
    const std::optional<std::string> path = BundleResourcePath(fileName.bytes(), folderName.bytes());
    if (!path)
        return fnfErr;
    spec = *path;
    return noErr;
}

OSStatus PlayMovieSoundFromFSSpec(const std::string& spec)
{
    return PlaySoundFile(spec);
}

} // namespace orvanta
