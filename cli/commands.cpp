#include "commands.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

#include "errors.h"
#include "text_commands.h"

namespace {

struct Command {
    std::string_view name;  // its words, separated by single spaces
    std::size_t maxOperands;
    void (*run)(const CommandLine&, const std::vector<std::string>&);
};

constexpr std::array kCommands{
    Command{"encrypt", 1, RunEncrypt},
    Command{"decrypt", 1, RunDecrypt},
};

std::vector<std::string> Words(std::string_view name)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(name)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

void RunCommand(const CommandLine& line)
{
    if (line.words.empty()) throw CliError(ExitStatus::Usage, "no command given");
    for (const Command& command : kCommands) {
        const std::vector<std::string> words = Words(command.name);
        if (line.words.size() < words.size() || !std::equal(words.begin(), words.end(), line.words.begin()))
            continue;
        const std::vector<std::string> operands(line.words.begin() + static_cast<std::ptrdiff_t>(words.size()),
                                                line.words.end());
        if (operands.size() > command.maxOperands)
            throw CliError(ExitStatus::Usage, "too many arguments for '" + std::string(command.name) + "'");
        command.run(line, operands);
        return;
    }
    throw CliError(ExitStatus::Usage, "unknown command '" + line.words.front() + "'");
}
