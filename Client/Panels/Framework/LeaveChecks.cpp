#include "LeaveChecks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>
#include <exception>

namespace Panels {

LeaveChecks::LeaveChecks(QObject* parent) : QObject(parent) {}

void LeaveChecks::add(QWidget* control, Check check)
{
    m_checks.insert(control, std::move(check));
    control->installEventFilter(this);
    // An editable combo box's own line edit may hold the focus for it.
    for (QWidget* inner : control->findChildren<QWidget*>())
        inner->installEventFilter(this);
    connect(control, &QObject::destroyed, this,
            [this, control] { m_checks.remove(static_cast<QWidget*>(control)); });
}

void LeaveChecks::skipFor(QWidget* control)
{
    m_noValidation.append(control);
}

QWidget* LeaveChecks::checkedControlOf(QWidget* widget) const
{
    for (QWidget* at = widget; at; at = at->parentWidget()) {
        if (m_checks.contains(at))
            return at;
    }
    return nullptr;
}

bool LeaveChecks::causesValidation(QWidget* widget) const
{
    for (const QPointer<QWidget>& exempt : m_noValidation) {
        if (exempt && widget && (widget == exempt || exempt->isAncestorOf(widget)))
            return false;
    }
    return true;
}

bool LeaveChecks::checkFocused()
{
    if (m_refused)
        return false;
    QWidget* control = checkedControlOf(QApplication::focusWidget());
    return !control || check(control);
}

bool LeaveChecks::check(QWidget* control)
{
    if (run(control))
        return true;
    control->setFocus();
    return false;
}

bool LeaveChecks::run(QWidget* control)
{
    if (m_checking)
        return true; // a check that opens a dialog moves the focus itself
    const auto found = m_checks.constFind(control);
    if (found == m_checks.constEnd())
        return true;
    const Check check = found.value(); // the check may remove controls meanwhile
    m_checking = true;
    const QPointer<LeaveChecks> alive(this);
    bool passed = false;
    try {
        passed = check();
    } catch (const std::exception&) {
        passed = false;
    }
    if (alive)
        m_checking = false;
    return passed;
}

void LeaveChecks::refuse(QWidget* control)
{
    m_refused = control;
    // The focus is already moving: it comes back once the move is done.
    QTimer::singleShot(0, control, [this, control] {
        control->setFocus();
        m_refused = nullptr;
    });
}

bool LeaveChecks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        m_left = nullptr; // the next leave is a new one
    if (event->type() != QEvent::FocusOut || m_checking)
        return QObject::eventFilter(watched, event);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    QWidget* control = checkedControlOf(qobject_cast<QWidget*>(watched));
    QWidget* next = QApplication::focusWidget();
    const bool leavesWindow =
        reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    // A combo box and its line edit both lose the focus: one check for the move.
    if (!control || leavesWindow || !next || checkedControlOf(next) == control ||
        control == m_left || !causesValidation(next))
        return QObject::eventFilter(watched, event);
    m_left = control;
    if (!run(control))
        refuse(control);
    return QObject::eventFilter(watched, event);
}

} // namespace Panels
