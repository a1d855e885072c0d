#pragma once

#include "wizard_page.h"

class QGridLayout;

namespace qavlin::lumeric {

// The finish page of both branches: the version line and the two credits,
// each with a logo and a web address that open in the browser.
class CEncryptPage5 : public CWizardPage {
    Q_OBJECT
public:
    explicit CEncryptPage5(CEncryptSheet* pSheet);

    // The program maker's and the library maker's pages.
    static const QString kMakerAddress;
    static const QString kLibraryMakerAddress;

    void OnSetActive() override;

private:
    void AddCredit(QGridLayout* grid, int row, const QString& logo, const QString& name,
                   const QString& credit, const QString& address);
};

}  // namespace qavlin::lumeric
