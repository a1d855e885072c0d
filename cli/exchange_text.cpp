/*
 * Converts texts and passwords between UTF-8 and the code-page-932 exchange form. Each function
 * runs the code-page conversion through Converted, which throws on a reported error, and texts
 * then also get their line breaks converted.
 */
#include "exchange_text.h"

#include "code_page.h"
#include "errors.h"
#include "line_breaks.h"

namespace {

SecureBytes Converted(Conversion conversion, std::string_view input, Subject subject)
{
    // On failure the input and subject go into the exception, so the message can place the error
    // in the original text.
    if (conversion.error) throw ConversionFailure(*conversion.error, input, subject);
    return std::move(conversion.bytes);
}

}  // namespace

SecureBytes ToExchangeText(std::string_view utf8)
{
    return LfToCrLf(View(Converted(Utf8ToCp932(utf8), utf8, Subject::Text)));
}

SecureBytes FromExchangeText(std::string_view cp932)
{
    return CrLfToLf(View(Converted(Cp932ToUtf8(cp932), cp932, Subject::DecryptedText)));
}

SecureBytes ToExchangePassword(std::string_view utf8)
{
    // Passwords get no line-break conversion.
    return Converted(Utf8ToCp932(utf8), utf8, Subject::Password);
}
