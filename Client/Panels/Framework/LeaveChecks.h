#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace Panels {

// The check a control runs when the focus leaves it, as a form's Validate event: a control
// whose check fails keeps the focus. A move to a control that causes no validation (Help,
// Cancel) or out of the window skips the check; OK and Enter run the focused control's check
// through checkFocused before they act.
class LeaveChecks : public QObject
{
    Q_OBJECT

public:
    using Check = std::function<bool()>;

    explicit LeaveChecks(QObject* parent = nullptr);

    void add(QWidget* control, Check check);
    // The focus may move to this control without a check (CausesValidation off).
    void skipFor(QWidget* control);
    // Runs the check of the control that holds the focus; false when it fails, or when a
    // refused leave is still taking the focus back.
    bool checkFocused();
    // Runs one control's check; a failed check gives that control the focus.
    bool check(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* checkedControlOf(QWidget* widget) const;
    bool causesValidation(QWidget* widget) const;
    bool run(QWidget* control);
    void refuse(QWidget* control);

    QHash<QWidget*, Check> m_checks;
    QList<QPointer<QWidget>> m_noValidation;
    QPointer<QWidget> m_refused;
    QPointer<QWidget> m_left;
    bool m_checking = false;
};

} // namespace Panels
