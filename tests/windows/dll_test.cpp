// Loads Qavlin32.dll by name, as host programs do, checks its exports and
// compares every result with each vectors file: the committed known answers
// and the ones the Linux build of the same tree has just written.
//   usage: dll_test VECTORS_FILE...      (run from the DLL's folder)
#include <cstdio>
#include <exception>
#include <fstream>

#include "dll_binding.h"
#include "key_replay.h"
#include "tally.h"
#include "text_replay.h"
#include "vector_file.h"

namespace {

bool Replay(const DllBinding& dll, Tally& tally, const vectors::Record& record)
{
    const std::string& kind = record[0];
    if (kind == "version") return ReplayVersion(dll, tally, record);
    if (kind == "encrypt") return ReplayEncrypt(dll, tally, record);
    if (kind == "decrypt") return ReplayDecrypt(dll, tally, record);
    if (kind == "decrypt-key") return ReplayDecryptKey(dll, tally, record);
    if (kind == "public-key") return ReplayPublicKeyFailure(dll, tally, record);
    if (kind == "encrypt-key") return ReplayEncryptKeyFailure(dll, tally, record);
    if (kind == "round-trip") return ReplayRoundTrip(dll, tally, record);
    return tally.Check(false, "unknown record kind " + kind);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s VECTORS_FILE...\n", argv[0]);
        return 2;
    }
    // Unbuffered, so that the lines before a crash inside the DLL are kept.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    Tally tally;
    DllBinding dll;
    if (!dll.Load("Qavlin32.dll", tally)) {
        tally.PrintSummary();
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::vector<vectors::Record> records = vectors::ReadRecords(in);
        tally.Check(!records.empty(), std::string("no vectors in ") + argv[i]);
        int compared = 0;
        for (const vectors::Record& record : records) {
            try {
                if (Replay(dll, tally, record)) ++compared;
            } catch (const std::exception& e) {
                tally.Check(false, std::string(argv[i]) + ": " + e.what());
            }
        }
        std::printf("%s: vectors compared: %d\n", argv[i], compared);
    }
    std::printf("exports checked: %d\n", dll.ExportsChecked());
    tally.PrintSummary();
    return tally.Failed() == 0 ? 0 : 1;
}
