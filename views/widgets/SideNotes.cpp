/*
 * Shows one side-note page on a label, with the hourglass pointer set while the page's text is
 * fetched and captioned. The next and previous variants first leaf through LeafSideNotes.
 */
#include "views/widgets/SideNotes.h"

#include <QString>

#include "platform/draw/MousePointer.h"
#include "platform/ui/Controls.h"
#include "views/style/HouseStyle.h"

namespace orv {

void ShowSideNote(Label& label, short page) {
    SetMousePointer(pointer::Hourglass);
    label.SetCaption(QString::fromStdString(SideNote(page)));
    SetMousePointer(pointer::Default);
}

void ShowNextSideNote(Label& label) { ShowSideNote(label, LeafSideNotes(1)); }

void ShowPreviousSideNote(Label& label) { ShowSideNote(label, LeafSideNotes(-1)); }

}  // namespace orv
