#pragma once

#include "wizard_page.h"

class QPlainTextEdit;

namespace qavlin::lumeric {

// A page whose multi-line box takes a text: typed, pasted at the caret or
// read from a text file. The first page of each branch.
class CTextEntryPage : public CWizardPage {
    Q_OBJECT
public:
    CTextEntryPage(CEncryptSheet* pSheet, const QString& title, const QString& bannerResource,
                   const QString& description);

    // The box's text, with LF line breaks.
    QString m_strText;

    void DoDataExchange(bool bSaveAndValidate) override;
    void OnSetActive() override;
    QWidget* FirstField() const override;

    QPlainTextEdit* Box() const { return m_pBox; }

protected:
    // Runs on activation and on every change of the box.
    virtual void CheckText() = 0;

private:
    void OnOpen();

    QPlainTextEdit* m_pBox;
};

}  // namespace qavlin::lumeric
