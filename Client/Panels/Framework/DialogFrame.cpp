#include "DialogFrame.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "PopupKeys.h"
#include "VbControls.h"
#include "basPanels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <exception>

namespace Panels {

DialogFrame::DialogFrame(LibraryContext& context, qint32 helpContextId, QWidget* parent)
    : DialogWindow(context, parent), m_ok(makeButton("cmdOK", kOkText)),
      m_cancel(makeButton("cmdCancel", kCancelText)), m_help(makeButton("cmdHelp", kHelpText)),
      m_helpContextId(helpContextId)
{
    // A tool-style dialog keeps the window off the task bar; no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_ok->setDefaultButton(true);
    m_cancel->setCancelButton(true);
    m_help->setVisible(helpContextId != 0);
    connect(m_ok, &kvcmctl1::FlatButton::Click, this, &DialogFrame::confirm);
    connect(m_cancel, &kvcmctl1::FlatButton::Click, this, &DialogFrame::cancel);
    connect(m_help, &kvcmctl1::FlatButton::Click, this, [this] {
        basPanels::ShowContextHelp(library(), QVariant::fromValue<QObject*>(this), m_helpContextId);
    });
}

void DialogFrame::setHelpContextId(qint32 id)
{
    m_helpContextId = id;
    m_help->setVisible(id != 0);
}

kvcmctl1::FlatButton* DialogFrame::makeButton(const char* name, int textId)
{
    auto* button = new kvcmctl1::FlatButton(this);
    button->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(button, QString::number(textId));
    return button;
}

void DialogFrame::confirm()
{
    // A check may open a dialog of its own, and the window may go meanwhile.
    const QPointer<DialogFrame> alive(this);
    if (!readyToConfirm() || !alive)
        return;
    try {
        storeValues();
    } catch (const std::exception&) {
        reject(); // what was stored before the failure stays stored
        return;
    }
    accept();
}

void DialogFrame::cancel()
{
    cancelling();
    reject();
}

void DialogFrame::fixSize(int width, int height)
{
    setFixedSize(width, height);
}

void DialogFrame::showEvent(QShowEvent* event)
{
    watchKeys(this);
    // A window shown inside a panel stays where the panel placed it.
    if (!m_centred && isWindow())
        centre();
    DialogWindow::showEvent(event);
    // Shown in place, the window is never activated by itself.
    if (!isWindow())
        activated();
}

void DialogFrame::centre()
{
    m_centred = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void DialogFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The opener may have left the hourglass up.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        activated();
    }
    DialogWindow::changeEvent(event);
}

void DialogFrame::closeEvent(QCloseEvent* event)
{
    // The program closes its dialogs through OK and Cancel, so a close request is the close
    // box, unless the session is ending.
    if (QCoreApplication::closingDown() || qApp->isSavingSession()) {
        const bool cancelled = library().dialogCancelled;
        DialogWindow::closeEvent(event);
        library().dialogCancelled = cancelled;
        return;
    }
    if (!m_cancel->Enabled()) {
        event->ignore();
        return;
    }
    DialogWindow::closeEvent(event); // rejects: the dialog ends as cancelled
}

void DialogFrame::watchKeys(QObject* object)
{
    object->removeEventFilter(this);
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType())
            watchKeys(child);
    }
}

bool DialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched) &&
        handleKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return DialogWindow::eventFilter(watched, event);
}

void DialogFrame::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(QApplication::focusWidget(), event))
        DialogWindow::keyPressEvent(event);
}

bool DialogFrame::handleKey(QObject* target, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (qobject_cast<QTextEdit*>(target) || qobject_cast<QPlainTextEdit*>(target) ||
        qobject_cast<kvcmctl1::FlatButton*>(target))
        return false; // Enter belongs to a multi-line box, or clicks the focused button
    if (m_ok->Enabled() && m_ok->isVisible())
        confirm();
    return true;
}

} // namespace Panels
