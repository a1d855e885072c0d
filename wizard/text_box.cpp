/*
 * Only Ctrl+Tab with no other modifier, on an editable box, inserts a tab; every other key, plain
 * Tab included, goes to the editor's own handling.
 */
#include "text_box.h"

#include <QKeyEvent>

namespace qavlin::lumeric {

CTextBox::CTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void CTextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier &&
        !isReadOnly()) {
        insertPlainText(QStringLiteral("\t"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace qavlin::lumeric
