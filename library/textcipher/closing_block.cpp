/*
 * Appends a fixed block of constant lines that closes ciphertexts and public-key streams.
 */
#include "textcipher/closing_block.h"

#include <initializer_list>
#include <string>

#include "qavlin32.h"
#include "textcipher/armor_headers.h"

namespace qavlin {

static_assert(std::char_traits<char>::length(kWebAddress) == QAVLIN_WEB_ADDRESS_LENGTH,
              "the interface sizes its buffers for this web address");

void AppendMakerBlock(CByteString& out)
{
    // The leading CR LF separates the block from the stream's last line, and the trailing one ends
    // the block.
    for (const char* part : {"\r\n", kRule, "\r\n", kMakerLine, "\r\n", kWebAddress, "\r\n", kRule, "\r\n"})
        out.Append(part);
}

}  // namespace qavlin
