#pragma once

#include "wizard_page.h"

#include <QByteArray>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qavlin::lumeric {

// The last page of a branch: the library's result in a read-only box, to be
// copied or saved, or the failure message and its reason when the call
// failed. Each showing presents the latest call's outcome.
class CResultPage : public CWizardPage {
    Q_OBJECT
public:
    CResultPage(CEncryptSheet* pSheet, const QString& title, const QString& bannerResource,
                const QString& description, const QString& failure);

    // The result exactly as the library gave it (code page 932 bytes).
    QByteArray m_strText;

    void DoDataExchange(bool bSaveAndValidate) override;
    void OnSetActive() override;
    QWidget* FirstField() const override;

    QPlainTextEdit* Box() const { return m_pBox; }

protected:
    // The sheet member that holds this branch's result.
    virtual const QByteArray& SheetResult() const = 0;

private:
    void OnSave();

    QString m_strDescription;
    QString m_strFailure;
    QLabel* m_pDescription;
    QLabel* m_pReason;
    QPlainTextEdit* m_pBox;
    QPushButton* m_pCopy;
    QPushButton* m_pSave;
};

}  // namespace qavlin::lumeric
