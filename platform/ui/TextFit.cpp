#include "platform/ui/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStyleOption>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/UiState.h"

namespace orv {

namespace {

constexpr const char* kDesignRect = "orvDesignRect";
constexpr const char* kLongestTexts = "orvLongestTexts";
constexpr const char* kFontScaled = "orvFontScaled";
// Controls placed side by side may touch or overlap by a few pixels in the design.
constexpr int kTolerance = 4;

QString Plain(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.remove(QLatin1Char('\r'));
    return text;
}

// The widest line of a text, without the mnemonic marks of buttons.
int WidestLine(const QFontMetrics& fm, const QString& text, bool mnemonic) {
    int widest = 0;
    for (QString line : Plain(text).split(QLatin1Char('\n'))) {
        if (mnemonic) {
            line.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            line.remove(QLatin1Char('&'));
            line.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        }
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

QRect DesignRect(QWidget* w) {
    const QVariant v = w->property(kDesignRect);
    if (v.isValid()) return v.toRect();
    w->setProperty(kDesignRect, w->geometry());
    return w->geometry();
}

// Containers whose children FitTexts places; other composite controls place their own parts.
bool IsPlainContainer(const QWidget* w) {
    if (qobject_cast<const Panel3D*>(w) || qobject_cast<const QGroupBox*>(w)) return true;
    const char* name = w->metaObject()->className();
    return qstrcmp(name, "QWidget") == 0 || qstrcmp(name, "QFrame") == 0;
}

QStringList TextsOf(const QWidget* w) {
    QStringList texts = w->property(kLongestTexts).toStringList();
    texts << ShownText(w);
    // A list of check lines shows every line at once: each must fit.
    if (auto* list = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// The width the control's texts need: the widest of the one it shows and those it is told.
int TextsWidth(const QWidget* w) {
    int width = 0;
    for (const QString& t : TextsOf(w)) width = std::max(width, NeededTextWidth(w, t));
    return width;
}

int WrappedHeight(const QLabel* label, int width) {
    const QMargins m = label->contentsMargins();
    const int inner = width - m.left() - m.right() - 2 * label->margin();
    const QRect r = label->fontMetrics().boundingRect(QRect(0, 0, std::max(1, inner), 100000),
                                                      Qt::TextWordWrap | int(label->alignment()), Plain(label->text()));
    return r.height() + m.top() + m.bottom() + 2 * label->margin();
}

QSize FitChildren(QWidget* parent, bool place);

// A child control: its design rectangle, the size its texts and children need, where it goes.
struct FitItem {
    QWidget* w;
    QRect design;
    QSize need;
    QRect placed;
};

std::vector<FitItem> ChildItems(QWidget* parent) {
    std::vector<FitItem> items;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (qobject_cast<QTabBar*>(w) && qobject_cast<QTabWidget*>(parent)) continue;
        items.push_back({w, DesignRect(w), {}, {}});
    }
    return items;
}

// The tab titles in full, and each page's controls (placed in twips on the page, whose own size
// the tab widget sets only when it is first laid out).
QSize TabWidgetNeed(QTabWidget* tabs, const QRect& design, QSize need) {
    tabs->setElideMode(Qt::ElideNone);
    tabs->setUsesScrollButtons(false);
    const int barHeight = tabs->tabBar()->sizeHint().height();
    const int bar = tabs->tabBar()->sizeHint().width() + 2 * tabs->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap);
    need.setWidth(std::max(need.width(), bar + 4));
    constexpr int kPageFrame = 4;
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        if (!page->property(kDesignRect).isValid())
            page->setProperty(kDesignRect,
                              QRect(0, 0, design.width() - kPageFrame, design.height() - barHeight - kPageFrame));
        const QSize inner = FitChildren(page, page->layout() == nullptr);
        need = need.expandedTo(QSize(inner.width() + kPageFrame, inner.height() + barHeight + kPageFrame));
    }
    return need;
}

// A panel's caption keeps clear of the controls the panel shows: a left-aligned caption pushes
// them right, any other caption starts right of the controls at the panel's left. Gives the
// panel's need after that.
QSize KeepCaptionClear(Panel3D* panel, QSize need) {
    std::vector<QWidget*> shown;
    if (!panel->Caption().isEmpty())
        for (QObject* o : panel->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !c->isHidden()) shown.push_back(c);
    if (shown.empty()) return need;
    if (!(panel->CaptionAlignment() & Qt::AlignLeft)) {
        std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        int indent = 0;
        for (QWidget* c : shown) {
            if (c->x() > (indent == 0 ? panel->width() / 3 : indent + kTolerance)) break;
            indent = std::max(indent, c->geometry().right() + 2);
        }
        panel->SetCaptionIndent(indent);
        need.setWidth(std::max(need.width(), TextsWidth(panel)));
        return need;
    }
    int firstLeft = INT_MAX;
    for (QWidget* c : shown) firstLeft = std::min(firstLeft, c->x());
    const int captionEnd = panel->CaptionRect().left() + WidestLine(panel->fontMetrics(), panel->Caption(), false) + 3;
    if (firstLeft != INT_MAX && captionEnd > firstLeft) {
        const int shift = captionEnd - firstLeft;
        for (QObject* o : panel->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) c->move(c->x() + shift, c->y());
        need.setWidth(need.width() + shift);
    }
    return need;
}

// The size a control needs: its design size grown to its children, its tab pages and its texts.
QSize ItemNeed(const FitItem& it) {
    QSize need = it.design.size();
    if (IsPlainContainer(it.w)) {
        const QSize inner = FitChildren(it.w, it.w->layout() == nullptr && !qobject_cast<QTabWidget*>(it.w) &&
                                                  !qobject_cast<QStackedWidget*>(it.w));
        need = need.expandedTo(inner);
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(it.w)) need = TabWidgetNeed(tabs, it.design, need);
    if (auto* label = qobject_cast<QLabel*>(it.w); label && label->wordWrap()) {
        need.setHeight(std::max(need.height(), WrappedHeight(label, need.width())));
    } else if (!qobject_cast<QTabWidget*>(it.w)) {
        need.setWidth(std::max(need.width(), TextsWidth(it.w)));
    }
    if (auto* panel = qobject_cast<Panel3D*>(it.w)) need = KeepCaptionClear(panel, need);
    return need;
}

// Flow: a control moves right by the most that a control left of it grew (its own move
// included), down by the most that a control above it and across it grew.
void FlowItems(std::vector<FitItem>& items) {
    std::vector<FitItem*> byLeft;
    for (FitItem& it : items) byLeft.push_back(&it);
    std::sort(byLeft.begin(), byLeft.end(), [](const FitItem* a, const FitItem* b) { return a->design.x() < b->design.x(); });
    for (std::size_t i = 0; i < byLeft.size(); ++i) {
        FitItem& it = *byLeft[i];
        int dx = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const FitItem& left = *byLeft[j];
            if (it.design.x() >= left.design.x() + left.design.width() - kTolerance)
                dx = std::max(dx, left.placed.x() + left.placed.width() - (left.design.x() + left.design.width()));
        }
        it.placed = QRect(it.design.x() + dx, it.design.y(), it.need.width(), it.need.height());
    }
    std::vector<FitItem*> byTop = byLeft;
    std::sort(byTop.begin(), byTop.end(), [](const FitItem* a, const FitItem* b) { return a->design.y() < b->design.y(); });
    for (std::size_t i = 0; i < byTop.size(); ++i) {
        FitItem& it = *byTop[i];
        int dy = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const FitItem& above = *byTop[j];
            const bool across = it.placed.left() < above.placed.right() && above.placed.left() < it.placed.right();
            if (across && it.design.y() >= above.design.y() + above.design.height() - kTolerance)
                dy = std::max(dy, above.placed.y() + above.placed.height() - (above.design.y() + above.design.height()));
        }
        it.placed.moveTop(it.design.y() + dy);
    }
}

// Gives the placed controls their places; the size they take inside parent, with the design's
// margins right of and below them.
QSize PlaceItems(QWidget* parent, const std::vector<FitItem>& items) {
    QSize extent;
    for (const FitItem& it : items) {
        it.w->setGeometry(it.placed);
        extent = extent.expandedTo(QSize(it.placed.right() + 1, it.placed.bottom() + 1));
    }
    QSize designExtent;
    for (const FitItem& it : items) designExtent = designExtent.expandedTo(QSize(it.design.right() + 1, it.design.bottom() + 1));
    const QRect parentDesign = parent->property(kDesignRect).isValid() ? parent->property(kDesignRect).toRect()
                                                                       : QRect(QPoint(), parent->size());
    const int marginRight = std::max(0, parentDesign.width() - designExtent.width());
    const int marginBottom = std::max(0, parentDesign.height() - designExtent.height());
    if (items.empty()) return {};
    return {extent.width() + marginRight, extent.height() + marginBottom};
}

// Places the children of parent (when no Qt layout does) after fitting them; gives the size the
// children need inside parent.
QSize FitChildren(QWidget* parent, bool place) {
    std::vector<FitItem> items = ChildItems(parent);
    for (FitItem& it : items) it.need = ItemNeed(it);
    if (!place) {
        QSize extent;
        for (const FitItem& it : items)
            extent = extent.expandedTo(QSize(it.design.x() + it.need.width(), it.design.y() + it.need.height()));
        return extent;
    }
    FlowItems(items);
    return PlaceItems(parent, items);
}

}  // namespace

