/* A program outside the project that uses an installed Qavlin32: it
 * includes qavlin32.h, links libQavlin32 and runs one encryption and
 * decryption. It is written in C, as most host programs of a C interface
 * are. Exit status 0 when the text comes back unchanged. */
#include <qavlin32.h>

#include <stdio.h>
#include <string.h>

int main(void)
{
    static const char text[] = "installed library\r\n";
    static char cipherText[QAVLIN_CIPHERTEXT_SIZE(sizeof text - 1)];
    static char plainText[QAVLIN_PLAINTEXT_SIZE];
    int length = 0;
    int result = TextEncryptC(cipherText, text, (int)sizeof text, "consumer", 0);
    if (result != QAVLIN_OK) {
        fprintf(stderr, "TextEncryptC: %d\n", result);
        return 1;
    }
    result = TextDecryptC(plainText, &length, cipherText, "consumer", 0);
    if (result != QAVLIN_OK || strcmp(plainText, text) != 0) {
        fprintf(stderr, "TextDecryptC: %d, text \"%s\"\n", result, plainText);
        return 1;
    }
    printf("consumer: library version %d, round trip passed\n", GetThisVersionC());
    return 0;
}
