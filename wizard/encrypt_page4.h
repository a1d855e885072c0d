/*
 * Declares encryption's result page, which supplies the sheet's ciphertext to CResultPage.
 */
#pragma once

#include "result_page.h"

namespace qavlin::lumeric {

// Encryption 3/3: the ciphertext.
class CEncryptPage4 : public CResultPage {
    Q_OBJECT
public:
    explicit CEncryptPage4(CEncryptSheet* pSheet);

protected:
    const QByteArray& SheetResult() const override;
};

}  // namespace qavlin::lumeric
