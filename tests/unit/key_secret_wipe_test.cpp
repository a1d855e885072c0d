// The key functions clear the private exponent and the shared value before
// their memory is released: the wipe observer must see a region holding the
// exponent's base-10000 digits (a CLargeInt copy), the exponent as the
// arithmetic's limbs (whose bytes in memory start with those of its 32-bit
// words, whatever the limb width), and the shared value's base-10000 digits. The
// numbers are computed here with GMP, independently of the library.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "key_test_support.h"
#include "qavlin32.h"
#include "wipe_log.h"

namespace {

using qavlin_test::EngineExponent;
using qavlin_test::PasswordNumber;
using qavlin_test::StreamNumbers;

using qavlin_test::WipeLog;

// The words of |n| in the given radix, least significant first, as the
// bytes of 32-bit words in memory.
std::string Words(mpz_class n, unsigned long radix)
{
    if (n < 0) n = -n;
    std::vector<std::uint32_t> words;
    while (n > 0) {
        words.push_back(static_cast<std::uint32_t>(mpz_class(n % radix).get_ui()));
        n /= radix;
    }
    return std::string(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(std::uint32_t));
}

// Base 94 text, least significant first, back to its number.
mpz_class SharedValue(const std::string& text)
{
    mpz_class s = 0;
    for (std::size_t i = text.size(); i-- > 0;) s = s * 94 + (static_cast<unsigned char>(text[i]) - 32);
    return s;
}

struct PasswordCase {
    const char* name;
    std::string password;
};

// Without it GoogleTest prints the object's raw bytes, which include
// uninitialised ones inside std::string (valgrind reports them).
void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }

class KeySecretWipe : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(KeySecretWipe, ExponentAndSharedValueAreWiped)
{
    const std::string& password = GetParam().password;
    const mpz_class x = PasswordNumber(password);
    const std::string digits = Words(x, 10000);
    const std::string engineWords = Words(EngineExponent(x), 1ul << 32);

    std::vector<char> pub(QAVLIN_PUBLIC_KEY_STREAM_SIZE);
    {
        WipeLog log({digits, engineWords});
        ASSERT_EQ(MakePublicKeyC(pub.data(), 512, password.c_str(), 0), 0);
        EXPECT_TRUE(WipeLog::seen[0]) << "MakePublicKey: the exponent's digits were not wiped";
        EXPECT_TRUE(WipeLog::seen[1]) << "MakePublicKey: the exponent's limbs were not wiped";
    }

    std::vector<char> enc(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE);
    std::vector<char> sentKey(QAVLIN_SHARED_KEY_SIZE);
    ASSERT_EQ(MakeEncryptKeyC(enc.data(), sentKey.data(), 0, pub.data(), 0), 0);
    const mpz_class s = SharedValue(sentKey.data());
    // c^x mod p, computed by GMP, is the shared value the recipient forms.
    const std::vector<mpz_class> numbers = StreamNumbers(enc.data(), 4);
    mpz_class expected;
    const mpz_class e = EngineExponent(x);
    mpz_powm(expected.get_mpz_t(), numbers[1].get_mpz_t(), e.get_mpz_t(), numbers[3].get_mpz_t());
    ASSERT_EQ(s, expected);

    std::vector<char> key(QAVLIN_SHARED_KEY_SIZE);
    {
        WipeLog log({digits, engineWords, Words(s, 10000)});
        ASSERT_EQ(GetDecryptKeyC(key.data(), enc.data(), password.c_str(), 0, 0), 0);
        EXPECT_STREQ(key.data(), sentKey.data());
        EXPECT_TRUE(WipeLog::seen[0]) << "GetDecryptKey: the exponent's digits were not wiped";
        EXPECT_TRUE(WipeLog::seen[1]) << "GetDecryptKey: the exponent's limbs were not wiped";
        EXPECT_TRUE(WipeLog::seen[2]) << "GetDecryptKey: the shared value was not wiped";
    }
}

INSTANTIATE_TEST_SUITE_P(Passwords, KeySecretWipe,
                         ::testing::Values(PasswordCase{"Ascii", "correct horse battery staple"},
                                           // Last byte 0x80 or above: a negative exponent.
                                           PasswordCase{"HighLastByte", "a pass phrase that ends in \xE9"}),
                         [](const ::testing::TestParamInfo<PasswordCase>& info) { return info.param.name; });

}  // namespace
