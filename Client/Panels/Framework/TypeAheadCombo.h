#pragma once

#include "SortedComboBox.h"

#include <QPointer>
#include <functional>

class QCompleter;

namespace TW3Lib {
class Results;
}

// The editable, sorted box that completes what the user types from one of the application's
// cached lists: the first character typed fills it with the names that begin with that
// character, compared as plain text without regard to case ("%" and "'" are only themselves),
// from a copy of the list, so the shared list is never narrowed (a box without a list source
// keeps the entries it was filled with); every later change completes the text with an entry,
// the entry of that very name when the whole name was typed.
// Backspace and full stop switch the completion off until another key; Enter never reaches
// the text (the window handles it).
class TypeAheadCombo : public SortedComboBox
{
    Q_OBJECT

public:
    using ListSource = std::function<TW3Lib::Results*()>;

    explicit TypeAheadCombo(QWidget* parent = nullptr);

    void setListSource(ListSource source) { m_source = std::move(source); }
    // Drops the list down once it is filled (Options.DropDown). The list that drops is a
    // completion list, which leaves the keys to the box, as a combo box's own list would not.
    void setDropDownWhenFilled(bool drop);
    bool listDroppedDown() const;
    // The entry the box shows, -1 when its text names none.
    int shownIndex() const;
    // Makes the record the one entry of the box, selected.
    void showOnly(const QString& name, qint32 id);
    // Adds the record and selects it; its position.
    int addAndSelect(const QString& name, qint32 id);
    // Selects the record's entry, added first when the box holds none; its position.
    int selectRecord(const QString& name, qint32 id);
    // The entry that typed text completes to, -1 for none: the first whose text begins with
    // it, ignoring case, searched from the second entry and the first last, so that a longer
    // name wins over its own start.
    static int completionOf(const QComboBox* box, const QString& typed);

Q_SIGNALS:
    // A key other than backspace and full stop reaches a box whose trimmed text is empty.
    void typingStarted();
    // The text changed as the user typed, after its completion.
    void textTyped();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onTextEdited(const QString& text);
    void fillFor(const QString& first);
    void fillWithNamesBeginning(const QString& start, TW3Lib::Results* list);
    void complete(const QString& typed);
    void dropDown();
    void chooseFromList(const QString& text);

    ListSource m_source;
    QPointer<QCompleter> m_dropList;
    bool m_skipCompletion = false;
};
