#pragma once
// The side bar's note pages on its label: the pages and the leafing rule are the house style's
// (views/style/HouseStyle.h); showing one sets the label's caption under the hourglass.
namespace orv {

class Label;

void ShowSideNote(Label& label, short page);
// Leafs to the next (previous) page that has a text and shows it.
void ShowNextSideNote(Label& label);
void ShowPreviousSideNote(Label& label);

}  // namespace orv
