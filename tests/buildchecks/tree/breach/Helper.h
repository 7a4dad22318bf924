#pragma once
// A header that reaches Qt Widgets for whoever includes it.
#include <QtWidgets/QWidget>

int HelperWidth(const QWidget& widget);
