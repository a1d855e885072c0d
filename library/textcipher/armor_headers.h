#pragma once

namespace qavlin {

// The three stream kinds, by the number their header has in CStreamArmor.
enum EStreamHeader {
    kHeaderPublicKey = 1,
    kHeaderEncryptionKey = 2,
    kHeaderTextEncryption = 3,
};

// Written forms (line breaks between the parts); the reader form of each
// header is the concatenation of its parts.
inline constexpr const char* kKeySystemLine = "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/";
inline constexpr const char* kPublicKeyLine = "=PUBLIC-KEY-STREAM=";
inline constexpr const char* kEncryptionKeyLine = "=ENCRYPTION-KEY-STREAM=";
inline constexpr const char* kTextEncryptionLine = "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/";

// The maker block that closes ciphertexts and public-key streams. Nothing
// reads the web address; it only tells a reader where the format comes from.
inline constexpr const char* kRule = "----------------------------";
inline constexpr const char* kMakerLine = "PROVIDED-BY-TESSELWORKS";
inline constexpr const char* kWebAddress = "https://qavlin.example.org/";

}  // namespace qavlin
