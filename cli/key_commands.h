#pragma once

#include <optional>
#include <string>

#include "command_line.h"

namespace qavlin::cli {

// The key agreement, one command per party and step:
//   qavlin key public [--bits N]   the recipient's public-key stream, from a password
//   qavlin key exchange [FILE]     the sender's encryption-key stream for that public key,
//                                  and the shared key into --shared-key-out FILE
//   qavlin key recover [FILE]      the recipient's shared key, from the encryption-key
//                                  stream and the password
// Failures throw CliError; nothing is written unless the command succeeded.
void RunKeyPublic(const CommandLine& line, const std::optional<std::string>& file);
void RunKeyExchange(const CommandLine& line, const std::optional<std::string>& file);
void RunKeyRecover(const CommandLine& line, const std::optional<std::string>& file);

// The key sizes --bits takes, as "64, 96, ..., 1024".
std::string KeySizeList();
// The key size of key public without --bits.
inline constexpr int kDefaultKeyBits = 1024;

}  // namespace qavlin::cli
