#pragma once
// The pictures of the splash window and the About box, drawn by the program at the size asked for.
#include <QPixmap>
#include <QSize>

namespace orv {

// The maker's logo: a biconvex lens beside the word "Braxel".
QPixmap MakerLogoPicture(QSize size);
// A small glass map: glasses scattered over index against Abbe number, with one glass marked.
QPixmap GlassMapPicture(QSize size);
// Rays of three colours through a lens, meeting at different points behind it.
QPixmap DispersionPicture(QSize size);
// A cemented doublet: a crown and a flint element.
QPixmap DoubletPicture(QSize size);

}  // namespace orv
