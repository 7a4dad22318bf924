/*
 * Includes Qt Widgets directly and returns QLabel's size in bytes.
 */
#include <QtWidgets/QLabel>

int LabelSize() { return sizeof(QLabel); }
