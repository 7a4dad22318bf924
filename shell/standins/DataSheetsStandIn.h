#pragma once
// The glass data sheets (datasheets/) that the File menu prints, until that subsystem is built:
// each tells the user that data sheets cannot be printed yet, prints nothing and notes its call.
namespace orv {

void PrintDataSheetCurrent();
void PrintDataSheetsSelected();

}  // namespace orv
