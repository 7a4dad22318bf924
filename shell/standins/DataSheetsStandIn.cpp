#include "shell/standins/DataSheetsStandIn.h"

#include <QString>

#include "shell/standins/PrintingStandIn.h"
#include "shell/standins/StandInState.h"

namespace orv {

void PrintDataSheetCurrent() {
    RecordStandInCall("PrintDataSheetCurrent");
    FunctionNotAvailableYet(QStringLiteral("Printing glass data sheets"));
}

void PrintDataSheetsSelected() {
    RecordStandInCall("PrintDataSheetsSelected");
    FunctionNotAvailableYet(QStringLiteral("Printing glass data sheets"));
}

}  // namespace orv
