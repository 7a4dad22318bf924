/*
 * Builds the zoom and pan controls of a plot window and wires them to the window's actions. The
 * constructor creates each control hidden at its place, hands the two bars and the zoom-out button
 * to the pan-control wrapper, and connects each control's signal to the matching action. The
 * zoomed state is read off the Resize button's visibility, so ShowZoomControls is what sets it.
 * Locked raises a flag that the bar handlers check, so bar moves made by code inside it call no
 * pan action.
 */
#include "views/widgets/ZoomPanBlock.h"

#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QToolButton>
#include <utility>

namespace orv {

namespace {

QToolButton* ZoomButton(QWidget* parent, const QString& caption, const char* tip, const TwipsRect& place) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolTip(QString::fromLatin1(tip));
    PlaceControl(button, place.left, place.top, place.width, place.height);
    button->hide();
    return button;
}

QScrollBar* PanBar(QWidget* parent, Qt::Orientation orientation, const TwipsRect& place) {
    auto* bar = new QScrollBar(orientation, parent);
    // Each bar runs from 0 to kPanBarMax; the pan routines turn this value into a view position.
    bar->setRange(0, kPanBarMax);
    PlaceControl(bar, place.left, place.top, place.width, place.height);
    bar->hide();
    return bar;
}

QPushButton* ResizeButton(QWidget* parent, const TwipsRect& place) {
    auto* button = new QPushButton(QStringLiteral("Resize"), parent);
    PlaceControl(button, place.left, place.top, place.width, place.height);
    button->hide();
    return button;
}

}  // namespace

// m_pan is declared after the five control pointers, so it is initialised with a bar and button
// that already exist; it depends on that declaration order.
ZoomPanBlock::ZoomPanBlock(QWidget* parent, const ZoomPanPlaces& places, ZoomPanActions actions)
    : comZoomIn(ZoomButton(parent, QStringLiteral("+"), "Zoom in", places.zoomIn)),
      comZoomOut(ZoomButton(parent, QString::fromUtf8(places.zoomOutCaption), "Zoom out", places.zoomOut)),
      vscrPan(PanBar(parent, Qt::Vertical, places.vscrPan)), hscrPan(PanBar(parent, Qt::Horizontal, places.hscrPan)),
      comResize(ResizeButton(parent, places.resize)), m_pan(hscrPan, vscrPan, comZoomOut),
      m_actions(std::move(actions)) {
    // Each lambda captures this, so the block has to live as long as its controls can emit; the
    // control passed as context ends the connection when the control is destroyed.
    QObject::connect(comZoomIn, &QToolButton::clicked, comZoomIn, [this] { m_actions.zoomIn(); });
    QObject::connect(comZoomOut, &QToolButton::clicked, comZoomOut, [this] { m_actions.zoomOut(); });
    // valueChanged also fires for values set from code, so the m_locked check is the only thing
    // that keeps the zoom code's bar moves away from the pan actions.
    QObject::connect(hscrPan, &QScrollBar::valueChanged, hscrPan, [this] {
        if (!m_locked) m_actions.hPan();
    });
    QObject::connect(vscrPan, &QScrollBar::valueChanged, vscrPan, [this] {
        if (!m_locked) m_actions.vPan();
    });
    QObject::connect(comResize, &QPushButton::clicked, comResize, [this] { m_actions.resize(); });
}

bool ZoomPanBlock::Zoomed() const { return !comResize->isHidden(); }

void ZoomPanBlock::ShowZoomControls(bool zoomed) {
    comResize->setVisible(zoomed);
    hscrPan->setVisible(zoomed);
    vscrPan->setVisible(zoomed);
    comZoomIn->setVisible(zoomed);
    comZoomOut->setVisible(zoomed);
}

// Resize is left as it is, so Zoomed() keeps its answer.
void ZoomPanBlock::ShowZoomButtonsAndBars() {
    hscrPan->show();
    vscrPan->show();
    comZoomIn->show();
    comZoomOut->show();
}

// The Unlock guard clears the flag in its destructor, so the lock ends whether body returns or
// throws.
void ZoomPanBlock::Locked(const std::function<void()>& body) {
    struct Unlock {
        bool& flag;
        ~Unlock() { flag = false; }
    } unlock{m_locked};
    m_locked = true;
    body();
}

}  // namespace orv
