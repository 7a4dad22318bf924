/*
 * Holds the installed DataSheetsService, which DataSheets() returns and SetDataSheetsService
 * replaces; nothing here owns it.
 */
#include "datasheets/DataSheetsService.h"

#include "platform/runtime/InstalledService.h"

namespace orv {

namespace {
InstalledService<DataSheetsService> installed("no data sheets are installed");
}  // namespace

DataSheetsService::~DataSheetsService() = default;

DataSheetsService& DataSheets() { return installed.Get(); }

void SetDataSheetsService(DataSheetsService* sheets) { installed.Install(sheets); }

}  // namespace orv
