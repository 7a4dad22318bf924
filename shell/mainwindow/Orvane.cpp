// The main window's controls: their places (in twips, as designed), the bound fields of Data1,
// and the wiring of the events to the handlers.
#include "shell/mainwindow/Orvane.h"


#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include "catalogue/CatalogueState.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ColourValue.h"
#include "platform/ui/Screen.h"
#include "services/common/CCommonDialog.h"
#include "services/info/Contact.h"
#include "shell/mainwindow/DataControlBar.h"
#include "services/core/DialogPlacement.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainMenus.h"
#include "shell/mainwindow/MainViewHost.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuItems.h"
#include "services/core/ShellState.h"
#include "services/common/WindowIcons.h"
#include "views/style/HouseStyle.h"

namespace orv {

namespace {

// Designed size of the frame.
constexpr double kFrameWidth = 17325;
constexpr double kFrameHeight = 12150;

// The slot colours of the tag panel.
constexpr ColourValue kTagColours[3] = {0xFF0000, 0x00FF00, 0xFF00FF};

template <class T>
T* Place(T* control, const QString& name, double left, double top, double width, double height) {
    control->setObjectName(name);
    PlaceControl(control, left, top, width, height);
    return control;
}

Panel3D* MakePanel(QWidget* parent, const QString& name, double left, double top, double width, double height,
                   const QString& caption = {}, Qt::Alignment alignment = Qt::AlignCenter) {
    auto* panel = Place(new Panel3D(parent), name, left, top, width, height);
    panel->SetCaption(caption);
    panel->SetCaptionAlignment(alignment);
    return panel;
}

Label* MakeLabel(QWidget* parent, const QString& name, double left, double top, double width, double height) {
    auto* label = Place(new Label(parent), name, left, top, width, height);
    label->SetTransparent(true);
    return label;
}

QToolButton* MakeButton(QWidget* parent, const QString& name, double left, double top, double width, double height,
                        const QString& text, const QString& tip = {}) {
    auto* button = Place(new QToolButton(parent), name, left, top, width, height);
    button->setText(text);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

void SetPointSize(QWidget* w, double points, bool bold) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

}  // namespace

QString BoundFieldText(const FieldValue& value) {
    switch (value.GetKind()) {
        case FieldValue::Kind::Null: return {};
        case FieldValue::Kind::Double:
            return QString::fromStdString(CStr(static_cast<float>(value.RawDouble()), UserNumberLocale()));
        default: return QString::fromStdString(value.ToText());
    }
}

Orvane* MainWindow() { return Shell().mainWindow; }

Orvane& RequireMainWindow() {
    Orvane* w = MainWindow();
    if (!w) throw DbError(dberr::ObjectNotSet, RuntimeError::StandardDescription(err::ObjectNotSet));
    return *w;
}

Orvane::Orvane() {
    setObjectName(QStringLiteral("Orvane"));
    // The window is laid out in twips for the design's 8-point sans-serif face.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPointSizeF(8.25);
    setFont(face);
    resize(TwipsToPixelsX(kFrameWidth), TwipsToPixelsY(kFrameHeight));
    BuildMainMenus(*this);
    BuildCurrentGlassBar();
    BuildToolBar();
    BuildStatusBar();
    BuildSideBar();
    AlignPanel(pnlMainBar, Align::Top);
    AlignPanel(pnlToolBar, Align::Top);
    AlignPanel(pnlStatus, Align::Bottom);
    AlignPanel(pnlSideBar, Align::Left);

    CMDialog = std::make_unique<CommonDialog>(this);
    tmrNewMsg = new QTimer(this);
    tmrNewMsg->setObjectName(QStringLiteral("tmrNewMsg"));
    tmrNewMsg->setInterval(1000);
    GlassTipTime = new QTimer(this);
    GlassTipTime->setObjectName(QStringLiteral("GlassTipTime"));
    GlassTipTime->setInterval(5000);
    GlassTip = new Form(this, Qt::ToolTip | Qt::FramelessWindowHint);
    GlassTip->setObjectName(QStringLiteral("GlassTip"));
    GlassTip->SetClientSize(2610, 255);
    lblGlass = MakeLabel(GlassTip, QStringLiteral("lblGlass"), 0, 0, 2610, 255);
    lblGlass->SetBackColor(0xE1FFFF);
    lblGlass->setAlignment(Qt::AlignCenter);
    lblGlass->setFrameShape(QFrame::Box);
    GlassTip->hide();

    BindDataControl();
    ConnectHandlers();

    Shell().mainWindow = this;
    InstallMainViewHost(this);
    CatalogueState& catalogue = Catalogue();
    catalogue.data1 = &Data1->Control();
    catalogue.otherGlassCombo = cmbOtherGlass;
    // Every modal dialog first hides the glass tip and stops its timer.
    SetBeforeModalShow([this] {
        GlassTip->hide();
        GlassTipTime->stop();
    });
}

Orvane::~Orvane() {
    SetBeforeModalShow(nullptr);
    Data1->Control().SetRepositionHandler(nullptr);
    CatalogueState& catalogue = Catalogue();
    if (catalogue.data1 == &Data1->Control()) catalogue.data1 = nullptr;
    if (catalogue.otherGlassCombo == cmbOtherGlass) catalogue.otherGlassCombo = nullptr;
    if (Shell().mainWindow == this) {
        Shell().mainWindow = nullptr;
        InstallMainViewHost(nullptr);
    }
}

void Orvane::BuildCurrentGlassBar() {
    QWidget* client = Client();
    pnlMainBar = MakePanel(client, QStringLiteral("pnlMainBar"), 0, 0, kFrameWidth, 720);

    pnlNameCode = MakePanel(pnlMainBar, QStringLiteral("pnlNameCode"), 0, 0, 2235, 570, QStringLiteral("Glass Name"),
                            Qt::AlignLeft | Qt::AlignVCenter);
    pnlNameCode->SetForeColor(0xFFFFFF);
    SetPointSize(pnlNameCode, 9.75, true);
    lblName = MakeLabel(pnlNameCode, QStringLiteral("lblName"), 0, 0, 100, 100);
    lblCode = MakeLabel(pnlNameCode, QStringLiteral("lblCode"), 0, 0, 100, 100);
    lblSupplier = MakeLabel(pnlNameCode, QStringLiteral("lblSupplier"), 0, 0, 100, 100);
    for (Label* hidden : {lblName, lblCode, lblSupplier}) hidden->hide();

    lblStatus = MakeLabel(pnlMainBar, QStringLiteral("lblStatus"), 0, 540, 2235, 195);
    lblStatus->SetBackColor(0x000000);
    lblStatus->SetForeColor(0xFFFFFF);
    lblStatus->setAlignment(Qt::AlignCenter);
    SetPointSize(lblStatus, 6.75, false);

    pnlSupplier = MakePanel(pnlMainBar, QStringLiteral("pnlSupplier"), 2250, 60, 1095, 315);
    pnlOldName = MakePanel(pnlMainBar, QStringLiteral("pnlOldName"), 2250, 360, 1095, 315);

    struct ValueCell {
        double left, top, width;
        const char* caption;
        const char* label;
        Label** target;
    };
    const ValueCell cells[6] = {
        {3330, 60, 1305, "nd: ", "lblNd", &lblNd},       {3330, 360, 1305, "ne: ", "lblNe", &lblNe},
        {4680, 60, 1095, "Vd: ", "lblVd", &lblVd},       {4680, 360, 1095, "Ve: ", "lblVe", &lblVe},
        {5820, 60, 1785, "nF-nC:", "lblNfNc", &lblNfNc}, {5820, 360, 1785, "nF'-nC':", "lblNf_Nc_", &lblNf_Nc_},
    };
    for (int i = 0; i < 6; ++i) {
        const ValueCell& c = cells[i];
        Panel3D* panel = MakePanel(pnlMainBar, Indexed("pnl1", i), c.left, c.top, c.width, 315,
                                   QString::fromLatin1(c.caption), Qt::AlignLeft | Qt::AlignVCenter);
        pnl1.Set(i, panel);
        const double labelLeft = c.width > 1500 ? 780 : 420;
        Label* value = MakeLabel(panel, QString::fromLatin1(c.label), labelLeft, 45, c.width - labelLeft - 45, 225);
        SetPointSize(value, 8.25, true);
        *c.target = value;
    }

    Panel3D* dub0 = MakePanel(pnlMainBar, Indexed("pnldubGlassA", 0), 7650, 120, 2100, 315);
    Panel3D* dub1 = MakePanel(pnlMainBar, Indexed("pnldubGlassA", 1), 7650, 360, 2100, 315,
                              QStringLiteral("Doublet Power:"), Qt::AlignLeft | Qt::AlignVCenter);
    pnldubGlassA.Set(0, dub0);
    pnldubGlassA.Set(1, dub1);
    lblDubGlassA = MakeLabel(dub0, QStringLiteral("lblDubGlassA"), 45, 30, 2010, 255);
    lblDubGlassA->setAlignment(Qt::AlignCenter);
    txtDubGlassA = Place(new TextBox(dub1), QStringLiteral("txtDubGlassA"), 1425, 15, 635, 285);
    dub0->hide();
    dub1->hide();

    pnlTagGlass = MakePanel(pnlMainBar, QStringLiteral("pnlTagGlass"), 9810, 0, 2355, 705);
    for (int i = 0; i < 3; ++i) {
        auto* box = Place(new CheckBox3D(pnlTagGlass), Indexed("chkTagGlass", i), 240, 240.0 * i, 2100, 255);  // wide enough for the caption in our font
        box->SetBackColor(0xE0E0E0);
        if (i == 0) box->setText(QStringLiteral("Check to tag glass"));
        chkTagGlass.Set(i, box);
        Label* colour = MakeLabel(pnlTagGlass, Indexed("lblTagGlass", i), 15, 30 + 240.0 * i, 195, 195);
        colour->SetCaption(QStringLiteral(" %1").arg(i + 1));
        colour->SetBackColor(kTagColours[i]);
        lblTagGlass.Set(i, colour);
    }

    comLogo = MakeButton(pnlMainBar, QStringLiteral("comLogo"), 13200, 60, 2130, 510, QString::fromLatin1(kMakerName));
    comLogo->setIcon(ProgramIcon(QStringLiteral("DOD2014")));
    comLogo->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SetPointSize(comLogo, 9.75, true);
}

void Orvane::BuildToolBar() {
    pnlToolBar = MakePanel(Client(), QStringLiteral("pnlToolBar"), 0, 0, kFrameWidth, 405);
    BuildToolBarButtons(*this);
}

void Orvane::BuildSideBar() {
    pnlSideBar = MakePanel(Client(), QStringLiteral("pnlSideBar"), 0, 0, 2895, 6000);
    imgQuils = Place(new QLabel(pnlSideBar), QStringLiteral("imgQuils"), 0, 0, 2955, 795);
    imgQuils->setPixmap(ProgramIcon(QStringLiteral("DOD2014")).pixmap(48, 48));
    imgQuils->setAlignment(Qt::AlignCenter);
    comSideBarHide = MakeButton(pnlSideBar, QStringLiteral("comSideBarHide"), 2640, 0, 250, 200, QStringLiteral("X"),
                                QStringLiteral("Click to hide side bar"));
    SetPointSize(comSideBarHide, 6.75, true);
    pnlSideNotes = MakePanel(pnlSideBar, QStringLiteral("pnlSideNotes"), 0, 795, 2895, 285, QStringLiteral("  Notes"),
                             Qt::AlignLeft | Qt::AlignVCenter);
    const double noteLeft[2] = {1500, 2250};
    const double noteWidth[2] = {690, 540};
    for (int i = 0; i < 2; ++i) {
        Label* l = MakeLabel(pnlSideNotes, Indexed("lblSideNotes", i), noteLeft[i], 45, noteWidth[i], 195);
        l->SetCaption(i == 0 ? QStringLiteral("previous") : QStringLiteral("next"));
        l->SetBackColor(0xE0E0E0);
        l->setCursor(Qt::PointingHandCursor);
        SetPointSize(l, 8.25, false);
        lblSideNotes.Set(i, l);
    }
    // The note scrolls inside its place, so a long page stays readable in a low window.
    scrSideNote = Place(new QScrollArea(pnlSideBar), QStringLiteral("scrSideNote"), 60, 1500, 2775, 3000);
    scrSideNote->setFrameShape(QFrame::NoFrame);
    scrSideNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrSideNote->setWidgetResizable(true);
    lblSideNote = MakeLabel(pnlSideBar, QStringLiteral("lblSideNote"), 0, 0, 2775, 3000);
    scrSideNote->setWidget(lblSideNote);
    lblSideNote->setWordWrap(true);
    lblSideNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSideNote->SetUseMnemonic(true);
    SetPointSize(lblSideNote, 8.25, true);
    pnlSideLink = MakePanel(pnlSideBar, QStringLiteral("pnlSideLink"), 0, 5400, 2895, 600,
                            QString::fromLatin1(kMakerName), Qt::AlignRight | Qt::AlignVCenter);
    pnlSideLink->SetForeColor(0xFFFFFF);
    auto* linkPicture = Place(new QLabel(pnlSideLink), QStringLiteral("pnlSideLinkPicture"), 60, 60, 480, 480);
    linkPicture->setAlignment(Qt::AlignCenter);
}

void Orvane::BuildStatusBar() {
    pnlStatus = MakePanel(Client(), QStringLiteral("pnlStatus"), 0, 0, kFrameWidth, 480);

    pnl = MakePanel(pnlStatus, QStringLiteral("pnl"), 0, 30, 2025, 435);
    cmbCurrGlass = Place(new GlassCombo(pnl), QStringLiteral("cmbCurrGlass"), 75, 45, 1485, 315);
    comFind2 = MakeButton(pnl, QStringLiteral("comFind2"), 1560, 45, 375, 300, QStringLiteral("?"),
                          QStringLiteral("Load Quick Glass Finder"));

    pnlDataControl = MakePanel(pnlStatus, QStringLiteral("pnlDataControl"), 1980, 30, 1815, 435);
    Data1 = Place(new DataControlBar(pnlDataControl), QStringLiteral("Data1"), 60, 30, 1695, 345);

    pnlGlassNos = MakePanel(pnlStatus, QStringLiteral("pnlGlassNos"), 3795, 30, 1905, 435);
    cmbOtherGlass = Place(new GlassCombo(pnlGlassNos), QStringLiteral("cmbOtherGlass"), 60, 60, 1515, 315);
    spnOtherGlass = Place(new SpinButton(pnlGlassNos), QStringLiteral("spnOtherGlass"), 1590, 45, 255, 345);
    cmbOtherGlass->hide();
    spnOtherGlass->hide();

    pnlCurrX = MakePanel(pnlStatus, QStringLiteral("pnlCurrX"), 5700, 105, 1815, 270, QStringLiteral("  X"),
                         Qt::AlignLeft | Qt::AlignVCenter);
    lblCurrX = MakeLabel(pnlCurrX, QStringLiteral("lblCurrX"), 600, 30, 1155, 210);
    lblCurrX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlCurrY = MakePanel(pnlStatus, QStringLiteral("pnlCurrY"), 7575, 105, 1815, 270, QStringLiteral("  Y"),
                         Qt::AlignLeft | Qt::AlignVCenter);
    lblCurrY = MakeLabel(pnlCurrY, QStringLiteral("lblCurrY"), 600, 30, 1155, 210);
    lblCurrY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlCurrGlass = MakePanel(pnlStatus, QStringLiteral("pnlCurrGlass"), 9390, 30, 1845, 420);

    pnlToggle = MakePanel(pnlStatus, QStringLiteral("pnlToggle"), 11700, 15, 3495, 480);
    pnlColCode = MakePanel(pnlToggle, QStringLiteral("pnlColCode"), 90, 90, 2085, 270, QStringLiteral("Colour code"),
                           Qt::AlignLeft | Qt::AlignVCenter);
    pnlColCode->setToolTip(QStringLiteral("colour scheme for plots"));
    lblColCode = MakeLabel(pnlColCode, QStringLiteral("lblColCode"), 1080, 30, 690, 210);
    comColCode = MakeButton(pnlColCode, QStringLiteral("comColCode"), 1785, 15, 285, 240, QStringLiteral("..."),
                            QStringLiteral("change colour code option for plots"));
    const char* toggleTips[3] = {"toggle dot size [small/large] on plots", "toggle [on/off] glass names on plots ",
                                 "toggle line thickness [thick/thin] on index/trans graphs"};
    const char* toggleText[3] = {"\xE2\x80\xA2", "Ab", "\xE2\x94\x81"};
    for (int i = 0; i < 3; ++i)
        comToggle.Set(i, MakeButton(pnlToggle, Indexed("comToggle", i), 2250 + 390.0 * i, 60, 375, 345,
                                    QString::fromUtf8(toggleText[i]), QString::fromLatin1(toggleTips[i])));

    lblID = MakeLabel(pnlStatus, QStringLiteral("lblID"), 15330, 0, 100, 100);
    lblID->hide();
}

void Orvane::BindDataControl() {
    DataControl& data = Data1->Control();
    auto bindLabel = [&data](const char* field, Label* label) {
        data.BindField(field, [label](const FieldValue& v) { label->SetCaption(BoundFieldText(v)); });
    };
    bindLabel(col::GlassName, lblName);
    bindLabel(col::GlassCode, lblCode);
    bindLabel(col::Source, lblSupplier);
    data.BindField(col::SchottName, [this](const FieldValue& v) { pnlOldName->SetCaption(BoundFieldText(v)); });
    bindLabel(col::nd, lblNd);
    bindLabel(col::ne, lblNe);
    bindLabel(col::Vd, lblVd);
    bindLabel(col::Ve, lblVe);
    bindLabel(col::nF_nC, lblNfNc);
    bindLabel(col::nFd_nCd, lblNf_Nc_);
    bindLabel(col::GlassID, lblID);
    data.SetRepositionHandler([this] { Data1_Reposition(); });
}

void Orvane::ConnectHandlers() {
    connect(cmbCurrGlass, &ComboBox::Click, this, &Orvane::cmbCurrGlass_Click);
    connect(lblID, &Label::Change, this, &Orvane::lblID_Change);
    connect(cmbOtherGlass, &ComboBox::Click, this, &Orvane::cmbOtherGlass_Click);
    connect(spnOtherGlass, &SpinButton::SpinDown, this, &Orvane::spnOtherGlass_SpinDown);
    connect(spnOtherGlass, &SpinButton::SpinUp, this, &Orvane::spnOtherGlass_SpinUp);
    connect(txtDubGlassA, &TextBox::GotFocus, this, &Orvane::txtDubGlassA_GotFocus);
    connect(txtDubGlassA, &TextBox::KeyDown, this, &Orvane::txtDubGlassA_KeyDown);
    for (int i = 0; i < 2; ++i)
        connect(lblSideNotes(i), &Label::Click, this, [this, i] { lblSideNotes_Click(i); });
    for (int i = 0; i < 3; ++i) {
        connect(chkTagGlass(i), &CheckBox3D::Click, this, [this, i] { chkTagGlass_Click(i); });
        connect(lblTagGlass(i), &Label::Click, this, [this, i] { lblTagGlass_Click(i); });
    }
    connect(GlassTipTime, &QTimer::timeout, this, &Orvane::GlassTipTime_Timer);
    // The logo and the side bar's link offer the maker's web site.
    connect(comLogo, &QToolButton::clicked, this, [this] { OfferWebSite(this); });
    connect(pnlSideLink, &Panel3D::Click, this, [this] { OfferWebSite(this); });
    ConnectMenuCommands(*this);
}

void Orvane::SetBackColor(ColourValue bgr) { Area()->setBackground(QBrush(ToQColor(bgr))); }

CCommonDialog& Orvane::CommonDialogWrapper() {
    if (!m_commonDialog) {
        m_commonDialog = std::make_unique<CCommonDialog>();
        m_commonDialog->SetDialog(CMDialog.get());
    }
    return *m_commonDialog;
}

void Orvane::ClearCurrentGlassCaption() { pnlCurrGlass->SetCaption(QString()); }

void Orvane::ShowReadout(const QString& first, const QString& second) {
    lblCurrX->SetCaption(first);
    lblCurrY->SetCaption(second);
}

void Orvane::ShowReadoutNames(const QString& firstName, const QString& secondName) {
    if (pnlCurrX->Caption() == firstName && pnlCurrY->Caption() == secondName) return;
    pnlCurrX->SetCaption(firstName);
    pnlCurrY->SetCaption(secondName);
    FitReadoutLabels();
}

QString Orvane::ReadoutSecondName() const { return pnlCurrY->Caption(); }

void Orvane::SetCurrentGlassCaption(const QString& text) { pnlCurrGlass->SetCaption(text); }

bool Orvane::IsCustomPlotChecked() const { return mnuGraph->Checked(graphitem::CustomPlot); }

void Orvane::GlassTipTime_Timer() {
    GlassTip->hide();
    GlassTipTime->stop();
}

void Orvane::lblSideNotes_Click(int Index) {
    if (Index == 0)
        ShowPreviousSideNote(*lblSideNote);
    else if (Index == 1)
        ShowNextSideNote(*lblSideNote);
}

}  // namespace orv
