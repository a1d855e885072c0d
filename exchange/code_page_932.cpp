/*
 * Converts text between UTF-8 and code page 932 using the tables of cp932_table.h. Decoding looks
 * each code up in those tables directly; encoding binary-searches a sorted vector built from their
 * inverse on first use. Both conversions stop at the first bad character, clear their output and
 * record the kind of error, its byte offset and its position in characters, so the caller gets
 * either bytes or an error. IsValidCp932 is a whole decode whose result is dropped.
 */
#include "code_page_932.h"

#include <algorithm>
#include <vector>

#include "cp932_table.h"
#include "utf8.h"

namespace qavlin::exchange {

namespace {

// code holds either a single byte (at most 0xFF) or lead * 256 + trail.
struct Entry {
    char32_t codePoint;
    std::uint16_t code;
    bool operator<(const Entry& other) const { return codePoint < other.codePoint; }
};

// The encoding direction, sorted by code point: the inverse of the decoding
// table where the lowest code wins, then the committed overrides on top.
// Built once, on first use.
const std::vector<Entry>& EncodingTable()
{
    // A function-local static, so the table is built once on the first call, and C++ makes that
    // initialisation thread-safe.
    static const std::vector<Entry> table = [] {
        std::vector<Entry> entries;
        // Single bytes go in first and double-byte codes follow in rising lead and trail order, so
        // entries arrive in rising code order.
        for (unsigned b = 0; b < 256; ++b)
            if (cp932::kSingleByte[b] != cp932::kNone)
                entries.push_back({cp932::kSingleByte[b], static_cast<std::uint16_t>(b)});
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!cp932::IsLeadByte(static_cast<unsigned char>(lead))) continue;
            for (unsigned trail = cp932::kTrailFirst; trail <= cp932::kTrailLast; ++trail) {
                const std::uint16_t c =
                    cp932::kDoubleByte[cp932::LeadIndex(static_cast<unsigned char>(lead))][trail - cp932::kTrailFirst];
                if (c != cp932::kNone) entries.push_back({c, static_cast<std::uint16_t>(lead * 256 + trail)});
            }
        }
        // Stable, so that among equal code points the lowest code stays first.
        std::stable_sort(entries.begin(), entries.end());
        // unique keeps the first of each run of equal code points, which the stable sort left as
        // the lowest code.
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const Entry& a, const Entry& b) { return a.codePoint == b.codePoint; }),
                      entries.end());
        // Each override replaces the entry for its code point or is inserted at its lower_bound,
        // so the vector stays sorted for later searches.
        for (std::size_t i = 0; i < cp932::kEncodeOverrideCount; ++i) {
            const Entry entry{cp932::kEncodeOverrides[i].codePoint, cp932::kEncodeOverrides[i].code};
            const auto at = std::lower_bound(entries.begin(), entries.end(), entry);
            if (at != entries.end() && at->codePoint == entry.codePoint)
                at->code = entry.code;
            else
                entries.insert(at, entry);
        }
        return entries;
    }();
    return table;
}

// The character of the code at the front of bytes and its length, or
// nothing when the bytes there are not a valid code.
std::optional<std::pair<char32_t, std::size_t>> DecodeCharacter(std::string_view bytes)
{
    // The callers pass only non-empty views, since their loops run while i < size.
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    if (!cp932::IsLeadByte(first)) {
        if (cp932::kSingleByte[first] == cp932::kNone) return std::nullopt;
        return std::pair<char32_t, std::size_t>{cp932::kSingleByte[first], 1};
    }
    // A lead byte with no byte after it is not a valid code.
    if (bytes.size() < 2) return std::nullopt;
    const unsigned char trail = static_cast<unsigned char>(bytes[1]);
    if (trail < cp932::kTrailFirst || trail > cp932::kTrailLast) return std::nullopt;
    // For lead 0x82 and trail 0xA0 the row is LeadIndex(0x82) and the column is 0xA0 -
    // kTrailFirst.
    const std::uint16_t c = cp932::kDoubleByte[cp932::LeadIndex(first)][trail - cp932::kTrailFirst];
    if (c == cp932::kNone) return std::nullopt;
    return std::pair<char32_t, std::size_t>{c, 2};
}

// An error at offset of input; the place in characters is counted from
// start, past a byte-order mark that no reader sees.
ConversionError ErrorAt(ConversionError::Kind kind, std::string_view input, std::size_t start, std::size_t offset,
                        Encoding encoding, char32_t codePoint = 0)
{
    // offset stays a byte offset into the whole input; only the character position is counted from
    // start.
    return {kind, offset, PositionOf(input.substr(start), offset - start, encoding), codePoint};
}

}  // namespace

std::optional<unsigned> EncodeCharacter(char32_t c)
{
    const std::vector<Entry>& table = EncodingTable();
    // operator< compares code points only, so the 0 code has no effect on the search.
    const auto at = std::lower_bound(table.begin(), table.end(), Entry{c, 0});
    if (at == table.end() || at->codePoint != c) return std::nullopt;
    return at->code;
}

Conversion Utf8ToCp932(std::string_view utf8)
{
    Conversion result;
    result.bytes.reserve(utf8.size());
    // A leading byte-order mark is skipped and is not converted.
    const std::size_t start = utf8.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t i = start;
    while (i < utf8.size()) {
        const std::optional<Utf8Character> character = DecodeUtf8(utf8.substr(i));
        if (!character) {
            result.error = ErrorAt(ConversionError::Kind::InvalidUtf8, utf8, start, i, Encoding::Utf8);
            break;
        }
        const std::optional<unsigned> code = EncodeCharacter(character->codePoint);
        if (!code) {
            result.error =
                ErrorAt(ConversionError::Kind::Unencodable, utf8, start, i, Encoding::Utf8, character->codePoint);
            break;
        }
        // Two-byte codes are written lead byte first: 0x82A0 becomes 0x82 then 0xA0.
        if (*code > 0xFF) result.bytes.push_back(static_cast<char>(*code >> 8));
        result.bytes.push_back(static_cast<char>(*code & 0xFF));
        i += character->length;
    }
    if (result.error) result.bytes.clear();
    return result;
}

Conversion Cp932ToUtf8(std::string_view cp932)
{
    Conversion result;
    result.bytes.reserve(cp932.size() + cp932.size() / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const auto character = DecodeCharacter(cp932.substr(i));
        if (!character) {
            // start is 0 here because no mark is skipped in code page 932 input.
            result.error = ErrorAt(ConversionError::Kind::InvalidCp932, cp932, 0, i, Encoding::Cp932);
            result.bytes.clear();
            break;
        }
        AppendUtf8(result.bytes, character->first);
        i += character->second;
    }
    return result;
}

bool IsValidCp932(std::string_view bytes) { return !Cp932ToUtf8(bytes).error; }

}  // namespace qavlin::exchange
