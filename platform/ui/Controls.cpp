/*
 * Thin wrappers over Qt widgets that turn Qt input into numeric button, key and shift codes and
 * raise the windows' own signals. Label and Panel3D turn a left press followed by a left release
 * inside the widget into Click. ComboBox uses three flags so that each user pick, or each change
 * of ListIndex by code, fires one Click, and filling or clearing fires none. TextBox reports focus
 * changes and keeps a selection made on focus from being undone by the click that gave the focus.
 * Colours arrive as 0x00BBGGRR values and are written into the widget's palette.
 */
#include "platform/ui/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "platform/draw/ColourValue.h"
#include "platform/ui/CompactItemList.h"

namespace orv {

namespace {

// One button as a bit: left 1, right 2, middle 4; any other button gives 0.
int VbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

// All the buttons held at once, as the OR of the same bits: left and right held together give 3.
int VbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

void SetPaletteColour(QWidget* w, QPalette::ColorRole role, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(role, ToQColor(bgr));
    w->setPalette(p);
}

// Only CR LF pairs become LF; a lone CR stays in the text.
QString WithLineBreaks(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// "&&" becomes "&" and a single "&" disappears.
QString StripMnemonics(const QString& text) {
    // Example: "Save && E&xit" becomes "Save & Exit", and a trailing "&" is dropped.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

// Qt's codes for digits and letters already equal their ASCII values, so they pass through. F1 to
// F12 map to 112 to 123, and Left, Up, Right, Down map to 37 to 40, each by its offset from the
// first key of its run.
int VbKeyCode(int qtKey) {
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return 13;
    if (qtKey == Qt::Key_Escape) return 27;
    if (qtKey == Qt::Key_Tab) return 9;
    if (qtKey == Qt::Key_Backspace) return 8;
    if (qtKey == Qt::Key_Space) return 32;
    if (qtKey == Qt::Key_Delete) return 46;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_Left && qtKey <= Qt::Key_Down) return 37 + (qtKey - Qt::Key_Left);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    return 0;
}

int VbShiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// ---- Label

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void Label::SetCaption(const QString& caption) {
    // The same text returns here, so it causes no repaint and no Change.
    if (caption == m_caption) return;
    m_caption = caption;
    ShowCaption();
    emit Change();
}

void Label::SetUseMnemonic(bool use) {
    m_mnemonic = use;
    ShowCaption();
}

// Mnemonics are stripped before line breaks are converted, and only the shown text changes:
// Caption() still returns the raw text with its "&"s.
void Label::ShowCaption() { setText(WithLineBreaks(m_mnemonic ? StripMnemonics(m_caption) : m_caption)); }

void Label::SetBackColor(std::uint32_t bgr) {
    SetPaletteColour(this, QPalette::Window, bgr);
    setAutoFillBackground(true);
    // Once SetForeColor has run, a new back colour no longer changes the text colour.
    if (!m_foreSet) {
        // Relative luminance of the back colour (0x00BBGGRR): dark backs take white text.
        const double r = (bgr & 0xFF) / 255.0, g = ((bgr >> 8) & 0xFF) / 255.0, b = ((bgr >> 16) & 0xFF) / 255.0;
        // Example: navy 0x800000 has b = 0.502, so luminance is 0.0722 × 0.502 ≈ 0.036. That is
        // below 0.45, so the text turns white. Grey 0x808080 gives 0.502, so its text is black.
        const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        // A disabled label keeps the style's greyed text.
        QPalette p = palette();
        const QColor text = luminance < 0.45 ? Qt::white : Qt::black;
        p.setColor(QPalette::Active, QPalette::WindowText, text);
        p.setColor(QPalette::Inactive, QPalette::WindowText, text);
        setPalette(p);
    }
}

void Label::SetForeColor(std::uint32_t bgr) {
    m_foreSet = true;
    SetPaletteColour(this, QPalette::WindowText, bgr);
}

void Label::SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }

void Label::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms Click. MouseDown is raised for every button, with code 0 for buttons
    // other than left, right and middle.
    m_pressed = event->button() == Qt::LeftButton;
    const QPoint p = event->position().toPoint();
    emit MouseDown(VbButton(event->button()), VbShiftState(event->modifiers()), p.x(), p.y());
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the flag is cleared. The press must have been a left one, and the release
    // must be a left one inside the label, so pressing, dragging out and releasing gives no Click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit Click();
}

// ---- Panel3D

Panel3D::Panel3D(QWidget* parent) : QFrame(parent) { setAutoFillBackground(true); }

void Panel3D::SetCaption(const QString& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    update();
}

void Panel3D::SetCaptionAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void Panel3D::SetBevelOuter(Bevel bevel) {
    m_outer = bevel;
    update();
}

void Panel3D::SetBevelInner(Bevel bevel) {
    m_inner = bevel;
    update();
}

// A negative width is clamped to 0, which draws no bevel rows.
void Panel3D::SetBevelWidth(int pixels) {
    m_bevelWidth = std::max(0, pixels);
    update();
}

void Panel3D::SetCaptionIndent(int pixels) {
    if (pixels == m_captionIndent) return;
    m_captionIndent = std::max(0, pixels);
    update();
}

QRect Panel3D::CaptionRect() const {
    // Each bevel that is not None takes m_bevelWidth pixels on every side. Example: outer Raised,
    // inner Inset, width 2 and indent 10 give adjusted(15, 4, -5, -4): 4 pixels of bevel on each
    // side, one more pixel horizontally, and the indent on the left only.
    const int bevels = ((m_outer != Bevel::None) + (m_inner != Bevel::None)) * m_bevelWidth;
    return rect().adjusted(bevels + 1 + m_captionIndent, bevels, -bevels - 1, -bevels);
}

void Panel3D::SetBackColor(std::uint32_t bgr) { SetPaletteColour(this, QPalette::Window, bgr); }
void Panel3D::SetForeColor(std::uint32_t bgr) { SetPaletteColour(this, QPalette::WindowText, bgr); }

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    // The lambda captures r by reference. Each row shrinks r by one pixel on every side, so the
    // inner bevel is drawn inside the outer one. The loop stops early once r is one pixel wide or
    // high.
    auto drawBevel = [&](Bevel bevel) {
        if (bevel == Bevel::None) return;
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        // Raised is light at top and left and dark at bottom and right; Inset swaps them.
        const QColor topLeft = bevel == Bevel::Raised ? light : dark;
        const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
        for (int i = 0; i < m_bevelWidth && r.width() > 1 && r.height() > 1; ++i) {
            p.setPen(topLeft);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            r.adjust(1, 1, -1, -1);
        }
    };
    drawBevel(m_outer);
    drawBevel(m_inner);
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(CaptionRect(), static_cast<int>(m_alignment), WithLineBreaks(m_caption));
    }
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    const QPoint p = event->position().toPoint();
    emit MouseDown(VbButton(event->button()), VbShiftState(event->modifiers()), p.x(), p.y());
}

