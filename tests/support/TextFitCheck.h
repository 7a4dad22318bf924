/*
 * TextsThatDoNotFit gathers the root and every descendant widget. It skips widgets not visible to
 * the root and those in another top-level window. Each remaining widget is handled by the first
 * branch whose type it matches, and the text is measured against a room taken from its geometry or
 * the style. WidestLineOf measures text, with mnemonic ampersands removed for buttons, group boxes
 * and tabs. Describe formats each misfit as one line. Check boxes and radio buttons are tested
 * before the general button branch, because Qt's check boxes and radio buttons are also
 * QAbstractButtons.
 */
#pragma once
// Walks a window's shown labels, panels, buttons, check boxes, combo boxes, group box titles and
// tab pages and
// lists every text that does not fit its control, measured with the control's font
// (QFontMetrics) against the rectangle the control draws its text in.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace orv::test {

// CRLF becomes LF first, so a "\r" left at a line's end adds no width. Empty text returns 0.
inline int WidestLineOf(const QFontMetrics& fm, QString text, bool mnemonic) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A doubled "&&" shows one "&"; a single "&" marks a mnemonic and is not drawn. For example,
    // "Save && &Quit" passes through "Save \x01 &Quit" and "Save \x01 Quit" to "Save & Quit".
    if (mnemonic) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    int widest = 0;
    // Each line is measured alone and only the widest counts. For "ab\nabcdef", the width of
    // "abcdef" is returned.
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The result reads like: name (ClassName) "text": needs 120 px, has 96. It gives the object name,
// class and text, so a failure names the control.
inline std::string Describe(const QWidget* w, const QString& text, int need, int room) {
    return w->objectName().toStdString() + " (" + w->metaObject()->className() + ") \"" + text.toStdString() +
           "\": needs " + std::to_string(need) + " px, has " + std::to_string(room);
}

// The texts that do not fit, one line each; empty when all fit.
inline std::vector<std::string> TextsThatDoNotFit(QWidget* root) {
    std::vector<std::string> out;
    // The root itself is checked as well as its children.
    std::vector<QWidget*> all{root};
    for (QWidget* w : root->findChildren<QWidget*>()) all.push_back(w);
    for (QWidget* w : all) {
        // The root is kept even if hidden, because isVisibleTo(root) says nothing useful about the
        // root itself.
        if (!w->isVisibleTo(root) && w != root) continue;
        // Children that belong to a separate top-level window, such as a parented dialog, are left
        // to a check of that window.
        if (w->window() != root->window()) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* panel = qobject_cast<Panel3D*>(w)) {
            const int need = WidestLineOf(fm, panel->Caption(), false);
            if (need > panel->CaptionRect().width()) out.push_back(Describe(w, panel->Caption(), need, panel->CaptionRect().width()));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // Pixmap labels and empty labels have no text to measure.
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            // The room is the contents rectangle shrunk by the label's margin on all four sides.
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            if (label->wordWrap()) {
                // Wrapped text is fitted to the room's width, then checked for height. The report
                // gives heights, with "(height)", even when only the width overflowed.
                const QRect used = fm.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text());
                if (used.height() > room.height() || used.width() > room.width())
                    out.push_back(Describe(w, label->text(), used.height(), room.height()) + " (height)");
            } else {
                const int need = WidestLineOf(fm, label->text(), false);
                if (need > room.width()) out.push_back(Describe(w, label->text(), need, room.width()));
            }
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
            // The style's contents rectangle leaves out the indicator, so the room is only the
            // text's area.
            const QRect room = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, w);
            const int need = WidestLineOf(fm, button->text(), true);
            if (need > room.width()) out.push_back(Describe(w, button->text(), need, room.width()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            auto* tool = qobject_cast<QToolButton*>(w);
            // An icon-only tool button with an icon draws no text, so its text is not checked.
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) continue;
            int need = WidestLineOf(fm, button->text(), true);
            // Text beside an icon must also leave room for the icon's width.
            if (tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                need += tool->iconSize().width();
            const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            // The frame width is taken from both sides of the contents rectangle.
            const int room = w->contentsRect().width() - 2 * frame;
            if (need > room) out.push_back(Describe(w, button->text(), need, room));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Only the shown current text is measured, not the other items, and without mnemonic
            // stripping.
            if (combo->currentText().isEmpty()) continue;
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            opt.frame = combo->hasFrame();
            const QRect room = w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
            const int need = fm.horizontalAdvance(combo->currentText());
            if (need > room.width()) out.push_back(Describe(w, combo->currentText(), need, room.width()));
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title().isEmpty()) continue;
            // The title starts at the style's indent in the frame's corner and must end inside it.
            QStyleOptionGroupBox opt;
            opt.initFrom(box);
            opt.text = box->title();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            // The label's left edge in the style's layout gives the indent, clamped at 0. The same
            // indent is then kept free on the right, so room is the width minus two indents.
            const int indent = std::max(0, w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box).left());
            const int need = WidestLineOf(fm, box->title(), true);
            const int room = box->width() - 2 * indent;
            if (need > room) out.push_back(Describe(w, box->title(), need, room));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            QTabBar* bar = tabs->tabBar();
            const QFontMetrics barMetrics = bar->fontMetrics();
            for (int i = 0; i < bar->count(); ++i) {
                const QRect r = bar->tabRect(i);
                const int need = WidestLineOf(barMetrics, bar->tabText(i), true);
                // A tab is also flagged when it reaches past the widget's right edge, as when the
                // tab bar is cut off. The reported room is the smaller of the tab's width and the
                // part of it inside the widget.
                if (need > r.width() || r.right() >= tabs->width())
                    out.push_back(Describe(w, bar->tabText(i), need, std::min(r.width(), tabs->width() - r.left())));
            }
        }
    }
    // Lines come in the root-then-findChildren order, so a test can compare the list directly.
    return out;
}

}  // namespace orv::test
