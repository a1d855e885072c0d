#pragma once

#include <cstddef>
#include <cstdint>

// Microsoft's code page 932 as committed data (exchange/cp932_table.cpp,
// written by scripts/generate-cp932-table). code_page_932.h is the
// interface; only it reads these arrays.
namespace qavlin::exchange::cp932 {

// Marks a byte or a code without a character. U+FFFF is a noncharacter, so
// no code maps to it.
inline constexpr std::uint16_t kNone = 0xFFFF;

// Lead bytes of double-byte codes are 0x81..0x9F and 0xE0..0xFC, trail
// bytes 0x40..0xFC.
inline constexpr int kTrailFirst = 0x40;
inline constexpr int kTrailLast = 0xFC;
inline constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
inline constexpr int LeadIndex(unsigned char b) { return b <= 0x9F ? b - 0x81 : b - 0xE0 + 0x1F; }

// The character of each single byte; kNone for lead bytes and unassigned bytes.
extern const std::uint16_t kSingleByte[256];

// The character of each double-byte code, by lead index and trail byte
// minus kTrailFirst; kNone where the code is unassigned.
extern const std::uint16_t kDoubleByte[60][kTrailLast - kTrailFirst + 1];

// Encoding is the inverse of decoding, where the lowest code wins, except
// for these code points (sorted): a duplicate that Windows writes under a
// higher code, and characters written as another one (U+00A5 as 0x5C, the
// JIS-style forms such as U+301C as 0x8160).
struct EncodeOverride {
    char32_t codePoint;
    std::uint16_t code;  // a single byte, or lead byte * 256 + trail byte
};
extern const EncodeOverride kEncodeOverrides[];
extern const std::size_t kEncodeOverrideCount;

}  // namespace qavlin::exchange::cp932
