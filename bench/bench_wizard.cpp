// The wizard against what it builds on, each anchor timed in the same
// iterations as its case, each case reporting `ratio`, its time over the
// anchor's:
//  - start to first page drawn, against a bare dialog with one label;
//  - the Next that encrypts 4000 bytes, from the click until the result page
//    is drawn, against one direct TextEncryptC call on the same bytes.
// The wizard loads libQavlin32.so from this program's folder, as it does
// beside the real program.
//
// `bench_wizard --first-paint sheet|dialog` instead shows one window, waits
// until it is drawn and exits on the spot, so that timing the whole process
// from outside gives exec to first paint.

#include <benchmark/benchmark.h>

#include "ansi_text.h"
#include "encrypt_sheet.h"
#include "qavlin32.h"
#include "wizard_app.h"

#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

using namespace qavlin::lumeric;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Waits for the first paint event of one widget. The wait ends once the
// event that painted it has been handled, so the rest of the window drawn
// in the same pass, and the flush to the screen, are inside it.
class CPaintWait : public QObject {
public:
    explicit CPaintWait(QWidget* widget)
    {
        widget->installEventFilter(this);
        m_guard.setSingleShot(true);
        connect(&m_guard, &QTimer::timeout, &m_loop, [this] { m_loop.exit(1); });
    }

    // False when nothing was drawn within ten seconds.
    bool Wait()
    {
        if (m_bPainted)
            return true;
        m_guard.start(10'000);
        return m_loop.exec() == 0;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bPainted) {
            m_bPainted = true;
            m_loop.exit(0);
        }
        return false;
    }

private:
    bool m_bPainted = false;
    QEventLoop m_loop;
    QTimer m_guard;
};

// Deletes what the last window left for later, outside any timing.
void Drain()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A window and the part of it whose drawing counts as "shown".
using Shown = std::pair<std::unique_ptr<QDialog>, QWidget*>;

// The wizard as the program starts it, watched for its start page.
Shown MakeSheet()
{
    auto sheet = std::make_unique<CEncryptSheet>();
    sheet->m_page1.m_nChoice = 0;
    QWidget* page = &sheet->m_page1;
    return {std::move(sheet), page};
}

// The least a Qt dialog costs: one label in a layout.
Shown MakeBareDialog()
{
    auto dialog = std::make_unique<QDialog>();
    auto* label = new QLabel(QStringLiteral("暗号化と復号化"), dialog.get());
    (new QVBoxLayout(dialog.get()))->addWidget(label);
    return {std::move(dialog), label};
}

// Seconds from construction to first paint, or nothing if it never came.
std::optional<double> SecondsToFirstPaint(Shown (*make)())
{
    const auto start = Clock::now();
    auto [window, watched] = make();
    CPaintWait wait(watched);
    window->show();
    const bool painted = wait.Wait();
    const double seconds = SecondsSince(start);
    window.reset();
    Drain();
    return painted ? std::optional<double>(seconds) : std::nullopt;
}

