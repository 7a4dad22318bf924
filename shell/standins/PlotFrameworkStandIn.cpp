#include "shell/standins/PlotFrameworkStandIn.h"

#include <QFont>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ColourValue.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/services/UserOptions.h"
#include "shell/standins/StandInState.h"

namespace orv {

namespace {

constexpr const char* kHouseFace = "Verdana";

void SetFace(QWidget* w, bool bold, bool houseFace) {
    QFont f = w->font();
    f.setBold(bold);
    if (houseFace) f.setFamily(QString::fromLatin1(kHouseFace));
    w->setFont(f);
}

void StylePanel(Panel3D* panel, ColourValue colour, bool bold, bool houseFace) {
    panel->SetBackColor(colour);
    SetFace(panel, bold, houseFace);
}

void StyleLabel(Label* label, ColourValue colour, bool bold, const QString& caption) {
    label->SetBackColor(colour);
    SetFace(label, bold, true);
    label->SetCaption(caption);
}

void StyleCheckBox(CheckBox3D* box, ColourValue colour) {
    box->SetBackColor(colour);
    SetFace(box, box->font().bold(), true);
}

}  // namespace

short SheetStyle() { return StandIns().sheetStyle; }
void SetSheetStyle(short style) { StandIns().sheetStyle = style; }

void LoadPlotColours() { RecordStandInCall("LoadPlotColours"); }
void InitPlotScales() { RecordStandInCall("InitPlotScales"); }
void InitParamCatalogue() { RecordStandInCall("InitParamCatalogue"); }
void GlassFamilyLinePoints() { RecordStandInCall("GlassFamilyLinePoints"); }
void LoadGlassNameFont() {
    RecordStandInCall("LoadGlassNameFont");
    // A stored value that does not convert keeps its default: a damaged setting must not keep
    // the main window from loading.
    auto read = [](const char* key, const std::string& fallback, auto convert) {
        try {
            return convert(GetUserSetting("Options", key, fallback));
        } catch (const RuntimeError&) {
            return convert(fallback);
        }
    };
    auto toBool = [](const std::string& t) { return CBool(t); };
    FontSpec& f = GlassNameFont();
    f.Name = GetUserSetting("Options", "GPFont", "Small Fonts");
    f.Size = read("GPFontSize1", f.Name == "Small Fonts" ? "7" : "8", [](const std::string& t) { return CInt(t); });
    f.Bold = read("GPFontBold1", "0", toBool);
    f.Italic = read("GPFontItalic1", "0", toBool);
    f.Strikethrough = read("GPFontStrike1", "0", toBool);
    f.Underline = read("GPFontUnder1", "0", toBool);
    f.Colour = static_cast<std::uint32_t>(read("GPFontColour1", "0", [](const std::string& t) { return CLng(t); }));
    f.Transparent = true;
}

void SaveGlassNameFont() {
    RecordStandInCall("SaveGlassNameFont");
    const FontSpec& f = GlassNameFont();
    SaveUserSetting("Options", "GPFont", f.Name);
    SaveUserSetting("Options", "GPFontSize1", Str(f.Size));
    SaveUserBool("Options", "GPFontBold1", f.Bold);
    SaveUserBool("Options", "GPFontItalic1", f.Italic);
    SaveUserBool("Options", "GPFontStrike1", f.Strikethrough);
    SaveUserBool("Options", "GPFontUnder1", f.Underline);
    SaveUserSetting("Options", "GPFontColour1", Str(static_cast<std::int32_t>(f.Colour)));
}

FontSpec& GlassNameFont() { return StandIns().glassNameFont; }

ColourValue StyleBackColour() {
    switch (SheetStyle()) {
        case 0: return 0xFFFFFF;
        case 1: return 0xE4FAFE;
        case 2: return 0xF5EAD9;
        case 3: return 0xFFFFFF;
        default: return 0;
    }
}

ColourValue StyleAccentColour() {
    switch (SheetStyle()) {
        case 0: return 0x5BB700;
        case 1: return 0x5AD1A8;
        case 2: return 0xBB6F00;
        case 3: {
            const std::string maker = UCase(Catalogue().currentGlass.Source);
            if (maker == "CORNING") return 0x940000;
            if (maker == "HIKARI") return 0xBC7A4A;
            if (maker == "HOYA") return 0xE2EBEB;
            if (maker == "SUMITA") return 0xB0B0B0;
            return 0x5BB700;
        }
        default: return 0;
    }
}

void ApplyStyleToMainWindow() {
    RecordStandInCall("ApplyStyleToMainWindow");
    Orvane& w = RequireMainWindow();
    const ColourValue b = StyleBackColour();
    const ColourValue a = StyleAccentColour();
    w.SetBackColor(b);
    w.Data1->SetBackColor(b);
    SetFace(w.Data1, w.Data1->font().bold(), true);
    SetFace(w.cmbCurrGlass, w.cmbCurrGlass->font().bold(), true);
    {
        QPalette p = w.cmbCurrGlass->palette();
        p.setColor(QPalette::Base, ToQColor(b));
        p.setColor(QPalette::Button, ToQColor(b));
        w.cmbCurrGlass->setPalette(p);
    }
    for (Panel3D* panel : {w.pnlSupplier, w.pnlOldName, w.pnlMainBar, w.pnlToolBar}) StylePanel(panel, a, true, true);
    StylePanel(w.pnlNameCode, 0x000000, true, true);
    // The value labels are bound to the data control, which delivers a field again only when its
    // value changes: their captions are kept, so that they show the current glass at once.
    Label* values[6] = {w.lblNd, w.lblNe, w.lblVd, w.lblVe, w.lblNfNc, w.lblNf_Nc_};
    for (int i = 0; i < 6; ++i) {
        StylePanel(w.pnl1(i), a, true, true);
        StyleLabel(values[i], a, true, values[i]->Caption());
    }
    StylePanel(w.pnldubGlassA(0), a, true, true);
    StyleLabel(w.lblDubGlassA, a, true, QString());
    StylePanel(w.pnldubGlassA(1), a, true, true);
    StylePanel(w.pnlTagGlass, a, true, true);
    for (int i = 0; i < 3; ++i) StyleCheckBox(w.chkTagGlass(i), a);
    StylePanel(w.pnlStatus, a, false, true);
    StylePanel(w.pnl, a, true, true);
    StylePanel(w.pnlDataControl, a, true, true);
    StylePanel(w.pnlGlassNos, a, false, true);
    StylePanel(w.pnlCurrX, b, true, true);
    StyleLabel(w.lblCurrX, b, true, QString());
    StylePanel(w.pnlCurrY, b, true, true);
    StyleLabel(w.lblCurrY, b, true, QString());
    StylePanel(w.pnlCurrGlass, a, true, true);
    StylePanel(w.pnlToggle, a, false, false);
    StylePanel(w.pnlColCode, b, false, false);
    StyleLabel(w.lblColCode, b, false, QString());
    w.lblColCode->raise();
    StylePanel(w.pnlSideBar, a, true, true);
    StylePanel(w.pnlSideNotes, 0xE0E0E0, true, true);
    StyleLabel(w.lblSideNotes(0), 0xE0E0E0, false, QStringLiteral("previous"));
    StyleLabel(w.lblSideNotes(1), 0xE0E0E0, false, QStringLiteral("next"));
    StylePanel(w.pnlSideLink, 0x000000, false, true);
}

void BuildSideNotes() {
    RecordStandInCall("BuildSideNotes");
    StandInState& s = StandIns();
    s.sideNotes.fill(std::string());
    s.lastSideNote = 9;
}

void ShowSideNote(Label& label, short page) {
    RecordStandInCall("ShowSideNote");
    SetMousePointer(pointer::Hourglass);
    label.SetCaption(QString::fromStdString(StandIns().sideNotes.at(static_cast<std::size_t>(page))));
    SetMousePointer(pointer::Default);
}

void ShowNextSideNote(Label& label) {
    StandInState& s = StandIns();
    s.currentSideNote = s.currentSideNote == s.lastSideNote ? 0 : static_cast<short>(s.currentSideNote + 1);
    ShowSideNote(label, s.currentSideNote);
}

void ShowPreviousSideNote(Label& label) {
    StandInState& s = StandIns();
    s.currentSideNote = s.currentSideNote == 0 ? s.lastSideNote : static_cast<short>(s.currentSideNote - 1);
    ShowSideNote(label, s.currentSideNote);
}

}  // namespace orv
