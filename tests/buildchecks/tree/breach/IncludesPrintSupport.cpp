/*
 * Includes Qt Print Support directly and returns QPrinter's size in bytes.
 */
#include <QtPrintSupport/QPrinter>

int PrinterSize() { return sizeof(QPrinter); }
