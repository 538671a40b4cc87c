/*
 * Puts the dialogs' controls through one shared step, which defines a control and then embeds it
 * in its container; the public functions add the font, help tag, handler or size on top. Reading
 * goes the other way, from a field's text to a number.
 */
#include "dialogs/SheetControls.h"

#include "platform/NumberText.h"
#include "shell/EventHandlers.h"

namespace orvanta {

namespace {

// A container of 0 skips the embedding, because it stands for the window's content and not for a
// control.
void Place(ControlNumber n, int kind, ControlNumber container, const Rect& rect, int state,
           const PString& title)
{
    DefineControl(n, {.state = state, .title = title, .rect = rect, .kind = kind});
    if (container != 0)
        EmbedButton(n, container);
}

} // namespace

void SheetText(ControlNumber n, ControlNumber container, const Rect& rect, const PString& text, int state)
{
    Place(n, ControlKind::StaticText, container, rect, state, text);
}

void SheetField(ControlNumber n, ControlNumber container, const Rect& rect, const PString& text, int state)
{
    Place(n, ControlKind::EditUnicodeText, container, rect, state, text);
    SetButtonFontStyle(n, {.fontName = PString("Lucida Grande"),
                           .size = 13,
                           .face = TextFace::Plain,
                           .just = TextJust::Center});
}

void SheetButton(ControlNumber n, ControlNumber container, const Rect& rect, const PString& title, int state,
                 const PString& help)
{
    Place(n, ControlKind::PushButton, container, rect, state, title);
    if (!help.empty())
        ButtonHelpSetText(n, help);
    // Installed last, once the button has its title, state, container and help tag.
    InstallControlHandler(n);
}

void SheetSeparator(ControlNumber n, ControlNumber container, const Rect& rect)
{
    Place(n, ControlKind::Separator, container, rect, ControlState::Active, PString());
}

// A field with no number gives 0, so a caller that needs a positive size can refuse it with a
// plain range test.
double ReadTypedField(ControlNumber n, PString& text)
{
    text = ButtonTextString(n);
    return TextToNumber(text);
}

void SheetGroup(ControlNumber n, ControlNumber container, const Rect& rect, const PString& title, int kind)
{
    Place(n, kind, container, rect, ControlState::Active, title);
    SetButtonData(n, 0, ControlDataTag::Size, ControlSize::Small);
}

} // namespace orvanta
