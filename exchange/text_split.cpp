/*
 * Grows each piece character by character from where the last one ended, and cuts after the last
 * line break inside it unless the rest of the text fit whole.
 */
#include "text_split.h"

#include <algorithm>

#include "cp932_table.h"

namespace qavlin::exchange {

std::vector<std::string_view> SplitText(std::string_view cp932, std::size_t limit)
{
    // With a limit of 1, a two-byte character would never fit and no piece would advance.
    limit = std::max<std::size_t>(limit, 2);  // every character fits
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    do {
        // Walk whole characters (a CR LF counts as one) while they fit.
        std::size_t fits = start;
        std::size_t afterBreak = start;
        for (std::size_t i = start; i < cp932.size();) {
            std::size_t length = 1;
            if (cp932[i] == '\r' && i + 1 < cp932.size() && cp932[i + 1] == '\n')
                length = 2;
            else if (cp932::IsLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size())
                length = 2;
            if (i + length - start > limit) break;
            i += length;
            fits = i;
            if (cp932[i - 1] == '\n' || cp932[i - 1] == '\r') afterBreak = i;
        }
        // Limit 4 on "a\r\nbc": a, CR LF and b fit but c does not, so the cut falls after CR LF,
        // giving "a\r\n" and then "bc".
        const std::size_t cut = fits < cp932.size() && afterBreak > start ? afterBreak : fits;
        pieces.push_back(cp932.substr(start, cut - start));
        start = cut;
    } while (start < cp932.size());
    return pieces;
}

}  // namespace qavlin::exchange
