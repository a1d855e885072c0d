// Blocks travel between Lumeric and the offline web page. The browser test
// (tests/web/test_page.py) checks that the page makes exactly the block in
// tests/web/lumeric_exchange/ from its text and password, and decrypts it;
// here the wizard, through its real pages, must make the same block and
// decrypt it too.
#include "wizard_fixture.h"

#include <QFile>
#include <QPlainTextEdit>

using namespace qavlin::lumeric;

namespace {

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(LUMERIC_WEB_EXCHANGE_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class WebPageExchange : public WizardTest {
protected:
    const QString m_text = QString::fromUtf8(Fixture("text.txt"));
    const QString m_password = QString::fromUtf8(Fixture("password.txt")).trimmed();
    const QByteArray m_block = Fixture("block.txt");
};

TEST_F(WebPageExchange, TheWizardMakesThePagesBlock)
{
    Start();
    ChooseBranch(false);
    Type("textBox", m_text);
    Click("next");
    Type("password", m_password);
    Type("passwordAgain", m_password);
    Click("next");
    EXPECT_EQ(m_pSheet->m_strCipherText, m_block);
}

TEST_F(WebPageExchange, TheWizardDecryptsThePagesBlock)
{
    Start();
    ChooseBranch(true);
    Type("textBox", QString::fromLatin1(m_block));
    Click("next");
    Type("password", m_password);
    Click("next");
    ASSERT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(Page()->findChild<QPlainTextEdit*>(QStringLiteral("resultBox"))->toPlainText(), m_text);
}

} // namespace
