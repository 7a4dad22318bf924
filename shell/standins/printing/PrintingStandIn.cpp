// Stand-in for the printouts and exports of printing/Printing.h that are not built yet: the
// doublet sheet, the printer options box (FontSize) and the two exports each tell the user so in
// a box, write nothing and note their call; the base font size is not kept yet.
#include "shell/standins/printing/PrintingStandIn.h"

#include <string>

#include "shell/standins/common/StandInState.h"

namespace orv {

void PrintoutsStandIn::PrintDoublet() {
    RecordStandInCall("PrintDoublet");
    FunctionNotAvailableYet(QStringLiteral("Printing the doublet sheet"));
}

void PrintoutsStandIn::ShowPrinterOptions() {
    RecordStandInCall("FontSize");
    FunctionNotAvailableYet(QStringLiteral("The base font size of the doublet sheet"));
}

void PrintoutsStandIn::ResetPrintBaseSizes(short) { RecordStandInCall("ResetPrintBaseSizes"); }

void PrintoutsStandIn::ExportCurrentGlass(const QString& folder, const QString& fileName, short& format) {
    RecordStandInCall(("ExportCurrentGlass " + std::to_string(format) + " " + (folder + fileName).toStdString()));
    FunctionNotAvailableYet(QStringLiteral("Export of glasses to AGF and GLC files"),
                            QStringLiteral(" Nothing was written to ") + folder + fileName + QStringLiteral("."));
}

void PrintoutsStandIn::ExportSelection(const QString& folder, const QString& fileName, short& format) {
    RecordStandInCall(("ExportSelection " + std::to_string(format) + " " + (folder + fileName).toStdString()));
    FunctionNotAvailableYet(QStringLiteral("Export of glasses to AGF and GLC files"),
                            QStringLiteral(" Nothing was written to ") + folder + fileName + QStringLiteral("."));
}

}  // namespace orv
