#pragma once

#include "DialogFrame.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pnlReports {

// How the program sends mail: through the desktop's mail client or an Internet mail server
// (with the sender and the server), and a message to several recipients as one or as one each.
// OK writes the six mail settings; Cancel writes nothing. The window asks for no password: the
// server is reached without one.
class frmEmailSetup : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmEmailSetup(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    QRadioButton* mailClientOption() const { return m_optMailClient; }
    QRadioButton* mailServerOption() const { return m_optMailServer; }
    QCheckBox* showBox() const { return m_chkShow; }
    QLineEdit* fromNameBox() const { return m_txtFromName; }
    QLineEdit* fromEmailBox() const { return m_txtFromEmail; }
    QLineEdit* serverBox() const { return m_txtSMTPServer; }
    QRadioButton* individualOption() const { return m_optIndividual; }
    QRadioButton* groupedOption() const { return m_optGrouped; }

protected:
    void readInputs() override;
    void storeValues() override;
    // OK follows the keys released in the three boxes, which take a new text when entered.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box writes nothing and leaves the answer as the window found it.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildMailTypeFrame();
    QWidget* buildSendStyleFrame();
    void layOut();
    void loadSettings();
    void mailTypeChosen();
    void enableOk();
    bool isServerBox(QObject* watched) const;

    QRadioButton* m_optMailClient = nullptr;
    QRadioButton* m_optMailServer = nullptr;
    QCheckBox* m_chkShow = nullptr;
    QList<QLabel*> m_serverLabels;
    QLineEdit* m_txtFromName = nullptr;
    QLineEdit* m_txtFromEmail = nullptr;
    QLineEdit* m_txtSMTPServer = nullptr;
    QButtonGroup* m_sendStyles = nullptr;
    QRadioButton* m_optIndividual = nullptr;
    QRadioButton* m_optGrouped = nullptr;
};

} // namespace pnlReports
