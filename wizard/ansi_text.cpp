#include "ansi_text.h"

#include "cp932_codec.h"

namespace {

// Characters that input methods and other systems produce in their JIS form
// while code page 932 holds them under another code point; Windows maps
// them the same way, so ciphertexts exchanged with it agree.
struct SJisForm {
    char16_t jis;
    char16_t cp932;
};
constexpr SJisForm kJisForms[] = {
    {u'\u301C', u'\uFF5E'}, // WAVE DASH -> FULLWIDTH TILDE (0x8160)
    {u'\u2016', u'\u2225'}, // DOUBLE VERTICAL LINE -> PARALLEL TO (0x8161)
    {u'\u2212', u'\uFF0D'}, // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS (0x817C)
    {u'\u2014', u'\u2015'}, // EM DASH -> HORIZONTAL BAR (0x815C)
    {u'\u00A2', u'\uFFE0'}, // CENT SIGN (0x8191)
    {u'\u00A3', u'\uFFE1'}, // POUND SIGN (0x8192)
    {u'\u00AC', u'\uFFE2'}, // NOT SIGN (0x81CA)
};

} // namespace

std::optional<QByteArray> BoxToAnsi(const QString& boxText)
{
    // The library takes zero-terminated strings: a NUL would cut the text.
    if (boxText.contains(QChar(u'\0')))
        return std::nullopt;
    QString text = boxText;
    for (const SJisForm& form : kJisForms)
        text.replace(QChar(form.jis), QChar(form.cp932));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return EncodeCp932(text);
}

QString AnsiToBox(const QByteArray& ansi)
{
    return DecodeCp932(ansi).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
