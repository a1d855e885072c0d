/*
 * Converts between QString and code page 932 bytes, with the platform converter chosen at build
 * time: WideCharToMultiByte and MultiByteToWideChar on Windows, iconv elsewhere. Encoding gives
 * nothing when any character lacks a code-page form. When asked, it also reports the first such
 * character's index in UTF-16 units. Windows finds that index by re-encoding the text piece by
 * piece after the whole text fails. iconv reports where its conversion stopped.
 */
#include "cp932_codec.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

#ifdef _WIN32

namespace {

std::optional<QByteArray> EncodeWhole(const QString& text)
{
    // An empty input would make the measuring call return 0 and look like a failure, so it is
    // answered here as an empty, successful result.
    if (text.isEmpty())
        return QByteArray();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int wideLength = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    // The first call only measures. WC_NO_BEST_FIT_CHARS stops lookalike substitutions, so any
    // character without an exact mapping sets usedDefault and makes the text unencodable.
    const int size = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, wideLength, nullptr, 0,
                                         nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(size, '\0');
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, wideLength, bytes.data(), size, nullptr,
                        &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> EncodeCp932(const QString& text, qsizetype* pUnencodable)
{
    std::optional<QByteArray> bytes = EncodeWhole(text);
    if (!bytes && pUnencodable) {
        // Only the failing call pays for the search, one character at a time.
        for (qsizetype i = 0; i < text.size();) {
            // A surrogate pair is tried as one unit, so a non-BMP character is judged whole. If no
            // single piece fails, *pUnencodable is left untouched.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            if (!EncodeWhole(text.mid(i, length))) {
                *pUnencodable = i;
                break;
            }
            i += length;
        }
    }
    return bytes;
}

QString DecodeCp932(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QString();
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(932, 0, bytes.constData(), length, nullptr, 0);
    QString text(size, QChar());
    MultiByteToWideChar(932, 0, bytes.constData(), length,
                        reinterpret_cast<wchar_t*>(text.data()), size);
    return text;
}

#else

namespace {

// An iconv descriptor that is closed again when the conversion is done.
class CIconv {
public:
    // iconv_open signals failure with (iconv_t)-1, which Valid tests and the destructor respects.
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CIconv()
    {
        if (Valid())
            iconv_close(m_cd);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;

    bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; returns false at the first sequence that
    // cannot be converted, leaving in and inLeft pointing at it.
    bool Convert(char*& in, size_t& inLeft, QByteArray& out)
    {
        // Output passes through this fixed buffer. E2BIG only means the buffer filled up, so its
        // contents are appended and the loop goes on. Any other error stops with in pointing at
        // the rejected bytes.
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
            if (rc == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

} // namespace

std::optional<QByteArray> EncodeCp932(const QString& text, qsizetype* pUnencodable)
{
    QByteArray utf8 = text.toUtf8();
    CIconv cd("CP932", "UTF-8");
    // Without a converter the result is nothing and *pUnencodable is not set.
    if (!cd.Valid())
        return std::nullopt;
    char* in = utf8.data();
    size_t inLeft = static_cast<size_t>(utf8.size());
    QByteArray out;
    if (!cd.Convert(in, inLeft, out)) {
        if (pUnencodable)
            *pUnencodable = QString::fromUtf8(utf8.constData(), in - utf8.constData()).size();
        return std::nullopt;
    }
    return out;
}

QString DecodeCp932(const QByteArray& bytes)
{
    // iconv takes a non-const input pointer, hence the writable copy.
    QByteArray copy = bytes;
    CIconv cd("UTF-8", "CP932");
    if (!cd.Valid())
        return QString(QChar::ReplacementCharacter).repeated(bytes.size());
    char* in = copy.data();
    size_t inLeft = static_cast<size_t>(copy.size());
    QByteArray utf8;
    // Each failure adds one U+FFFD and skips exactly one byte. Two bad bytes in a row therefore
    // yield two replacement characters.
    while (!cd.Convert(in, inLeft, utf8)) {
        // Skip one offending byte and go on after it.
        utf8.append("\xEF\xBF\xBD");
        ++in;
        --inLeft;
    }
    return QString::fromUtf8(utf8);
}

#endif
