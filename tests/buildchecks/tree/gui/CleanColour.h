#pragma once
// A header-only header that no .cpp of its library includes, on Qt Gui alone.
#include <QtGui/QColor>

inline int CleanGreen() { return QColor(Qt::green).green(); }
