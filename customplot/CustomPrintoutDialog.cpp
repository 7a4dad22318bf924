/*
 * Builds the printout-options form in code and keeps it in step with its copies Settings and
 * Layout. The margin, plot-location and legend-bar handlers each change one field of Settings,
 * then Recompute asks the caller's computeLayout hook to refill Layout from Settings, and
 * DrawPagePreview scales Layout onto the grey paper picture, whose plot picture the drawPlot hook
 * paints. m_loading is raised while OnLoad puts the settings into the controls, so the change
 * signals this fires neither write back nor redraw. The outcome is kept in m_result, which
 * ShowPrintoutOptions reads after the modal run.
 */
#include "customplot/CustomPrintoutDialog.h"

#include <algorithm>
#include <cmath>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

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
#include "services/core/ShellPort.h"

namespace orv {

namespace {

// Width of the paper picture; DrawPagePreview scales every page length by this over the printer's
// paper width.
constexpr double kPaperWidth = 5445;
constexpr ColourValue kPaperGrey = 0xE0E0E0;
constexpr ColourValue kLegendYellow = 0x80FFFF;
// Upper bound of a typed margin, as in the captions "[0-40mm]" of the margin boxes.
constexpr double kMaxMarginMm = 40;
const QString kDialogFace = QStringLiteral("MS Sans Serif");
// A fixed dialog without a control box, not in the task bar.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// Millimetres with one decimal in the user's number format; 1134 twips give 1134 / 56.7 = 20.0.
QString MarginText(float twips) {
    return QString::fromStdString(Format(static_cast<float>(twips / kTwipsPerMm), "0.0", UserNumberLocale()));
}

}  // namespace

// Only stores the copies and builds the controls; they receive their values in OnLoad.
PopCustomPrintout::PopCustomPrintout(const PrintoutSettings& settings, const PrintLayout& layout,
                                     PrintoutPreviewHooks hooks, QWidget* parent)
    : Form(parent, kDialogFlags), m_hooks(std::move(hooks)) {
    Settings = settings;
    Layout = layout;
    SetCaption(QStringLiteral("Printout options"));
    const QFont regular = MakeFont(kDialogFace, 8.25);
    setFont(regular);
    SetClientSize(7410, 7350);

    pctPaper = new PictureBox(this);
    pctPaper->SetBorderStyle(0);
    pctPaper->SetBackColor(kPaperGrey);
    // The height given here is replaced by the paper's scaled height in DrawPagePreview.
    PlaceControl(pctPaper, 120, 120, kPaperWidth, 3855);
    // The plot and legend pictures are children of the printable-area picture, so their positions
    // start at its corner, as every PrintLayout field but PrintableArea does.
    pctPrintArea = new PictureBox(pctPaper);
    pctPrintArea->SetBorderStyle(0);
    pctPrintArea->SetBackColor(kPaperGrey);
    pctPlot = new PictureBox(pctPrintArea);
    pctPlot->SetBorderStyle(0);
    pctPlot->SetBackColor(0xFFFFFF);
    pctLegend = new PictureBox(pctPrintArea);
    pctLegend->SetBorderStyle(0);
    pctLegend->SetBackColor(kLegendYellow);
    auto* legendLabel = new Label(pctLegend);
    legendLabel->SetCaption(QStringLiteral("Legend"));
    legendLabel->SetBackColor(kLegendYellow);
    legendLabel->setAlignment(Qt::AlignCenter);
    // Mouse events pass through to pctLegend beneath the caption.
    legendLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label is in no layout, so it is stretched over the legend on each resize to keep
    // "Legend" centred.
    connect(pctLegend, &PictureBox::Resized, legendLabel,
            [this, legendLabel] { legendLabel->setGeometry(0, 0, pctLegend->width(), pctLegend->height()); });

    comCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PlaceControl(comCancel, 5760, 120, 1455, 375);
    comOK = new QPushButton(QStringLiteral("&OK"), this);
    PlaceControl(comOK, 5760, 600, 1455, 375);
    // Neither button is default or auto-default; Enter in a margin box is taken by the box's
    // KeyDown handler, which applies the margin.
    for (QPushButton* b : {comCancel, comOK}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    tabPrintOut = new QTabWidget(this);
    PlaceControl(tabPrintOut, 120, 4080, 7170, 3150);

    // Margins and location.
    auto* page0 = new QWidget;
    auto* fraMargins = new QGroupBox(QStringLiteral("Margins:"), page0);
    PlaceControl(fraMargins, 120, 120, 3015, 2295);
    // A caption with its text box 285 below; only the box is returned, as it is the one kept.
    auto marginRow = [&](const char* caption, double top) {
        auto* label = new Label(fraMargins);
        label->SetCaption(QString::fromLatin1(caption));
        PlaceControl(label, 180, top, 2700, 255);
        auto* box = new TextBox(fraMargins);
        PlaceControl(box, 180, top + 285, 1215, 315);
        return box;
    };
    txtPlotMarginHoriz = marginRow("Horizontal margins [0-40mm]", 330);
    txtPlotMarginVert = marginRow("Vertical margins [0-40mm]", 1260);
    auto* fraLocation = new QGroupBox(QStringLiteral("Plot location: "), page0);
    PlaceControl(fraLocation, 3300, 120, 3615, 2295);
    optPlotFillPaper[0] = new QRadioButton(QStringLiteral("plot fills paper"), fraLocation);
    PlaceControl(optPlotFillPaper[0], 180, 330, 3255, 285);
    optPlotFillPaper[1] = new QRadioButton(QStringLiteral("plot is square"), fraLocation);
    PlaceControl(optPlotFillPaper[1], 180, 690, 3255, 285);
    auto* alignPanel = new Panel3D(fraLocation);
    alignPanel->SetBevelOuter(Panel3D::Bevel::Inset);
    PlaceControl(alignPanel, 420, 1080, 3015, 975);
    optPlotAlign[0] = new QRadioButton(QStringLiteral("left align"), alignPanel);
    PlaceControl(optPlotAlign[0], 120, 120, 2655, 285);
    optPlotAlign[1] = new QRadioButton(QStringLiteral("right align"), alignPanel);
    PlaceControl(optPlotAlign[1], 120, 540, 2655, 285);
    tabPrintOut->addTab(page0, QStringLiteral("&Margins && location"));

    // Fonts.
    auto* page1 = new QWidget;
    // The boxed label shows its caption in the chosen font once SetFontLabels sets it; the "..."
    // button beside it opens the font dialog.
    auto fontRow = [&](const char* caption, const char* tip, double top, QPushButton*& button) {
        auto* label = new Label(page1);
        label->SetCaption(QString::fromLatin1(caption));
        label->setFrameShape(QFrame::Box);
        label->setWordWrap(true);
        PlaceControl(label, 120, top, 6015, 675);
        button = new QPushButton(QStringLiteral("..."), page1);
        button->setToolTip(QString::fromLatin1(tip));
        PlaceControl(button, 6255, top + 150, 495, 375);
        return label;
    };
    lblFontAxes = fontRow(" Font for graph axes [1.25, 1.45, ...]", "define font details for graph axes", 120,
                          comFontAxes);
    lblFontGlassNames = fontRow(" Font for glass names [BK7, KzFS4...]", "define font details for glass names",
                                900, comFontGlassNames);
    lblFontLegend = fontRow(" Font for legend [Nd v PCs...]", "define font details for ggraph legend", 1680,
                            comFontLegend);
    tabPrintOut->addTab(page1, QStringLiteral("Fonts"));

    // Legend.
    auto* page2 = new QWidget;
    auto* lblV = new Label(page2);
    lblV->SetCaption(QStringLiteral("Vertical legend position"));
    PlaceControl(lblV, 120, 120, 1000, 735);
    lblV->setWordWrap(true);
    vscrLegend = new QScrollBar(Qt::Vertical, page2);
    PlaceControl(vscrLegend, 1200, 120, 255, 2355);
    auto* lblH = new Label(page2);
    lblH->SetCaption(QStringLiteral("Horizontal legend position"));
    PlaceControl(lblH, 1680, 120, 3000, 255);
    hscrLegend = new QScrollBar(Qt::Horizontal, page2);
    PlaceControl(hscrLegend, 1680, 420, 5055, 255);
    for (QScrollBar* bar : {vscrLegend, hscrLegend}) {
        // Bar values are tenths of a percent: 105 becomes 10.5 % in LegendBarChange.
        bar->setRange(0, 1000);
        bar->setPageStep(10);
    }
    auto* fraAlign = new QGroupBox(QStringLiteral("Force alignment: "), page2);
    PlaceControl(fraAlign, 1680, 780, 5055, 1815);
    auto listColumn = [&](const char* caption, QStringList items, double left) {
        auto* label = new Label(fraAlign);
        label->SetCaption(QString::fromLatin1(caption));
        PlaceControl(label, left, 240, 1455, 255);
        auto* list = new QListWidget(fraAlign);
        list->addItems(items);
        PlaceControl(list, left, 495, 1455, 1155);
        return list;
    };
    lstLegAlignVert = listColumn("vertical", {"Ignore", "Plot top", "Plot middle", "Plot bottom"}, 120);
    lstLegAlignHoriz = listColumn("horizontal", {"Ignore", "Plot left", "Plot center", "Plot right"}, 1695);
    comAlign = new QPushButton(QStringLiteral("&Align now"), fraAlign);
    comAlign->setToolTip(QStringLiteral("Align legend box using selected options"));
    comAlign->setAutoDefault(false);
    PlaceControl(comAlign, 3330, 870, 1575, 375);
    tabPrintOut->addTab(page2, QStringLiteral("Legend"));

    connect(comOK, &QPushButton::clicked, this, [this] { ComOkClick(); });
    connect(comCancel, &QPushButton::clicked, this, [this] { ComCancelClick(); });
    for (const bool horizontal : {true, false}) {
        TextBox* box = horizontal ? txtPlotMarginHoriz : txtPlotMarginVert;
        connect(box, &TextBox::GotFocus, this, [box] { SelectAllText(*box); });
        // Key 13 (Enter) applies the typed margin without leaving the box.
        connect(box, &TextBox::KeyDown, this, [this, horizontal](int key, int) {
            if (key == 13) ApplyMargin(horizontal);
        });
        connect(box, &TextBox::LostFocus, this, [this, horizontal] {
            // Leaving a box applies its margin only while the form is visible.
            if (isVisible()) ApplyMargin(horizontal);
        });
    }
    for (int i = 0; i < 2; ++i) {
        // toggled fires both for the button turned off (on false) and for the one turned on; the
        // handlers act on the second only.
        connect(optPlotFillPaper[i], &QRadioButton::toggled, this, [this, i](bool on) { PlotFillPaperClick(i, on); });
        connect(optPlotAlign[i], &QRadioButton::toggled, this, [this, i](bool on) { PlotAlignClick(i, on); });
    }
    connect(comFontAxes, &QPushButton::clicked, this, [this] { FontClick(0); });
    connect(comFontGlassNames, &QPushButton::clicked, this, [this] { FontClick(1); });
    connect(comFontLegend, &QPushButton::clicked, this, [this] { FontClick(2); });
    connect(hscrLegend, &QScrollBar::valueChanged, this, [this] { LegendBarChange(true); });
    connect(vscrLegend, &QScrollBar::valueChanged, this, [this] { LegendBarChange(false); });
    connect(comAlign, &QPushButton::clicked, this, [this] { AlignClick(); });
}

PopCustomPrintout::~PopCustomPrintout() = default;

// Works on copies so that a cancelled dialog leaves the caller's records untouched.
int PopCustomPrintout::ShowPrintoutOptions(PrintoutSettings& settings, PrintLayout& layout,
                                           PrintoutPreviewHooks hooks, QWidget* owner) {
    PrintoutSettings s = settings;
    PrintLayout l = layout;
    // The layout is computed for the copies before the form exists, so its first preview matches
    // the printer.
    if (hooks.computeLayout) hooks.computeLayout(s, l);
    PopCustomPrintout dialog(s, l, std::move(hooks), owner);
    // The object must outlive Unload, because m_result and both copies are read after ShowModal
    // returns.
    dialog.SetDestroyOnUnload(false);
    dialog.ShowModal();
    if (dialog.m_result == -1) {
        settings = dialog.Settings;
        layout = dialog.Layout;
    }
    return dialog.m_result;
}

void PopCustomPrintout::OnLoad() {
    // Any end other than OK reports 0.
    m_result = 0;
    TheShellPort().SetProgramIcon(this);
    m_loading = true;
    CSWindow().Center(this);
    tabPrintOut->setCurrentIndex(0);
    ShowMargin(true);
    ShowMargin(false);
    optPlotFillPaper[Settings.PlotFillPaper ? 0 : 1]->setChecked(true);
    // Called directly because setChecked emits no toggled when the button is already checked; the
    // handler's enabling step runs even while m_loading is set.
    PlotFillPaperClick(Settings.PlotFillPaper ? 0 : 1, true);  // the alignment's enabled state
    optPlotAlign[Settings.PlotAlignLeft ? 0 : 1]->setChecked(true);
    SetFontLabels();
    // Percent times ten, rounded: 10 % gives 100.
    hscrLegend->setValue(static_cast<int>(std::nearbyint(Settings.LegendPercentLocnX * 10)));
    vscrLegend->setValue(static_cast<int>(std::nearbyint(Settings.LegendPercentLocnY * 10)));
    DrawPagePreview(false);
    // The font dialog is made once, here or in FontClick, whichever runs first.
    if (!m_fontDialog) {
        m_commonDialog = std::make_unique<CommonDialog>(this);
        m_fontDialog = std::make_unique<CCommonDialog>();
        m_fontDialog->SetDialog(m_commonDialog.get());
    }
    m_loading = false;
}

void PopCustomPrintout::ShowMargin(bool horizontal) {
    if (horizontal)
        txtPlotMarginHoriz->SetText(MarginText(Settings.MargUserHoriz));
    else
        txtPlotMarginVert->SetText(MarginText(Settings.MargUserVert));
}

void PopCustomPrintout::Recompute() {
    if (m_hooks.computeLayout) m_hooks.computeLayout(Settings, Layout);
}

void PopCustomPrintout::ApplyMargin(bool horizontal) {
    if (m_loading) return;
    TextBox& box = horizontal ? *txtPlotMarginHoriz : *txtPlotMarginVert;
    // Text rejected by IsValidNumber, or a parse that throws, changes nothing.
    if (!IsValidNumber(box, false)) return;
    float mm = 0;
    try {
        mm = CSngOrInfinity(box.Text().trimmed().toStdString(), UserNumberLocale().AlsoPoint());
    } catch (const std::exception&) {
        return;
    }
    float& margin = horizontal ? Settings.MargUserHoriz : Settings.MargUserVert;
    // 20 mm gives 20 × 56.7 = 1134 twips; 45 mm gives the message and the old margin stays.
    if (mm >= 0 && mm <= kMaxMarginMm)
        margin = static_cast<float>(mm * kTwipsPerMm);
    else
        MsgBox(QStringLiteral("Margin must be >=0 and <=40mm."), mb::OKOnly | mb::Information);
    // Refilled from Settings, so a rejected entry is replaced by the kept value and an accepted
    // one reappears rounded to one decimal.
    ShowMargin(horizontal);
    Recompute();
    DrawPagePreview(false);
}

void PopCustomPrintout::PlotFillPaperClick(int index, bool value) {
    if (value) {
        // The align buttons are enabled only for a square plot, as PlotAlignLeft places only a
        // square plot; this runs before the m_loading check so OnLoad sets it too.
        for (QRadioButton* o : optPlotAlign) o->setEnabled(index == 1);
    }
    if (m_loading || !value) return;
    Settings.PlotFillPaper = index == 0;
    Recompute();
    DrawPagePreview(false);
}

void PopCustomPrintout::PlotAlignClick(int index, bool value) {
    if (m_loading || !value) return;
    Settings.PlotAlignLeft = index == 0;
    Recompute();
    DrawPagePreview(false);
}

void PopCustomPrintout::SetFontLabels() {
    // The labels are set only from Settings; no layout or preview is redone for a font change.
    const std::pair<Label*, FontSpec*> rows[] = {{lblFontAxes, &Settings.FontAxes},
                                                 {lblFontLegend, &Settings.FontLegend},
                                                 {lblFontGlassNames, &Settings.FontGlassNames}};
    for (const auto& [label, spec] : rows) {
        // A font without a name leaves its label as it was.
        if (QString::fromStdString(spec->Name).trimmed().isEmpty()) continue;
        // Sizes outside 5..16 are reset in Settings itself, so 20 becomes 8 and that is also what
        // OK hands back.
        if (spec->Size < 5 || spec->Size > 16) spec->Size = 8;
        QFont f = MakeFont(QString::fromStdString(spec->Name), spec->Size, spec->Bold);
        f.setItalic(spec->Italic);
        f.setStrikeOut(spec->Strikethrough);
        f.setUnderline(spec->Underline);
        label->setFont(f);
        label->SetForeColor(spec->Colour);
        label->update();
    }
}

void PopCustomPrintout::FontClick(int which) {
    FontSpec& spec = which == 0 ? Settings.FontAxes : which == 1 ? Settings.FontGlassNames : Settings.FontLegend;
    // Edited on a copy so a cancelled font dialog leaves the setting as it was.
    FontSpec copy = spec;
    if (!m_fontDialog) {
        m_commonDialog = std::make_unique<CommonDialog>(this);
        m_fontDialog = std::make_unique<CCommonDialog>();
        m_fontDialog->SetDialog(m_commonDialog.get());
    }
    if (m_fontDialog->GetFont(copy)) spec = copy;
    SetFontLabels();
}

// The bars change only the legend's place, so after the layout is recomputed only the legend
// picture is moved.
void PopCustomPrintout::LegendBarChange(bool horizontal) {
    if (m_loading) return;
    if (horizontal)
        Settings.LegendPercentLocnX = static_cast<float>(hscrLegend->value()) / 10;
    else
        Settings.LegendPercentLocnY = static_cast<float>(vscrLegend->value()) / 10;
    Recompute();
    DrawPagePreview(true);
}

// Moves the legend by setting its bars; each setValue that changes a value runs LegendBarChange,
// which recomputes and moves the legend.
void PopCustomPrintout::AlignClick() {
    const EdgeRect& f = Layout.PlotFrame;
    const EdgeRect& p = Layout.PlotRect;
    // Legend height as the sum of its three parts, and its width, both in twips of the page.
    const double h = Settings.LegendTitleHeight + Settings.LegendColCodeHeight + Settings.LegendSQLHeight;
    const double w = Settings.LegendWidth;
    // A bar value from the legend's offset in the free room; nothing when there is no room.
    auto place = [](QScrollBar* bar, double offset, double room) {
        // A legend as tall or wide as the frame has no room, and its bar is left alone.
        if (!(room > 0)) return;
        bar->setValue(static_cast<int>(std::clamp(std::nearbyint(1000 * offset / room), 0.0, 1000.0)));
    };
    switch (lstLegAlignVert->currentRow()) {
        // Row 1 puts the legend's top at the plot's top, row 2 its centre at the plot's centre,
        // row 3 its bottom at the plot's bottom.
        case 1: place(vscrLegend, p.top - f.top, f.bottom - f.top - h); break;
        case 2: place(vscrLegend, (p.top + p.bottom) / 2.0 - f.top - h / 2, f.bottom - f.top - h); break;
        case 3: place(vscrLegend, p.bottom - f.top - h, f.bottom - f.top - h); break;
        default: break;
    }
    // Reset to "Ignore", so each "Align now" uses only a fresh choice.
    lstLegAlignVert->setCurrentRow(0);
    switch (lstLegAlignHoriz->currentRow()) {
        case 1: place(hscrLegend, p.left - f.left, f.right - f.left - w); break;
        case 2: place(hscrLegend, (p.left + p.right) / 2.0 - f.left - w / 2, f.right - f.left - w); break;
        case 3: place(hscrLegend, p.right - f.left - w, f.right - f.left - w); break;
        default: break;
    }
    lstLegAlignHoriz->setCurrentRow(0);
}

void PopCustomPrintout::DrawPagePreview(bool legendOnly) {
    // A paper width of zero or less draws nothing, which also keeps k from dividing by zero.
    if (Settings.PaperWidth <= 0) return;
    // k maps page twips to preview units: a paper width of 16838 gives 5445 / 16838 ≈ 0.3234, and
    // a height of 11906 then about 3850.
    const double k = static_cast<float>(kPaperWidth / static_cast<double>(Settings.PaperWidth));
    const PrintLayout& l = Layout;
    if (!legendOnly) {
        SetCaption(QStringLiteral("Printer options: ") + QString::fromStdString(Settings.Printer));
        PlaceControl(pctPaper, 120, 120, kPaperWidth, k * Settings.PaperHeight);
        pctPaper->SetScaleMode(scalemode::Twips);
        const EdgeRect& a = l.PrintableArea;
        pctPrintArea->SetBackColor(pctPaper->BackColor());
        // The printable area keeps its offset from the paper's top-left corner, scaled by k.
        PlaceControl(pctPrintArea, k * a.left, k * a.top, k * (a.right - a.left), k * (a.bottom - a.top));
        pctPrintArea->SetScaleMode(scalemode::Twips);
        pctPrintArea->SetAutoRedraw(true);
        pctPrintArea->Cls();
        const EdgeRect& f = l.PlotFrame;
        const EdgeRect& p = l.PlotRect;
        // The plot frame in white, then the plot rectangle grown by the four gaps in black; the
        // white plot picture placed over it leaves the gaps as a black border.
        pctPrintArea->Line(k * f.left, k * f.top, k * f.right, k * f.bottom, 0xFFFFFF, Box::Filled);
        pctPrintArea->Line(k * (p.left - l.GapLeft), k * (p.top - l.GapTop), k * (p.right + l.GapRight),
                           k * (p.bottom + l.GapBottom), 0x000000, Box::Filled);
        pctPrintArea->SetAutoRedraw(false);
        PlaceControl(pctPlot, k * p.left, k * p.top, k * (p.right - p.left), k * (p.bottom - p.top));
    }
    const PageRect& g = l.LegendBox;
    PlaceControl(pctLegend, k * g.left, k * g.top, k * (g.right - g.left), k * (g.bottom - g.top));
    // Keeps the legend above the plot picture it may overlap.
    pctLegend->raise();
    if (!legendOnly) {
        // Counts full previews only; legend-only moves don't count.
        ++FullPreviews;
        if (m_hooks.drawPlot) m_hooks.drawPlot(*pctPlot);
    }
}

void PopCustomPrintout::ComOkClick() {
    // -1 tells ShowPrintoutOptions to hand both copies back.
    m_result = -1;
    Unload();
}

void PopCustomPrintout::ComCancelClick() {
    m_result = 0;
    Unload();
}

}  // namespace orv
