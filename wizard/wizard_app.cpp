#include "wizard_app.h"

#include "encrypt_sheet.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qavlin::lumeric {

int CWizardApp::s_argc = 1;
char* CWizardApp::s_argv[] = {const_cast<char*>("Lumeric"), nullptr};

// The real arguments are never handed to the toolkit, so that no option on
// the command line changes what the program does.
CWizardApp::CWizardApp() : QApplication(s_argc, s_argv)
{
    UseJapanese();
}

void CWizardApp::UseJapanese()
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Installed with Qt's translations (Debian: qt6-translations-l10n);
    // without it Qt's own texts stay English and nothing else changes.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;

    QFont font = QApplication::font();
    QStringList families{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Yu Gothic UI"),
                         QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic")};
    families.append(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    font.setFamilies(families);
    QApplication::setFont(font);
}

int CWizardApp::InitInstance()
{
    CEncryptSheet sheet;
    sheet.m_page1.m_nChoice = 0;
    sheet.exec();
    return 0;
}

}  // namespace qavlin::lumeric
