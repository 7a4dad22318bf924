#pragma once
// The main window's side bar (pnlSideBar) on the left: the picture, the hide button, the notes
// with their previous/next paging, and the maker's link panel at the foot.
#include "platform/draw/ColourValue.h"
#include "platform/ui/Controls.h"
#include "services/core/ControlArray.h"

class QIcon;
class QLabel;
class QScrollArea;
class QToolButton;

namespace orv {

// The side bar's controls: its own, reached from outside only by tests (TestAccess).
struct SideBarParts {
    Panel3D* pnlSideBar = nullptr;
    QLabel* imgQuils = nullptr;
    QToolButton* comSideBarHide = nullptr;
    Panel3D* pnlSideNotes = nullptr;
    ControlArray<Label> lblSideNotes;  // 0 "previous", 1 "next"
    Label* lblSideNote = nullptr;
    QScrollArea* scrSideNote = nullptr;  // holds lblSideNote
    Panel3D* pnlSideLink = nullptr;
};

class SideBar : public Panel3D, protected SideBarParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = SideBarParts;

public:
    explicit SideBar(QWidget* parent);

    // The first note; paging is offered only when there are notes to page through.
    void ShowFirstNote();
    void ShowPreviousNote();
    void ShowNextNote();
    // The link panel shows the web address that a click on it offers, beside the logo.
    void SetLink(const QString& address, const QIcon& logo);

    // Places the notes under the picture, the note between them and the link panel, and the link
    // panel at the foot of an inner area innerHeight twips high.
    void LayOut(double innerHeight);
    void PlaceLinkAtFoot(double innerHeight);
    // After the text fit: the bar as wide as its widest part.
    void FitWidth();
    // The height (pixels) that shows the picture, the notes' title and the link panel.
    int MinimumHeight() const;
    void ApplyStyle(ColourValue accent);

signals:
    void HideClicked();
    void LinkClicked();
};

}  // namespace orv
