#pragma once
// The Wavelength menu's command: the analysis-wavelength dialog over the main window, then, after
// OK, every glass held in memory recomputed at the new wavelengths and the open views told.
namespace orv {

// The notices the open views get after the analysis wavelengths changed: the rescale messages of
// the glass plots and the doublet graph, message 1 to every open registry view of types 1, 2, 3,
// 4, 5 and 7, in that order, then "UpdateIndexDataTable" to the selection's index table.
void NotifyViewsOfNewWavelengths();

// Define Wavelengths (the menu item and its toolbar button): shows the dialog modally over the
// main window; after OK recomputes every held glass and sends NotifyViewsOfNewWavelengths.
// Errors follow the pending-error convention under the label "mnuWave".
void DefineWavelengthsCommand();

}  // namespace orv
