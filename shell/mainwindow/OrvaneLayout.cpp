// The main window's layout after a resize: the logo button, the side bar's note and link panels,
// the find button beside the glass combo box, and the toggle panel of the status bar.
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>
#include <set>

#include "catalogue/SelectionCache.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/TagPanel.h"

namespace orv {

namespace {

// The longest texts of a column of the catalogue by their number of characters (a handful, which
// the fit then measures in the control's font); transform maps a stored value to the shown one.
template <typename Transform>
QStringList LongestTexts(const Recordset& rows, const char* field, Transform transform) {
    constexpr std::size_t kKeep = 6;
    const int ordinal = rows.IsOpen() ? rows.FieldOrdinal(field) : -1;
    if (ordinal < 0) return {};
    std::vector<std::string> best;
    std::set<std::string> seen;
    const long n = rows.RecordCount();
    for (long i = 0; i < n; ++i) {
        const FieldValue& v = rows.ValueAt(i, ordinal);
        if (v.IsNull()) continue;
        std::string text = transform(v.ToText());
        if (best.size() == kKeep && text.size() <= best.back().size()) continue;
        if (!seen.insert(text).second) continue;
        best.push_back(std::move(text));
        std::sort(best.begin(), best.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        if (best.size() > kKeep) best.pop_back();
    }
    QStringList out;
    for (const std::string& s : best) out << QString::fromStdString(s);
    return out;
}

QString Widest(const QWidget* control, const QStringList& texts) {
    QString widest;
    int width = -1;
    for (const QString& t : texts)
        if (const int w = control->fontMetrics().horizontalAdvance(t); w > width) {
            width = w;
            widest = t;
        }
    return widest;
}

int RightEdge(const QWidget* w) { return w->mapTo(w->window(), QPoint(w->width(), 0)).x(); }

}  // namespace

void Orvane::FitBarTexts() {
    const Recordset& rows = Data1->Control().GetRecordset();
    auto same = [](std::string s) { return s; };
    const QStringList names = LongestTexts(rows, "GlassName", same);
    const QStringList makers = LongestTexts(rows, "Source", [](std::string s) { return SupplierDisplayName(s); });
    const QStringList oldNames = LongestTexts(rows, "SchottName", same);
    // Values show as single-precision numbers: at most seven digits, a point and a sign.
    const QStringList number{QStringLiteral("-0.0000000")};
    const QString code = QStringLiteral("000000");

    QStringList nameCode, secondGlass, tagCaptions;
    for (const QString& n : names) {
        nameCode << QStringLiteral(" ") + n + QStringLiteral("\n ") + code;
        secondGlass << n + QStringLiteral(": ") + code;
    }
    const QString maker = Widest(chkTagGlass(0), makers);
    for (const QString& n : names)
        tagCaptions << QString::fromStdString(TagSlotCaption(n.toStdString(), maker.toStdString()));
    SetLongestTexts(pnlNameCode, nameCode);
    SetLongestTexts(pnlSupplier, makers);
    SetLongestTexts(pnlOldName, oldNames);
    for (Label* value : {lblNd, lblNe, lblVd, lblVe, lblNfNc, lblNf_Nc_}) SetLongestTexts(value, number);
    SetLongestTexts(lblDubGlassA, secondGlass);
    for (int i = 0; i < 3; ++i) SetLongestTexts(chkTagGlass(i), tagCaptions);
    SetLongestTexts(cmbCurrGlass, names);
    SetLongestTexts(cmbOtherGlass, names);
    const std::int32_t count = std::max<std::int32_t>(GetCatalogueCount(), 1);
    SetLongestTexts(pnlGlassNos, {QString::fromStdString(GlassCountCaption(count, count))});

    FitTexts(Client());
    // The status strip under the name is as wide as the name panel.
    lblStatus->resize(std::max(lblStatus->width(), pnlNameCode->width()), lblStatus->height());
    // The side bar is as wide as its widest part.
    int sideWidth = pnlSideBar->width();
    for (QWidget* part : {static_cast<QWidget*>(pnlSideNotes), static_cast<QWidget*>(pnlSideLink)})
        sideWidth = std::max(sideWidth, part->x() + part->width());
    if (sideWidth != pnlSideBar->width()) {
        pnlSideBar->resize(sideWidth, pnlSideBar->height());
        for (QWidget* part : {static_cast<QWidget*>(pnlSideNotes), static_cast<QWidget*>(pnlSideLink)})
            part->resize(sideWidth, part->height());
    }

    // The smallest window that still shows every control of the bars: the tag panel and the
    // doublet panel, the last toolbar button, and the status bar with its toggle panel beside the
    // read-out of the glass under the cursor.
    const int margin = TwipsToPixelsX(190);
    int width = 0;
    for (QWidget* w : {static_cast<QWidget*>(pnlTagGlass), static_cast<QWidget*>(pnldubGlassA(0)),
                       static_cast<QWidget*>(pnldubGlassA(1))})
        width = std::max(width, RightEdge(w) + TwipsToPixelsX(60));
    for (QObject* o : pnlToolBar->children())
        if (auto* button = qobject_cast<QToolButton*>(o); button && !button->isHidden())
            width = std::max(width, RightEdge(button) + TwipsToPixelsX(60));
    width = std::max(width, RightEdge(pnlCurrGlass) + pnlToggle->width() + margin);
    const int bars = pnlMainBar->height() + pnlToolBar->height() + pnlStatus->height();
    const int side = imgQuils->height() + pnlSideNotes->height() + pnlSideLink->height();
    const int menu = menuBar() ? menuBar()->sizeHint().height() : 0;
    m_barsMinimumSize = QSize(width, menu + bars + side);
    // Never wider or higher than the screen can show.
    QSize least = m_barsMinimumSize;
    if (const QScreen* screen = this->screen())
        least = least.boundedTo(screen->availableGeometry().size() - (frameGeometry().size() - size()));
    setMinimumSize(least);
    if (QLayout* layout = Client()->layout()) layout->invalidate();
    m_logoMemoLeft = -1;
    LayOut();
    FitReadoutLabels();
}

void Orvane::FitReadoutLabels() {
    const int designedLeft = TwipsToPixelsX(600);
    for (auto [panel, value] : {std::pair<Panel3D*, Label*>{pnlCurrX, lblCurrX}, {pnlCurrY, lblCurrY}}) {
        const QFontMetrics fm(panel->font());
        const int captionRight = panel->CaptionRect().left() + fm.horizontalAdvance(panel->Caption()) + 2;
        const int right = value->x() + value->width();
        const int left = std::min(std::max(designedLeft, captionRight), right - 1);
        if (left != value->x()) value->setGeometry(left, value->y(), right - left, value->height());
    }
}

void Orvane::PlaceLogoButton() {
    const double pixel = TwipsPerPixelY();
    const double left = LogoLeft(Width(), ControlRect(comLogo).width, pixel);
    const bool doubletShown = !pnldubGlassA(0)->isHidden();
    if (left == m_logoMemoLeft && doubletShown == m_logoMemoVisible) return;
    const TwipsRect tag = ControlRect(pnlTagGlass);
    const LogoPlacement place = PlaceLogo(left, tag.left, tag.width, pixel);
    if (place.visible) {
        const TwipsRect logo = ControlRect(comLogo);
        PlaceControl(comLogo, place.left, logo.top, logo.width, logo.height);
        comLogo->show();
    } else {
        comLogo->hide();
    }
    m_logoMemoLeft = left;
    m_logoMemoVisible = doubletShown;
}

void Orvane::OnResize() { LayOut(); }

void Orvane::LayOut() {
    PlaceLogoButton();
    // The inner area's height as the aligned panels leave it (known at once after a resize, also
    // before the window is first shown).
    const double innerHeight = PixelsToTwipsY(Area()->height());
    const double pixel = TwipsPerPixelY();

    TwipsRect link = ControlRect(pnlSideLink);
    PlaceControl(pnlSideLink, link.left, innerHeight - link.height, link.width, link.height);

    const TwipsRect combo = ControlRect(cmbCurrGlass);
    const TwipsRect find = ControlRect(comFind2);
    PlaceControl(comFind2, combo.left + combo.width + 2 * pixel, combo.top + 2 * pixel, find.width, find.height);

    const TwipsRect notes = ControlRect(pnlSideNotes);
    const double notesTop = ControlRect(imgQuils).height;
    PlaceControl(pnlSideNotes, notes.left, notesTop, notes.width, notes.height);
    // A frame too low for the note label leaves it as it was.
    const TwipsRect note = ControlRect(scrSideNote);
    const double noteTop = notesTop + 1.5 * notes.height;
    // The note ends above the link panel, so its last lines can be scrolled into view.
    const double noteBottom = innerHeight - link.height;
    if (noteBottom - noteTop >= 0) PlaceControl(scrSideNote, note.left, noteTop, note.width, noteBottom - noteTop);

    const TwipsRect toggle = ControlRect(pnlToggle);
    const std::optional<double> x =
        ToggleLeft(Width(), toggle.width, State() == WindowState::Maximized, ControlRect(pnlCurrGlass).left);
    if (x) {
        PlaceControl(pnlToggle, *x, toggle.top, toggle.width, toggle.height);
        pnlToggle->show();
    } else {
        pnlToggle->hide();
    }
}

}  // namespace orv
