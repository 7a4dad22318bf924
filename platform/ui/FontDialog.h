#pragma once
// The font dialog: face, size (fractions allowed), bold, italic and, with effects, underline,
// strikethrough and a colour from the sixteen standard colours. The face is kept by the name the
// caller or the user gave; the font map only decides which installed face draws it.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;

namespace orv {

struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    std::uint32_t color = 0;  // 0x00BBGGRR
};

class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(QWidget* parent, bool effects);
    void SetChoice(const FontChoice& choice);
    FontChoice Choice() const;

private:
    void UpdateSample();
    QFontComboBox* m_face;
    QComboBox* m_size;
    QCheckBox* m_bold;
    QCheckBox* m_italic;
    QCheckBox* m_underline;
    QCheckBox* m_strikethru;
    QComboBox* m_colour;
    QLabel* m_sample;
};

}  // namespace orv
