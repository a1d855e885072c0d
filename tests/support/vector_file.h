#pragma once
// The vectors file that the Linux build writes and the Windows test reads:
// one record a line, fields separated by single spaces, the first field
// naming the kind of record. Byte strings are written in hexadecimal ("-"
// for the empty string) so that any byte survives; numbers in decimal.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vectors {

using Record = std::vector<std::string>;

// The field for a byte string.
std::string Hex(std::string_view bytes);

// The byte string of a field written by Hex; nothing when the field is not
// hexadecimal.
std::optional<std::string> Bytes(std::string_view field);

// Writes one record as a line.
void WriteRecord(std::ostream& out, const Record& record);

// Every record of the stream, blank lines skipped.
std::vector<Record> ReadRecords(std::istream& in);

}  // namespace vectors
