// Nothing lost: outputs of the real qavlin program when a write fails, when
// the target is not a plain file, when two outputs collide, and when a
// signal ends the program.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "qavlin_sandbox.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "the old output, which must survive\n";

// A text that packs badly, so that its ciphertext is about twice as long:
// some 14 KB.
std::string Unpackable()
{
    std::string text;
    unsigned state = 12345;
    for (int i = 0; i < 7000; ++i) {
        state = state * 1103515245 + 12345;
        text += static_cast<char>(33 + (state >> 16) % 90);
    }
    return text;
}

// Files qavlin left in the sandbox besides those the test made.
std::vector<std::string> TemporaryFiles(const QavlinSandbox& box)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(box.Path()))
        if (entry.path().filename().string().find(".qavlin-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

class QavlinOutputTest : public testing::Test {
protected:
    void SetUp() override { box.Write("p.txt", "pass word\n"); }

    QavlinRun Encrypt(const std::string& output, std::string_view text = "secret\n",
                      const std::function<void()>& inChild = {})
    {
        return box.Run({"encrypt", "--password-file", "p.txt", "-o", output}, text, inChild);
    }

    std::string Decrypt(const std::string& file)
    {
        return box.Run({"decrypt", "--password-file", "p.txt", file}).out;
    }

    QavlinSandbox box;
};

// A write that fails part way — a full disk, a file-size limit — leaves the
// old output byte for byte, and no temporary file.
TEST_F(QavlinOutputTest, FullDiskLeavesTheOldOutput)
{
    const fs::path disk = box.Path() / "disk";
    fs::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (not root?): the full-disk case is not run";
    struct Unmount {
        fs::path at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    box.Write("disk/out.txt", kOld);
    // Fill the disk but for two pages; the ciphertext does not fit.
    box.Write("disk/filler", std::string(64 * 1024 - 3 * 4096, 'f'));

    const QavlinRun run = Encrypt("disk/out.txt", Unpackable());
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    EXPECT_EQ(box.Read("disk/out.txt"), kOld);
    EXPECT_TRUE(TemporaryFiles(box).empty());
}

TEST_F(QavlinOutputTest, FileSizeLimitLeavesTheOldOutput)
{
    box.Write("out.txt", kOld);
    // As `ulimit -f 4` in a shell: SIGXFSZ keeps its default disposition,
    // which would kill the program in the middle of the write.
    const QavlinRun run = Encrypt("out.txt", Unpackable(), [] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    EXPECT_EQ(run.status, 2) << run.err << " signal " << run.signal;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(box.Read("out.txt"), kOld);
    EXPECT_TRUE(TemporaryFiles(box).empty());
}

// Both outputs of key exchange, or neither: a shared key that cannot be
// kept leaves the stream output alone, and the reverse.
TEST_F(QavlinOutputTest, KeyExchangeWritesBothOutputsOrNeither)
{
    ASSERT_EQ(box.Run({"key", "public", "--bits", "64", "--password-file", "p.txt", "-o", "alice.pub"}).status, 0);
    fs::create_directory(box.Path() / "locked");
    box.Write("stream.txt", kOld);
    box.Write("locked/old.key", kOld);
    fs::permissions(box.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const bool root = geteuid() == 0;  // root writes into any folder

    const struct {
        const char* key;
        const char* stream;
    } cases[] = {{"locked/new.key", "stream.txt"}, {"bob.key", "locked/new-stream.txt"}};
    for (const auto& c : cases) {
        if (root) break;
        const QavlinRun run = box.Run({"key", "exchange", "alice.pub", "--shared-key-out", c.key, "-o", c.stream});
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(box.Read("stream.txt"), kOld) << c.key;
        EXPECT_FALSE(box.Exists("bob.key"));
        EXPECT_FALSE(box.Exists("locked/new.key"));
        EXPECT_FALSE(box.Exists("locked/new-stream.txt"));
    }
    fs::permissions(box.Path() / "locked", fs::perms::owner_all);

    // A stream output that is a folder is refused before anything is staged.
    fs::create_directory(box.Path() / "folder");
    const QavlinRun folder = box.Run({"key", "exchange", "alice.pub", "--shared-key-out", "bob.key", "-o", "folder"});
    EXPECT_EQ(folder.status, 2) << folder.err;
    EXPECT_FALSE(box.Exists("bob.key"));

    // The full device fails only when written, after the shared key's
    // temporary file is complete: the key must not appear (for root, who
    // may make the device).
    if (mknod((box.Path() / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        const QavlinRun full = box.Run({"key", "exchange", "alice.pub", "--shared-key-out", "bob.key", "-o", "full"});
        EXPECT_EQ(full.status, 2) << full.err;
        EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
        EXPECT_FALSE(box.Exists("bob.key"));
    }
    EXPECT_TRUE(TemporaryFiles(box).empty());
}

struct SameFile {
    const char* name;
    std::string keyOut;
    std::string streamOut;
};

void PrintTo(const SameFile& c, std::ostream* os) { *os << c.name; }

// Two outputs that are one file are refused before anything is written:
// by device and inode when the file exists, by resolved path when not.
const SameFile kSameFiles[] = {
    {"NewFileDotSlash", "same", "./same"},
    {"NewFileThroughFolder", "same", "sub/../same"},
    {"ExistingFile", "old.txt", "./old.txt"},
    {"HardLink", "old.txt", "link.txt"},
    {"SymbolicLink", "old.txt", "symlink.txt"},
    {"BothStandardOutput", "-", "-"},
};

class QavlinSameFileTest : public QavlinOutputTest, public testing::WithParamInterface<SameFile> {};

TEST_P(QavlinSameFileTest, IsRefusedBeforeAnythingIsWritten)
{
    ASSERT_EQ(box.Run({"key", "public", "--bits", "64", "--password-file", "p.txt", "-o", "alice.pub"}).status, 0);
    fs::create_directory(box.Path() / "sub");
    box.Write("old.txt", kOld);
    fs::create_hard_link(box.Path() / "old.txt", box.Path() / "link.txt");
    fs::create_symlink("old.txt", box.Path() / "symlink.txt");

    const QavlinRun run = box.Run(
        {"key", "exchange", "alice.pub", "--shared-key-out", GetParam().keyOut, "-o", GetParam().streamOut});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("name the same file"), std::string::npos) << run.err;
    EXPECT_EQ(box.Read("old.txt"), kOld);
    EXPECT_FALSE(box.Exists("same"));
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinSameFileTest, testing::ValuesIn(kSameFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QavlinOutputTest, DifferentFilesAreNotTheSame)
{
    ASSERT_EQ(box.Run({"key", "public", "--bits", "64", "--password-file", "p.txt", "-o", "alice.pub"}).status, 0);
    const QavlinRun run = box.Run({"key", "exchange", "alice.pub", "--shared-key-out", "key", "-o", "key.pub"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(box.Exists("key"));
    EXPECT_TRUE(box.Exists("key.pub"));
}

// A file with other names, a symbolic link, a FIFO and a device are written
// in place: replacing them would cut the other names off, turn the link
// into a file, or put a plain file where a device was.
TEST_F(QavlinOutputTest, TargetsThatAreNotPlainFilesAreWrittenInPlace)
{
    box.Write("shared.txt", kOld);
    fs::create_hard_link(box.Path() / "shared.txt", box.Path() / "other-name.txt");
    ASSERT_EQ(Encrypt("shared.txt").status, 0);
    EXPECT_EQ(Decrypt("other-name.txt"), "secret\n") << "the other name sees the new content";

    box.Write("real.txt", kOld);
    fs::create_symlink("real.txt", box.Path() / "link.txt");
    ASSERT_EQ(Encrypt("link.txt").status, 0);
    EXPECT_TRUE(fs::is_symlink(box.Path() / "link.txt"));
    EXPECT_EQ(Decrypt("real.txt"), "secret\n");

    ASSERT_EQ(mkfifo((box.Path() / "fifo").c_str(), 0600), 0);
    std::string fromFifo;
    std::thread reader([&] { fromFifo = box.Read("fifo"); });
    const QavlinRun toFifo = Encrypt("fifo");
    reader.join();
    EXPECT_EQ(toFifo.status, 0) << toFifo.err;
    EXPECT_TRUE(fs::is_fifo(box.Path() / "fifo"));
    EXPECT_NE(fromFifo.find("TEXT-ENCRYPTION"), std::string::npos);

    // A null device of the sandbox's own, where the system allows making one.
    if (mknod((box.Path() / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        ASSERT_EQ(Encrypt("null").status, 0);
        EXPECT_TRUE(fs::is_character_file(box.Path() / "null"));
    }
    // The full device: the failure is reported, and the device stays.
    if (mknod((box.Path() / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        const QavlinRun full = Encrypt("full");
        EXPECT_EQ(full.status, 2) << full.err;
        EXPECT_TRUE(fs::is_character_file(box.Path() / "full"));
    }
    EXPECT_TRUE(TemporaryFiles(box).empty());
}

// Standard output is a pipe whose reader has gone, as in `qavlin ... | head`
// after head has ended: the first write ends qavlin by SIGPIPE, as it ends
// any program in a pipeline, and nothing else is changed: no shared key
// replaces the old one and no temporary file stays.
TEST_F(QavlinOutputTest, ReaderGoneFromStandardOutput)
{
    ASSERT_EQ(box.Run({"key", "public", "--bits", "64", "--password-file", "p.txt", "-o", "alice.pub"}).status, 0);
    ASSERT_EQ(Encrypt("block.txt", Unpackable()).status, 0);
    box.Write("bob.key", kOld);
    const auto readerGone = [] {
        std::signal(SIGPIPE, SIG_DFL);
        int ends[2];
        if (pipe(ends) != 0) _exit(126);
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
    };
    const std::vector<std::vector<std::string>> commands = {
        {"encrypt", "--password-file", "p.txt"},
        {"decrypt", "--password-file", "p.txt", "block.txt"},
        {"key", "exchange", "alice.pub", "--shared-key-out", "bob.key"},
    };
    for (const auto& command : commands) {
        const QavlinRun run = box.Run(command, Unpackable(), readerGone);
        EXPECT_EQ(run.signal, SIGPIPE) << command[0] << ": status " << run.status << ", " << run.err;
        EXPECT_TRUE(TemporaryFiles(box).empty()) << command[0];
    }
    EXPECT_EQ(box.Read("bob.key"), kOld);
}

class QavlinSignalTest : public QavlinOutputTest, public testing::WithParamInterface<int> {};

// A signal while an output is on its way removes the temporary file, and
// the program still ends by that signal. The stream output is a FIFO that
// nobody reads, so qavlin waits there with the shared key's temporary file
// already written.
TEST_P(QavlinSignalTest, RemovesTemporaryFiles)
{
    ASSERT_EQ(box.Run({"key", "public", "--bits", "64", "--password-file", "p.txt", "-o", "alice.pub"}).status, 0);
    ASSERT_EQ(mkfifo((box.Path() / "fifo").c_str(), 0600), 0);
    box.Write("bob.key", kOld);
    // SIGQUIT would leave a core dump.
    const pid_t child = box.Start({"key", "exchange", "alice.pub", "--shared-key-out", "bob.key", "-o", "fifo"}, {},
                                  [] {
                                      const rlimit noCore{0, 0};
                                      setrlimit(RLIMIT_CORE, &noCore);
                                  });
    for (int i = 0; i < 2000 && TemporaryFiles(box).empty(); ++i) usleep(5000);
    const bool staged = !TemporaryFiles(box).empty();
    kill(child, staged ? GetParam() : SIGKILL);
    const QavlinRun run = box.Finish(child);
    ASSERT_TRUE(staged) << "qavlin never got to its outputs";
    EXPECT_EQ(run.signal, GetParam());
    EXPECT_TRUE(TemporaryFiles(box).empty());
    EXPECT_EQ(box.Read("bob.key"), kOld);
}

INSTANTIATE_TEST_SUITE_P(Signals, QavlinSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
