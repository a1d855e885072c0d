/*
 * Checks BoxToAnsi and AnsiToBox, which move text between QString and code-page-932 bytes. It
 * covers characters that convert both ways, JIS forms that map only towards bytes, characters
 * BoxToAnsi refuses by returning an empty optional, and invalid bytes that AnsiToBox shows as
 * U+FFFD.
 */
#include "ansi_text.h"

#include <gtest/gtest.h>

using namespace qavlin::lumeric;

namespace {

TEST(AnsiText, CrossesIntoMicrosoftsCodePage932)
{
    const struct { QString text; QByteArray ansi; } cases[] = {
        {QStringLiteral("\uFF5E"), "\x81\x60"}, // FULLWIDTH TILDE
        {QStringLiteral("①"), "\x87\x40"},     // NEC row 13
        {QStringLiteral("髙"), "\xFB\xFC"},     // IBM extension
        {QStringLiteral("a\nb"), "a\r\nb"},
        {QStringLiteral("ｱ"), "\xB1"},
    };
    // Each pair must hold both ways, so the lone LF of "a\nb" becomes CR LF and comes back as LF.
    for (const auto& c : cases) {
        EXPECT_EQ(BoxToAnsi(c.text), c.ansi) << c.text.toStdString();
        EXPECT_EQ(AnsiToBox(c.ansi), c.text) << c.text.toStdString();
    }
}

TEST(AnsiText, JisFormsBecomeTheirCodePage932Counterparts)
{
    // Only the direction to bytes is checked, because the same bytes decode to other characters,
    // for example 0x81 0x60 decodes to U+FF5E, not U+301C.
    const struct { char16_t jis; QByteArray ansi; } cases[] = {
        {u'\u301C', "\x81\x60"}, {u'\u2016', "\x81\x61"}, {u'\u2212', "\x81\x7C"},
        {u'\u2014', "\x81\x5C"}, {u'\u00A2', "\x81\x91"}, {u'\u00A3', "\x81\x92"},
        {u'\u00AC', "\x81\xCA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxToAnsi(QString(QChar(c.jis))), c.ansi) << int(c.jis);
}

TEST(AnsiText, RefusesWhatCodePage932CannotCarry)
{
    // An embedded zero is refused as well, even though 'a' and 'b' on their own convert.
    for (const QString& text : {QStringLiteral("☃"), QStringLiteral("é"), QStringLiteral("😀"),
                                QStringLiteral("a\u0000b")})
        EXPECT_FALSE(BoxToAnsi(text).has_value()) << text.toStdString();
}

TEST(AnsiText, ShowsInvalidBytesAsReplacementCharacters)
{
    // 0x85 0x40 is unassigned; a lead byte at the end has no second byte.
    EXPECT_EQ(AnsiToBox("a\x85\x40z\x82"), QStringLiteral("a\uFFFD@z\uFFFD"));
}

} // namespace
