#pragma once

#include <QApplication>

namespace qavlin::lumeric {

// The program: it shows the wizard once and ends when the wizard closes.
// The command line is not read.
class CWizardApp : public QApplication {
    Q_OBJECT
public:
    CWizardApp();

    // Runs the wizard modally; the program's exit status.
    int InitInstance();

    // Makes every text Japanese, whatever the desktop's language: fonts
    // that draw Japanese in its Japanese forms first, and Qt's own texts
    // (file dialogs, context menus) from its Japanese translation.
    static void UseJapanese();

private:
    static int s_argc;
    static char* s_argv[];
};

}  // namespace qavlin::lumeric
