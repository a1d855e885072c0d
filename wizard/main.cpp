/*
 * Builds the application inside a startup guard's scope, which ends before InitInstance runs.
 */
#include "startup_guard.h"
#include "wizard_app.h"

#include <optional>

int main()
{
    using namespace qavlin::lumeric;
    std::optional<CWizardApp> app;
    {
        CStartupGuard guard;
        app.emplace();
    }
    return app->InitInstance();
}
