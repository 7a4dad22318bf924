#include "shell/mainwindow/DataControlBar.h"

#include <QLabel>
#include <QToolButton>

#include "platform/draw/ColourValue.h"
#include "services/core/ErrorCodes.h"

namespace orv {

namespace {

QToolButton* MoveButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

DataControlBar::DataControlBar(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setObjectName(QStringLiteral("Data1"));
    m_first = MoveButton(this, QStringLiteral("|\u25C0"), QStringLiteral("First glass"));
    m_previous = MoveButton(this, QStringLiteral("\u25C0"), QStringLiteral("Previous glass"));
    m_next = MoveButton(this, QStringLiteral("\u25B6"), QStringLiteral("Next glass"));
    m_last = MoveButton(this, QStringLiteral("\u25B6|"), QStringLiteral("Last glass"));
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    connect(m_first, &QToolButton::clicked, this, [this] { Move(&DataControl::MoveFirst); });
    connect(m_previous, &QToolButton::clicked, this, [this] { Move(&DataControl::MovePrevious); });
    connect(m_next, &QToolButton::clicked, this, [this] { Move(&DataControl::MoveNext); });
    connect(m_last, &QToolButton::clicked, this, [this] { Move(&DataControl::MoveLast); });
}

DataControlBar::~DataControlBar() = default;

QString DataControlBar::Caption() const { return m_caption->text(); }

void DataControlBar::SetCaption(const QString& caption) { m_caption->setText(caption); }

void DataControlBar::SetBackColor(ColourValue bgr) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(bgr));
    setPalette(p);
    setAutoFillBackground(true);
}

void DataControlBar::Move(void (DataControl::*move)()) {
    Guarded("Data1", [&] { (m_control.*move)(); });
}

void DataControlBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect r = contentsRect();
    const int h = r.height();
    const int w = std::min(h + 4, r.width() / 5);
    m_first->setGeometry(r.left(), r.top(), w, h);
    m_previous->setGeometry(r.left() + w, r.top(), w, h);
    m_next->setGeometry(r.right() + 1 - 2 * w, r.top(), w, h);
    m_last->setGeometry(r.right() + 1 - w, r.top(), w, h);
    m_caption->setGeometry(r.left() + 2 * w, r.top(), std::max(0, r.width() - 4 * w), h);
}

}  // namespace orv
