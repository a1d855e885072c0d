/*
 * qavlin32.h - the C interface of the Qavlin32 cipher library.
 *
 * Every function exists twice: the B member uses the stdcall convention of
 * 32-bit Windows, the C member cdecl; elsewhere both are plain C functions.
 * The two members of a pair take the same arguments and behave identically.
 *
 * Strings are zero-terminated byte strings; the library treats them as bytes
 * (the exchanged texts are code page 932 with CR LF line breaks).
 *
 * Output buffers belong to the caller and are NOT bounds-checked: no
 * function receives a buffer size. On success a function copies its whole
 * result and the terminating zero byte; the caller must pass a buffer of at
 * least the size given by the constants below. On failure nothing at all is
 * written to any output argument.
 *
 * The library keeps no state between calls apart from the random source of
 * the key functions. The text functions may run on several threads at once.
 */
#pragma once

#if defined(_WIN32) && !defined(_WIN64)
#  define QAVLIN_STDCALL __stdcall
#  define QAVLIN_CDECL __cdecl
#else
#  define QAVLIN_STDCALL
#  define QAVLIN_CDECL
#endif

#if defined(QAVLIN32_BUILDING) && !defined(_WIN32)
#  define QAVLIN_API __attribute__((visibility("default")))
#else
#  define QAVLIN_API /* exported through exports.def on Windows */
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes. 0 is success; every other value comes with no output. */
enum {
    QAVLIN_OK = 0,
    QAVLIN_ERR_WRONG_PASSWORD = 501,   /* check string does not match the password */
    QAVLIN_ERR_NO_CIPHERTEXT = 502,    /* no text-encryption header in the input */
    QAVLIN_ERR_TEXT_TOO_LONG = 503,    /* text above 7127 bytes, textSize 0 or above 7168 */
    QAVLIN_ERR_DAMAGED = 601,          /* the ciphertext's packed stream is malformed */
    QAVLIN_ERR_NO_GENERATOR = 701,     /* no generator found, or key size not supported */
    QAVLIN_ERR_NO_PUBLIC_KEY = 702,    /* no public-key stream header in the input */
    QAVLIN_ERR_NO_ENCRYPTION_KEY = 703,/* no encryption-key stream header in the input */
    QAVLIN_ERR_BAD_KEY_NUMBER = 704,   /* a number in a key stream is malformed or out of range */
    QAVLIN_ERR_BAD_PASSWORD = 705,     /* empty password, or one longer than 681 bytes */
    QAVLIN_ERR_NO_RANDOMNESS = 706     /* the operating system's random source failed */
};

/* The value GetThisVersion returns. */
#define QAVLIN_VERSION 990000

/* Longest text TextEncrypt accepts, in bytes without the terminating zero. */
#define QAVLIN_MAX_TEXT_LENGTH 7127

/* Length of the web-address line in the closing block of every ciphertext. */
#define QAVLIN_WEB_ADDRESS_LENGTH 27

/* Payload length bound for a text of n bytes: prefix and check string (57),
   dictionary (1 + 3 * 74) and two characters per text byte. */
#define QAVLIN_PAYLOAD_MAX(n) (57 + 223 + 2 * (n))

/* Buffer size, terminating zero included, that holds the ciphertext of any
   text of n bytes (n <= QAVLIN_MAX_TEXT_LENGTH): header line, payload in
   lines of 60 characters, closing block. */
#define QAVLIN_CIPHERTEXT_SIZE(n) \
    (40 + QAVLIN_PAYLOAD_MAX(n) + 2 * ((QAVLIN_PAYLOAD_MAX(n) + 59) / 60) \
     + 89 + QAVLIN_WEB_ADDRESS_LENGTH + 1)

/* Buffer size, terminating zero included, that holds the decrypted text of
   any ciphertext: at most 14335 packed characters of two bytes each. */
#define QAVLIN_PLAINTEXT_SIZE 28671

/* Only this many leading bytes of a password take part in text encryption;
   the rest has no influence on the ciphertext. */
#define QAVLIN_TEXT_PASSWORD_BYTES_USED 21

/* The key sizes MakePublicKey offers, in bits, ascending, as the elements of
   an initializer list: int sizes[] = { QAVLIN_KEY_SIZES }; */
#define QAVLIN_KEY_SIZES 64, 96, 128, 192, 256, 384, 512, 768, 1024

/* Longest password the key functions accept, in bytes without the
   terminating zero; a longer one gives QAVLIN_ERR_BAD_PASSWORD, since no key
   can be formed from it within the library's arithmetic. */
#define QAVLIN_MAX_KEY_PASSWORD_LENGTH 681

/* Key streams carry their numbers as hexadecimal content, written as pairs
   of characters, each followed by ':' or, after every twentieth pair, by
   CR LF. Size of the body for n content characters: */
#define QAVLIN_KEY_BODY_SIZE(n) (3 * (((n) + 1) / 2) + ((n) + 1) / 2 / 20)

/* Longest content of a public-key stream (a 1024-bit key) and of an
   encryption-key stream (a stream's g and p may each have up to 257
   hexadecimal digits, the width of the largest modulus; longer ones are
   refused with QAVLIN_ERR_BAD_KEY_NUMBER). */
#define QAVLIN_PUBLIC_KEY_CONTENT_MAX 776
#define QAVLIN_ENCRYPTION_KEY_CONTENT_MAX 787

/* Buffer sizes, terminating zero included, that hold any public-key stream,
   any encryption-key stream and any shared-key text: two header lines, the
   body, then the public-key stream's closing block or a single CR LF. */
