// Stand-in for the glass data sheets (datasheets/DataSheets.h) until that subsystem is built:
// each tells the user that data sheets cannot be printed yet, prints nothing and notes its call.
#include "shell/standins/datasheets/DataSheetsStandIn.h"

#include <QString>

#include "shell/standins/common/StandInState.h"

namespace orv {

void DataSheetsStandIn::PrintDataSheetCurrent() {
    RecordStandInCall("PrintDataSheetCurrent");
    FunctionNotAvailableYet(QStringLiteral("Printing glass data sheets"));
}

void DataSheetsStandIn::PrintDataSheetsSelected() {
    RecordStandInCall("PrintDataSheetsSelected");
    FunctionNotAvailableYet(QStringLiteral("Printing glass data sheets"));
}

}  // namespace orv
