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

// The box's text as code page 932 takes it: JIS-style forms replaced, CR
// LF line breaks. A character keeps its index, a line break grows by one.
QString CrossingForm(const QString& boxText)
{
    QString text = boxText;
    for (const SJisForm& form : kJisForms)
        text.replace(QChar(form.jis), QChar(form.cp932));
    return text;
}

// Encodes text, or gives the index of its first character that code page
// 932 lacks; the library takes zero-terminated strings, so a NUL is one.
std::optional<QByteArray> Encode(const QString& text, qsizetype* pUnencodable)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    qsizetype unencodable = -1;
    std::optional<QByteArray> ansi = EncodeCp932(nul < 0 ? text : text.left(nul), &unencodable);
    if (ansi && nul >= 0)
        unencodable = nul;
    else if (ansi)
        return ansi;
    *pUnencodable = unencodable;
    return std::nullopt;
}

qsizetype CharacterLength(const QString& text, qsizetype index)
{
    return text[index].isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
}

QByteArray LineBreaksToCrLf(QByteArray ansi)
{
    return ansi.replace("\n", "\r\n");
}

} // namespace

std::optional<QByteArray> BoxToAnsi(const QString& boxText)
{
    qsizetype unencodable = -1;
    std::optional<QByteArray> ansi = Encode(CrossingForm(boxText), &unencodable);
    return ansi ? std::optional<QByteArray>(LineBreaksToCrLf(*ansi)) : std::nullopt;
}

QByteArray BoxToAnsiDropping(const QString& boxText)
{
    QString rest = CrossingForm(boxText);
    QByteArray ansi;
    for (;;) {
        qsizetype unencodable = -1;
        if (std::optional<QByteArray> tail = Encode(rest, &unencodable))
            return LineBreaksToCrLf(ansi + *tail);
        qsizetype none = -1;
        ansi += Encode(rest.left(unencodable), &none).value_or(QByteArray());
        rest.remove(0, unencodable + CharacterLength(rest, unencodable));
    }
}

std::optional<SUnencodable> FindUnencodable(const QString& boxText)
{
    qsizetype unencodable = -1;
    if (Encode(CrossingForm(boxText), &unencodable))
        return std::nullopt;
    const QString character = boxText.mid(unencodable, CharacterLength(boxText, unencodable));
    return SUnencodable{character, int(boxText.left(unencodable).count(QLatin1Char('\n'))) + 1};
}

QString AnsiToBox(const QByteArray& ansi)
{
    return DecodeCp932(ansi).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
