#pragma once
// The Wavelength menu's command: the analysis-wavelength dialog over the main window, then, after
// OK, every glass held in memory recomputed at the new wavelengths and the open views told.
namespace orv {

// The notices the open views get after the analysis wavelengths changed: the event
// WavelengthsChanged, which reaches each open window whose row declares it, with the message the
// row gives (ReScale to the glass plots and the doublet graph, 1 to the registry views that take
// it, Update to the selection's waveband table), in the order the rows were offered.
void NotifyViewsOfNewWavelengths();

// Define Wavelengths (the menu item and its toolbar button): shows the dialog modally over the
// main window; after OK recomputes every held glass and sends NotifyViewsOfNewWavelengths.
// Errors follow the pending-error convention under the label "mnuWave".
void DefineWavelengthsCommand();

}  // namespace orv
