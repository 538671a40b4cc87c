#include "platform/Bundle.h"

#include "platform/Controls.h"
#include "platform/PlatformInternal.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QSettings>

#include <map>

#include <sys/stat.h>

namespace orvanta {

namespace {

constexpr char kInfoFile[] = "Info.ini";
constexpr char kIconFile[] = "AppIcon.png";
constexpr int kCursorHotSpot = 7;

// A name from the program must stay inside the resources.
bool safeComponent(std::string_view part, bool mayBeEmpty)
{
    if (part.empty())
        return mayBeEmpty;
    return part.find('/') == std::string_view::npos && part.find('\\') == std::string_view::npos &&
           part.find('\0') == std::string_view::npos && part != "." && part != "..";
}

// The path a resource would have; nullopt for a name that would leave the resources.
std::optional<std::string> resourcePath(std::string_view name, std::string_view folder)
{
    if (!safeComponent(name, false) || !safeComponent(folder, true))
        return std::nullopt;
    std::string path = ResourcesDirectory();
    if (!folder.empty())
        path.append("/").append(folder);
    path.append("/").append(name);
    return path;
}

// Images are decoded once and kept for the run, since the bundle does not change under the program:
// building the response window shows a dozen, and every redraw asks for the legend pictures, the
// arrows and the circuit picture again. A name that had no picture is looked up again.
ImageRef loadImage(const std::optional<std::string>& path)
{
    if (!path)
        return nullptr;
    static auto* decoded = new std::map<std::string, ImageRef>;
    if (const auto it = decoded->find(*path); it != decoded->end() && it->second)
        return it->second;
    struct stat status = {};
    if (::stat(path->c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    QImage image(QString::fromStdString(*path));
    // In the format a pixmap takes, so that the pixmaps the controls show share its pixels.
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    ImageRef& entry = (*decoded)[*path];
    entry = image.isNull() ? nullptr : std::make_shared<const BundleImage>(BundleImage{std::move(image), {}});
    return entry;
}

struct CursorState {
    bool overriding = false;
    Qt::CursorShape shape = Qt::ArrowCursor;
    std::map<std::string, QCursor> cache;
};

CursorState& cursorState()
{
    static auto* s = new CursorState;
    return *s;
}

void showCursor(const QCursor& cursor)
{
    CursorState& s = cursorState();
    if (s.overriding)
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
    s.overriding = true;
    s.shape = cursor.shape();
}

} // namespace

namespace platform {

Qt::CursorShape currentCursorShape()
{
    return cursorState().shape;
}

void resetCursor()
{
    SetThemeCursor(ThemeCursor::Arrow);
}

std::string besideProgram(const char* name, const char* inBuild)
{
    const QString nextToProgram =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
    if (QFileInfo::exists(nextToProgram))
        return nextToProgram.toStdString();
    // Programs run from the build tree, such as the tests, use the build's.
    return inBuild;
}

} // namespace platform

std::string ResourcesDirectory()
{
    const auto lookUp = [] { return platform::besideProgram("resources", ORVANTA_RESOURCES_DIR); };
    // Looked up once the program's folder is known: the program does not move while it runs,
    // and every redraw asks for the legend pictures.
    if (!QCoreApplication::instance())
        return lookUp();
    static const std::string directory = lookUp();
    return directory;
}

std::optional<std::string> BundleResourcePath(std::string_view name, std::string_view folder)
{
    std::optional<std::string> path = resourcePath(name, folder);
    if (!path || !QFileInfo(QString::fromStdString(*path)).isFile())
        return std::nullopt;
    return path;
}

ImageRef CreateCGImageFromBundleResource(std::string_view name, std::string_view folder)
{
    return loadImage(resourcePath(name, folder));
}

ImageRef CGImageCreateFromBundleIconFile()
{
    return loadImage(resourcePath(kIconFile, ""));
}

PicHandle PicHandleFromBundleResource(std::string_view name, std::string_view folder)
{
    return loadImage(resourcePath(name, folder));
}

OSStatus ImageViewSetNamedImage(ViewRef view, std::string_view name, std::string_view folder)
{
    if (const ImageRef image = CreateCGImageFromBundleResource(name, folder))
        ImageViewSetImage(view, image);
    return noErr;
}

OSStatus SetHIViewImageEmbedBtn(ControlNumber n, double x, double y, double width, double height,
                                std::string_view name, std::string_view folder)
{
    const ViewRef view = CreateImageView(x, y, width, height);
    AddSubviewToControl(n, view);
    ImageViewSetNamedImage(view, name, folder);
    return noErr;
}

std::optional<CFString> GetCFBundleVersion(std::string_view key)
{
    const std::optional<std::string> path = BundleResourcePath(kInfoFile, "");
    if (!path)
        return std::nullopt;
    const QSettings info(QString::fromStdString(*path), QSettings::IniFormat);
    const QString k = QString::fromUtf8(key.data(), qsizetype(key.size()));
    if (!info.contains(k))
        return std::nullopt;
    // The ini format reads a value with commas as a list.
    return CFString(info.value(k).toStringList().join(QLatin1Char(',')).toStdString());
}

void SetThemeCursor(int cursor)
{
    CursorState& s = cursorState();
    switch (cursor) {
    case ThemeCursor::IBeam:
        showCursor(QCursor(Qt::IBeamCursor));
        break;
    case ThemeCursor::PointingHand:
        showCursor(QCursor(Qt::PointingHandCursor));
        break;
    default:
        if (s.overriding)
            QGuiApplication::restoreOverrideCursor();
        s.overriding = false;
        s.shape = Qt::ArrowCursor;
        break;
    }
}

void ChangeCursor(std::string_view name, std::string_view extension, std::string_view folder)
{
    std::string file(name);
    file += '.';
    file += extension;
    CursorState& s = cursorState();
    auto it = s.cache.find(file);
    if (it == s.cache.end()) {
        const ImageRef image = CreateCGImageFromBundleResource(file, folder);
        const QCursor cursor = image
                                   ? QCursor(QPixmap::fromImage(image->image), kCursorHotSpot, kCursorHotSpot)
                                   : QCursor(Qt::CrossCursor);
        it = s.cache.emplace(file, cursor).first;
    }
    showCursor(it->second);
}

} // namespace orvanta
