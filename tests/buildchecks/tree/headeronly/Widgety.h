#pragma once
// A header-only header that no .cpp of its library includes, reaching Qt Widgets.
#include <QtWidgets/QWidget>

inline int WidgetyWidth(const QWidget& widget) { return widget.width(); }