void ReportRatio(benchmark::State& state, double subject, double anchor)
{
    state.counters["anchor_us"] = benchmark::Counter(anchor * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = subject / anchor;
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    double subject = 0;
    double anchor = 0;
    for (auto _ : state) {
        const std::optional<double> bare = SecondsToFirstPaint(MakeBareDialog);
        const std::optional<double> sheet = SecondsToFirstPaint(MakeSheet);
        if (!bare || !sheet) {
            state.SkipWithError("a window was never drawn");
            return;
        }
        anchor += *bare;
        subject += *sheet;
        state.SetIterationTime(*sheet);
    }
    ReportRatio(state, subject, anchor);
}

// 4000 bytes in code page 932: full-width characters and line breaks, each
// two bytes there (LF becomes CR LF).
QString JapaneseText4000()
{
    const QString sentence = QStringLiteral(
        "明日の会議は午後三時から、第二会議室で行います。資料は前日までに共有フォルダへ置いてください。\n");
    QString text;
    while (text.size() < 2000)
        text += sentence;
    text.truncate(2000);
    return text;
}

const QString kPassword = QStringLiteral("Kaigi鍵2024");

void Click(CEncryptSheet& sheet, const char* name)
{
    QTest::mouseClick(sheet.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

template <typename T>
T* Find(CEncryptSheet& sheet, const char* name)
{
    return sheet.GetActivePage()->findChild<T*>(QString::fromLatin1(name));
}

// Walks the encryption branch to its password page, filled in and drawn,
// with Next enabled.
bool ReachPasswordPage(CEncryptSheet& sheet, const QString& text)
{
    CPaintWait startDrawn(&sheet.m_page1);
    sheet.show();
    if (!startDrawn.Wait())
        return false;
    Click(sheet, "next");
    Find<QPlainTextEdit>(sheet, "textBox")->setPlainText(text);
    QCoreApplication::processEvents(); // the posted button state
    CPaintWait passwordDrawn(&sheet.m_page1.m_page3);
    Click(sheet, "next");
    Find<QLineEdit>(sheet, "password")->setText(kPassword);
    Find<QLineEdit>(sheet, "passwordAgain")->setText(kPassword);
    const bool drawn = passwordDrawn.Wait();
    QCoreApplication::processEvents(); // the posted button state, and what else is due
    return drawn && sheet.GetActivePage() == &sheet.m_page1.m_page3 &&
           sheet.findChild<QPushButton*>(QStringLiteral("next"))->isEnabled();
}

QByteArray EncryptDirectly(const QByteArray& text, const QByteArray& password)
{
    QByteArray buffer(QAVLIN_CIPHERTEXT_SIZE(4000), '\0');
    if (TextEncryptC(buffer.data(), text.constData(), static_cast<int>(text.size()) + 1,
                     password.constData(), 0) != QAVLIN_OK)
        return {};
    return QByteArray(buffer.constData());
}

void BM_NextEncrypts4000Bytes(benchmark::State& state)
{
    const QString text = JapaneseText4000();
    const QByteArray ansiText = BoxToAnsi(text).value_or(QByteArray());
    const QByteArray ansiPassword = BoxToAnsi(kPassword).value_or(QByteArray());
    if (ansiText.size() != 4000) {
        state.SkipWithError("the text is not 4000 bytes in code page 932");
        return;
    }
    double subject = 0;
    double anchor = 0;
    for (auto _ : state) {
        auto owner = std::make_unique<CEncryptSheet>();
        CEncryptSheet& sheet = *owner;
        sheet.m_page1.m_nChoice = 0;
        if (!ReachPasswordPage(sheet, text)) {
            state.SkipWithError("the password page was not reached");
            return;
        }

        const auto directStart = Clock::now();
        const QByteArray expected = EncryptDirectly(ansiText, ansiPassword);
        anchor += SecondsSince(directStart);

        CPaintWait resultDrawn(&sheet.m_page1.m_page4);
        const auto start = Clock::now();
        Click(sheet, "next");
        const bool drawn = resultDrawn.Wait();
        const double seconds = SecondsSince(start);
        subject += seconds;
        state.SetIterationTime(seconds);

        // The timed Next must have been the whole encryption, shown.
        if (!drawn || expected.isEmpty() || sheet.GetActivePage() != &sheet.m_page1.m_page4 ||
            sheet.m_strCipherText != expected) {
            state.SkipWithError("the result page does not show the library's ciphertext");
            return;
        }
        owner.reset();
        Drain();
    }
    ReportRatio(state, subject, anchor);
}

// Shows one window as the program would, and exits as soon as it is drawn.
[[noreturn]] void FirstPaintThenExit(const char* what)
{
    const bool sheet = std::strcmp(what, "sheet") == 0;
    if (!sheet && std::strcmp(what, "dialog") != 0)
        std::_Exit(2);
    auto [window, watched] = sheet ? MakeSheet() : MakeBareDialog();
    CPaintWait wait(watched);
    window->show();
    // Exits without tearing down, so that the process ends at first paint.
    std::_Exit(wait.Wait() ? 0 : 1);
}

} // namespace

BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextEncrypts4000Bytes)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The application the program itself runs, with its font choice.
    CWizardApp app;
    if (argc == 3 && std::strcmp(argv[1], "--first-paint") == 0)
        FirstPaintThenExit(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
