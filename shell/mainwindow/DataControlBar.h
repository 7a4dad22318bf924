#pragma once
// The bound data control as the main window shows it: four move buttons (first, previous, next,
// last) around a caption, over the record set of a DataControl. A move made with the buttons
// stops at the first and last rows and is delivered to the bound fields and the Reposition
// handler like any other move.
//
// The bar is a label whose caption stands between the buttons: its margins keep the buttons'
// room, so the text fit measures the room the caption needs beside them like any label's, and
// widens the bar to the longest caption it is told of (the position of the last glass).
#include <QLabel>
#include <cstdint>

#include "platform/db/DataControl.h"
#include "platform/draw/ColourValue.h"

class QToolButton;

namespace orv {

// The bar's move buttons: its own, reached from outside only by tests (TestAccess).
struct DataControlBarParts {
    QToolButton* comFirst = nullptr;
    QToolButton* comPrevious = nullptr;
    QToolButton* comNext = nullptr;
    QToolButton* comLast = nullptr;
};

class DataControlBar : public QLabel, protected DataControlBarParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = DataControlBarParts;

public:
    explicit DataControlBar(QWidget* parent = nullptr);
    ~DataControlBar() override;

    DataControl& Control() { return m_control; }
    const DataControl& Control() const { return m_control; }

    QString Caption() const;
    void SetCaption(const QString& caption);
    void SetBackColor(ColourValue bgr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Move(void (DataControl::*move)());
    // The buttons at both ends, each as wide as the bar is high (and a little more), and the
    // margins that keep the caption between them.
    void PlaceButtons();

    DataControl m_control;
};

}  // namespace orv
