#pragma once

#include <string_view>

#include "secure_bytes.h"

namespace qavlin::exchange {

// Text files as the front ends open them, and decrypted texts for display.
// Both give UTF-8 with LF line breaks, the form of an edit box, and never
// fail: what cannot be decoded shows as U+FFFD, so the user sees where it
// was instead of losing the rest of the text.

// The text of a file's bytes, read as a Windows program reads a text file:
// a byte 0x1A ends it, LF, CR LF and a lone CR end a line, and every line,
// the last one too, ends with a line break. The encoding is what a Japanese
// user's file most likely is: UTF-16 or UTF-8 after their byte-order mark;
// UTF-8 when the bytes are valid UTF-8 and not code page 932, or both but
// with a character of three or more bytes (no Japanese kana or kanji in
// code page 932 looks like one); code page 932 otherwise. A NUL byte shows
// as U+FFFD: the library would end the text there.
SecureBytes DecodeTextFile(std::string_view raw);

// Code page 932 with CR LF line breaks, as the library returns a decrypted
// text, in box form; a byte that is not valid code page 932 shows as U+FFFD.
SecureBytes ShowCp932Text(std::string_view cp932);

}  // namespace qavlin::exchange
