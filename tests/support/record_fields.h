#pragma once
// Typed access to the fields of a vectors record; a malformed field throws,
// since a record that cannot be read cannot be compared.
#include <stdexcept>
#include <string>

#include "vector_file.h"

inline const std::string& FieldAt(const vectors::Record& record, std::size_t i)
{
    if (i >= record.size()) throw std::runtime_error("record '" + record[0] + "' has too few fields");
    return record[i];
}

inline std::string BytesAt(const vectors::Record& record, std::size_t i)
{
    const auto bytes = vectors::Bytes(FieldAt(record, i));
    if (!bytes) throw std::runtime_error("record '" + record[0] + "': field " + std::to_string(i) + " is not hex");
    return *bytes;
}

inline int IntAt(const vectors::Record& record, std::size_t i)
{
    const std::string& field = FieldAt(record, i);
    std::size_t used = 0;
    const int value = std::stoi(field, &used);
    if (used != field.size()) throw std::runtime_error("record '" + record[0] + "': bad number " + field);
    return value;
}
