#pragma once
// The two small boxes of the print services: the font-size box of the doublet sheet, and the
// abort box that a multi-page print shows while it prints.
#include <array>

#include "platform/ui/Form.h"

class QPushButton;
class QRadioButton;

namespace orv {

class Panel3D;

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct FontSizeBoxParts {
    Panel3D* pnl = nullptr;
    std::array<QRadioButton*, 2> optFontSize{};
    QPushButton* com = nullptr;
};

// "Font Size": the option "8 point" or "10 point", marked by the base size at load; a click on an
// option sets the base sizes (ResetPrintBaseSizes), OK closes the box. Shown modally, centred on
// the screen.
class FontSizeBox : public Form, protected FontSizeBoxParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = FontSizeBoxParts;

public:
    explicit FontSizeBox(QWidget* parent = nullptr);

    // Shows a box modally (parent the main window, when there is one) until OK or the close box.
    static void Display();

    void OptionClick(int index);

protected:
    void OnLoad() override;
};

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct PrintAbortBoxParts {
    Panel3D* pnl = nullptr;
    QPushButton* comAbort = nullptr;
};

// "Printing DataSheets": a panel for the print's progress text and the button "Abort", which asks
// the print to stop after its page in progress (SetPrintAbortRequested), hides itself and says so.
// Shown without waiting and on top of the other windows; the hourglass stays from the abort until
// the box is unloaded.
class PrintAbortBox : public Form, protected PrintAbortBoxParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = PrintAbortBoxParts;

public:
    explicit PrintAbortBox(QWidget* parent = nullptr);

    void SetProgress(const QString& text);
    void AbortClick();

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace orv
