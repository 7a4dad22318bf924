#pragma once
// The doublet designer that the composition root installs (doublet/DoubletService.h): the one
// Achromat dialog, created at the first opening on the owner and shown modally at every opening,
// and the doublet sheet.
#include <QPointer>

#include "doublet/DoubletService.h"

namespace orv {

class Achromat;

class DoubletSubsystem final : public DoubletService {
public:
    void ShowDoubletDesigner(QWidget* owner) override;
    void PrintDoubletSheet() override;

private:
    QPointer<Achromat> m_dialog;
};

}  // namespace orv
