/*
 * Chains the code-page conversion, a zero-byte check and, for texts, line-break rewriting; a later
 * step runs only when the earlier ones found no error.
 */
#include "exchange_text.h"

#include "line_breaks.h"

namespace qavlin::exchange {

namespace {

Conversion WithoutZeroByte(Conversion conversion, std::string_view utf8)
{
    if (conversion.error) return conversion;
    // The search runs on the UTF-8 input so the offset matches the caller's text; valid UTF-8
    // holds a zero byte only as U+0000.
    const std::size_t zero = utf8.find('\0');
    if (zero == std::string_view::npos) return conversion;
    return {{}, ConversionError{ConversionError::Kind::ZeroByte, zero, PositionOf(utf8, zero, Encoding::Utf8), 0}};
}

}  // namespace

Conversion ToExchangeText(std::string_view utf8)
{
    Conversion conversion = WithoutZeroByte(Utf8ToCp932(utf8), utf8);
    if (!conversion.error) conversion.bytes = ToCrLf(View(conversion.bytes));
    return conversion;
}

Conversion FromExchangeText(std::string_view cp932)
{
    Conversion conversion = Cp932ToUtf8(cp932);
    if (!conversion.error) conversion.bytes = CrLfToLf(View(conversion.bytes));
    return conversion;
}

Conversion ToExchangePassword(std::string_view utf8) { return WithoutZeroByte(Utf8ToCp932(utf8), utf8); }

}  // namespace qavlin::exchange
