/*
 * Turns a maker's name into a page style and builds the two texts of the selection run: the
 * question and the progress line.
 */
#include "datasheets/core/SheetRunRules.h"

#include <string>

namespace orv {

namespace {

// A non-negative number as the program prints it: a blank in the sign's place.
QString Signed(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

}  // namespace

short SheetStyleForMaker(std::string_view source) {
    // The comparison is exact after upper-casing and trimming, so " Schott " matches Schott but
    // "Schott AG" gets the generic style.
    const QString maker = QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()))
                              .toUpper()
                              .trimmed();
    if (maker == QLatin1String("QUILLMARSH")) return sheetstyle::Quillmarsh;
    if (maker == QLatin1String("OHARA")) return sheetstyle::Ohara;
    if (maker == QLatin1String("SCHOTT")) return sheetstyle::Schott;
    return sheetstyle::Generic;
}

QString SheetRunQuestion(int pages) {
    return QStringLiteral("Total Pages to be printed: ") + Signed(pages) +
           QStringLiteral("\r\n\r\nAre you sure that you want to print them all?");
}

QString SheetRunProgress(int page, int pages, const QString& source, const QString& glassName) {
    // Signed pads non-negative numbers with a blank, which supplies the spacing: page 3 of 12
    // gives " 3 of 12: ".
    return Signed(page) + QStringLiteral(" of") + Signed(pages) + QStringLiteral(": ") + source +
           QStringLiteral(" ") + glassName;
}

}  // namespace orv
