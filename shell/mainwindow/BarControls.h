/*
 * Creates the controls of the main window's bars, giving each an object name and a place through
 * PlaceControl. Place is the common step that every maker uses. MakePanel, MakeLabel and
 * MakeButton add their own settings on top and return the new control.
 */
#pragma once
// Making the controls of the main window's bars: each placed in twips under its design name.
#include <QFont>
#include <QString>
#include <QToolButton>

#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"

namespace orv::bars {

// Returns the control with its own type, so a maker can go on setting it up in the same
// expression.
template <class T>
T* Place(T* control, const QString& name, double left, double top, double width, double height) {
    control->setObjectName(name);
    PlaceControl(control, left, top, width, height);
    return control;
}

// A panel's own name, place, caption and caption alignment (the bars are panels themselves).
inline void SetUpPanel(Panel3D* panel, const QString& name, double left, double top, double width, double height,
                       const QString& caption = {}, Qt::Alignment alignment = Qt::AlignCenter) {
    Place(panel, name, left, top, width, height);
    panel->SetCaption(caption);
    panel->SetCaptionAlignment(alignment);
}

// The panel's parent owns it. Name, place and caption are set through SetUpPanel.
inline Panel3D* MakePanel(QWidget* parent, const QString& name, double left, double top, double width, double height,
                          const QString& caption = {}, Qt::Alignment alignment = Qt::AlignCenter) {
    auto* panel = new Panel3D(parent);
    SetUpPanel(panel, name, left, top, width, height, caption, alignment);
    return panel;
}

inline Label* MakeLabel(QWidget* parent, const QString& name, double left, double top, double width, double height) {
    auto* label = Place(new Label(parent), name, left, top, width, height);
    // Labels are transparent so that the bar shows through behind their text.
    label->SetTransparent(true);
    return label;
}

inline QToolButton* MakeButton(QWidget* parent, const QString& name, double left, double top, double width,
                               double height, const QString& text, const QString& tip = {}) {
    auto* button = Place(new QToolButton(parent), name, left, top, width, height);
    button->setText(text);
    button->setToolTip(tip);
    // The buttons never take keyboard focus, so clicking one leaves the focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

inline QString Indexed(const char* name, int index) {
    // Builds indexed design names, for example "grpGraph" with 22 gives "grpGraph(22)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

inline void SetPointSize(QWidget* w, double points, bool bold) {
    // Starts from the widget's current font, so its family and other settings are kept. Only the
    // size and weight change.
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

// The right edge of a control in its window's coordinates.
inline int RightEdge(const QWidget* w) { return w->mapTo(w->window(), QPoint(w->width(), 0)).x(); }

}  // namespace orv::bars
