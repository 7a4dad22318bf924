// Qt Gui, which a library without widgets may use.
#include <QtGui/QColor>

int CleanRed() { return QColor(Qt::red).red(); }
