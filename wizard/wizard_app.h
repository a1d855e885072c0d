#pragma once

#include <QApplication>

// The program: it shows the wizard once and ends when the wizard closes.
// The command line is not read.
class CWizardApp : public QApplication {
    Q_OBJECT
public:
    CWizardApp();

    // Runs the wizard modally; the program's exit status.
    int InitInstance();

    // Prefers fonts that draw Japanese in its Japanese forms, then the
    // desktop's own.
    static void UseJapaneseFont();

private:
    static int s_argc;
    static char* s_argv[];
};
