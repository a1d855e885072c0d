#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace qavlin::lumeric {

// The program's own help: its HTML pages, bundled into the program, in a
// window of their own with back and forward navigation.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // The address of the help's first page.
    static QUrl FirstPage();

    // Shows the window at page and brings it to the front.
    void ShowPage(const QUrl& page);

    QTextBrowser* Browser() const { return m_pBrowser; }

protected:
    // Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* m_pBrowser;
};

}  // namespace qavlin::lumeric
