#pragma once

#include "platform/CFStrings.h"
#include "platform/Handles.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace orvanta {

// Control definition numbers. Variants add to the base: slider 48 + 1 live + 4 reverse,
// triangle 64 + 1 left-facing + 2 auto-toggling.
namespace ControlKind {
inline constexpr int BevelButtonSmall = 32;
inline constexpr int BevelButtonNormal = 33;
inline constexpr int BevelButtonLarge = 34;
inline constexpr int Slider = 48;
inline constexpr int SliderLive = 1;
inline constexpr int SliderReverse = 4;
inline constexpr int Triangle = 64;
inline constexpr int TriangleLeftFacing = 1;
inline constexpr int TriangleAutoToggle = 2;
inline constexpr int TabLarge = 128;
inline constexpr int TabSmall = 129;
inline constexpr int Separator = 144;
inline constexpr int GroupBox = 160;
inline constexpr int GroupBoxSecondary = 164;
inline constexpr int ImageWell = 176;
inline constexpr int Placard = 224;
inline constexpr int UserPane = 256;
inline constexpr int StaticText = 288;
inline constexpr int Picture = 304;
inline constexpr int PictureNoTrack = 305;
inline constexpr int IconNoTrack = 325;
inline constexpr int PushButton = 368;
inline constexpr int RadioButton = 369;
inline constexpr int CheckBox = 371;
inline constexpr int PopupButton = 400;
inline constexpr int RadioGroup = 416;
inline constexpr int EditUnicodeText = 912;
} // namespace ControlKind

// 0 inactive, 1 active, 2 active and marked: the default push button or a set check box.
namespace ControlState {
inline constexpr int Inactive = 0;
inline constexpr int Active = 1;
inline constexpr int Marked = 2;
} // namespace ControlState

// GetControlInfo selectors.
namespace ControlInfo {
inline constexpr int ValueWhenActive = 0;
inline constexpr int Value = 1;
inline constexpr int Minimum = 2;
inline constexpr int Maximum = 3;
inline constexpr int ChosenMenuItem = 13;
} // namespace ControlInfo

namespace ControlDataTag {
inline constexpr FourCC Size = MakeFourCC("size");        // ControlSize
inline constexpr FourCC BevelKind = MakeFourCC("bebk");   // 15 rounded
inline constexpr FourCC Picture = MakeFourCC("pich");     // PicHandle
inline constexpr FourCC TabInfo = MakeFourCC("tabi");     // PString title of tab `part`
inline constexpr FourCC Menu = MakeFourCC("mhnd");        // menu ID of a bevel button's menu
inline constexpr FourCC ContentRect = MakeFourCC("rect"); // a tab control's pane area, read only
} // namespace ControlDataTag

namespace ControlSize {
inline constexpr std::int32_t Normal = 0;
inline constexpr std::int32_t Small = 1;
inline constexpr std::int32_t Large = 2;
} // namespace ControlSize

inline constexpr std::int16_t kControlIndicatorPart = 129;

using ButtonData = std::variant<std::int32_t, PString, PicHandle, Rect>;

// What DefineControl is told; an omitted member keeps the current setting. The rectangle is
// written with RectLTRB(left, top, right, bottom) in the container's coordinates (in a window
// without the compositing attribute, in the window's). A popup button takes its menu ID as
// minimum.
struct ControlSettings {
    std::optional<int> state = std::nullopt;
    std::optional<std::int32_t> value = std::nullopt;
    std::optional<std::int32_t> minimum = std::nullopt;
    std::optional<std::int32_t> maximum = std::nullopt;
    std::optional<PString> title = std::nullopt;
    std::optional<Rect> rect = std::nullopt;
    std::optional<int> kind = std::nullopt;
};

// Every operation below acts on the controls of the current output window. A negative number
// names control -n and hides it, a positive one shows it.
void DefineControl(ControlNumber n, const ControlSettings& settings = {});
void SetControlState(ControlNumber n, std::optional<int> state = std::nullopt);
// Never reported to the handlers as a hit.
void SetControlValue(ControlNumber n, std::int32_t value);
std::int32_t GetControlInfo(ControlNumber n, int selector);
ControlRef FindControlByNumber(ControlNumber n);
// Unregisters at once, so the number can be defined again; an unknown number does nothing.
void RemoveControl(ControlNumber n);
// The controls of `numbers` that the current output window has are to be defined again: they
// stay until EndRedefinition, which removes, in every window, those not defined again in
// between. A redraw defines its controls in place this way, not through new widgets each time.
void BeginRedefinition(std::span<const ControlNumber> numbers);
void EndRedefinition();

void SetButtonTextString(ControlNumber n, const PString& text);
// A title with characters that Mac Roman lacks ("cm²"); read back, such a title is empty.
void SetControlTitleWithCFString(ControlNumber n, const CFString& title);
// Cut to 255 bytes.
PString ButtonTextString(ControlNumber n);

namespace ThemeFont {
inline constexpr int System = 0;       // 13 px
inline constexpr int SmallSystem = -2; // 11 px
} // namespace ThemeFont

namespace TextFace {
inline constexpr int Plain = 0;
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
} // namespace TextFace

namespace TextJust {
inline constexpr int Default = 0;
inline constexpr int Center = 1;
inline constexpr int Right = -1;
} // namespace TextJust

// An omitted member keeps the current setting. A font name wins over a theme font; sizes are in
// pixels.
struct ControlFontStyle {
    std::optional<int> themeFont = std::nullopt;
    std::optional<PString> fontName = std::nullopt;
    std::optional<int> size = std::nullopt;
    std::optional<int> face = std::nullopt;
    std::optional<int> just = std::nullopt;
    std::optional<RGBColor> foreColor = std::nullopt;
};
void SetButtonFontStyle(ControlNumber n, const ControlFontStyle& style);

OSStatus SetButtonData(ControlNumber n, std::int16_t part, FourCC tag, const ButtonData& data);
OSStatus GetButtonData(ControlNumber n, std::int16_t part, FourCC tag, ButtonData& data);

// Keyboard focus to an edit field, its text selected; an inactive control is left alone.
void SetButtonFocus(ControlNumber n);

// Moves the control into the container, after the controls embedded there before.
void EmbedButton(ControlNumber child, ControlNumber container);
// The index-th (from 1) control embedded in the container, or 0.
ControlNumber GetIndexedSubControl(ControlNumber container, int index);

// A plain-text help tag. A trailing "\@B", "\@T", "\@L" or "\@R" puts it below (the default),
// above, left or right of the control; byte 13 breaks a line.
void ButtonHelpSetText(ControlNumber n, const PString& text);

// Called while the thumb of a slider is dragged, with part kControlIndicatorPart.
using ControlActionProc = void (*)(ControlNumber control, std::int16_t part);
void InstallSliderControlAction(ControlNumber n, ControlActionProc action);

// Image views: a frame in the parent's coordinates, visible, scaling its image to fit.
ViewRef CreateImageView(double x, double y, double width, double height);
void ImageViewSetImage(ViewRef view, ImageRef image);
void AddSubviewToControl(ControlNumber n, ViewRef view);
void AddSubviewToContent(WindowRef window, ViewRef view);
void SetViewVisible(ViewRef view, bool visible);

} // namespace orvanta
