/*
 * Fills the recipe panels' combo boxes and holds the context they share. The rating, effort and
 * taste boxes get fixed entries through one helper, which translates text ids with the helper
 * object of that context. The categories are read from the application's list, filtered by type,
 * and the half hours are computed.
 */
#include "basRecipes.h"

#include "LibraryContext.h"

#include "RecipeDetailsSteps.h"
#include "Swallowed.h"
#include <Application.h>
#include <Helper.h>
#include <ResultRow.h>
#include <Results.h>
#include <Variant.h>

#include <QComboBox>
#include <QDateTime>

namespace basRecipes {

namespace {

// An entry's text: a text id, or the literal number the list shows where it has no text.
struct Choice
{
    // Ignored when literal is set, which is why the number entries pass 0 here.
    qint32 textId;
    const char* literal;
    int value;
};

// Without a helper the text is empty, yet the entry is still added with its value, so item data
// stays usable.
QString choiceText(const Choice& choice)
{
    if (choice.literal)
        return QString::fromLatin1(choice.literal);
    Resource::Helper* helper = Library().helper();
    return helper ? helper->Translate(choice.textId) : QString();
}

void fill(QComboBox* combo, std::initializer_list<Choice> choices)
{
    if (!combo)
        return;
    combo->clear();
    for (const Choice& choice : choices)
        combo->addItem(choiceText(choice), choice.value);
}

} // namespace

Panels::LibraryContext& Library()
{
    // Built on the first call and shared afterwards; callers get a reference to the same object.
    static Panels::LibraryContext library(QStringLiteral("pnlRecipes"), QStringLiteral("Recipes"));
    return library;
}

void FillRatingCombo(QComboBox* combo)
{
    fill(combo, {{9543, nullptr, 0},
                 {9532, nullptr, 1},
                 {0, "2", 2},
                 {0, "3", 3},
                 {0, "4", 4},
                 {9533, nullptr, 5}});
}

void FillEffortCombo(QComboBox* combo)
{
    fill(combo, {{7263, nullptr, 1}, {7264, nullptr, 2}, {7265, nullptr, 3}});
}

void FillTasteCombos(const QList<QComboBox*>& combos)
{
    for (QComboBox* combo : combos)
        fill(combo,
             {{8034, nullptr, 0}, {7547, nullptr, 1}, {7548, nullptr, 2}, {7549, nullptr, 3}});
}

void FillHalfHours(QComboBox* combo)
{
    combo->clear();
    // Counted on a fixed day in universal time, so that no clock change shifts them.
    QDateTime at(QDate(2004, 1, 1), QTime(23, 30), Qt::UTC);
    // The step is added before the entry, so starting at 23:30 makes the first entry 00:00 and the
    // 48th 23:30.
    for (int step = 0; step < 48; ++step) {
        at = at.addSecs(30 * 60);
        combo->addItem(at.toString(QStringLiteral("HH:mm")));
    }
    // Entry 19 is 19 × 30 = 570 minutes after midnight, that is 09:30.
    combo->setCurrentIndex(19);
}

void FillRecipeCategories(QComboBox* combo)
{
    TW3Lib::Application* application = Library().application();
    if (!combo || !application)
        return;
    const bool updates = combo->updatesEnabled();
    combo->setUpdatesEnabled(false);
    // Keeps clearing and filling from looking like choices of the user to whatever listens to the
    // box. Signals and repainting are switched back on after the guarded step.
    combo->blockSignals(true);
    combo->clear();
    Platform::guardLoadStep("fill the recipe categories", "the entries added so far stay", [&] {
        TW3Lib::Results* all = application->Categories();
        for (auto row = TW3Lib::ResultRow::first(all); row; row = TW3Lib::ResultRow::next(all)) {
            // Drink (1) and meal (11) categories are the recipe ones.
            const int kind = Vb::CLng(row.value(QStringLiteral("Type")));
            if (kind != 1 && kind != 11)
                continue;
            const QString name = Vb::CStr(row.value(QStringLiteral("Name")));
            const qint32 id = Vb::CLng(row.value(QStringLiteral("ID")));
            RecipeDetailsSteps::addEntry(combo, name, id);
        }
    });
    combo->blockSignals(false);
    combo->setUpdatesEnabled(updates);
}

} // namespace basRecipes
