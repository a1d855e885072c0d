#pragma once

#include "result_page.h"

namespace qavlin::lumeric {

// Decryption 3/3: the decrypted text.
class CDecryptPage4 : public CResultPage {
    Q_OBJECT
public:
    explicit CDecryptPage4(CEncryptSheet* pSheet);

protected:
    const QByteArray& SheetResult() const override;
};

}  // namespace qavlin::lumeric
