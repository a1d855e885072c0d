// docs/format.md describes the exchange format with one worked example.
// This test recomputes every value of that example with the library and
// requires the document to show each of them exactly, so that the document
// cannot drift from what the library writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qavlin32.h"
#include "textcipher/logistic_step.h"
#include "textcipher/text_cipher.h"

namespace {

constexpr const char* kText = "Hello";
constexpr const char* kPassword = "secret";

std::string FormatDocument()
{
    std::ifstream in(QAVLIN_DOCS_DIR "/format.md", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string WithoutCarriageReturns(std::string s)
{
    std::erase(s, '\r');
    return s;
}

std::string Line(const char* format, auto... values)
{
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

std::uint32_t Fixed(double x) { return static_cast<std::uint32_t>(x * qavlin::kTwo32); }

// Runs the example encryption and replays its key stream, keeping every
// intermediate value the document shows.
class WorkedExample : public CTextCipher {
public:
    WorkedExample()
    {
        EXPECT_EQ(Encrypt(kText, 6, kPassword), QAVLIN_OK);
        packed = m_strPacked.CStr();
        for (std::uint32_t k = 0; k < m_nDictCount; ++k)
            entries.push_back(Line("entry %u: v = %5u = 0x%04X", k, m_dict[k], m_dict[k]));
        check = m_strCheck.CStr();
        prefix = m_strPrefix.CStr();
        armoured = WithoutCarriageReturns(Result().CStr());

        SetPassword(kPassword);
        std::string table;
        for (int j = 0; j < 10; ++j) table += Line(" %u", m_table[static_cast<std::size_t>(j)]);
        states.push_back(Line("after the mixing table: X = %u, a = %u; T[0..9] =", Fixed(m_dState), m_nPos) + table);
        MakeCheckString();
        states.push_back(Line("after the check string: X = %u, a = %u, s = %u", Fixed(m_dState), m_nPos, m_nSum));

        double x = m_dState;
        std::uint32_t a = m_nPos, b = m_nSum;
        std::string shifted;
        for (std::size_t k = 0; k < packed.size(); ++k) {
            x = qavlin::LogisticStep(x);
            a = (a + qavlin::LogisticTop(x)) % 1024;
            b = (b + m_table[(a + b) % 1024]) % 1024;
            const unsigned c = static_cast<unsigned char>(packed[k]);
            const unsigned e = c + b % 93 >= 126 ? c + b % 93 - 93 : c + b % 93;
            shifted += static_cast<char>(e);
            rows.push_back(Line("%2zu  %c  %10u  %4u  %4u  %2u  %c", k, c, Fixed(x), a, b, b % 93, e));
        }
        // The replay is the library's own shifting, step for step.
        EXPECT_EQ(shifted, m_strCipher.CStr());
    }

    std::string packed, check, prefix, armoured;
    std::vector<std::string> entries, states, rows;
};

TEST(FormatDocument, ShowsTheWorkedExampleAsTheLibraryComputesIt)
{
    const std::string doc = FormatDocument();
    ASSERT_FALSE(doc.empty()) << "docs/format.md not found";
    const WorkedExample example;

    EXPECT_NE(doc.find("`" + example.packed + "`"), std::string::npos) << example.packed;
    EXPECT_NE(doc.find("`" + example.check + "`"), std::string::npos) << example.check;
    EXPECT_NE(doc.find("`" + example.prefix + "`"), std::string::npos) << example.prefix;
    for (const std::string& line : example.entries) EXPECT_NE(doc.find(line), std::string::npos) << line;
    for (const std::string& line : example.states) EXPECT_NE(doc.find(line), std::string::npos) << line;
    for (const std::string& line : example.rows) EXPECT_NE(doc.find(line + "\n"), std::string::npos) << line;
    EXPECT_NE(doc.find("```text\n" + example.armoured + "```"), std::string::npos) << example.armoured;
}

TEST(FormatDocument, ExampleCiphertextDecryptsAsPrinted)
{
    // The document prints the block with LF line breaks; the reader ignores
    // them, so the block decrypts as a reader would copy it from the page.
    const WorkedExample example;
    std::vector<char> out(QAVLIN_PLAINTEXT_SIZE);
    int length = 0;
    ASSERT_EQ(TextDecryptC(out.data(), &length, example.armoured.c_str(), kPassword, 0), QAVLIN_OK);
    EXPECT_EQ(std::string(out.data()), kText);
    EXPECT_EQ(length, 5);  // six bytes from the body, the terminator included, minus one
}

}  // namespace
