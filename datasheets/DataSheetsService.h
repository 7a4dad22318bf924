#pragma once
// What the File menu calls of the glass data sheets (datasheets/). Callers reach it through
// DataSheets(); the composition root installs the implementation
// (shell/root/RegisterSubsystems.cpp): DataSheetsSubsystem (datasheets/DataSheetsSubsystem.h).
namespace orv {

class DataSheetsService {
public:
    virtual ~DataSheetsService();

    // The data sheet of the current glass, and those of every glass of the selection, on the
    // printer.
    virtual void PrintDataSheetCurrent() = 0;
    virtual void PrintDataSheetsSelected() = 0;
};

// The installed data sheets; calling it before the composition root installed them is a fault of
// the program's wiring and throws std::logic_error.
DataSheetsService& DataSheets();
// Installs the data sheets (not owned); nullptr: none.
void SetDataSheetsService(DataSheetsService* sheets);

}  // namespace orv
