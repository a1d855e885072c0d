#pragma once

// Internal names for the result codes of the C interface.
enum EResultCode {
    RESULT_OK = 0,
    RESULT_WRONG_PASSWORD = 501,
    RESULT_NO_CIPHERTEXT = 502,
    RESULT_TEXT_TOO_LONG = 503,
    RESULT_DAMAGED = 601,
    RESULT_NO_GENERATOR = 701,
    RESULT_NO_PUBLIC_KEY = 702,
    RESULT_NO_ENCRYPTION_KEY = 703,
    RESULT_BAD_KEY_NUMBER = 704,
    RESULT_BAD_PASSWORD = 705,
};
