// Runs an installed lumeric through one encryption, as a user clicks: it is
// preloaded into the program (LD_PRELOAD) and, once the application exists,
// chooses encryption, types a text, types the password twice and writes
// what the result page shows to the file named by LUMERIC_DRIVER_OUTPUT,
// then closes the wizard. Any step that does not come within ten seconds
// ends the program with status 1 and says which. Only the widgets' object
// names and Qt's own classes are used: the program's classes are not
// visible from here.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTickMilliseconds = 50;
constexpr int kTicksPerStep = 200;

// The shown, usable widget of that type and name in any top-level window.
template <typename Widget>
Widget* Shown(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        for (Widget* widget : window->findChildren<Widget*>(QString::fromLatin1(name)))
            if (widget->isVisible() && widget->isEnabled())
                return widget;
    return nullptr;
}

void Fail(const char* what)
{
    std::fprintf(stderr, "lumeric driver: %s\n", what);
    std::_Exit(1);
}

class CDriver : public QObject {
public:
    CDriver()
    {
        m_timer.callOnTimeout(this, &CDriver::Tick);
        m_timer.start(kTickMilliseconds);
    }

private:
    // One attempt at the current step; false while its page is not there or
    // its Next button not yet usable.
    bool Step()
    {
        switch (m_nStep) {
        case 0: {
            auto* choice = Shown<QRadioButton>("encryptChoice");
            if (!choice)
                return false;
            choice->click();
            return Next();
        }
        case 1: {
            auto* box = Shown<QPlainTextEdit>("textBox");
            if (!box)
                return false;
            box->selectAll();  // a repeated attempt replaces, never appends
            box->insertPlainText(QStringLiteral("インストール済みの Lumeric から"));
            return Next();
        }
        case 2: {
            auto* password = Shown<QLineEdit>("password");
            auto* again = Shown<QLineEdit>("passwordAgain");
            if (!password || !again)
                return false;
            for (QLineEdit* line : {password, again}) {
                line->selectAll();
                line->insert(QStringLiteral("installed"));
            }
            return Next();
        }
        default: {
            auto* box = Shown<QPlainTextEdit>("resultBox");
            if (!box || box->toPlainText().isEmpty())
                return false;
            QFile out(QString::fromLocal8Bit(qgetenv("LUMERIC_DRIVER_OUTPUT")));
            if (!out.open(QIODevice::WriteOnly) || out.write(box->toPlainText().toUtf8()) < 0)
                Fail("cannot write the result to LUMERIC_DRIVER_OUTPUT");
            out.close();
            m_timer.stop();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(window))
                    dialog->reject();
            return true;
        }
        }
    }

    static bool Next()
    {
        auto* next = Shown<QPushButton>("next");
        if (next)
            next->click();
        return next != nullptr;
    }

    void Tick()
    {
        if (Step()) {
            ++m_nStep;
            m_nTicks = 0;
        } else if (++m_nTicks > kTicksPerStep) {
            static const char* const steps[] = {"no start page with an encryption choice",
                                                "no text page", "no password page",
                                                "no result on the result page"};
            Fail(steps[m_nStep]);
        }
    }

    QTimer m_timer;
    int m_nStep = 0;
    int m_nTicks = 0;
};

void StartDriver()
{
    if (qgetenv("LUMERIC_DRIVER_OUTPUT").isEmpty())
        Fail("LUMERIC_DRIVER_OUTPUT is not set");
    new CDriver;  // lives as long as the process
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)
