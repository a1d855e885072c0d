/*
 * Builds the help window: a text browser over the bundled help pages, with back, forward, contents
 * and close buttons above it. The browser's history signals keep back and forward enabled only
 * while there is a page to go to. ShowPage loads a page and brings the window forward, and a plain
 * Escape closes it.
 */
#include "help_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qavlin::lumeric {

CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_pBrowser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Lumeric ヘルプ"));
    // Links within the help stay in this window; web addresses go to the
    // desktop's browser.
    m_pBrowser->setOpenLinks(true);
    m_pBrowser->setOpenExternalLinks(true);

    auto* back = new QPushButton(QStringLiteral("< 戻る"), this);
    auto* forward = new QPushButton(QStringLiteral("進む >"), this);
    auto* contents = new QPushButton(QStringLiteral("目次"), this);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    // The browser has no history yet; backwardAvailable and forwardAvailable switch these on once
    // a second page has been visited.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_pBrowser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { m_pBrowser->setSource(FirstPage()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    // Stretch factor 1 gives the browser all the extra height when the window grows.
    layout->addWidget(m_pBrowser, 1);
    resize(600, 560);
}

QUrl CHelpWindow::FirstPage()
{
    return QUrl(QStringLiteral("qrc:/lumeric/help/index.html"));
}

void CHelpWindow::ShowPage(const QUrl& page)
{
    m_pBrowser->setSource(page);
    show();
    // Raising and activating brings a window that is already open to the front and gives it the
    // focus.
    raise();
    activateWindow();
}

void CHelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Only Escape without modifiers closes; any other key, Escape with a modifier included, goes
    // to QWidget's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace qavlin::lumeric
