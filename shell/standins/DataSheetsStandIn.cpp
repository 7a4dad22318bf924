// Stand-in for the glass data sheets (datasheets/DataSheets.h) until that subsystem is built:
// each tells the user that data sheets cannot be printed yet, prints nothing and notes its call.
#include "datasheets/DataSheets.h"

#include <QString>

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
