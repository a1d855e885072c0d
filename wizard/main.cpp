#include "wizard_app.h"

int main()
{
    CWizardApp app;
    return app.InitInstance();
}
