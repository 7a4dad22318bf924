/*
 * Forwards both service calls to the free printing runs declared in DataSheetRun.h, adding
 * nothing.
 */
#include "datasheets/DataSheetsSubsystem.h"

#include "datasheets/DataSheetRun.h"

namespace orv {

void DataSheetsSubsystem::PrintDataSheetCurrent() { ::orv::PrintDataSheetCurrent(); }

void DataSheetsSubsystem::PrintDataSheetsSelected() { ::orv::PrintDataSheetsSelected(); }

}  // namespace orv
