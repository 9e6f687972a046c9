/*
 * Filters the mouse events of an edit field to run its drags in place of the field. A left press
 * on the selection is held back and remembered; from there either a move that goes far enough
 * starts the drag, or a release turns the press into a plain click. Other events go on to the
 * field.
 */
#include "CopyOnlyTextDrag.h"

#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

CopyOnlyTextDrag* CopyOnlyTextDrag::install(QLineEdit* field)
{
    return new CopyOnlyTextDrag(field);
}

CopyOnlyTextDrag::CopyOnlyTextDrag(QLineEdit* field) : QObject(field), m_field(field)
{
    // The field's own drag would offer moving the text as well.
    field->setDragEnabled(false);
    field->installEventFilter(this);
}

bool CopyOnlyTextDrag::startsOnSelection(const QPoint& at) const
{
    // Without a selection selectionStart() is -1, which must not enter the range test below.
    if (!m_field->hasSelectedText())
        return false;
    const int position = m_field->cursorPositionAt(at);
    const int start = m_field->selectionStart();
    // The end is exclusive: three characters selected from 2 cover positions 2 to 4.
    return position >= start && position < start + m_field->selectedText().size();
}

bool CopyOnlyTextDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressedAt = mouse->position().toPoint();
        m_pressedOnSelection = mouse->button() == Qt::LeftButton && startsOnSelection(m_pressedAt);
        // A press on the selection keeps it, so that it can be dragged.
        return m_pressedOnSelection;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_pressedOnSelection) {
        // The field never saw the press, so the click's effect, no selection and the cursor at
        // that place, is made up for here.
        m_pressedOnSelection = false;
        m_field->deselect();
        m_field->setCursorPosition(m_field->cursorPositionAt(m_pressedAt));
        return false;
    }
    if (event->type() != QEvent::MouseMove || !m_pressedOnSelection)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if ((mouse->position().toPoint() - m_pressedAt).manhattanLength() <
        QApplication::startDragDistance())
        return true;
    // Cleared before the drag, because exec() runs until the drop and the release may not reach
    // the field.
    m_pressedOnSelection = false;
    auto* data = new QMimeData;
    data->setText(m_field->selectedText());
    auto* drag = new QDrag(m_field);
    drag->setMimeData(data);
    runDrag(drag, Qt::CopyAction);
    return true;
}

void CopyOnlyTextDrag::runDrag(QDrag* drag, Qt::DropActions allowed)
{
    drag->exec(allowed, Qt::CopyAction);
}