// Same rule as Label: Click fires only when a left press is followed by a left release inside the
// panel.
void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) emit Click();
}

void Panel3D::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Reports every button held during the move as a bit set, whereas MouseDown gives only the one
    // button pressed.
    emit MouseMove(VbButtons(event->buttons()), VbShiftState(event->modifiers()), p.x(), p.y());
}

// ---- RibbonButton, CheckBox3D

RibbonButton::RibbonButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoRaise(false);
    // toggled fires on each change of the checked state, including setChecked from SetValue. It
    // does not fire when the state is set to the value it already has, so Click carries each new
    // value once.
    connect(this, &QToolButton::toggled, this, &RibbonButton::Click);
}

CheckBox3D::CheckBox3D(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::toggled, this, &CheckBox3D::Click);
}

void CheckBox3D::SetBackColor(std::uint32_t bgr) {
    SetPaletteColour(this, QPalette::Window, bgr);
    setAutoFillBackground(true);
}

// ---- SpinButton

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    // Both buttons repeat while held and take no focus, so clicking them leaves the focus where it
    // was.
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, &SpinButton::SpinUp);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::SpinDown);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    // An odd height gives the spare pixel to the down button: 21 pixels give 10 above and 11
    // below.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

// ---- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // currentIndexChanged covers changes by code and by the user. activated fires only on a user
    // pick, even a pick of the entry already selected.
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::OnIndexChanged);
    connect(this, &QComboBox::activated, this, &ComboBox::OnActivated);
}

void ComboBox::AddItem(const QString& text, std::int32_t itemData) {
    const int before = currentIndex();
    // m_filling makes OnIndexChanged ignore any index change the insertion causes.
    m_filling = true;
    addItem(text, QVariant::fromValue<qint32>(itemData));
    if (before < 0) setCurrentIndex(-1);  // adding to an empty list selects nothing
    m_filling = false;
}

void ComboBox::AddItems(const QStringList& texts, const std::vector<std::int32_t>& itemData) {
    const int before = currentIndex();
    m_filling = true;
    setUpdatesEnabled(false);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Entries past the end of itemData get 0, and extra item data is ignored.
        addItem(texts[i], QVariant::fromValue<qint32>(k < itemData.size() ? itemData[k] : 0));
    }
    if (before < 0) setCurrentIndex(-1);
    setUpdatesEnabled(true);
    m_filling = false;
}

