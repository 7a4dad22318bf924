#include "datasheets/SheetStylePages.h"

#include <QImage>

#include "catalogue/CatalogueState.h"
#include "datasheets/core/SheetDrawing.h"
#include "datasheets/core/SheetRunRules.h"
#include "datasheets/core/SheetSections.h"
#include "datasheets/styles/GenericStylePage.h"
#include "datasheets/styles/OharaStylePage.h"
#include "datasheets/styles/SchottStylePage.h"
#include "platform/ui/Printer.h"
#include "services/common/WindowIcons.h"
#include "views/style/HouseStyle.h"

namespace orv {

namespace {

// The picture of the main window's logo (imgQuils): the program's icon at 48 pixels.
const QImage& LogoPicture() {
    static const QImage logo = ProgramIcon(QStringLiteral("DOD2014")).pixmap(48, 48).toImage();
    return logo;
}

}  // namespace

void DrawSheetStylePage(short style, Printer& page) {
    switch (style) {
        case sheetstyle::Ohara: PrintOharaStylePage(page); break;
        case sheetstyle::Schott: PrintSchottStylePage(page); break;
        case sheetstyle::Quillmarsh:
        case sheetstyle::Generic:
        default: PrintGenericSheetPage(page, LogoPicture()); break;
    }
}

void DrawStandInSheetPage(Printer& page) {
    constexpr int kGridRows = 72;
    const float rowHeight = static_cast<float>(page.ScaleHeight() / kGridRows);
    const float width = static_cast<float>(page.ScaleWidth());
    const SheetColour accent = StyleAccentColour();
    const SheetColour back = StyleBackColour() == kSheetWhite ? 0xEEEEEE : StyleBackColour();

    page.SetFontName(QString::fromLatin1(kSheetFont));
    page.SetFontBold(true);
    page.SetFontSize(16);
    page.SetForeColor(kSheetBlack);
    page.SetCurrentX(0);
    page.SetCurrentY(rowHeight);
    page.Print(QString::fromStdString(Catalogue().currentGlass.GlassName), false);
    page.SetFontBold(false);
    page.SetFontSize(8);
    page.SetCurrentX(0);
    page.SetCurrentY(rowHeight * 3.5f);
    page.Print(QStringLiteral("Stand-in data sheet: the house-style page is not built yet."), false);

    SheetTable t;
    int startRow = 6;

    // The refractive indices over all standard lines.
    SizeSheetTable(26, 3, t);
    t.ColWidths = MakeColumnWidths(3, {0.3, 0.35, 0.35});
    t.ColColours = MakeColumnColours(3, {back, kSheetWhite, kSheetWhite});
    t.RowColours = MakeRowColours(26, back, {2});
    FillIndexTableCells(t.Cells);
    PlaceSheetTable(t, 0, width * 0.4f, rowHeight, startRow, 1, accent, true, false, true);
    DrawSheetTable(page, t, 9, 8, kSheetBlack, sheetheading::AtLeft, {QStringLiteral(" Refractive Indices")});

    // The relative partial dispersions and their deviations.
    ComputeSheetPartialDispersions();
    static const char* const kRatioNames[12] = {"C,t", "C,A'", "d,C", "e,C", "g,d", "g,F",
                                                "h,g", "i,g", "C',t", "e,C'", "F',e", "i,F'"};
    static const int kDeviationOf[12] = {1, 2, 0, 0, 3, 4, 0, 5, 0, 0, 0, 0};
    SizeSheetTable(14, 3, t);
    t.ColWidths = MakeColumnWidths(3, {0.3, 0.35, 0.35});
    t.ColColours = MakeColumnColours(3, {back, kSheetWhite, kSheetWhite});
    t.RowColours = MakeRowColours(14, back, {2});
    SetCellRun(t.Cells(2, 2), 1, QStringLiteral("P"));
    SetCellRun(t.Cells(2, 3), 1, QStringLiteral("D"), sheetscript::Normal, true);
    SetCellRun(t.Cells(2, 3), 2, QStringLiteral("P"));
    for (int k = 1; k <= 12; ++k) {
        SheetCell& name = t.Cells(k + 2, 1);
        name.Indent = 1;
        SetCellRun(name, 1, QStringLiteral("P"));
        SetCellRun(name, 2, QString::fromLatin1(kRatioNames[k - 1]), sheetscript::Subscript);
        t.Cells(k + 2, 2).Indent = 1;
        SetCellRun(t.Cells(k + 2, 2), 1, SheetNumber(SheetPartialRatios()[k], "0.0000"));
        if (kDeviationOf[k - 1] > 0) {
            t.Cells(k + 2, 3).Indent = 1;
            SetCellRun(t.Cells(k + 2, 3), 1,
                       SheetNumber(SheetPartialDeviations()[kDeviationOf[k - 1]], "0.0000"));
        }
    }
    PlaceSheetTable(t, width * 0.5f, width * 0.5f, rowHeight, startRow, 1, accent, true, false, true);
    DrawSheetTable(page, t, 9, 8, kSheetBlack, sheetheading::AtLeft, {QStringLiteral(" Partial Dispersions")});

    // The colour code.
    startRow += 16;
    SizeSheetTable(2, 2, t);
    t.ColWidths = MakeColumnWidths(2, {0.5, 0.5});
    t.ColColours = MakeColumnColours(2, {back, kSheetWhite});
    t.RowColours = MakeRowColours(2, kSheetWhite);
    FillColourCodeCells(t.Cells);
    PlaceSheetTable(t, width * 0.5f, width * 0.5f, rowHeight, startRow, 1, accent, true, false, true);
    DrawSheetTable(page, t, 9, 8, kSheetBlack, sheetheading::AtLeft, {QStringLiteral(" Colour Code")});
}

}  // namespace orv
