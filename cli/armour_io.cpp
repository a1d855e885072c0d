#include "armour_io.h"

#include <algorithm>

#include "file_io.h"
#include "line_breaks.h"

using exchange::SecureBytes;

SecureBytes ReadArmouredInput(const std::optional<std::string>& path)
{
    SecureBytes input = ReadInput(path);
    input.erase(std::remove(input.begin(), input.end(), '\0'), input.end());
    input.push_back('\0');
    return input;
}

void WriteArmour(const std::optional<std::string>& path, std::string_view armour, bool raw)
{
    if (raw)
        WriteOutput(path, armour, FileAccess::Shared);
    else
        WriteOutput(path, exchange::View(exchange::CrLfToLf(armour)), FileAccess::Shared);
}