void ComboBox::AddItemsUtf8(std::string_view texts, std::span<const std::uint32_t> ends,
                            std::span<const std::int32_t> itemData) {
    // Checked before any state changes, so an invalid call throws with the list and the flags
    // untouched.
    CompactItemList::CheckUtf8Items(texts, ends, itemData);
    const int before = currentIndex();
    m_filling = true;
    // The guard clears m_filling when the function leaves, even by an exception, and only after
    // the setCurrentIndex(-1) below, so that reset fires no Click either.
    struct EndFilling {
        bool& filling;
        ~EndFilling() { filling = false; }
    } endFilling{m_filling};
    // The single-insertion path needs the combo to show column 0 of the list's top level. Any
    // other model or view setup goes item by item through addItem.
    if (auto* list = qobject_cast<CompactItemList*>(model()); list && modelColumn() == 0 && !rootModelIndex().isValid()) {
        list->AppendUtf8(texts, ends, itemData);
    } else {
        std::size_t from = 0;
        for (std::size_t k = 0; k < ends.size(); ++k) {
            // Example: texts "RedBlue" with ends {3, 7} give "Red" (bytes 0 to 3) and "Blue"
            // (bytes 3 to 7). Each end is where the next text starts.
            const std::string_view text = texts.substr(from, ends[k] - from);
            from = ends[k];
            addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QVariant::fromValue<qint32>(itemData[k]));
        }
    }
    if (before < 0) setCurrentIndex(-1);  // adding to an empty list selects nothing
}

void ComboBox::Clear() {
    // Clearing moves the index to -1; the flag keeps that from firing Click.
    m_filling = true;
    clear();
    m_filling = false;
}

void ComboBox::SetListIndex(int index) {
    // An index out of range is ignored, while -1 is accepted and clears the selection. Setting the
    // index that is already current fires no Click.
    if (index < -1 || index >= count()) return;
    // Marks the change as made by code, so OnIndexChanged fires Click without taking it for a user
    // pick.
    m_byCode = true;
    setCurrentIndex(index);
    m_byCode = false;
}

std::int32_t ComboBox::ItemData(int index) const { return itemData(index).value<qint32>(); }

void ComboBox::SetItemData(int index, std::int32_t value) { setItemData(index, QVariant::fromValue<qint32>(value)); }

// A linear scan from the top, so among duplicate values the first entry wins.
int ComboBox::FindItemData(std::int32_t value) const {
    for (int i = 0; i < count(); ++i)
        if (ItemData(i) == value) return i;
    return -1;
}

void ComboBox::OnIndexChanged(int) {
    if (m_filling) return;
    if (!m_byCode) m_changedByPick = true;  // the user's pick that follows at once is this change
    emit Click();
}

void ComboBox::OnActivated(int) {
    // A pick of the entry already selected changes no index, yet is a pick.
    if (!m_changedByPick) emit Click();
    m_changedByPick = false;
}

// ---- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

int TextBox::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const { return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0; }

void TextBox::SetSelection(int start, int length) {
    // Example: with "hello", SetSelection(1, 10) clamps the length to 4 and selects "ello".
    // SetSelection(7, 3) clamps the start to 5 and the length to 0, and just places the cursor at
    // the end.
    start = std::clamp(start, 0, static_cast<int>(text().size()));
    length = std::clamp(length, 0, static_cast<int>(text().size()) - start);
    if (length == 0)
        setCursorPosition(start);
    else
        setSelection(start, length);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Focus lost to a popup, or regained when the window is activated, is not reported. So
    // GotFocus and LostFocus mean the focus moved between controls.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) emit GotFocus();
    // Read after GotFocus has run synchronously, so a handler that selects the text on focus sets
    // the flag when the focus came by mouse.
    m_keepFocusSelection = event->reason() == Qt::MouseFocusReason && hasSelectedText();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    // Only the next left press after such a focus-in is swallowed. Any press clears the flag, so
    // later clicks place the cursor normally.
    if (m_keepFocusSelection && event->button() == Qt::LeftButton) {
        m_keepFocusSelection = false;
        event->accept();
        return;
    }
    m_keepFocusSelection = false;
    QLineEdit::mousePressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) emit LostFocus();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // KeyDown is raised before QLineEdit handles the key, so the handler sees the text as it was
    // before this keystroke.
    emit KeyDown(VbKeyCode(event->key()), VbShiftState(event->modifiers()));
    QLineEdit::keyPressEvent(event);
}

}  // namespace orv
