#pragma once
// Stand-in for the printouts and exports of printing/Printing.h that are not built yet: each tells
// the user so in a box, writes nothing and notes its call.
#include "printing/Printing.h"

namespace orv {

class PrintoutsStandIn final : public Printouts {
public:
    void PrintDoublet() override;
    void ShowPrinterOptions() override;
    void ResetPrintBaseSizes(short size) override;
    void ExportCurrentGlass(const QString& folder, const QString& fileName, short& format) override;
    void ExportSelection(const QString& folder, const QString& fileName, short& format) override;
};

}  // namespace orv
