#pragma once

#include <QObject>
#include <QPoint>

class QDrag;
class QLineEdit;

// Lets the selected text of an edit field be dragged out as a copy only: the field stays as
// it is whatever the drop target would like to do with the text.
class CopyOnlyTextDrag : public QObject
{
    Q_OBJECT

public:
    // Watches the field; it owns the watcher.
    static CopyOnlyTextDrag* install(QLineEdit* field);

protected:
    explicit CopyOnlyTextDrag(QLineEdit* field);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs the drag offering only the given effects.
    virtual void runDrag(QDrag* drag, Qt::DropActions allowed);

private:
    bool startsOnSelection(const QPoint& at) const;

    QLineEdit* m_field;
    QPoint m_pressedAt;
    bool m_pressedOnSelection = false;
};
