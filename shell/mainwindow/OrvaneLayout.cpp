// The main window's text fit and minimum size, and its layout after a resize: the logo button,
// the side bar's note and link panels, the find button beside the glass combo box, and the toggle
// panel of the status bar (each bar places its own controls).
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
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/SideBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"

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

}  // namespace

void Orvane::FitBarTexts() {
    const Recordset& rows = Data().GetRecordset();
    auto same = [](std::string s) { return s; };
    const QStringList names = LongestTexts(rows, "GlassName", same);
    const QStringList makers = LongestTexts(rows, "Source", [](std::string s) { return SupplierDisplayName(s); });
    const QStringList oldNames = LongestTexts(rows, "SchottName", same);
    const std::int32_t count = std::max<std::int32_t>(GetCatalogueCount(), 1);
    Glass().SetLongestTexts(names, makers, oldNames);
    // A glass's position in the selection has at most as many digits as the catalogue's count (eights
    // are as wide as any digit).
    const QString widestPosition(QString::number(count).size(), QLatin1Char('8'));
    Status().SetLongestTexts(names, QString::fromStdString(GlassCountCaption(count, count)), widestPosition);

    FitTexts(Client());
    Glass().AfterFit();
    Status().FitReadoutLabels();
    Side().FitWidth();

    // The smallest window that still shows every control of the bars: the tag panel and the
    // doublet panel, the last toolbar button, and the status bar with its toggle panel beside the
    // read-out of the glass under the cursor.
    const int width = std::max({Glass().ReachableRight(), Tools().ReachableRight(), Status().ReachableRight()});
    const int bars = Glass().height() + Tools().height() + Status().height();
    const int menu = menuBar() ? menuBar()->sizeHint().height() : 0;
    BarsMinimumSize = QSize(width, menu + bars + Side().MinimumHeight());
    // Never wider or higher than the screen can show.
    QSize least = BarsMinimumSize;
    if (const QScreen* screen = this->screen())
        least = least.boundedTo(screen->availableGeometry().size() - (frameGeometry().size() - size()));
    setMinimumSize(least);
    if (QLayout* layout = Client()->layout()) layout->invalidate();
    Glass().ForgetLogoPlace();
    LayOut();
    FitReadoutLabels();
}

void Orvane::PlaceLogoButton() { Glass().PlaceLogoButton(Width()); }

void Orvane::OnResize() { LayOut(); }

void Orvane::LayOut() {
    PlaceLogoButton();
    // The inner area's height as the aligned panels leave it (known at once after a resize, also
    // before the window is first shown).
    Side().LayOut(PixelsToTwipsY(Area()->height()));
    Status().LayOut(Width(), State() == WindowState::Maximized);
}

}  // namespace orv
