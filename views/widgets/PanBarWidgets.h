#pragma once
// The pan controls of a plot window over its real widgets: two scroll bars with the range
// 0..10000 and the zoom-out button.
#include <QScrollBar>
#include <QWidget>

#include "views/plot/PlotZoom.h"

namespace orv {

class ScrollBarPort : public PanBarPort {
public:
    explicit ScrollBarPort(QScrollBar* bar);
    void SetValue(int value) override;
    int LargeChange() const override;
    void SetLargeChange(int page) override;
    void SetSmallChange(int step) override;
    void SetVisible(bool on) override;

private:
    QScrollBar* m_bar;
};

// hscrPan, vscrPan and comZoomOut of one window; the window keeps ownership of the widgets.
class WidgetPanControls : public PanControls {
public:
    WidgetPanControls(QScrollBar* hscrPan, QScrollBar* vscrPan, QWidget* comZoomOut);
    PanBarPort& HScrPan() override { return m_h; }
    PanBarPort& VScrPan() override { return m_v; }
    void SetZoomOutVisible(bool on) override;
    void ShowZoomLimit() override;

private:
    ScrollBarPort m_h;
    ScrollBarPort m_v;
    QWidget* m_zoomOut;
};

}  // namespace orv
