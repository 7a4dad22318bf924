/*
 * Builds and runs the two modal colour dialogs. PopPlotCustColour stacks three option pages
 * (status, maker, parameter) above a list that picks the colouring kind. OnLoad copies the current
 * scheme into WorkingCopy, computes the range statistics, stacks the pages and paints every
 * colour; m_loading keeps the list's change signal from writing back into the copy meanwhile.
 * Panel clicks, the limit boxes and Set now edit only WorkingCopy, and only OK hands it to
 * SetPlotColourScheme. The parameter page's button opens PopPlotCustColourParam, which edits its
 * own copy of quantity, wavelength field, thickness and relative flag; its Display writes them
 * back only after OK.
 */
#include "views/widgets/ColourDialogs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "services/common/CCommonDialog.h"
#include "services/ui/CSWindow.h"
#include "services/ui/DataEntry.h"
#include "views/plot/ParamCatalogue.h"
#include "views/widgets/DialogIcon.h"

namespace orv {

namespace {

// The face both dialogs are set in, at 8.25 points.
const QString kDialogFace = QStringLiteral("MS Sans Serif");
// Fixed dialogs: title and close box only (the close box hint tells the window manager to offer
// no minimise or maximise).
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Turns the runtime's std::string results into Qt captions.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The number in a box that IsValidNumber accepted, in the user's number style.
std::optional<float> BoxNumber(TextBox& box) {
    // A box IsValidNumber refuses gives no value, so the caller keeps its stored value. A throw
    // from CSng is treated the same way.
    if (!IsValidNumber(box, false)) return std::nullopt;
    try {
        return CSng(box.Text().toStdString(), UserNumberLocale());
    } catch (...) {
        return std::nullopt;
    }
}

// A colour slot: a 3-D inset panel whose back colour shows the colour; a click picks another.
Panel3D* ColourPanel(QWidget* parent, double left, double top, double width, double height) {
    auto* panel = new Panel3D(parent);
    panel->SetBevelOuter(Panel3D::Bevel::Inset);
    // Positions and sizes here are twips, as in every PlaceControl call in this file.
    PlaceControl(panel, left, top, width, height);
    return panel;
}

Label* CaptionLabel(QWidget* parent, const char* caption, double left, double top, double width, double height,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new Label(parent);
    label->SetCaption(QString::fromLatin1(caption));
    label->setAlignment(align);
    PlaceControl(label, left, top, width, height);
    return label;
}

// Wires a number box the same way in both dialogs. Focus selects all its text, so typing replaces
// it. Enter (key code 13) applies the number, and so does losing focus, but only while the form is
// visible: focus lost as the dialog hides applies nothing.
void ConnectNumberBox(Form* form, TextBox* box, std::function<void()> apply) {
    QObject::connect(box, &TextBox::GotFocus, form, [box] { SelectAllText(*box); });
    QObject::connect(box, &TextBox::KeyDown, form, [apply](int key, int) {
        if (key == 13) apply();
    });
    QObject::connect(box, &TextBox::LostFocus, form, [form, apply] {
        if (form->isVisible()) apply();
    });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// popPlotCustColour

PopPlotCustColour::PopPlotCustColour(QWidget* parent) : Form(parent, kDialogFlags) {
    SetCaption("Custom colours for glass plots");
    setFont(MakeFont(kDialogFace, 8.25));
    SetClientSize(7080, 5745);

    // The three pages, stacked on each other by ArrangeOptionPanels.
    for (int i = 0; i < 3; ++i) {
        pnlOptions[i] = new Panel3D(this);
        // Page 0 sits at 225,200, page 1 at 525,500, and page 2 back at 225,200.
        // ArrangeOptionPanels later moves all three onto page 2's corner and size, so only page
        // 2's place lasts.
        PlaceControl(pnlOptions[i], i == 2 ? 225 : 225 + 300 * i, i == 2 ? 200 : 200 + 300 * i, 6630, 4560);
    }

    // Status page.
    static const char* const kStatus[4] = {"Recommended", "ECO[redundant]", "Available?", "Obsolete"};
    // Slot 1's left of 0 never shows, because that slot is hidden below.
    static const double kStatusLeft[4] = {600, 0, 2745, 4890};
    for (int i = 0; i < 4; ++i) {
        lblStatus[i] = CaptionLabel(pnlOptions[0], kStatus[i], kStatusLeft[i], 1500, 1400, 255);
        pnlStatus[i] = ColourPanel(pnlOptions[0], kStatusLeft[i], 1755, 1125, 255);
        connect(pnlStatus[i], &Panel3D::Click, this, [this, i] { PnlStatusClick(i); });
    }
    // Status slot 1 keeps its panel and label, and ShowSchemeColours still paints it, but it can
    // never be seen or clicked.
    pnlStatus[1]->setVisible(false);
    lblStatus[1]->setVisible(false);
    lblStatus[1]->setEnabled(false);

    // Maker page: two rows of five.
    static const int kMakerOrder[10] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    static const char* const kMakers[10] = {"Corning",    "Hikari", "Hoya",   "Ohara",   "Quillmarsh",
                                            "Schott",     "Sumita", "Generic", "User defined", "CDGM"};
    for (int slot = 0; slot < 10; ++slot) {
        const int i = kMakerOrder[slot];
        const double left = 240 + 1275 * (slot % 5);
        const double top = slot < 5 ? 300 : 930;
        lblMaker[i] = CaptionLabel(pnlOptions[1], kMakers[i], left, top, 1215, 255);
        pnlMaker[i] = ColourPanel(pnlOptions[1], left, top + 255, 1125, 255);
        connect(pnlMaker[i], &Panel3D::Click, this, [this, i] { PnlMakerClick(i); });
    }

    // Parameter page.
    QWidget* page = pnlOptions[2];
    // Opens PopPlotCustColourParam to choose the colouring parameter; see ComUserDefClick.
    comUserDef = new QPushButton(QStringLiteral("..."), page);
    comUserDef->setAutoDefault(false);
    PlaceControl(comUserDef, 480, 105, 345, 315);
    connect(comUserDef, &QPushButton::clicked, this, [this] { ComUserDefClick(); });
    // Left empty here; ShowSchemeColours fills it with the parameter's axis title.
    lblUserDefType = CaptionLabel(page, "", 870, 90, 5475, 315);
    lblUserDefType->setFrameShape(QFrame::Box);

    fraUserDef[0] = new QGroupBox(QStringLiteral("Colour range for materials inside limits: "), page);
    PlaceControl(fraUserDef[0], 240, 510, 6150, 2370);
    QWidget* inside = fraUserDef[0];
    lbl[1] = CaptionLabel(inside, "Range of values:", 120, 270, 1500, 255);
    lblUserDefRange[0] = CaptionLabel(inside, "", 1650, 270, 4380, 255);
    lblUserDefRange[1] = CaptionLabel(inside, "", 1650, 525, 4380, 255);
    lblUserDef[1] = CaptionLabel(inside, "Lower limit for colour range ", 120, 870, 2700, 255);
    lblUserDef[2] = CaptionLabel(inside, "Upper limit", 4500, 870, 1530, 255, Qt::AlignRight | Qt::AlignVCenter);
    // The colour at the lower-limit end of the range (index 0). Index 1, at the upper end, sits
    // right of the upper-limit box.
    pnlUserDef[0] = ColourPanel(inside, 120, 1155, 315, 255);
    txtUserDef[0] = new TextBox(inside);
    PlaceControl(txtUserDef[0], 480, 1125, 1215, 315);
    txtUserDef[1] = new TextBox(inside);
    PlaceControl(txtUserDef[1], 4455, 1125, 1215, 315);
    pnlUserDef[1] = ColourPanel(inside, 5715, 1155, 315, 255);
    pctUserDef = new PictureBox(inside);
    pctUserDef->SetBorderStyle(0);
    // AutoRedraw and pixel scale let ShowSchemeColours draw the ramp as one line per pixel and
    // keep it as the box's persistent image.
    pctUserDef->SetAutoRedraw(true);
    pctUserDef->SetScaleMode(scalemode::Pixels);
    PlaceControl(pctUserDef, 270, 1530, 5595, 315);
    cmbUserDefLims = new ComboBox(inside);
    // The list index is what ApplyLimitRule receives, so these four entries must stay in this
    // order.
    cmbUserDefLims->AddItem(QStringLiteral("Set limits to  max & min values"));
    cmbUserDefLims->AddItem(QStringLiteral("Set limits to mean value \u00B11SD"));
    cmbUserDefLims->AddItem(QStringLiteral("Set limits to mean value \u00B12SD"));
    cmbUserDefLims->AddItem(QStringLiteral("Set limits to mean value \u00B13SD"));
    PlaceControl(cmbUserDefLims, 120, 1935, 3300, 315);
    comUserDefSetLims = new QPushButton(QStringLiteral("&Set now"), inside);
    comUserDefSetLims->setAutoDefault(false);
    comUserDefSetLims->setToolTip(QStringLiteral("Set upper and lower limits to options shown in drop down list"));
    PlaceControl(comUserDefSetLims, 3540, 1935, 1215, 315);
    connect(comUserDefSetLims, &QPushButton::clicked, this, [this] { ComUserDefSetLimsClick(); });

    fraUserDef[1] = new QGroupBox(QStringLiteral("Colours for materials outside limits [or with undefined vaues]: "),
                                  page);
    PlaceControl(fraUserDef[1], 240, 2985, 6150, 1050);
    QWidget* outside = fraUserDef[1];
    lblUserDef[3] = CaptionLabel(outside, "Values < lower limit", 120, 300, 1900, 255);
    lblUserDef[0] = CaptionLabel(outside, "Undefined", 2250, 300, 1650, 255);
    lblUserDef[4] = CaptionLabel(outside, "> upper  limit", 4125, 300, 1900, 255);
    // The outside colours go by index, not by place. Index 2 is below the lower limit, 4 is
    // undefined (shown in the middle) and 3 is above the upper limit. PnlUserDefClick and
    // ShowSchemeColours use the same indices into Range.Colours.
    pnlUserDef[2] = ColourPanel(outside, 120, 600, 1125, 255);
    pnlUserDef[4] = ColourPanel(outside, 2250, 600, 1125, 255);
    pnlUserDef[3] = ColourPanel(outside, 4125, 600, 1125, 255);
    // All five range panels, inside and outside the limits, share one handler keyed by index.
    for (int i = 0; i < 5; ++i)
        connect(pnlUserDef[i], &Panel3D::Click, this, [this, i] { PnlUserDefClick(i); });
    for (int i = 0; i < 2; ++i) ConnectNumberBox(this, txtUserDef[i], [this, i] { TxtUserDefApply(i); });

    // The kind list, the hint and the buttons.
    lstType = new QListWidget(this);
    // Row order is the kind number: 0 by status, 1 by maker, 2 by parameter. It is also the index
    // of the page shown.
    lstType->addItems({QStringLiteral("Colour by glass category"), QStringLiteral("Colour by glass 'maker'"),
                       QStringLiteral("Colour by user seleted parameter")});
    PlaceControl(lstType, 750, 4890, 2805, 645);
    // Also fires on setCurrentRow from ArrangeOptionPanels. That is how the right page appears at
    // load.
    connect(lstType, &QListWidget::currentRowChanged, this, [this] { LstTypeClick(); });
    // The hint sits just above the kind list.
    lbl[0] = CaptionLabel(this, "To change a colour, click the inset coloured panel", 225, 4890 - 240 - 15, 6630,
                          240, Qt::AlignCenter);
    comOK = new QPushButton(QStringLiteral("&OK"), this);
    comCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    comOK->setAutoDefault(false);
    comCancel->setAutoDefault(false);
    PlaceControl(comOK, 4290, 5160, 1200, 375);
    PlaceControl(comCancel, 5715, 5160, 1200, 375);
    connect(comOK, &QPushButton::clicked, this, [this] { ComOKClick(); });
    connect(comCancel, &QPushButton::clicked, this, [this] { ComCancelClick(); });
    SetCancelButton(comCancel);
}

PopPlotCustColour::~PopPlotCustColour() = default;

int PopPlotCustColour::Display(QWidget* owner) {
    // The dialog lives on the stack. SetDestroyOnUnload(false) keeps Unload from destroying it, so
    // Result can still be read after ShowModal returns.
    PopPlotCustColour dialog(owner);
    dialog.SetDestroyOnUnload(false);
    dialog.ShowModal();
    return dialog.Result;
}

void PopPlotCustColour::OnLoad() {
    // Any close other than OK is Cancel.
    Result = 0;
    WorkingCopy = GetPlotColourScheme();
    // Runs before the panels are painted, so the min/max and mean labels are filled before the
    // first display.
    ComputeRangeStatistics();
    // While set, LstTypeClick shows the page for the copied Kind instead of overwriting Kind with
    // the list row.
    m_loading = true;
    SetOwnerIcon(*this, parentWidget());
    // Fixes the window at its designed size before FitToTexts adjusts the controls.
    setFixedSize(size());
    FitToTexts();
    ArrangeOptionPanels();
    ShowSchemeColours();
    m_loading = false;
    CSWindow().Center(this);
}

void PopPlotCustColour::ArrangeOptionPanels() {
    // All three pages take page 2's corner and size, bevel removed, so whichever page is shown
    // occupies the same place.
    const QPoint corner = pnlOptions[2]->pos();
    for (int i = 0; i < 3; ++i) {
        pnlOptions[i]->SetBevelOuter(Panel3D::Bevel::None);
        pnlOptions[i]->move(corner);
        pnlOptions[i]->resize(pnlOptions[2]->size());
    }
    // A Kind outside 0..2 selects the status row in the list.
    const int kind = WorkingCopy.Kind >= 0 && WorkingCopy.Kind <= 2 ? WorkingCopy.Kind : scheme::ByStatus;
    // Setting the row it already has emits no change signal, so LstTypeClick is called directly.
    // Either way, the page and colours are shown exactly once.
    if (lstType->currentRow() == kind)
        LstTypeClick();
    else
        lstType->setCurrentRow(kind);
    cmbUserDefLims->SetListIndex(0);
}

void PopPlotCustColour::LstTypeClick() {
    // A row of -1 (nothing selected) leaves Kind as it is.
    if (!m_loading && lstType->currentRow() >= 0) WorkingCopy.Kind = static_cast<short>(lstType->currentRow());
    // Only the page whose index equals Kind is visible.
    for (int i = 0; i < 3; ++i) pnlOptions[i]->setVisible(i == WorkingCopy.Kind);
    ShowSchemeColours();
}

void PopPlotCustColour::ShowSchemeColours() {
    for (int i = 0; i < 4; ++i) pnlStatus[i]->SetBackColor(WorkingCopy.StatusColours[i]);
    for (int i = 0; i < 10; ++i) pnlMaker[i]->SetBackColor(WorkingCopy.MakerColours[i]);
    for (int i = 0; i < 5; ++i) pnlUserDef[i]->SetBackColor(WorkingCopy.Range.Colours[i]);
    const NumberLocale& loc = UserNumberLocale();
    // Shown with an empty format string, unlike ShowLimits, which uses a fixed pattern.
    txtUserDef[0]->SetText(Q(Format(WorkingCopy.Range.LowerLimit, "", loc)));
    txtUserDef[1]->SetText(Q(Format(WorkingCopy.Range.UpperLimit, "", loc)));
    // ParamAxisTitle may throw for a quantity the catalogue cannot title.
    try {
        const ParamColourRange& r = WorkingCopy.Range;
        lblUserDefType->SetCaption(
            QStringLiteral("  Parameter: ") + Q(ParamAxisTitle(r.Quantity, r.TransField, r.Thickness, false)));
    } catch (...) {
        // A quantity the catalogue cannot title leaves the caption as it was.
    }
    // The ramp preview, one vertical line per pixel.
    const int w = pctUserDef->width();
    const int h = pctUserDef->height();
    pctUserDef->Cls();
    // The loop runs from 0 to w inclusive, so f goes from 0 to 1: with w = 200, x = 100 draws
    // RampColour(0.5). A zero-width box draws a single line at f = 0.
    for (int x = 0; x <= w; ++x) {
        const float f = w > 0 ? static_cast<float>(x) / static_cast<float>(w) : 0.0f;
        pctUserDef->Line(x, 0, x, h, RampColour(f, WorkingCopy.Range));
    }
}

void PopPlotCustColour::ShowLimits() {
    const NumberLocale& loc = UserNumberLocale();
    // The pattern gives at least one and at most three decimals: 2 shows as 2.0, and 1.23456 as
    // 1.235.
    txtUserDef[0]->SetText(Q(Format(WorkingCopy.Range.LowerLimit, "0.0##", loc)));
    txtUserDef[1]->SetText(Q(Format(WorkingCopy.Range.UpperLimit, "0.0##", loc)));
}

void PopPlotCustColour::ComputeRangeStatistics() {
    // m_stats is kept for Set now, so the limit rules use the statistics of the parameter chosen
    // at load or at the last OK of the parameter dialog.
    m_stats = orv::ComputeRangeStatistics(WorkingCopy.Range);
    lblUserDefRange[0]->SetCaption(Q(RangeMinMaxText(m_stats)));
    lblUserDefRange[1]->SetCaption(Q(RangeMeanText(m_stats)));
}

bool PopPlotCustColour::PickColour(ColourValue& slot) {
    // The picker goes through the CCommonDialog wrapper. A cancelled pick leaves the slot
    // untouched and returns false.
    CommonDialog dialog(this);
    CCommonDialog wrapper;
    wrapper.SetDialog(&dialog);
    std::uint32_t colour = slot;
    if (!wrapper.GetColour(colour, true)) return false;
    slot = colour;
    // Repaints every panel and the ramp, so a changed range colour shows in the preview at once.
    ShowSchemeColours();
    return true;
}

void PopPlotCustColour::PnlStatusClick(int index) { PickColour(WorkingCopy.StatusColours[index]); }
void PopPlotCustColour::PnlMakerClick(int index) { PickColour(WorkingCopy.MakerColours[index]); }
void PopPlotCustColour::PnlUserDefClick(int index) { PickColour(WorkingCopy.Range.Colours[index]); }

void PopPlotCustColour::ComUserDefClick() {
    ParamColourRange& r = WorkingCopy.Range;
    // Display returns -1 only after OK, and only then writes the quantity, field, thickness and
    // relative flag back into the range. Any other result changes nothing, so the statistics and
    // display stay as they were. Limits are not reset by a new parameter.
    if (PopPlotCustColourParam::Display(r.Quantity, r.TransField, r.Thickness, r.Relative, this) != -1) return;
    ComputeRangeStatistics();
    ShowSchemeColours();
}

void PopPlotCustColour::ComUserDefSetLimsClick() {
    // Rewrites the range limits with the rule picked in the list and m_stats, then reformats both
    // boxes.
    ApplyLimitRule(WorkingCopy.Range, cmbUserDefLims->ListIndex(), m_stats);
    ShowLimits();
}

void PopPlotCustColour::TxtUserDefApply(int index) {
    // Text that is not a number changes nothing, not even the box's text.
    if (const std::optional<float> value = BoxNumber(*txtUserDef[index])) SetTypedLimit(index, *value);
}

void PopPlotCustColour::SetTypedLimit(int index, float value) {
    // Index 0 is the lower-limit box, 1 the upper. orv::SetTypedLimit decides whether the value is
    // kept.
    orv::SetTypedLimit(WorkingCopy.Range, index, value);
    ShowLimits();  // a refused value gives way to the kept limit
}

void PopPlotCustColour::ComOKClick() {
    Result = -1;
    // This is the only place the edited copy replaces the program's scheme.
    SetPlotColourScheme(WorkingCopy);
    Unload();
}

void PopPlotCustColour::ComCancelClick() {
    // Closing by the title bar skips this handler, but OnLoad already set Result to 0.
    Result = 0;
    Unload();
}

// ---------------------------------------------------------------------------------------------
// popPlotCustColourParam

PopPlotCustColourParam::PopPlotCustColourParam(QWidget* parent) : Form(parent, kDialogFlags) {
    SetCaption("Parameter for custom colouring");
    setFont(MakeFont(kDialogFace, 8.25));
    SetClientSize(5085, 6450);

    fraParam = new QGroupBox(QStringLiteral("Parameter for custom colouring: "), this);
    PlaceControl(fraParam, 120, 90, 3600, 6240);
    static const char* const kTips[5] = {"Climatic resistance", "Stain resistance", "Stain [acid] resistance",
                                         "Alkali resistance", "Phosphate resistance"};
    constexpr double kRow = 315;
    // Options 0 to 16 form one column with 315-twip rows. Options 17 to 20 share a row below at
    // top 270 + 315 × 17 + 60 = 5685, 840 twips apart; option 19, for example, sits at left 1800.
    // Options 16 to 20 get the kTips entry i - 16 as a tooltip.
    for (int i = 0; i < 21; ++i) {
        optParam[i] = new QRadioButton(fraParam);
        if (i <= 16)
            PlaceControl(optParam[i], 120, 270 + kRow * i, 1800, 285);
        else
            PlaceControl(optParam[i], 120 + 840 * (i - 17), 270 + kRow * 17 + 60, 800, 285);
        if (i >= 16) optParam[i]->setToolTip(QString::fromLatin1(kTips[i - 16]));
        // toggled fires for the option turned off as well; only the one turned on is handled.
        connect(optParam[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) OptParamClick(i);
        });
    }
    chkRelParDisp = new CheckBox3D(fraParam);
    chkRelParDisp->setText(QStringLiteral("use relative values"));
    PlaceControl(chkRelParDisp, 1935, 270 + kRow * 8, 1600, 285);
    // The relative flag is stored as -1 for on and 0 for off, matching the check in
    // ShowParamSelection.
    connect(chkRelParDisp, &CheckBox3D::Click, this, [this](bool on) { Relative = on ? -1 : 0; });
    cmbWav = new ComboBox(fraParam);
    PlaceControl(cmbWav, 1935, 255 + kRow * 10, 1545, 315);
    // Wavelength fields are numbered from 1: list index 0 is field 1.
    connect(cmbWav, &ComboBox::Click, this, [this] {
        if (cmbWav->ListIndex() >= 0) TransField = static_cast<short>(cmbWav->ListIndex() + 1);
    });
    txtWidth = new TextBox(fraParam);
    PlaceControl(txtWidth, 1935, 255 + kRow * 11, 1000, 315);
    ConnectNumberBox(this, txtWidth, [this] { TxtWidthApply(); });

    comOK = new QPushButton(QStringLiteral("&OK"), this);
    comCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    comOK->setAutoDefault(false);
    comCancel->setAutoDefault(false);
    PlaceControl(comOK, 3840, 180, 1125, 375);
    PlaceControl(comCancel, 3840, 660, 1125, 375);
    connect(comOK, &QPushButton::clicked, this, [this] { ComOKClick(); });
    connect(comCancel, &QPushButton::clicked, this, [this] { ComCancelClick(); });
    SetCancelButton(comCancel);
}

PopPlotCustColourParam::~PopPlotCustColourParam() = default;

void PopPlotCustColourParam::Prepare(short nParamType, short nTransField, float sTransWidth, short bRelDisp) {
    // Any close other than OK leaves Result at 0, so Display writes nothing back.
    Result = 0;
    Quantity = nParamType;
    TransField = nTransField == 0 ? 6 : nTransField;
    Thickness = sTransWidth == 0.0f ? 10.0f : sTransWidth;
    Relative = bRelDisp;
}

int PopPlotCustColourParam::Display(short& nParamType, short& nTransField, float& sTransWidth, short& bRelDisp,
                                    QWidget* owner) {
    PopPlotCustColourParam dialog(owner);
    dialog.SetDestroyOnUnload(false);
    // Must come before ShowModal, because OnLoad fills the controls from these fields.
    dialog.Prepare(nParamType, nTransField, sTransWidth, bRelDisp);
    dialog.ShowModal();
    if (dialog.Result == -1) {
        nParamType = dialog.Quantity;
        nTransField = dialog.TransField;
        sTransWidth = dialog.Thickness;
        bRelDisp = dialog.Relative;
    }
    return dialog.Result;
}

void PopPlotCustColourParam::OnLoad() {
    Result = 0;
    // Checking the option for the prepared quantity must not write the index back into Quantity.
    m_loading = true;
    SetOwnerIcon(*this, parentWidget());
    FillWavelengthList();
    LabelQuantityOptions();
    ShowParamSelection();
    ShowThickness();
    setFixedSize(size());
    FitToTexts();
    m_loading = false;
    CSWindow().Center(this);
}

void PopPlotCustColourParam::FillWavelengthList() {
    cmbWav->Clear();
    // Twelve fields, each named by TransFieldName plus "nm". A TransField outside 1..12 leaves the
    // list with no selection.
    for (int field = 1; field <= 12; ++field) cmbWav->AddItem(Q(TransFieldName(field) + "nm"));
    if (TransField >= 1 && TransField <= 12) cmbWav->SetListIndex(TransField - 1);
}

void PopPlotCustColourParam::LabelQuantityOptions() {
    for (int i = 0; i < 21; ++i)
        optParam[i]->setText(Q(i <= 9 ? ParamAxisTitle(i, 0, 0.0f, false) : ParamShortName(i, false)));
}

void PopPlotCustColourParam::ShowParamSelection() {
    // Only turns the check on. A Relative of 0 leaves the check box as built.
    if (Relative == -1) chkRelParDisp->SetValue(true);
    // A quantity outside 0..20 checks no option, and the wavelength, width and relative controls
    // keep their built enabled state.
    if (Quantity < 0 || Quantity > 20) return;
    // Checking an already checked button emits no toggled signal, so OptParamClick is called
    // directly to set the enabled controls.
    if (optParam[Quantity]->isChecked())
        OptParamClick(Quantity);
    else
        optParam[Quantity]->setChecked(true);
}

void PopPlotCustColourParam::OptParamClick(int index) {
    // ParamOptionsFor says which extra controls apply to the quantity: wavelength and thickness
    // together, and the relative flag on its own.
    const ParamOptionControls enabled = ParamOptionsFor(index);
    cmbWav->setEnabled(enabled.waveAndThickness);
    txtWidth->setEnabled(enabled.waveAndThickness);
    chkRelParDisp->setEnabled(enabled.relative);
    if (!m_loading) Quantity = static_cast<short>(index);
}

void PopPlotCustColourParam::TxtWidthApply() {
    if (const std::optional<float> value = BoxNumber(*txtWidth)) ApplyThickness(*value);
}

void PopPlotCustColourParam::ApplyThickness(float value) {
    // IsAllowedThickness decides. A refused value brings a message, and the box is rewritten
    // either way, so it shows the thickness actually kept.
    if (IsAllowedThickness(value))
        Thickness = value;
    else
        MsgBox(QStringLiteral("Thickness must be >0mm and <=1000mm.  Please try again."), mb::Exclamation);
    ShowThickness();
}

void PopPlotCustColourParam::ShowThickness() {
    // Shown with one decimal and the unit: a thickness of 10 reads 10.0mm.
    txtWidth->SetText(Q(Format(Thickness, "0.0", UserNumberLocale()) + "mm"));
}

void PopPlotCustColourParam::ComOKClick() {
    Result = -1;
    Unload();
}

void PopPlotCustColourParam::ComCancelClick() {
    Result = 0;
    Unload();
}

}  // namespace orv
