/*
 * A font dialog built from combo boxes and check boxes. SetChoice loads the controls from a
 * FontChoice, and Choice reads them back into one. Every control change redraws a sample label
 * through UpdateSample, which itself reads the controls through Choice. With effects off, the
 * underline, strikeout and colour rows are hidden but are still read.
 */
#include "platform/ui/FontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QVBoxLayout>

#include "platform/draw/ColourValue.h"
#include "platform/draw/FontMap.h"

namespace orv {

namespace {

struct NamedColour {
    const char* name;
    std::uint32_t bgr;
};

// Values are 0x00BBGGRR, so red is 0x0000FF and blue is 0xFF0000. Each value is stored as its
// entry's item data.
const NamedColour kColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},  {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},   {"Grey", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},   {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
};

}  // namespace

FontDialog::FontDialog(QWidget* parent, bool effects) : QDialog(parent) {
    setWindowTitle(tr("Font"));
    m_face = new QFontComboBox(this);
    m_face->setInsertPolicy(QComboBox::NoInsert);  // a name typed or kept is not added to the list
    m_size = new QComboBox(this);
    m_size->setEditable(true);
    // Editable, so sizes not in the list, fractions included, can be typed.
    for (int s : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) m_size->addItem(QString::number(s));
    m_bold = new QCheckBox(tr("Bold"), this);
    m_italic = new QCheckBox(tr("Italic"), this);
    m_underline = new QCheckBox(tr("Underline"), this);
    m_strikethru = new QCheckBox(tr("Strikeout"), this);
    m_colour = new QComboBox(this);
    for (const NamedColour& c : kColours) {
        QPixmap swatch(12, 12);
        swatch.fill(ToQColor(c.bgr));
        m_colour->addItem(QIcon(swatch), tr(c.name), QVariant::fromValue<uint>(c.bgr));
    }
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
    m_sample->setMinimumHeight(48);
    m_sample->setAlignment(Qt::AlignCenter);

    auto* form = new QFormLayout;
    form->addRow(tr("Font:"), m_face);
    form->addRow(tr("Size:"), m_size);
    form->addRow(QString(), m_bold);
    form->addRow(QString(), m_italic);
    form->addRow(QString(), m_underline);
    form->addRow(QString(), m_strikethru);
    form->addRow(tr("Colour:"), m_colour);
    // The check box rows have no label, so only the colour row's label also needs hiding.
    for (QWidget* w : std::initializer_list<QWidget*>{m_underline, m_strikethru, m_colour}) w->setVisible(effects);
    if (!effects) {
        form->labelForField(m_colour)->setVisible(false);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);

    // Connected only after all controls exist, because filling the lists emits change signals and
    // UpdateSample reads every control and writes m_sample.
    connect(m_face, &QComboBox::currentTextChanged, this, &FontDialog::UpdateSample);
    connect(m_size, &QComboBox::currentTextChanged, this, &FontDialog::UpdateSample);
    for (QCheckBox* b : {m_bold, m_italic, m_underline, m_strikethru})
        connect(b, &QCheckBox::toggled, this, &FontDialog::UpdateSample);
    connect(m_colour, &QComboBox::currentIndexChanged, this, &FontDialog::UpdateSample);
}

void FontDialog::SetChoice(const FontChoice& c) {
    // The list shows the face that draws the name (a substitute where this system lacks it), and
    // the box keeps the name itself: unless the user picks another face, the name is the choice.
    const QString name = c.name.trimmed();
    // An empty or blank name leaves the face list as it was.
    if (!name.isEmpty()) {
        m_face->setCurrentFont(QFont(InstalledFontFamily(name)));
        m_face->setEditText(name);
    }
    // Formatted in the user's locale with up to four significant digits, so 10.5 shows as "10.5"
    // or "10,5". A size of 0 or less leaves the size box as it was.
    if (c.size > 0) m_size->setEditText(QLocale().toString(c.size, 'g', 4));
    m_bold->setChecked(c.bold);
    m_italic->setChecked(c.italic);
    m_underline->setChecked(c.underline);
    m_strikethru->setChecked(c.strikethru);
    int index = m_colour->findData(QVariant::fromValue<uint>(c.color));
    // A colour outside the sixteen gets a "Custom" entry. Each new colour of this kind adds
    // another entry, while the same colour again is found by findData.
    if (index < 0) {
        QPixmap swatch(12, 12);
        swatch.fill(ToQColor(c.color));
        m_colour->addItem(QIcon(swatch), tr("Custom"), QVariant::fromValue<uint>(c.color));
        index = m_colour->count() - 1;
    }
    m_colour->setCurrentIndex(index);
    // Refreshes the sample even when nothing above emitted a change.
    UpdateSample();
}

FontChoice FontDialog::Choice() const {
    FontChoice c;
    c.name = m_face->currentText().trimmed();
    // A blank edit text falls back to the family shown in the list.
    if (c.name.isEmpty()) c.name = m_face->currentFont().family();
    bool ok = false;
    // The locale's format is tried first, then the C format, so "10.5" also parses in a comma
    // locale. Text that parses in neither, or a size of 0 or less, becomes 8.
    c.size = QLocale().toDouble(m_size->currentText(), &ok);
    if (!ok) c.size = m_size->currentText().toDouble(&ok);
    if (!ok || c.size <= 0) c.size = 8;
    c.bold = m_bold->isChecked();
    c.italic = m_italic->isChecked();
    c.underline = m_underline->isChecked();
    c.strikethru = m_strikethru->isChecked();
    c.color = m_colour->currentData().value<uint>();
    return c;
}

void FontDialog::UpdateSample() {
    const FontChoice c = Choice();
    m_sample->setFont(MakeFont(c.name, c.size, c.bold, c.italic, c.underline, c.strikethru));
    QPalette p = m_sample->palette();
    p.setColor(QPalette::WindowText, ToQColor(c.color));
    m_sample->setPalette(p);
}

}  // namespace orv
