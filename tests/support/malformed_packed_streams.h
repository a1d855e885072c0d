#pragma once
// Packed streams that no encryption produces and that the unpacker must
// refuse. The packer's own test feeds them to Unpack; the export test seals
// them into ciphertexts that pass the check string, so that the same cases
// are refused at both levels.
#include <string>
#include <vector>

namespace qavlin_test {

struct MalformedPackedStream {
    const char* why;
    std::string stream;
};

inline const std::vector<MalformedPackedStream>& MalformedPackedStreams()
{
    static const std::vector<MalformedPackedStream> kStreams = {
        {"empty stream", ""},
        {"dictionary count 75", std::string(1, char(33 + 75)) + std::string(300, '!')},
        {"dictionary entry cut off", "$?Q*F$"},
        {"dictionary entries end with the stream", "$?Q*"},
        {"code at the dictionary count", "\"?Q*2"},
        {"code far beyond the dictionary", "!}"},
        {"literal cut off at the end", "!%\"%"},
        {"stream of 14336 characters", "!" + std::string(14335, '%')},
    };
    return kStreams;
}

}  // namespace qavlin_test
