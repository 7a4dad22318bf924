#pragma once
// frmScaleCustom, the custom plot's "Scales": the edges and grid spacing of each axis, typed under
// the rules of CustomScalesEditor, Defaults for the factory scales, the range of the plotted
// glasses (PlotDataRange, filled by the plot before). OK (-1) stores the result as each quantity's
// user scale in the parameter catalogue; Cancel or Esc (0) stores nothing.
#include <memory>

#include "platform/ui/Form.h"
#include "views/widgets/ScalesDialog.h"

namespace orv {

class CustomScalesEditor;

// The controls are those of every Scales dialog (ScalesDialogParts): its own, reached from outside
// only by tests (TestAccess).
class FrmScaleCustom : public Form, protected ScalesDialogParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = ScalesDialogParts;

public:
    FrmScaleCustom(short xQuantity, bool xRelative, short yQuantity, bool yRelative, QWidget* parent = nullptr);
    ~FrmScaleCustom() override;

    // Shows the dialog modally over owner and returns -1 after OK, 0 otherwise.
    static int Display(short xQuantity, bool xRelative, short yQuantity, bool yRelative, QWidget* owner = nullptr);

    // Event handlers.
    void ComClick(int index);  // 0 OK, 1 Defaults, 2 Cancel
    void ApplyBox(bool xBox, int index);

protected:
    void OnLoad() override;

private:
    void Refresh();

    std::unique_ptr<CustomScalesEditor> m_editor;
    int m_result = 0;
};

}  // namespace orv
