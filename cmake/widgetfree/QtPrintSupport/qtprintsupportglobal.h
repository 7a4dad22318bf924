// Stands before Qt's include path in every library without widgets (cmake/WidgetFree.cmake). Every
// Qt Print Support header includes this one first (and Print Support is built on Qt Widgets), so a
// Qt Print Support header reached directly or through another header stops the compile here.
#error "A library without widgets (a <name>_core, the drawing library, the views' plot, style or registry) includes a Qt Print Support header: print from a windows library (the program's printer is a Canvas)."
// The missing file ends the compile at once, before the rest of the Qt header piles up errors.
#include "compile-stopped-here-see-the-error-above"
