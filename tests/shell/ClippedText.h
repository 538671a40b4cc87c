/*
 * Compares the width and height that texts need, by the metrics of each control's own font, with
 * the room the control or its style leaves for them. Each kind of control has its own pass over
 * all descendants of the root, and the checks are EXPECTs, so one call reports every cut text it
 * finds. Sizes and fonts must be final before the call.
 */
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace orvanta::testing {

// Every shown text fits its control: a label's one line within its rectangle (the ink of its
// glyphs, which is what shows), group titles over their frames, buttons on their faces, field
// and popup texts within their text areas.
inline void ExpectNoClippedText(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the root did, so the root itself need
        // not be on screen.
        if (label->text().isEmpty() || !label->isVisibleTo(root))
            continue;
        const QFontMetrics metrics(label->font());
        const QRect area = label->contentsRect();
        // This rectangle is relative to the baseline, with negative values above it; adding the
        // ascent turns them into distances from the top of the line. With ascent 12, ink from -9
        // to 2 lies at 3 to 14 and passes in a height of 14.
        const QRect ink = metrics.tightBoundingRect(label->text());
        const std::string text = label->text().toStdString();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), area.width())
            << "label \"" << text << "\" is cut";
        EXPECT_LE(metrics.ascent() + ink.bottom(), area.height()) << "label \"" << text << "\" is cut";
        EXPECT_GE(metrics.ascent() + ink.top(), 0) << "label \"" << text << "\" is cut";
    }
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
        const QFontMetrics metrics(group->font());
        // The title needs 16 pixels beyond its text: one of 84 pixels passes from a width of 100.
        // Hidden groups are measured too.
        EXPECT_LE(metrics.horizontalAdvance(group->title()) + 16, group->width())
            << "group \"" << group->title().toStdString() << "\" is cut";
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        const QFontMetrics metrics(button->font());
        // Four pixels are kept for the edges, so a text of 56 needs a button of 60, shown or
        // hidden.
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 4, button->width())
            << "button \"" << button->text().toStdString() << "\" is cut";
    }
    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        if (field->text().isEmpty() || !field->isVisibleTo(root))
            continue;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        // The style works out the text area from this option; left at its default, the line width
        // would not account for the frame.
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect area = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const QFontMetrics metrics(field->font());
        // The field keeps a margin of 2 pixels on either side of its text.
        EXPECT_LE(metrics.horizontalAdvance(field->text()), area.width() - 4)
            << "field \"" << field->text().toStdString() << "\" is cut";
        // Fields need the font's full line height, where labels need only their ink to fit.
        EXPECT_LE(metrics.height(), area.height())
            << "field \"" << field->text().toStdString() << "\" is cut";
    }
    for (QComboBox* popup : root->findChildren<QComboBox*>()) {
        if (!popup->isVisibleTo(root))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(popup);
        option.rect = popup->rect();
        // The edit field part leaves out the arrow, which the text must not run under.
        const QRect area =
            popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
        const QFontMetrics metrics(popup->font());
        // Any item can become the current one, so all are measured, not just the one showing.
        for (int i = 0; i < popup->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(popup->itemText(i)), area.width())
                << "popup item \"" << popup->itemText(i).toStdString() << "\" is cut";
        EXPECT_LE(metrics.ascent(), area.height()) << "popup text is cut";
    }
}

} // namespace orvanta::testing
