// Stands before Qt's include path in every library without widgets (cmake/WidgetFree.cmake). Every
// Qt Widgets header includes this one first, so a Qt Widgets header reached directly or through
// another header stops the compile here.
#error "A library without widgets (a <name>_core, the drawing library, the views' plot, style or registry) includes a Qt Widgets header: move that code into a windows library, or draw on a Canvas."
// The missing file ends the compile at once, before the rest of the Qt header piles up errors.
#include "compile-stopped-here-see-the-error-above"