#define QAVLIN_PUBLIC_KEY_STREAM_SIZE \
    (63 + QAVLIN_KEY_BODY_SIZE(QAVLIN_PUBLIC_KEY_CONTENT_MAX) + 21 + 89 \
     + QAVLIN_WEB_ADDRESS_LENGTH + 1)
#define QAVLIN_ENCRYPTION_KEY_STREAM_SIZE \
    (67 + QAVLIN_KEY_BODY_SIZE(QAVLIN_ENCRYPTION_KEY_CONTENT_MAX) + 2 + 1)
#define QAVLIN_SHARED_KEY_SIZE 158

/* Always returns QAVLIN_VERSION. */
QAVLIN_API int QAVLIN_STDCALL GetThisVersionB(void);
QAVLIN_API int QAVLIN_CDECL GetThisVersionC(void);

/* Encrypts the zero-terminated text with the password into an armoured
   ciphertext written to outText (QAVLIN_CIPHERTEXT_SIZE(length) bytes).
   textSize is the text's length plus one; a larger value is taken as that,
   the text is never read past its terminating zero. reserved is ignored.
   Returns QAVLIN_OK or QAVLIN_ERR_TEXT_TOO_LONG. */
QAVLIN_API int QAVLIN_STDCALL TextEncryptB(char *outText, const char *text, int textSize,
                                           const char *password, int reserved);
QAVLIN_API int QAVLIN_CDECL TextEncryptC(char *outText, const char *text, int textSize,
                                         const char *password, int reserved);

/* Finds the first ciphertext anywhere in armouredText and decrypts it with
   the password into outText (QAVLIN_PLAINTEXT_SIZE bytes suffice for any
   input). *outLength receives the unpacker's byte count minus one: the text's
   length when its last packed pair carried the terminating zero, one less
   otherwise (-1 for the empty text). reserved is ignored.
   Returns QAVLIN_OK, QAVLIN_ERR_WRONG_PASSWORD, QAVLIN_ERR_NO_CIPHERTEXT or
   QAVLIN_ERR_DAMAGED; on failure outText and *outLength are untouched. */
QAVLIN_API int QAVLIN_STDCALL TextDecryptB(char *outText, int *outLength, const char *armouredText,
                                           const char *password, int reserved);
QAVLIN_API int QAVLIN_CDECL TextDecryptC(char *outText, int *outLength, const char *armouredText,
                                         const char *password, int reserved);

/* Makes the public-key stream of a password for a key size into outStream
   (QAVLIN_PUBLIC_KEY_STREAM_SIZE bytes). keyBits selects the smallest of the
   QAVLIN_KEY_SIZES not below it (the smallest for zero and negative
   values). The generator is drawn from a clock-seeded
   source: calls within one second of clock time give the same stream.
   reserved is ignored. Returns QAVLIN_OK, QAVLIN_ERR_NO_GENERATOR (also for
   keyBits above the largest size) or QAVLIN_ERR_BAD_PASSWORD (empty, or longer than
   QAVLIN_MAX_KEY_PASSWORD_LENGTH bytes). */
QAVLIN_API int QAVLIN_STDCALL MakePublicKeyB(char *outStream, int keyBits, const char *password,
                                             int reserved);
QAVLIN_API int QAVLIN_CDECL MakePublicKeyC(char *outStream, int keyBits, const char *password,
                                           int reserved);

/* Reads the first public-key stream anywhere in publicKeyStream, draws a
   fresh secret uniformly from [2, p - 2] from the operating system's
   cryptographic random source and writes the encryption-key stream for the
   recipient into outStream (QAVLIN_ENCRYPTION_KEY_STREAM_SIZE bytes) and the
   shared-key text into outSharedKey (QAVLIN_SHARED_KEY_SIZE bytes). The
   shared-key text holds characters 32..125 and may begin with a space. Both
   reserved arguments are ignored. Returns QAVLIN_OK, QAVLIN_ERR_NO_PUBLIC_KEY,
   QAVLIN_ERR_BAD_KEY_NUMBER (a number unreadable, 1 or less or too wide; a
   modulus below 5; a generator or public value that is 0, 1 or p - 1 modulo
   the modulus p) or QAVLIN_ERR_NO_RANDOMNESS (the random source failed). */
QAVLIN_API int QAVLIN_STDCALL MakeEncryptKeyB(char *outStream, char *outSharedKey, int reserved1,
                                              const char *publicKeyStream, int reserved2);
QAVLIN_API int QAVLIN_CDECL MakeEncryptKeyC(char *outStream, char *outSharedKey, int reserved1,
                                            const char *publicKeyStream, int reserved2);

/* Reads the first encryption-key stream anywhere in encryptionKeyStream and
   recovers the shared-key text with the password into outSharedKey
   (QAVLIN_SHARED_KEY_SIZE bytes). A wrong password is not detected: it
   gives QAVLIN_OK and another text. Both reserved arguments are ignored.
   Returns QAVLIN_OK, QAVLIN_ERR_NO_ENCRYPTION_KEY, QAVLIN_ERR_BAD_KEY_NUMBER
   (a number unreadable, 1 or less or too wide; a generator or sender's value
   that is 0, 1 or p - 1 modulo the modulus p)
   or QAVLIN_ERR_BAD_PASSWORD (empty, or longer than
   QAVLIN_MAX_KEY_PASSWORD_LENGTH bytes, tested first). */
QAVLIN_API int QAVLIN_STDCALL GetDecryptKeyB(char *outSharedKey, const char *encryptionKeyStream,
                                             const char *password, int reserved1, int reserved2);
QAVLIN_API int QAVLIN_CDECL GetDecryptKeyC(char *outSharedKey, const char *encryptionKeyStream,
                                           const char *password, int reserved1, int reserved2);

#ifdef __cplusplus
}
#endif
