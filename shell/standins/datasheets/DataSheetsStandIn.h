#pragma once
// Stand-in for the glass data sheets (datasheets/DataSheets.h) until that subsystem is built: each
// tells the user that data sheets cannot be printed yet, prints nothing and notes its call.
#include "datasheets/DataSheets.h"

namespace orv {

class DataSheetsStandIn final : public DataSheets {
public:
    void PrintDataSheetCurrent() override;
    void PrintDataSheetsSelected() override;
};

}  // namespace orv
