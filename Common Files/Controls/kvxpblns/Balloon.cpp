/*
 * Attaches a balloon tip and a cue text to one input field. setControl puts this object on the
 * field as an event filter; from then on focus changes switch the cue on and off, and typing,
 * clicking or leaving hides the tip. The tip window is created by the first ShowBalloonTip that
 * has a field, and is reused afterwards.
 */
#include "Balloon.h"

#include "Component.h"
#include "ErrorBox.h"
#include "TipWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

PANTRIO_COMPONENT("kvxpblns.Balloon", Balloon);

Balloon::Balloon(QObject* parent) : QObject(parent) {}

Balloon::~Balloon()
{
    // The window has no parent widget to delete it, so it must go here; the pointer is null if
    // none was ever shown.
    delete m_window.data();
}

void Balloon::setControl(QObject* control)
{
    kvxpblns::trapErrors("Balloon", "Control_Let", [&] {
        QWidget* edit = nullptr;
        if (auto* textBox = qobject_cast<QLineEdit*>(control)) {
            edit = textBox;
        } else if (auto* comboBox = qobject_cast<QComboBox*>(control)) {
            // An editable combo box receives focus and keys in its inner line edit, so the filter
            // has to sit there.
            edit = comboBox->lineEdit() ? static_cast<QWidget*>(comboBox->lineEdit()) : comboBox;
        } else {
            // Thrown before any member changes, so the previous field stays attached. A null
            // control ends here too, because both casts give null.
            throw KvError(0x800403E8, QStringLiteral("kvxpblns.Balloon"),
                          QStringLiteral("Control must be a TextBox or a ComboBox"));
        }
        HideBalloonTip();
        if (m_edit)
            m_edit->removeEventFilter(this);
        m_control = control;
        m_edit = edit;
        m_edit->installEventFilter(this);
    });
}

void Balloon::setCueBanner(const QString& text)
{
    m_cueBanner = text;
    // Without a field this only stores the text; a focused field gets it at its next FocusOut.
    showCue(m_edit && !m_edit->hasFocus());
}

void Balloon::ShowBalloonTip()
{
    if (!m_edit)
        return;
    if (!m_window)
        m_window = new TipWindow;
    // Title, icon and text are handed over at each show, so property changes made while the
    // balloon is up appear at the next call.
    m_window->setTitle(m_title, m_icon);
    m_window->setText(m_text);
    // The balloon points at the field from below, like the edit's own balloon.
    m_window->showAt(m_edit->mapToGlobal(QPoint(0, m_edit->height())));
}

void Balloon::HideBalloonTip()
{
    if (m_window)
        m_window->hide();
}

bool Balloon::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        showCue(false);
        break;
    case QEvent::FocusOut:
        showCue(true);
        HideBalloonTip();
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        // Typing, clicking or leaving the field dismisses the balloon.
        HideBalloonTip();
        break;
    default:
        break;
    }
    // The events are only observed: the base filter returns false, and the field still handles
    // them.
    return QObject::eventFilter(watched, event);
}

void Balloon::showCue(bool visible)
{
    // The cue banner is hidden while the field has the focus.
    const QString cue = visible ? m_cueBanner : QString();
    if (auto* textBox = qobject_cast<QLineEdit*>(m_edit.data()))
        textBox->setPlaceholderText(cue);
    else if (auto* comboBox = qobject_cast<QComboBox*>(m_edit.data()))
        comboBox->setPlaceholderText(cue);
}
