#pragma once
// The contact box: the maker's contact details and the offer to open the maker's web site.

class QWidget;

namespace orv {

inline constexpr const char* kBrowserFailureMessage = "Sorry: cannot launch your browser at this time.";

// Shows the maker's contact details with the question whether to visit the web site (Yes, No).
// On Yes the maker's web address (MakerWebAddress) goes to the desktop's browser; an address that
// is not an http or https URL, or a browser that does not start, gives kBrowserFailureMessage.
// hWnd is the window that asks (the main window); the desktop's launch takes no owner window.
// The mouse pointer is the default afterwards.
void OfferWebSite(QWidget* hWnd);

}  // namespace orv
