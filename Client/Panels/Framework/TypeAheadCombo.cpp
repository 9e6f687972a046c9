/*
 * Completes typed text with entries of the box. A key first passes keyPressEvent, which notes
 * whether completion is off; the base class then lets it change the text, and the edit arrives in
 * onTextEdited, which reads that note. A single character refills the box from the list source,
 * then complete picks an entry and leaves the untyped rest selected, so that the next key
 * overwrites it. The optional drop-down is a QCompleter on the box's own model, whose choice is
 * turned back into an index of the box.
 */
#include "TypeAheadCombo.h"

#include "ListRows.h"
#include "Results.h"
#include "Variant.h"
#include "basCombos.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

TypeAheadCombo::TypeAheadCombo(QWidget* parent) : SortedComboBox(parent)
{
    setEditable(true);
    setSorted(true);
    setCompleter(nullptr); // the box completes by its own rule
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TypeAheadCombo::onTextEdited);
}

void TypeAheadCombo::setDropDownWhenFilled(bool drop)
{
    // A call that asks for the present state does nothing. The QPointer turns null by itself when
    // the completer is deleted, so it doubles as the on/off state.
    if (drop == !m_dropList.isNull())
        return;
    if (!drop) {
        delete m_dropList;
        return;
    }
    m_dropList = new QCompleter(model(), this);
    m_dropList->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_dropList->setCaseSensitivity(Qt::CaseInsensitive);
    m_dropList->setWidget(lineEdit());
    connect(m_dropList, qOverload<const QString&>(&QCompleter::activated), this,
            &TypeAheadCombo::chooseFromList);
}

bool TypeAheadCombo::listDroppedDown() const
{
    return m_dropList && m_dropList->popup()->isVisible();
}

void TypeAheadCombo::dropDown()
{
    // The completion mode is unfiltered, so the prefix hides no entries; it decides which one is
    // marked as current.
    m_dropList->setCompletionPrefix(currentText());
    m_dropList->complete();
}

void TypeAheadCombo::chooseFromList(const QString& text)
{
    const int chosen = findText(text, Qt::MatchFixedString);
    if (chosen < 0)
        return;
    setCurrentIndex(chosen);
    // setCurrentIndex alone does not emit activated, so it is sent here for listeners that wait
    // for a user's choice.
    Q_EMIT activated(chosen);
}

int TypeAheadCombo::shownIndex() const
{
    const int index = currentIndex();
    // Free typing changes the text without moving the current index, so the index counts only
    // while its entry still matches the text.
    if (index < 0 || itemText(index).compare(currentText().trimmed(), Qt::CaseInsensitive) != 0)
        return -1;
    return index;
}

void TypeAheadCombo::showOnly(const QString& name, qint32 id)
{
    clear();
    addAndSelect(name, id);
}

int TypeAheadCombo::addAndSelect(const QString& name, qint32 id)
{
    AddItem(name, id);
    // The box sorts, so the new entry's position is not known from adding it and is looked up by
    // id.
    const int position = Panels::basCombos::FindComboItem(this, id);
    setCurrentIndex(position);
    return position;
}

int TypeAheadCombo::selectRecord(const QString& name, qint32 id)
{
    const int held = Panels::basCombos::FindComboItem(this, id);
    if (held < 0)
        return addAndSelect(name, id);
    setCurrentIndex(held);
    return held;
}

void TypeAheadCombo::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    case Qt::Key_Period:
    case Qt::Key_Backspace:
        m_skipCompletion = true;
        break;
    default:
        if (!event->text().isEmpty()) {
            // The key has not reached the text yet, so this tests the text as it was before the
            // key.
            if (currentText().trimmed().isEmpty())
                Q_EMIT typingStarted();
            m_skipCompletion = false;
        }
        break;
    }
    SortedComboBox::keyPressEvent(event);
}

void TypeAheadCombo::onTextEdited(const QString& text)
{
    if (m_skipCompletion)
        return;
    if (text.size() == 1)
        fillFor(text);
    complete(text);
    Q_EMIT textTyped();
}

void TypeAheadCombo::fillFor(const QString& first)
{
    TW3Lib::Results* list = m_source ? m_source() : nullptr;
    if (!list)
        return;
    fillWithNamesBeginning(first, list);
    if (count() == 0) {
        // clear() also emptied the edit text, so the typed character is put back.
        setEditText(first);
        return;
    }
    setCurrentIndex(0);
    // The first character counts as typed and the rest is selected; complete later reads its caret
    // from this selection.
    lineEdit()->setSelection(1, currentText().size() - 1);
    if (m_dropList)
        dropDown();
}

// The names that begin with the typed text, compared in memory without regard to case: the
// text is only itself, never a pattern ("%", "_", "*" and "'" included), and the shared list
// is read from a copy, so neither its filter nor its current row changes for other windows.
void TypeAheadCombo::fillWithNamesBeginning(const QString& start, TW3Lib::Results* list)
{
    TW3Lib::ListRows rows;
    rows.load(list);
    const int nameColumn = rows.columnOf(QStringLiteral("Name"));
    const int idColumn = rows.columnOf(QStringLiteral("ID"));
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    blockSignals(true);
    clear();
    // If either column is missing the loop does not run and the box stays empty.
    for (int position = 0; nameColumn >= 0 && idColumn >= 0 && position < rows.count();
         ++position) {
        const QVariant name = rows.value(position, nameColumn);
        if (name.isNull() || !name.isValid())
            break; // a row without a name ends the list there, as FillCombo does
        const QString text = Vb::CStr(name);
        if (text.startsWith(start, Qt::CaseInsensitive))
            AddItem(text, Vb::CLng(rows.value(position, idColumn)));
    }
    blockSignals(false);
    setUpdatesEnabled(updates);
}

int TypeAheadCombo::completionOf(const QComboBox* box, const QString& typed)
{
    const int count = box->count();
    if (typed.isEmpty())
        return -1;
    for (int step = 1; step <= count; ++step) {
        // With three entries the order is 1, 2, 0; with a single one, 1 % 1 gives 0. An empty box
        // never enters the loop, so there is no division by zero.
        const int index = step % count;
        if (box->itemText(index).startsWith(typed, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

// A name typed in full stays that name: the completion would take a longer one it begins
// when the name is the box's first entry.
void TypeAheadCombo::complete(const QString& typed)
{
    int index = findText(typed, Qt::MatchFixedString);
    if (index < 0)
        index = completionOf(this, currentText());
    if (index < 0)
        return;
    // After a fill the cursor stands behind the selected rest, so the start of the selection, not
    // the cursor, tells where the typed part ends. It is read before setCurrentIndex replaces the
    // text.
    const int caret =
        lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    setUpdatesEnabled(false);
    setCurrentIndex(index);
    lineEdit()->setSelection(caret, currentText().size() - caret);
    setUpdatesEnabled(true);
    if (listDroppedDown())
        dropDown(); // the open list follows the entry
}
