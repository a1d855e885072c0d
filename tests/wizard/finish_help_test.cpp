/*
 * Checks the finish page, the Help button on wizard pages and the bundled help pages. The
 * FinishPage fixture reaches the finish page through the decryption branch with an empty text, so
 * it passes over the failure page, where Next is still on. Opened addresses and help pages are
 * read back from the fixture's m_pDesktop lists. The last test crawls the help pages from the
 * first one, through their relative links.
 */
#include "wizard_fixture.h"

#include "encrypt_page5.h"
#include "help_window.h"
#include "link_label.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace qavlin::lumeric;

namespace {

class FinishPage : public WizardTest {
protected:
    // Three Nexts from the first decryption page go through the password page and the failure page
    // to the finish page; the title check stops each test if the flow changes.
    void SetUp() override
    {
        Start();
        ChooseBranch(true);
        Click("next");
        Click("next");
        Click("next");
        ASSERT_EQ(Title(), QStringLiteral("Lumeric 完了"));
    }
    // Looks a widget up by object name on the current page; the result is null when there is no
    // such child.
    QWidget* Element(const char* name) const
    {
        return Page()->findChild<QWidget*>(QString::fromLatin1(name));
    }
};

TEST_F(FinishPage, LogoAndLinkOpenTheSameAddressInTheBrowser)
{
    const struct { const char* logo; const char* link; QString address; } credits[] = {
        {"makerLogo", "makerLink", CEncryptPage5::kMakerAddress},
        {"libraryMakerLogo", "libraryMakerLink", CEncryptPage5::kLibraryMakerAddress},
    };
    for (const auto& c : credits) {
        // Cleared for each credit, so the list holds just the two clicks made for it.
        m_pDesktop->m_urls.clear();
        QTest::mouseClick(Element(c.logo), Qt::LeftButton);
        QTest::mouseClick(Element(c.link), Qt::LeftButton);
        // The logo and the link each ask for the same address once, in click order.
        EXPECT_EQ(m_pDesktop->m_urls, (QList<QUrl>{QUrl(c.address), QUrl(c.address)}));
        EXPECT_EQ(qobject_cast<QLabel*>(Element(c.link))->text(), c.address);
        // The link is drawn in pure blue, and its text is the address itself.
        EXPECT_EQ(Element(c.link)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    // Clicking credits never moves the wizard off the finish page.
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 完了"));
}

TEST_F(FinishPage, HandCursorOverLinksAndLogosOnly)
{
    // All four clickable parts share one 32 by 32 bitmap cursor with its hot spot at 12, 5.
    for (const char* name : {"makerLogo", "makerLink", "libraryMakerLogo", "libraryMakerLink"}) {
        const QCursor cursor = Element(name)->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
        EXPECT_EQ(cursor.hotSpot(), QPoint(12, 5)) << name;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << name;
    }
    // The plain labels keep the arrow cursor.
    for (const char* name : {"makerCredit", "libraryMakerCredit", "version", "statusLine"})
        EXPECT_EQ(Element(name)->cursor().shape(), Qt::ArrowCursor) << name;
}

TEST_F(FinishPage, ShowsTheVersionLine)
{
    EXPECT_TRUE(qobject_cast<QLabel*>(Element("version"))
                    ->text()
                    .startsWith(QStringLiteral("Lumeric Version 1.00")));
    EXPECT_EQ(Status(), QStringLiteral("「完了」ボタンを押して、Lumericを終了します。"));
}

// Help is pressed on the start page and again on the first encryption page; each press opens the
// first help page, and the title shows the wizard did not move.
TEST_F(WizardTest, HelpOpensTheFirstHelpPageFromEveryPageAndStaysThere)
{
    Start();
    Click("help");
    ChooseBranch(false);
    Click("help");
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 暗号化 1/3"));
    EXPECT_EQ(m_pDesktop->m_helpPages, (QList<QUrl>{CHelpWindow::FirstPage(), CHelpWindow::FirstPage()}));
}

TEST(HelpWindow, EveryHelpLinkLeadsToABundledPage)
{
    CHelpWindow window;
    window.ShowPage(CHelpWindow::FirstPage());
    EXPECT_FALSE(window.Browser()->toPlainText().isEmpty());
    EXPECT_FALSE(window.Browser()->documentTitle().isEmpty());
    // Follow every relative link from every page, once.
    QList<QUrl> pending{CHelpWindow::FirstPage()};
    QList<QUrl> seen;
    // Captures an href's path up to any fragment, so page.html and page.html#part count as one
    // page; a link that is only a fragment does not match at all.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)[^\"]*\""));
    while (!pending.isEmpty()) {
        const QUrl page = pending.takeFirst();
        // The seen list keeps pages that link to each other from being read forever.
        if (seen.contains(page))
            continue;
        seen.append(page);
        // Help pages are read from the Qt resource system, so each link must resolve to a path
        // that is bundled there.
        QFile file(QLatin1Char(':') + page.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toString().toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : href.globalMatch(html))
            pending.append(page.resolved(QUrl(m.captured(1))));
    }
    // The crawl must reach at least four distinct pages.
    EXPECT_GE(seen.size(), 4);
}

} // namespace
