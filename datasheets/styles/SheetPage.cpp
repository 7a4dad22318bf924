/*
 * A SheetPage is built in two steps per table: Add appends, sizes and colours it, then Draw stores
 * the drawing arguments of that last table, so each Draw must follow its own Add. DrawSheetPage
 * replays the list in order and paints the optional picture after the chosen table. SheetFontScope
 * keeps the canvas font name for its lifetime and restores it when destroyed.
 */
#include "datasheets/styles/SheetPage.h"

#include "datasheets/core/SheetDrawing.h"
#include "platform/draw/Canvas.h"

namespace orv {

SheetTable& SheetPage::Add(int rows, int cols, std::initializer_list<double> widths,
                           std::initializer_list<SheetColour> colColours, SheetColour rowColour,
                           std::initializer_list<int> colouredRows) {
    // The returned reference points into the vector, so fill the table before the next Add, which
    // may reallocate it.
    SheetPageTable& entry = tables.emplace_back();
    SheetTable& t = entry.table;
    SizeSheetTable(rows, cols, t);
    t.ColWidths = MakeColumnWidths(cols, widths);
    t.ColColours = MakeColumnColours(cols, colColours);
    t.RowColours = MakeRowColours(rows, rowColour, colouredRows);
    return t;
}

SheetTable& SheetPage::Add(int rows, int cols, const std::vector<float>& widths,
                           const std::vector<SheetColour>& colColours, SheetColour rowColour,
                           std::initializer_list<int> colouredRows) {
    SheetPageTable& entry = tables.emplace_back();
    SheetTable& t = entry.table;
    SizeSheetTable(rows, cols, t);
    // The run-time lists are taken as given, without the MakeColumnWidths and MakeColumnColours
    // expansion.
    t.ColWidths = widths;
    t.ColColours = colColours;
    t.RowColours = MakeRowColours(rows, rowColour, colouredRows);
    return t;
}

void SheetPage::Draw(float headingSize, float cellSize, SheetColour textColour, short headingAlign,
                     QStringList headings) {
    // Needs at least one table already added.
    SheetPageTable& entry = tables.back();
    entry.headingSize = headingSize;
    entry.cellSize = cellSize;
    entry.textColour = textColour;
    entry.headingAlign = headingAlign;
    entry.headings = std::move(headings);
}

double PictureWidthTwips(const QImage& picture) {
    const double dpm = picture.dotsPerMeterX();
    // 1440 twips per inch. A picture 200 px wide at 96 dpi gives 3000 twips; 3780 dots per metre
    // gives about 96.01 dpi.
    const double dpi = dpm > 0 ? dpm * 0.0254 : 96.0;
    return picture.width() * 1440.0 / dpi;
}

void DrawSheetPage(Canvas& page, const SheetPage& sheet, const QImage& picture) {
    int n = 0;
    for (const SheetPageTable& t : sheet.tables) {
        DrawSheetTable(page, t.table, t.headingSize, t.cellSize, t.textColour, t.headingAlign, t.headings);
        // n becomes 1 after the first table, so pictureAfter 0 never matches. A value above the
        // table count also never matches. A centre of 6000 with a width of 3000 gives a left edge
        // of 4500.
        if (++n == sheet.pictureAfter && !picture.isNull())
            page.PaintPicture(picture, sheet.pictureCentreX - PictureWidthTwips(picture) / 2.0, sheet.pictureTop);
    }
}

// The old name is kept before the font changes; copying is deleted, so the name is restored
// exactly once.
SheetFontScope::SheetFontScope(Canvas& page) : m_page(page), m_kept(page.FontName()) {
    page.SetFontName(QString::fromLatin1(kSheetFont));
}

SheetFontScope::~SheetFontScope() { m_page.SetFontName(m_kept); }

}  // namespace orv
