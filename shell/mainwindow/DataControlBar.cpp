/*
 * A label that shows a caption between four move buttons, two at each end, over its own
 * DataControl. Each button click hands one DataControl move member to Move, which runs it through
 * Guarded under the name "Data1". Construction and every resize call PlaceButtons, which sizes the
 * buttons from the label's inner height and sets the margins that keep the caption clear of them.
 * SetBackColor fills the label with one colour through its palette.
 */
#include "shell/mainwindow/DataControlBar.h"

#include <QToolButton>
#include <algorithm>

#include "platform/draw/ColourValue.h"
#include "services/ui/ErrorCodes.h"

namespace orv {

namespace {

// The buttons take no focus, so a click leaves the keyboard focus where it was.
QToolButton* MoveButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

DataControlBar::DataControlBar(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setObjectName(QStringLiteral("Data1"));
    setAlignment(Qt::AlignCenter);
    comFirst = MoveButton(this, QStringLiteral("|\u25C0"), QStringLiteral("First glass"));
    comPrevious = MoveButton(this, QStringLiteral("\u25C0"), QStringLiteral("Previous glass"));
    comNext = MoveButton(this, QStringLiteral("\u25B6"), QStringLiteral("Next glass"));
    comLast = MoveButton(this, QStringLiteral("\u25B6|"), QStringLiteral("Last glass"));
    // Each button passes a pointer to a DataControl member, so one Move handler serves all four
    // moves.
    connect(comFirst, &QToolButton::clicked, this, [this] { Move(&DataControl::MoveFirst); });
    connect(comPrevious, &QToolButton::clicked, this, [this] { Move(&DataControl::MovePrevious); });
    connect(comNext, &QToolButton::clicked, this, [this] { Move(&DataControl::MoveNext); });
    connect(comLast, &QToolButton::clicked, this, [this] { Move(&DataControl::MoveLast); });
    PlaceButtons();
}

DataControlBar::~DataControlBar() = default;

QString DataControlBar::Caption() const { return text(); }

void DataControlBar::SetCaption(const QString& caption) { setText(caption); }

void DataControlBar::SetBackColor(ColourValue bgr) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(bgr));
    setPalette(p);
    // A label does not paint its Window colour unless auto-fill is on.
    setAutoFillBackground(true);
}

void DataControlBar::Move(void (DataControl::*move)()) {
    // A failing move is handled by Guarded under the name "Data1", the same name the label carries
    // as its object name.
    Guarded("Data1", [&] { (m_control.*move)(); });
}

void DataControlBar::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first, then the buttons follow the new height.
    QLabel::resizeEvent(event);
    PlaceButtons();
}

void DataControlBar::PlaceButtons() {
    const int frame = frameWidth();
    const QRect r = rect().adjusted(frame, frame, -frame, -frame);
    const int h = std::max(0, r.height());
    // For example, a 30-pixel-high label with a 2-pixel frame gives h = 26 and w = 30. First and
    // previous then sit at the left, next and last at the right, and the margins are 61 on each
    // side.
    const int w = h + 4;
    comFirst->setGeometry(r.left(), r.top(), w, h);
    comPrevious->setGeometry(r.left() + w, r.top(), w, h);
    comNext->setGeometry(r.right() + 1 - 2 * w, r.top(), w, h);
    comLast->setGeometry(r.right() + 1 - w, r.top(), w, h);
    // One pixel more on each side than the buttons take, for the frame the label's need leaves out.
    const QMargins margins(2 * w + 1, 0, 2 * w + 1, 0);
    if (contentsMargins() != margins) setContentsMargins(margins);
}

}  // namespace orv
