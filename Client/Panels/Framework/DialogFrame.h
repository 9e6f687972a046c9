#pragma once

#include "DialogWindow.h"

namespace kvcmctl1 {
class FlatButton;
}

namespace Panels {

// The frame the dialog windows of the panel libraries share: a fixed window centred on the
// screen, OK, Cancel and Help as flat buttons, Escape as Cancel and Enter as OK while OK is
// enabled, the close box as Cancel while Cancel is enabled, and context help. A window lays
// out its own controls and places the three buttons; a Help button shows only with a help id.
class DialogFrame : public DialogWindow
{
    Q_OBJECT

public:
    // The texts of the frame's buttons.
    static constexpr int kOkText = 14006;
    static constexpr int kCancelText = 5005;
    static constexpr int kHelpText = 4078;

    // A window of the library whose Dialog reads the cancel flag.
    DialogFrame(LibraryContext& context, qint32 helpContextId, QWidget* parent = nullptr);

    kvcmctl1::FlatButton* okButton() const { return m_ok; }
    kvcmctl1::FlatButton* cancelButton() const { return m_cancel; }
    kvcmctl1::FlatButton* helpButton() const { return m_help; }
    qint32 helpContextId() const { return m_helpContextId; }
    void setHelpContextId(qint32 id);

    // OK: stores the values and closes; a failure while storing closes as cancelled.
    void confirm();
    // Cancel and Escape.
    void cancel();

protected:
    // Asked first on OK and Enter: false keeps the window open (a control's check failed).
    virtual bool readyToConfirm() { return true; }
    // The values of the window on OK; raising an error ends the dialog as cancelled.
    virtual void storeValues() {}
    // What Cancel and Escape do before the window closes.
    virtual void cancelling() {}
    // Each activation of the window.
    virtual void activated() {}
    // Sets the window's inner size once its controls are placed; it never changes after.
    void fixSize(int width, int height);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    kvcmctl1::FlatButton* makeButton(const char* name, int textId);
    void watchKeys(QObject* object);
    bool handleKey(QObject* target, QKeyEvent* event);
    void centre();

    kvcmctl1::FlatButton* m_ok;
    kvcmctl1::FlatButton* m_cancel;
    kvcmctl1::FlatButton* m_help;
    qint32 m_helpContextId;
    bool m_centred = false;
};

} // namespace Panels
