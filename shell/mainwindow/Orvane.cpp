// The main window: its four bars, the bound fields of Data1, and the wiring of the bars' events
// to the handlers.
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
#include "platform/draw/ColourValue.h"
#include "platform/ui/Screen.h"
#include "platform/db/DataControl.h"
#include "services/common/CCommonDialog.h"
#include "services/info/Contact.h"
#include "shell/mainwindow/BarControls.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/SideBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainMenus.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuItems.h"
#include "shell/mainwindow/MenuServices.h"
#include "services/core/ShellState.h"
#include "services/common/WindowIcons.h"
#include "views/style/HouseStyle.h"

namespace orv {

namespace {

// Designed size of the frame.
constexpr double kFrameWidth = 17325;
// Both sizes are in twips. The constructor converts them to pixels for the window's first size,
// and the glass, tool and status bars are each handed the same twip width.
constexpr double kFrameHeight = 12150;

}  // namespace

// Doubles are narrowed to float before formatting, so the text carries single-precision digits in
// the user's number locale. Null gives an empty string, and every other kind gives its own ToText.
QString BoundFieldText(const FieldValue& value) {
    switch (value.GetKind()) {
        case FieldValue::Kind::Null: return {};
        case FieldValue::Kind::Double:
            return QString::fromStdString(CStr(static_cast<float>(value.RawDouble()), UserNumberLocale()));
        default: return QString::fromStdString(value.ToText());
    }
}

// Reads the pointer that the constructor publishes and the destructor clears.
Orvane* MainWindow() { return TheShellState().mainWindow; }

// Throws a DbError carrying the ObjectNotSet description when no main window is registered.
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
    // Menus are built before the bars, and the bars before any binding. Data() lives inside the
    // status bar, so nothing that touches it can run before BuildBars.
    m_menus = BuildMainMenus(*this);
    BuildBars();

    CMDialog = std::make_unique<CommonDialog>(this);
    // Both timers are parented to the window, so Qt deletes them with it. tmrNewMsg is given its
    // 1000 ms interval but is not started here.
    tmrNewMsg = new QTimer(this);
    tmrNewMsg->setObjectName(QStringLiteral("tmrNewMsg"));
    tmrNewMsg->setInterval(1000);
    GlassTipTime = new QTimer(this);
    GlassTipTime->setObjectName(QStringLiteral("GlassTipTime"));
    // Five seconds; its timeout is wired to GlassTipTime_Timer, which hides the tip.
    GlassTipTime->setInterval(5000);
    GlassTip = new Form(this, Qt::ToolTip | Qt::FramelessWindowHint);
    GlassTip->setObjectName(QStringLiteral("GlassTip"));
    GlassTip->SetClientSize(2610, 255);
    // The label has the tip's client size, so it fills the whole tip.
    Label* glassLabel = bars::MakeLabel(GlassTip, QStringLiteral("lblGlass"), 0, 0, 2610, 255);
    glassLabel->SetBackColor(0xE1FFFF);
    glassLabel->setAlignment(Qt::AlignCenter);
    glassLabel->setFrameShape(QFrame::Box);
    GlassTip->hide();

    Glass().BindFields(Data());
    Status().BindFields(Data());
    // The handler captures this. The destructor removes it first, so the data control cannot call
    // into a window being destroyed.
    Data().SetRepositionHandler([this] { Data1_Reposition(); });
    ConnectHandlers();

    // The window is published only after its bars, bindings and handlers exist. catalogue.data1
    // then points at the status bar's data control.
    TheShellState().mainWindow = this;
    CatalogueState& catalogue = TheCatalogueState();
    catalogue.data1 = &Data();
}

Orvane::~Orvane() {
    Data().SetRepositionHandler(nullptr);
    CatalogueState& catalogue = TheCatalogueState();
    // Each pointer is cleared only while it still refers to this window, so a registration made by
    // another window is left as it is.
    if (catalogue.data1 == &Data()) catalogue.data1 = nullptr;
    if (TheShellState().mainWindow == this) TheShellState().mainWindow = nullptr;
}

