// qavlin: encrypts and decrypts texts with a password on the command line,
// through the Qavlin32 library.
#include <cstdio>
#include <exception>

#include "command_line.h"
#include "commands.h"
#include "errors.h"
#include "help_text.h"
#include "signal_cleanup.h"

int main(int argc, char* argv[])
{
    using namespace qavlin::cli;
    // Installed before the command line is parsed, so it is in place for the whole run.
    InstallSignalCleanup();
    try {
        const CommandLine line = ParseCommandLine(argc, argv);
        if (line.help) {
            std::fputs(HelpText().c_str(), stdout);
        } else if (line.version) {
            std::fputs(VersionText().c_str(), stdout);
        } else {
            RunCommand(line);
        }
        // Output buffered on standard output may fail only when flushed; a failed flush exits with
        // the File status, 2, even though the command itself succeeded.
        return std::fflush(stdout) == 0 ? 0 : static_cast<int>(ExitStatus::File);
    } catch (const CliError& error) {
        // Only usage errors point to --help; every other CliError prints its message alone.
        const bool usage = error.Status() == ExitStatus::Usage;
        std::fprintf(stderr, "qavlin: %s%s\n", error.what(), usage ? " (see 'qavlin --help')" : "");
        return static_cast<int>(error.Status());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qavlin: unexpected failure: %s\n", error.what());
        return static_cast<int>(ExitStatus::Internal);
    }
}
