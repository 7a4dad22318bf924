/*
 * Adapts Qt widgets to the plot's pan interfaces: each ScrollBarPort passes value, page step,
 * single step and visibility calls straight to its own scroll bar, and WidgetPanControls holds one
 * port per axis beside the zoom-out widget.
 */
#include "views/widgets/PanBarWidgets.h"

#include <QString>

#include "platform/ui/MessageBox.h"

namespace orv {

// The range is set once, when the port is made, so every value the plot sends later falls within
// 0..kPanBarMax.
ScrollBarPort::ScrollBarPort(QScrollBar* bar) : m_bar(bar) { m_bar->setRange(0, kPanBarMax); }

void ScrollBarPort::SetValue(int value) { m_bar->setValue(value); }
int ScrollBarPort::LargeChange() const { return m_bar->pageStep(); }
void ScrollBarPort::SetLargeChange(int page) { m_bar->setPageStep(page); }
void ScrollBarPort::SetSmallChange(int step) { m_bar->setSingleStep(step); }
void ScrollBarPort::SetVisible(bool on) { m_bar->setVisible(on); }

WidgetPanControls::WidgetPanControls(QScrollBar* hscrPan, QScrollBar* vscrPan, QWidget* comZoomOut)
    : m_h(hscrPan), m_v(vscrPan), m_zoomOut(comZoomOut) {}

void WidgetPanControls::SetZoomOutVisible(bool on) { m_zoomOut->setVisible(on); }

void WidgetPanControls::ShowZoomLimit() {
    MsgBox(QString::fromLatin1(kZoomLimitMessage), mb::OKOnly | mb::Information);
}

}  // namespace orv
