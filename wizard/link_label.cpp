/*
 * A QLabel that shows the bundled hand cursor and emits clicked when the left button is released
 * over it.
 */
#include "link_label.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>

namespace qavlin::lumeric {

CLinkLabel::CLinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(HandCursor());
}

QCursor CLinkLabel::HandCursor()
{
    return QCursor(QPixmap(QStringLiteral(":/lumeric/hand.png")), 12, 5);
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must land inside the label, so pressing and dragging away cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace qavlin::lumeric
