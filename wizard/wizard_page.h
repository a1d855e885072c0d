#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace qavlin::lumeric {

class CEncryptSheet;

// A page of the wizard: its banner on the left, its content to the right
// and one status line at the bottom that tells what Next or Finish will do.
// The page object outlives its place in the sheet: removing a page from the
// sheet keeps the object and its members.
class CWizardPage : public QWidget {
    Q_OBJECT
public:
    CWizardPage(CEncryptSheet* pSheet, const QString& title, const QString& bannerResource);

    QString Title() const { return m_strTitle; }

    // Data exchange: true reads the boxes into the members, false writes the
    // members into the boxes.
    virtual void DoDataExchange(bool bSaveAndValidate);
    // The page is about to be shown.
    virtual void OnSetActive();
    // Next was pressed on this page; the sheet advances afterwards.
    virtual void OnWizardNext();
    // The field that takes the focus whenever the page is shown, or null
    // for a page without one.
    virtual QWidget* FirstField() const;

    // Called by the sheet when the page is added, so that the next showing
    // writes the boxes as a newly created page does.
    void MarkAdded() { m_bBoxesWritten = false; }
    // Called by the sheet before each showing.
    void PrepareToShow();

protected:
    CEncryptSheet* Sheet() const { return m_pSheet; }
    QVBoxLayout* Content() const { return m_pContent; }
    QLabel* StatusLine() const { return m_pStatusLine; }
    void SetStatusText(const QString& text);

    // Every activation ends here: the first activation of the object does
    // nothing more, every later one writes the boxes from the members.
    void CommonActivationStep();

    // A label whose text wraps within the content column.
    QLabel* AddText(const QString& text);
    // A push button that never becomes the dialog's default button, so
    // Enter always means the wizard's Next.
    QPushButton* MakeButton(const QString& text);

private:
    CEncryptSheet* m_pSheet;
    QString m_strTitle;
    QVBoxLayout* m_pContent;
    QLabel* m_pStatusLine;
    bool m_bActivatedBefore = false;
    bool m_bBoxesWritten = false;
};

}  // namespace qavlin::lumeric
