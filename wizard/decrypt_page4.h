#ifndef LUMERIC_DECRYPT_PAGE4_H
#define LUMERIC_DECRYPT_PAGE4_H

#include "result_page.h"

// Decryption 3/3: the decrypted text.
class CDecryptPage4 : public CResultPage {
    Q_OBJECT
public:
    explicit CDecryptPage4(CEncryptSheet* pSheet);

protected:
    const QByteArray& SheetResult() const override;
};

#endif
