#pragma once

// Pictures of windows for a person to look at, and the check that no text of a window is cut.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace orvanta::testing {

// Every text of the panel fits its control: a label's one line within its rectangle (the ink of
// its glyphs, which is what shows), group titles over their frames, buttons on their faces.
inline void ExpectNoClippedText(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(root))
            continue;
        const QFontMetrics metrics(label->font());
        const QRect area = label->contentsRect();
        const QRect ink = metrics.tightBoundingRect(label->text());
        const std::string text = label->text().toStdString();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), area.width())
            << "label \"" << text << "\" is cut";
        EXPECT_LE(metrics.ascent() + ink.bottom(), area.height()) << "label \"" << text << "\" is cut";
        EXPECT_GE(metrics.ascent() + ink.top(), 0) << "label \"" << text << "\" is cut";
    }
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
        const QFontMetrics metrics(group->font());
        EXPECT_LE(metrics.horizontalAdvance(group->title()) + 16, group->width())
            << "group \"" << group->title().toStdString() << "\" is cut";
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        const QFontMetrics metrics(button->font());
        // A check box's text follows its box.
        const int box = qobject_cast<QCheckBox*>(button)
                            ? button->sizeHint().width() - metrics.horizontalAdvance(button->text())
                            : 4;
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + box, button->width())
            << "button \"" << button->text().toStdString() << "\" is cut";
    }
}

// Field and popup texts fit their text areas too.
inline void ExpectNoClippedFieldText(QWidget* root)
{
    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        if (field->text().isEmpty() || !field->isVisibleTo(root))
            continue;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect area = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const QFontMetrics metrics(field->font());
        // The field keeps a margin of 2 pixels on either side of its text.
        EXPECT_LE(metrics.horizontalAdvance(field->text()), area.width() - 4)
            << "field \"" << field->text().toStdString() << "\" is cut";
        EXPECT_LE(metrics.height(), area.height())
            << "field \"" << field->text().toStdString() << "\" is cut";
    }
    for (QComboBox* popup : root->findChildren<QComboBox*>()) {
        if (!popup->isVisibleTo(root))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(popup);
        option.rect = popup->rect();
        const QRect area =
            popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
        const QFontMetrics metrics(popup->font());
        for (int i = 0; i < popup->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(popup->itemText(i)), area.width())
                << "popup item \"" << popup->itemText(i).toStdString() << "\" is cut";
        EXPECT_LE(metrics.ascent(), area.height()) << "popup text is cut";
    }
}

// The window, menu bar and frame included, as build/test-output/<folder>/<name>.png.
inline void SaveGrab(QWidget* window, const char* folder, const std::string& name)
{
    ASSERT_NE(window, nullptr) << name;
    const QString dir = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/") + QString::fromUtf8(folder);
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(window->grab().save(dir + "/" + QString::fromStdString(name) + ".png")) << name;
}

} // namespace orvanta::testing
