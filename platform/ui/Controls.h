#pragma once
// The controls of the program's windows, with the events the windows rely on. Events are Qt
// signals delivered synchronously, inside the call that caused them, whether the user or the
// program made the change.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QCheckBox>
#include <cstdint>
#include <span>
#include <string_view>

namespace orv {

// The numeric key codes that the windows' key handlers compare with (Enter 13, Esc 27, F1 112 ...),
// letters as their capitals and digits as themselves; 0 for keys without one.
int VbKeyCode(int qtKey);
// The shift state of a key or mouse event: 1 Shift, 2 Ctrl, 4 Alt.
int VbShiftState(Qt::KeyboardModifiers modifiers);

// A label. Change fires when code writes a caption that differs from the one it holds; writing
// the same text again does nothing. With mnemonics on, "&&" shows as "&" and a single "&" is not
// shown.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    void SetUseMnemonic(bool use);
    // Also makes the label opaque. Until a fore colour is set, the text takes black or white,
    // whichever reads better on the back colour.
    void SetBackColor(std::uint32_t bgr);
    void SetForeColor(std::uint32_t bgr);
    void SetTransparent(bool transparent);

signals:
    void Change();
    void Click();
    void MouseDown(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowCaption();
    QString m_caption;
    bool m_mnemonic = false;
    bool m_pressed = false;
    bool m_foreSet = false;
};

// A 3-D panel with a caption, bevels and an alignment of its caption.
class Panel3D : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Inset };

    explicit Panel3D(QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);  // CR LF breaks the caption into lines
    Qt::Alignment CaptionAlignment() const { return m_alignment; }
    void SetCaptionAlignment(Qt::Alignment alignment);
    void SetBevelOuter(Bevel bevel);
    void SetBevelInner(Bevel bevel);
    void SetBevelWidth(int pixels);
    Bevel BevelOuter() const { return m_outer; }
    Bevel BevelInner() const { return m_inner; }
    int BevelWidth() const { return m_bevelWidth; }
    // Room kept free left of the caption (for controls the panel holds at its left edge).
    void SetCaptionIndent(int pixels);
    int CaptionIndent() const { return m_captionIndent; }
    // The caption's rectangle inside the bevels.
    QRect CaptionRect() const;
    void SetBackColor(std::uint32_t bgr);
    void SetForeColor(std::uint32_t bgr);

signals:
    void Click();
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
    int m_captionIndent = 0;
    bool m_pressed = false;
};

// A toolbar button that stays pressed. Its Value is the pressed state; every change of it, by a
// click or by code, raises Click with the new value.
class RibbonButton : public QToolButton {
    Q_OBJECT
public:
    explicit RibbonButton(QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void SetValue(bool pressed) { setChecked(pressed); }

signals:
    void Click(bool value);
};

// A 3-D check box; every change of its value, by a click or by code, raises Click.
class CheckBox3D : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox3D(QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void SetValue(bool checked) { setChecked(checked); }
    void SetBackColor(std::uint32_t bgr);

signals:
    void Click(bool value);
};

// A pair of arrow buttons, up above down, that raise SpinUp and SpinDown (repeating while held).
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    void SpinUp();
    void SpinDown();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

// A drop-down list with a 32-bit number per entry. ListIndex is -1 when no entry is selected.
// Click fires on every pick of the user and on every change of ListIndex by code; filling and
// clearing the list fire nothing.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void AddItem(const QString& text, std::int32_t itemData = 0);
    void AddItems(const QStringList& texts, const std::vector<std::int32_t>& itemData);
    // Appends UTF-8 texts laid one after another, item k's ending at ends[k], each with its item
    // data: in one insertion when the list is a CompactItemList, else item by item.
    void AddItemsUtf8(std::string_view texts, std::span<const std::uint32_t> ends,
                      std::span<const std::int32_t> itemData);
    void Clear();
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    QString List(int index) const { return itemText(index); }
    QString Text() const { return currentText(); }
    std::int32_t ItemData(int index) const;
    void SetItemData(int index, std::int32_t value);
    // The first entry whose item data is value, or -1.
    int FindItemData(std::int32_t value) const;

signals:
    void Click();

private:
    void OnIndexChanged(int index);
    void OnActivated(int index);
    bool m_filling = false;
    bool m_byCode = false;
    bool m_changedByPick = false;
};

// A single-line text box with the events the number boxes use. Assigning Text fires Change;
// Undo takes back the user's last edit (assigning Text clears what there is to undo).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);
    void Undo() { undo(); }

signals:
    void Change();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Set when a click gave the box focus and the focus handler selected text: the click that
    // follows must not move the cursor and so undo that selection.
    bool m_keepFocusSelection = false;
};

}  // namespace orv
