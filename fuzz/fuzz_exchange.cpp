// The exchange rules on arbitrary input: conversions in both directions,
// line breaks, the block search, mail-quote recovery and splitting keep
// their promises whatever the bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "armoured_blocks.h"
#include "code_page_932.h"
#include "fuzz_support.h"
#include "line_breaks.h"
#include "mail_quote.h"
#include "text_split.h"

namespace exchange = qavlin::exchange;

using namespace qavlin_fuzz;
using exchange::View;

namespace {

void CheckConversions(std::string_view input)
{
    const exchange::Conversion encoded = exchange::Utf8ToCp932(input);
    if (encoded.error) {
        Require(encoded.error->byteOffset < input.size(), "an encoding error points into the input");
        Require(encoded.bytes.empty(), "a failed encoding gives no bytes");
    } else {
        // Only decodability is required, not equality with the input: a dropped byte-order mark
        // and the JIS-style forms written under other codes decode to different text.
        Require(!exchange::Cp932ToUtf8(View(encoded.bytes)).error, "what is encoded decodes");
    }

    const exchange::Conversion decoded = exchange::Cp932ToUtf8(input);
    if (decoded.error) {
        Require(decoded.error->byteOffset < input.size(), "a decoding error points into the input");
    } else {
        // Decoding is the identity's left side: encoding the decoded text
        // may choose another code for a duplicate, which decodes the same.
        const exchange::Conversion again = exchange::Utf8ToCp932(View(decoded.bytes));
        Require(!again.error, "every decoded character encodes");
        const exchange::Conversion redecoded = exchange::Cp932ToUtf8(View(again.bytes));
        Require(!redecoded.error && View(redecoded.bytes) == View(decoded.bytes), "decode, encode, decode is stable");
    }
}

// Arbitrary bytes are fine here because both rewrites work byte by byte; the scan rejects both a
// stray CR and a bare LF.
void CheckLineBreaks(std::string_view input)
{
    const exchange::SecureBytes crlf = exchange::ToCrLf(input);
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r') Require(i + 1 < crlf.size() && crlf[i + 1] == '\n', "every CR is followed by LF");
        if (crlf[i] == '\n') Require(i > 0 && crlf[i - 1] == '\r', "every LF follows a CR");
    }
    const exchange::SecureBytes lf = exchange::CrLfToLf(View(crlf));
    // A CR left by CrLfToLf would have to be a lone CR in crlf, which the scan above already rules
    // out.
    for (const char c : lf) Require(c != '\r', "no CR is left after CR LF became LF");
}

void CheckBlocks(std::string_view input)
{
    for (const auto kind : {exchange::BlockKind::Ciphertext, exchange::BlockKind::PublicKey,
                            exchange::BlockKind::EncryptionKey}) {
        // This restarts at 0 for each kind, so only blocks of the same kind are compared for
        // order.
        std::size_t previousEnd = 0;
        for (const exchange::Block& block : exchange::FindBlocks(input, kind)) {
            Require(previousEnd <= block.begin && block.begin < block.headerEnd && block.headerEnd <= block.end &&
                        block.end <= input.size(),
                    "blocks lie in order inside the input");
            Require(block.payloadCharacters <= block.end - block.headerEnd, "the payload lies inside the block");
            previousEnd = block.end;
            // Unquoted is tried on every block found, not only those that fail to decrypt, so its
            // size bound is checked on any block the search returns.
            if (const auto unquoted = exchange::Unquoted(input, block))
                Require(unquoted->size() <= block.end - block.begin, "unquoting only removes characters");
        }
    }
}

void CheckSplit(std::string_view input, std::size_t limit)
{
    // The pieces are views into input; joining them into a std::string must give the input back
    // byte for byte.
    std::string joined;
    for (const std::string_view piece : exchange::SplitText(input, limit)) {
        Require(piece.size() <= limit, "every piece is within the limit");
        joined += piece;
    }
    Require(joined == input, "the pieces join to the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses the split limit and is not part of the text, so an empty input has no
    // byte to take it from.
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckConversions(input);
    CheckLineBreaks(input);
    CheckBlocks(input);
    // This keeps the limit in 2..65, which SplitText accepts unchanged; a first byte of 200 gives
    // 2 + 8 = 10.
    CheckSplit(input, 2 + data[0] % 64);
    return 0;
}
