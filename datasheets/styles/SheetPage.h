#pragma once
// A data-sheet page as a list of filled and placed tables, built without printing so that its
// cells can be read, then drawn on the printer's page in the order of the list.
#include <initializer_list>
#include <vector>

#include <QImage>
#include <QStringList>

#include "datasheets/core/SheetTable.h"

namespace orv {

class Canvas;

// One table with the arguments of its DrawSheetTable.
struct SheetPageTable {
    SheetTable table;
    float headingSize = 8.0f;
    float cellSize = 8.0f;
    SheetColour textColour = kSheetBlack;
    short headingAlign = sheetheading::AtLeft;
    QStringList headings;
};

struct SheetPage {
    std::vector<SheetPageTable> tables;  // in drawing order
    // A picture painted at its own size after table `pictureAfter` (1 = the first table) with
    // its top at pictureTop and centred on pictureCentreX; no picture when pictureAfter is 0.
    int pictureAfter = 0;
    float pictureTop = 0.0f;
    float pictureCentreX = 0.0f;

    // Table n (1 = the first drawn).
    SheetPageTable& Table(int n) { return tables.at(static_cast<std::size_t>(n - 1)); }
    const SheetPageTable& Table(int n) const { return tables.at(static_cast<std::size_t>(n - 1)); }

    // Appends a table sized rows x cols with its column widths and colours and its row colours
    // (white rows unless listed); the caller fills its cells and places it.
    SheetTable& Add(int rows, int cols, std::initializer_list<double> widths,
                    std::initializer_list<SheetColour> colColours, SheetColour rowColour = kSheetWhite,
                    std::initializer_list<int> colouredRows = {});
    // The widths as a list of values computed at run time (all equal, or one then equal ones).
    SheetTable& Add(int rows, int cols, const std::vector<float>& widths, const std::vector<SheetColour>& colColours,
                    SheetColour rowColour = kSheetWhite, std::initializer_list<int> colouredRows = {});
    // The drawing arguments of the last table added.
    void Draw(float headingSize, float cellSize, SheetColour textColour, short headingAlign,
              QStringList headings = {});
};

// Draws the page's tables in order, and its picture, on the canvas.
void DrawSheetPage(Canvas& page, const SheetPage& sheet, const QImage& picture = QImage());

// The width of a picture painted at its own size, in twips (96 dpi unless it says otherwise).
double PictureWidthTwips(const QImage& picture);

// Keeps the canvas's font name and sets "Verdana" for a page; gives the name back when it ends.
class SheetFontScope {
public:
    explicit SheetFontScope(Canvas& page);
    ~SheetFontScope();
    SheetFontScope(const SheetFontScope&) = delete;
    SheetFontScope& operator=(const SheetFontScope&) = delete;

private:
    Canvas& m_page;
    QString m_kept;
};

}  // namespace orv
