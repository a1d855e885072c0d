#include "wizard_app.h"

#include "encrypt_sheet.h"

#include <QFont>

int CWizardApp::s_argc = 1;
char* CWizardApp::s_argv[] = {const_cast<char*>("Lumeric"), nullptr};

// The real arguments are never handed to the toolkit, so that no option on
// the command line changes what the program does.
CWizardApp::CWizardApp() : QApplication(s_argc, s_argv)
{
    UseJapaneseFont();
}

void CWizardApp::UseJapaneseFont()
{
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
