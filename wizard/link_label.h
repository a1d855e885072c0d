#pragma once

#include <QLabel>

namespace qavlin::lumeric {

// A label that reacts to a click of the left mouse button: the finish
// page's link texts and logos. It shows the program's hand cursor.
class CLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit CLinkLabel(QWidget* parent = nullptr);

    // The program's own 32 x 32 pointing hand, hot spot at the finger tip.
    static QCursor HandCursor();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace qavlin::lumeric
