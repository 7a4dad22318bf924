#pragma once
// What the File menu calls of the glass data sheets (datasheets/). Until that subsystem is built,
// shell/standins/DataSheetsStandIn implements these.
namespace orv {

// The data sheet of the current glass, and those of every glass of the selection, on the printer.
void PrintDataSheetCurrent();
void PrintDataSheetsSelected();

}  // namespace orv
