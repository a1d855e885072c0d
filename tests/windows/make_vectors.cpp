// Writes the vectors that the Windows test compares the DLL against: the
// results of this (Linux) build of the library for a table of inputs.
//   usage: make_vectors OUTPUT_FILE
#include <cstdio>
#include <fstream>

#include "qavlin32.h"
#include "vector_file.h"
#include "vector_sources.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    vectors::WriteRecord(out, {"version", std::to_string(GetThisVersionC())});
    const bool textOk = WriteTextVectors(out);
    const bool keyOk = WriteKeyVectors(out);
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return textOk && keyOk ? 0 : 1;
}
