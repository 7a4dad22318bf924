#pragma once
// The glass data sheets that the composition root installs (datasheets/DataSheetsService.h): the
// printing runs of datasheets/DataSheetRun.h.
#include "datasheets/DataSheetsService.h"

namespace orv {

class DataSheetsSubsystem final : public DataSheetsService {
public:
    void PrintDataSheetCurrent() override;
    void PrintDataSheetsSelected() override;
};

}  // namespace orv
