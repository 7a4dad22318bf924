#include "datasheets/DataSheetsService.h"

#include <stdexcept>

namespace orv {

namespace {
DataSheetsService* installed = nullptr;
}  // namespace

DataSheetsService::~DataSheetsService() = default;

DataSheetsService& DataSheets() {
    if (!installed) throw std::logic_error("no data sheets are installed");
    return *installed;
}

void SetDataSheetsService(DataSheetsService* sheets) { installed = sheets; }

}  // namespace orv
