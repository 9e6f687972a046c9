#pragma once

#include <MessageSink.h>

#include <QString>
#include <QVariant>

class Parameters;
class RecipeEditing;
namespace Panels {
class PanelControl;
}

namespace TW3Lib {
class Recipe;
}

// How the recipe panel's commands talk to the user: dialogs through the panel's Form event
// with the panel's own bag, and translated message boxes. A dialog may run the event loop,
// during which the panel (and whatever it owns) can go: the answer says so, and a caller that
// hears Gone touches nothing of its own any more.
class RecipeRequests
{
public:
    enum class Answer { Confirmed, Cancelled, Gone };

    explicit RecipeRequests(RecipeEditing& editing);

    // The panel's bag, emptied.
    Parameters& clearedBag();
    // The panel's bag as the last dialog left it; none once it went.
    Parameters* bag() const;
    // Raises Form with the panel's bag. Confirmed when the panel and the bag lived through the
    // dialog and it was not cancelled.
    Answer ask(const QString& formName, const QVariant& recordMode = QVariant());
    // Serves pending events once; false when the panel went meanwhile.
    bool yield();

    QString text(qint32 id, const QVariant& first = QVariant(),
                 const QVariant& second = QVariant()) const;
    // A translated message box under the program's title.
    Platform::MessageAnswer
    message(qint32 id, Platform::MessageRequest::Icon icon,
            Platform::MessageRequest::Buttons buttons = Platform::MessageRequest::Buttons::Ok,
            const QVariant& first = QVariant(), const QVariant& second = QVariant()) const;
    // A message with an OK button; false when the panel went while it was shown.
    [[nodiscard]] bool tell(qint32 id, Platform::MessageRequest::Icon icon) const;
    // A Yes/No question with the question icon; true for Yes, false also when the panel went
    // while it was asked.
    bool confirm(qint32 id, const QVariant& first = QVariant(),
                 const QVariant& second = QVariant()) const;

    // The panel's recipe once it is stored: a recipe never saved gets the message
    // `notStoredText`; pending edits are saved when the user answers Yes to `saveQuestion`.
    // None when the command stops there (also when the panel went meanwhile).
    TW3Lib::Recipe* storedRecipe(qint32 notStoredText, qint32 saveQuestion);

    // Minutes of a recipe time text: "45", "1:30" (hours and minutes) or nothing readable (0).
    static int minutesOf(const QString& time);
    // The minutes a line's one-byte timing can hold; more are cut to that and traced.
    static quint8 clampedMinutes(int minutes, const char* what);

private:
    RecipeEditing& m_editing;
    Panels::PanelControl& m_panel;
};
