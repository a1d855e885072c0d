/*
 * Turns Unicode box text into code page 932 bytes and back by calling the exchange module through
 * UTF-8 strings. A conversion that reports an error becomes an empty optional. The Dropping
 * variants first filter out every character that EncodeCharacter rejects, and every NUL, then
 * convert what is left, falling back to empty bytes. FindUnencodable runs the same box conversion
 * but returns where it failed instead of the bytes.
 */
#include "ansi_text.h"

#include "character_display.h"
#include "exchange_text.h"
#include "text_file_reading.h"

#include <QList>

namespace qavlin::lumeric {

namespace {

QByteArray ToQByteArray(const exchange::SecureBytes& bytes)
{
    // The explicit size keeps any embedded NUL bytes.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::optional<QByteArray> Converted(const exchange::Conversion& conversion)
{
    if (conversion.error)
        return std::nullopt;
    return ToQByteArray(conversion.bytes);
}

// The text without the characters code page 932 lacks and without NULs;
// line breaks are kept, the crossing turns them into CR LF.
QString WithoutUnencodable(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    // UCS-4 makes a surrogate pair one code point, so EncodeCharacter judges it whole. For
    // example, U+1F600 is dropped as one character, not as two halves.
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const char32_t c = codePoint;
        // NUL is excluded here on its own, as the header promises.
        if (c != 0 && exchange::EncodeCharacter(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    return kept;
}

} // namespace

std::optional<QByteArray> BoxToAnsi(const QString& boxText)
{
    // toStdString yields UTF-8, the form the exchange module takes.
    return Converted(exchange::ToExchangeText(boxText.toStdString()));
}

std::optional<QByteArray> PasswordToAnsi(const QString& password)
{
    return Converted(exchange::ToExchangePassword(password.toStdString()));
}

QByteArray BoxToAnsiDropping(const QString& boxText)
{
    return BoxToAnsi(WithoutUnencodable(boxText)).value_or(QByteArray());
}

QByteArray PasswordToAnsiDropping(const QString& password)
{
    return PasswordToAnsi(WithoutUnencodable(password)).value_or(QByteArray());
}

std::optional<SUnencodable> FindUnencodable(const QString& boxText)
{
    const exchange::Conversion conversion = exchange::ToExchangeText(boxText.toStdString());
    if (!conversion.error)
        return std::nullopt;
    const exchange::ConversionError& error = *conversion.error;
    // The exchange position is narrowed to qsizetype. It is counted from 1, per the header.
    return SUnencodable{error.codePoint, static_cast<qsizetype>(error.position.line),
                        static_cast<qsizetype>(error.position.column)};
}

QString DescribeCharacter(char32_t codePoint)
{
    return QString::fromStdString(exchange::DescribeCharacter(codePoint));
}

QString AnsiToBox(const QByteArray& ansi)
{
    // ShowCp932Text does the CR LF to LF change and the U+FFFD replacement. Its UTF-8 result is
    // decoded with an explicit size.
    const exchange::SecureBytes utf8 =
        exchange::ShowCp932Text(std::string_view(ansi.constData(), size_t(ansi.size())));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace qavlin::lumeric
