/*
 * Converts byte strings to and from the hexadecimal fields of a line-based vectors file, and
 * writes and reads whole records. Hex and Bytes are inverses: Hex writes lowercase digit pairs, or
 * "-" for no bytes, and Bytes accepts either case. WriteRecord joins fields with single spaces,
 * and ReadRecords splits each line on any whitespace, so no field can hold a space.
 */
#include "vector_file.h"

#include <sstream>

namespace vectors {

namespace {

// Gives the value of one hexadecimal digit in either case, or -1 so that Bytes can reject the
// field.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Hex(std::string_view bytes)
{
    // An empty field would vanish when ReadRecords splits on whitespace, so the empty string is
    // written as the marker "-".
    if (bytes.empty()) return "-";
    static const char digits[] = "0123456789abcdef";
    std::string field;
    field.reserve(2 * bytes.size());
    for (unsigned char b : bytes) {
        // The high nibble comes first: byte 0xA7 becomes "a7".
        field += digits[b >> 4];
        field += digits[b & 15];
    }
    return field;
}

std::optional<std::string> Bytes(std::string_view field)
{
    if (field == "-") return std::string();
    // "-" is handled above, so an empty field here is malformed, and an odd length cannot form
    // digit pairs.
    if (field.empty() || field.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(field.size() / 2);
    for (std::size_t i = 0; i < field.size(); i += 2) {
        const int high = HexDigit(field[i]);
        const int low = HexDigit(field[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For example, "a7" gives 10 * 16 + 7 = 167.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

void WriteRecord(std::ostream& out, const Record& record)
{
    for (std::size_t i = 0; i < record.size(); ++i) out << (i ? " " : "") << record[i];
    out << '\n';
}

std::vector<Record> ReadRecords(std::istream& in)
{
    std::vector<Record> records;
    std::string line;
    while (std::getline(in, line)) {
        // Dropping a trailing carriage return lets files with CRLF line ends read the same as LF
        // files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        Record record;
        for (std::string field; fields >> field;) record.push_back(field);
        // Blank or whitespace-only lines produce no record.
        if (!record.empty()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace vectors
