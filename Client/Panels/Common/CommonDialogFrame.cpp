#include "CommonDialogFrame.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "VbControls.h"
#include "basCommon.h"
#include "basPanels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <exception>

CommonDialogFrame::CommonDialogFrame(qint32 helpContextId, QWidget* parent)
    : Panels::DialogWindow(basCommon::Library(), parent), m_ok(makeButton("cmdOK", kOkText)),
      m_cancel(makeButton("cmdCancel", kCancelText)), m_help(makeButton("cmdHelp", kHelpText)),
      m_helpContextId(helpContextId)
{
    // A tool-style dialog keeps the window off the task bar; no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_ok->setDefaultButton(true);
    m_cancel->setCancelButton(true);
    m_help->setVisible(helpContextId != 0);
    connect(m_ok, &kvcmctl1::FlatButton::Click, this, &CommonDialogFrame::confirm);
    connect(m_cancel, &kvcmctl1::FlatButton::Click, this, &CommonDialogFrame::cancel);
    connect(m_help, &kvcmctl1::FlatButton::Click, this, [this] {
        Panels::basPanels::ShowContextHelp(library(), QVariant::fromValue<QObject*>(this),
                                           m_helpContextId);
    });
}

void CommonDialogFrame::setHelpContextId(qint32 id)
{
    m_helpContextId = id;
    m_help->setVisible(id != 0);
}

kvcmctl1::FlatButton* CommonDialogFrame::makeButton(const char* name, int textId)
{
    auto* button = new kvcmctl1::FlatButton(this);
    button->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(button, QString::number(textId));
    return button;
}

void CommonDialogFrame::confirm()
{
    try {
        storeValues();
    } catch (const std::exception&) {
        reject(); // what was stored before the failure stays stored
        return;
    }
    accept();
}

void CommonDialogFrame::cancel()
{
    cancelling();
    reject();
}

void CommonDialogFrame::fixSize(int width, int height)
{
    setFixedSize(width, height);
}

void CommonDialogFrame::showEvent(QShowEvent* event)
{
    watchKeys(this);
    if (!m_centred)
        centre();
    Panels::DialogWindow::showEvent(event);
}

void CommonDialogFrame::centre()
{
    m_centred = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void CommonDialogFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The opener may have left the hourglass up.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        activated();
    }
    Panels::DialogWindow::changeEvent(event);
}

void CommonDialogFrame::closeEvent(QCloseEvent* event)
{
    // The program closes its dialogs through OK and Cancel, so a close request is the close
    // box, unless the session is ending.
    if (QCoreApplication::closingDown() || qApp->isSavingSession()) {
        const bool cancelled = library().dialogCancelled;
        Panels::DialogWindow::closeEvent(event);
        library().dialogCancelled = cancelled;
        return;
    }
    if (!m_cancel->Enabled()) {
        event->ignore();
        return;
    }
    Panels::DialogWindow::closeEvent(event); // rejects: the dialog ends as cancelled
}

void CommonDialogFrame::watchKeys(QObject* object)
{
    object->removeEventFilter(this);
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType())
            watchKeys(child);
    }
}

bool CommonDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return Panels::DialogWindow::eventFilter(watched, event);
}

void CommonDialogFrame::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(QApplication::focusWidget(), event))
        Panels::DialogWindow::keyPressEvent(event);
}

bool CommonDialogFrame::handleKey(QObject* target, QKeyEvent* event)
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