void SetLongestTexts(QWidget* control, const QStringList& texts) { control->setProperty(kLongestTexts, texts); }

QString ShownText(const QWidget* w) {
    if (auto* panel = qobject_cast<const Panel3D*>(w)) return panel->Caption();
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->pixmap().isNull() ? label->text() : QString();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
    return {};
}

int NeededTextWidth(const QWidget* w, const QString& text) {
    if (text.isEmpty()) return 0;
    const QFontMetrics fm = w->fontMetrics();
    QStyle* style = w->style();
    if (auto* panel = qobject_cast<const Panel3D*>(w))
        return WidestLine(fm, text, false) + (w->width() - panel->CaptionRect().width()) + 2;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QMargins m = label->contentsMargins();
        const int indent = label->indent() > 0 ? label->indent() : 0;
        const bool mnemonic = label->textFormat() != Qt::PlainText && label->buddy();
        return WidestLine(fm, text, mnemonic) + m.left() + m.right() + 2 * label->margin() + indent + 2;
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
        const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        return indicator + spacing + WidestLine(fm, text, true) + 4;
    }
    if (auto* box = qobject_cast<const QGroupBox*>(w)) {
        // The title stands inside the frame's corner: the style's offset on either side.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return WidestLine(fm, text, true) + 2 * std::max(0, label.left()) + 2;
    }
    if (auto* tool = qobject_cast<const QToolButton*>(w)) {
        int icon = 0;
        if (!tool->icon().isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly &&
            tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
            icon = tool->iconSize().width() + 4;
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return 0;
        return WidestLine(fm, text, true) + icon + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 2 + 6;
    }
    if (qobject_cast<const QAbstractButton*>(w))
        return WidestLine(fm, text, true) + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) + 4;
    if (auto* list = qobject_cast<const QListView*>(w)) {
        // A list of check lines (a list box's) or of lines from any model (a long pick list, told
        // its longest line).
        const QAbstractItemModel* model = list->model();
        const int count = model ? model->rowCount(list->rootIndex()) : 0;
        const bool listBox = qobject_cast<const QListWidget*>(w) != nullptr;
        bool checkable = false;
        for (int i = 0; listBox && i < count && !checkable; ++i)
            checkable = (model->flags(model->index(i, list->modelColumn(), list->rootIndex())) & Qt::ItemIsUserCheckable) != 0;
        // The item delegate keeps a focus-frame margin on both sides of the text and of the tick box.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        int width = fm.horizontalAdvance(text) + 2 * margin + 2 * list->frameWidth() + 1;
        if (checkable) width += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) + 2 * margin;
        const int rows = count * std::max(1, count > 0 ? list->sizeHintForRow(0) : 1);
        if (list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
            (list->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && rows > list->height() - 2 * list->frameWidth()))
            width += style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        return width;
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // The text with the box's margins and frame, as the box itself measures its contents.
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QMargins tm = edit->textMargins();
        const QMargins cm = edit->contentsMargins();
        constexpr int kEditMargins = 2 * 2 + 1;  // the box's own margin each side, and the cursor
        const QSize inner(fm.horizontalAdvance(text) + kEditMargins + tm.left() + tm.right() + cm.left() + cm.right(),
                          fm.height());
        return style->sizeFromContents(QStyle::CT_LineEdit, &opt, inner, edit).width();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        return fm.horizontalAdvance(text) + (w->width() - field.width()) + 6;
    }
    return 0;
}

