#pragma once

#include "DialogFrame.h"

class QLineEdit;
class QPlainTextEdit;

namespace pnlReports {

// The recipient, subject and message of a document to be mailed. OK hands back "SendTo",
// "Subject" and "Message", each trimmed; Setup opens the mail settings over the window.
class frmEmail : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmEmail(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    QLineEdit* recipientBox() const { return m_txtSendTo; }
    QLineEdit* subjectBox() const { return m_txtSubject; }
    QPlainTextEdit* messageBox() const { return m_txtMessage; }
    kvcmctl1::FlatButton* setupButton() const { return m_cmdSetup; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;
    // OK follows the keys released in the recipient box; Enter in the message sends while OK
    // is on; a box takes a new text when it is entered.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void showSetup();

    QLineEdit* m_txtSendTo;
    QLineEdit* m_txtSubject;
    QPlainTextEdit* m_txtMessage;
    kvcmctl1::FlatButton* m_cmdSetup;
};

} // namespace pnlReports
