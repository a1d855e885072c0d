#include "text_file.h"

#include "ansi_text.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

QByteArray ReadTextModeLines(const QByteArray& raw)
{
    const qsizetype end = raw.contains('\x1A') ? raw.indexOf('\x1A') : raw.size();
    QByteArray lines;
    lines.reserve(end + end / 8 + 2);
    qsizetype start = 0;
    while (start < end) {
        qsizetype lf = raw.indexOf('\n', start);
        if (lf < 0 || lf >= end)
            lf = end;
        qsizetype stop = lf;
        if (stop > start && raw[stop - 1] == '\r' && lf < end)
            --stop; // CR LF is one line break
        lines.append(raw.constData() + start, stop - start);
        lines.append("\r\n");
        start = lf + 1;
    }
    return lines;
}

QString DecodeTextFile(const QByteArray& lines)
{
    QString text;
    bool hasMultiByte = false;
    for (char c : lines)
        hasMultiByte = hasMultiByte || static_cast<unsigned char>(c) >= 0x80;
    if (lines.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(lines.mid(3)).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(lines);
        if (hasMultiByte && !utf8.hasError())
            text = QString(decoded).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        else
            text = AnsiToBox(lines);
    }
    return text.replace(QChar(u'\0'), QChar::ReplacementCharacter);
}

std::optional<QString> ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray raw = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return DecodeTextFile(ReadTextModeLines(raw));
}

bool WriteTextFile(const QString& path, const QByteArray& bytes)
{
    // Written beside the target and renamed over it, so a failed write never
    // leaves a half-written file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