int FittedWidth(QWidget* w) { return std::max(DesignRect(w).width(), TextsWidth(w)); }

bool TextFits(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap())
        return WrappedHeight(label, label->width()) <= label->height();
    return NeededTextWidth(w, ShownText(w)) <= w->width();
}

void ApplyFontScale(QWidget* root) {
    const double scale = TheUiState().fontScale;
    if (scale == 1.0) return;
    std::vector<QWidget*> all{root};
    for (QWidget* w : root->findChildren<QWidget*>()) all.push_back(w);
    // Fonts set on a control were given at the design's size; those inherited follow their parent.
    for (QWidget* w : all) {
        if (w->property(kFontScaled).toBool()) continue;
        w->setProperty(kFontScaled, true);
        if (w != root && !w->testAttribute(Qt::WA_SetFont)) continue;
        QFont f = w->font();
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * scale);
        else f.setPixelSize(static_cast<int>(f.pixelSize() * scale + 0.5));
        w->setFont(f);
    }
}

QSize FitTexts(QWidget* root) {
    if (!root->property(kDesignRect).isValid()) root->setProperty(kDesignRect, QRect(QPoint(), root->size()));
    ApplyFontScale(root);
    const bool place = root->layout() == nullptr;
    return FitChildren(root, place);
}

}  // namespace orv
