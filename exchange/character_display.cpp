/*
 * Names a code point for a message as "U+" with at least four hex digits, adding the character
 * itself in UTF-8 only when it lies outside every range in kNotShown.
 */
#include "character_display.h"

#include <cstdio>

#include "secure_bytes.h"
#include "utf8.h"

namespace qavlin::exchange {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Characters a reader cannot see, or that change the characters beside
// them, grouped by Unicode block.
constexpr Range kNotShown[] = {
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0300, 0x036F},   {0x0483, 0x0489},
    {0x0591, 0x05C7},   {0x0600, 0x0605},   {0x0610, 0x061C},   {0x064B, 0x065F},   {0x06D6, 0x06ED},
    {0x0900, 0x0903},   {0x093A, 0x094F},   {0x0E31, 0x0E3A},   {0x0E47, 0x0E4E},   {0x115F, 0x1160},
    {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},
    {0x20D0, 0x20FF},   {0x2800, 0x2800},   {0x3000, 0x3000},   {0x302A, 0x302F},   {0x3099, 0x309A},
    {0x3164, 0x3164},   {0xD800, 0xDFFF},   {0xE000, 0xF8FF},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    {0xF0000, 0x10FFFF},
};

// A linear scan over the ranges: any match means the character is left out.
bool Shown(char32_t c)
{
    for (const Range& range : kNotShown)
        if (c >= range.first && c <= range.last) return false;
    return true;
}

}  // namespace

std::string DescribeCharacter(char32_t c)
{
    // "U+", at most eight hex digits of a 32-bit value and the zero byte fit in 16.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    std::string text = code;
    // A value above 0x10FFFF falls in no range and so passes Shown; this test keeps it from
    // AppendUtf8, and 0x110000 prints as "U+110000" alone.
    if (Shown(c) && c <= 0x10FFFF) {
        SecureBytes utf8;
        AppendUtf8(utf8, c);
        text += " (" + std::string(utf8.begin(), utf8.end()) + ")";
    }
    return text;
}

}  // namespace qavlin::exchange