// The bars in the order of the design (which is their order of focus), each aligned to its edge
// of the frame's client area.
void Orvane::BuildBars() {
    QWidget* client = Client();
    m_glassBar = new GlassBar(client, kFrameWidth);
    // The toolbar receives the offered menu-window rows; buttons of those windows go by their
    // rows, not by BarButton.
    m_toolBar = new ToolBar(client, kFrameWidth, OfferedWindows());
    m_statusBar = new StatusBar(client, kFrameWidth);
    m_sideBar = new SideBar(client);
    AlignPanel(m_glassBar, Align::Top);
    AlignPanel(m_toolBar, Align::Top);
    AlignPanel(m_statusBar, Align::Bottom);
    AlignPanel(m_sideBar, Align::Left);
}

void Orvane::ConnectHandlers() {
    StatusBar& status = Status();
    connect(&status, &StatusBar::GlassPicked, this, &Orvane::cmbCurrGlass_Click);
    connect(&status, &StatusBar::GlassIdChanged, this, &Orvane::lblID_Change);
    connect(&status, &StatusBar::OtherGlassPicked, this, &Orvane::cmbOtherGlass_Click);
    connect(&status, &StatusBar::OtherGlassSpinDown, this, &Orvane::spnOtherGlass_SpinDown);
    connect(&status, &StatusBar::OtherGlassSpinUp, this, &Orvane::spnOtherGlass_SpinUp);
    GlassBar& glass = Glass();
    connect(&glass, &GlassBar::DoubletPowerFocused, this, &Orvane::txtDubGlassA_GotFocus);
    connect(&glass, &GlassBar::DoubletPowerKeyDown, this, &Orvane::txtDubGlassA_KeyDown);
    connect(&glass, &GlassBar::DoubletPowerLeft, this, &Orvane::txtDubGlassA_LostFocus);
    connect(&glass, &GlassBar::TagBoxClicked, this, &Orvane::chkTagGlass_Click);
    connect(&glass, &GlassBar::TagColourClicked, this, &Orvane::lblTagGlass_Click);
    connect(GlassTipTime, &QTimer::timeout, this, &Orvane::GlassTipTime_Timer);
    // The logo and the side bar's link offer the maker's web site.
    connect(&glass, &GlassBar::LogoClicked, this, [this] { OfferWebSite(this); });
    connect(&Side(), &SideBar::LinkClicked, this, [this] { OfferWebSite(this); });
    // Menu commands are connected last, after the bar signals and the glass-tip timer.
    ConnectMenuCommands(*this);
}

// Valid only once BuildBars has created the status bar.
DataControl& Orvane::Data() { return Status().Data(); }

// A button is set on both bars, since a BarButton may have its control on either.
void Orvane::SetBarButtonEnabled(BarButton button, bool enabled) {
    Tools().SetButtonEnabled(button, enabled);
    Status().SetButtonEnabled(button, enabled);
}

// The colour arrives as 0x00BBGGRR and is converted by ToQColor for the inner area's brush.
void Orvane::SetBackColor(ColourValue bgr) { Area()->setBackground(QBrush(ToQColor(bgr))); }

CCommonDialog& Orvane::CommonDialogWrapper() {
    // The wrapper is created lazily on first use and bound to CMDialog. Later calls reuse it, so
    // settings made on it persist between dialogs.
    if (!m_commonDialog) {
        m_commonDialog = std::make_unique<CCommonDialog>();
        m_commonDialog->SetDialog(CMDialog.get());
    }
    return *m_commonDialog;
}

// Clearing means showing an empty hover-glass text.
void Orvane::ClearCurrentGlassCaption() { Status().SetHoverGlass(QString()); }

void Orvane::ShowReadout(const QString& first, const QString& second) { Status().ShowReadout(first, second); }

void Orvane::ShowReadoutNames(const QString& firstName, const QString& secondName) {
    Status().ShowReadoutNames(firstName, secondName);
}

QString Orvane::ReadoutSecondName() const { return Status().ReadoutSecondName(); }

void Orvane::SetCurrentGlassCaption(const QString& text) { Status().SetHoverGlass(text); }

void Orvane::FitReadoutLabels() { Status().FitReadoutLabels(); }


void Orvane::HideGlassTip() {
    GlassTip->hide();
    // GlassTipTime is not set single-shot, so it repeats by default. Stopping it here keeps its
    // timeout from firing again every five seconds.
    GlassTipTime->stop();
}

void Orvane::GlassTipTime_Timer() { HideGlassTip(); }

}  // namespace orv
