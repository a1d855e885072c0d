#include "wizard_app.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

using namespace qavlin::lumeric;

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform reports every window operation it cannot do;
// those lines say nothing about the wizard.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        g_defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Tests run without a display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    CWizardApp::UseJapanese();
    return RUN_ALL_TESTS();
}
