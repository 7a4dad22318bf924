#pragma once
// The icon a dialog of the plots takes when it loads.
class QWidget;

namespace orv {

class Form;

// The owner's icon (the main window's), or the program's where the owner has none.
void SetOwnerIcon(Form& dialog, const QWidget* owner);

}  // namespace orv
