#pragma once

#include <QPlainTextEdit>

namespace qavlin::lumeric {

// The multi-line box of the text pages. As in Windows dialogs, Tab and
// Shift+Tab move the focus on; Ctrl+Tab inserts a tab character.
class CTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CTextBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qavlin::lumeric
