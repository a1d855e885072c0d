/*
 * Tests CByteBuffer and CByteString. A buffer of size zero still holds one zero byte, and copies
 * own their bytes. A string never takes in a zero byte and stays zero-terminated, and growth one
 * character at a time or from a pointer into itself keeps the content. Every released block is
 * wiped. The Change table lets one loop apply each operation to a fresh string and check content,
 * Length and terminator together.
 */
#include "common/byte_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "wipe_log.h"

namespace {

using qavlin_test::WipeLog;

// One change to a string and the content it must leave.
struct Change {
    // Label printed with a failed expectation.
    const char* what;
    std::function<void(CByteString&)> change;
    std::string expected;
};

TEST(ByteBuffer, StartsZeroFilledAndNeverEmpty)
{
    // Asking for zero bytes still yields a one-byte buffer holding zero.
    const CByteBuffer none(0);
    EXPECT_EQ(none.Size(), 1u);
    EXPECT_EQ(none[0], 0);

    const CByteBuffer block(1025);
    ASSERT_EQ(block.Size(), 1025u);
    EXPECT_TRUE(std::all_of(block.Data(), block.Data() + block.Size(), [](unsigned char b) { return b == 0; }));
}

TEST(ByteBuffer, CopiesOwnTheirBytes)
{
    CByteBuffer a(4);
    a[0] = 'x';
    CByteBuffer b(a);
    CByteBuffer c(9);
    c = a;
    a[0] = 'y';
    EXPECT_EQ(b[0], 'x');
    EXPECT_EQ(c[0], 'x');
    EXPECT_EQ(c.Size(), 4u);
    const CByteBuffer& same = c;
    // Assigning the buffer to itself through a reference must keep its content.
    c = same;
    EXPECT_EQ(c[0], 'x');
}

TEST(ByteString, ZeroByteNeverEnters)
{
    // Every case starts from "ab". A zero byte cuts any input at that point, so appending "cd\0ef"
    // with length 5 adds only "cd". An explicit shorter length also cuts the input.
    const Change cases[] = {
        {"append a zero character", [](CByteString& s) { s.Append('\0'); }, "ab"},
        {"prepend a zero character", [](CByteString& s) { s.Prepend('\0'); }, "ab"},
        {"append a run with a zero inside", [](CByteString& s) { s.Append("cd\0ef", 5); }, "abcd"},
        {"assign a run with a zero inside", [](CByteString& s) { s.Assign("cd\0ef", 5); }, "cd"},
        {"assign cut to fewer bytes", [](CByteString& s) { s.Assign("cdef", 2); }, "cd"},
        {"append an empty string", [](CByteString& s) { s.Append(""); }, "ab"},
        {"clear", [](CByteString& s) { s.Clear(); }, ""},
    };
    for (const auto& c : cases) {
        CByteString s("ab");
        c.change(s);
        EXPECT_EQ(std::string(s.CStr()), c.expected) << c.what;
        EXPECT_EQ(s.Length(), c.expected.size()) << c.what;
        // The byte at Length must be the terminator in every case, including after Clear.
        EXPECT_EQ(s.CStr()[s.Length()], '\0') << c.what;
    }
}

TEST(ByteString, GrowsOneCharacterAtATime)
{
    CByteString s;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        // The characters cycle through 93 codes from '!' (33) to '}' (125), so no zero byte is
        // produced.
        const char c = static_cast<char>('!' + i % 93);
        // The loop prepends at every seventh step, 2858 times out of 20000, which exercises growth
        // at the front as well as the back.
        if (i % 7 == 0) {
            s.Prepend(c);
            expected.insert(expected.begin(), c);
        } else {
            s.Append(c);
            expected.push_back(c);
        }
    }
    EXPECT_EQ(std::string(s.CStr()), expected);
    EXPECT_EQ(s.Length(), expected.size());
    // After growth, Size counts more bytes than Length, leaving room at least for the terminator.
    EXPECT_GT(s.Size(), s.Length());

    // Reserving keeps the content; clearing leaves a usable empty string.
    s.Reserve(50000);
    EXPECT_EQ(std::string(s.CStr()), expected);
    s.Clear();
    s.Append("again");
    EXPECT_EQ(std::string(s.CStr()), "again");
}

// Every operation that takes a string accepts a pointer into the string it
// changes, whether or not the string must grow for it.
TEST(ByteString, TakesAPointerIntoItself)
{
    const Change cases[] = {
        {"append itself", [](CByteString& s) { s.Append(s.CStr()); }, "abcdefabcdef"},
        {"append its tail", [](CByteString& s) { s.Append(s.CStr() + 2); }, "abcdefcdef"},
        {"append part of itself", [](CByteString& s) { s.Append(s.CStr() + 1, 3); }, "abcdefbcd"},
        {"append itself as a string", [](CByteString& s) { s.Append(s); }, "abcdefabcdef"},
        {"prepend itself", [](CByteString& s) { s.Prepend(s.CStr()); }, "abcdefabcdef"},
        {"prepend its tail", [](CByteString& s) { s.Prepend(s.CStr() + 3); }, "defabcdef"},
        {"assign its tail", [](CByteString& s) { s.Assign(s.CStr() + 2); }, "cdef"},
        {"assign part of itself", [](CByteString& s) { s.Assign(s.CStr() + 1, 2); }, "bc"},
        {"assign itself", [](CByteString& s) { s.Assign(s.CStr()); }, "abcdef"},
    };
    // Each case runs twice. First on a string with no spare room, where the operation must
    // reallocate while reading its source. Then on a string reserved to 100, where it works in
    // place.
    for (const bool roomy : {false, true}) {
        for (const auto& c : cases) {
            CByteString s("abcdef");
            if (roomy) s.Reserve(100);  // no reallocation: only the moving tail can spoil the source
            c.change(s);
            EXPECT_EQ(std::string(s.CStr()), c.expected) << c.what << (roomy ? " with room" : " while growing");
            EXPECT_EQ(s.Length(), c.expected.size()) << c.what;
        }
    }
}

TEST(ByteString, WipesEveryBlockItReleases)
{
    // The log watches for the two listed secrets; seen[0] and seen[1] follow their order in the
    // list.
    WipeLog log({"secret-one", "secret-two"});
    {
        CByteString s("secret-one");
        // Growing moves the content to a new block; the old one is wiped.
        s.Append(std::string(100, '-').c_str());
        EXPECT_TRUE(WipeLog::seen[0]) << "block left behind by growth not wiped";
        // The block holding "secret-two" is only released when s is destroyed at the end of the
        // scope.
        s.Assign("secret-two");
    }
    EXPECT_TRUE(WipeLog::seen[1]) << "block not wiped on destruction";
}

}  // namespace
