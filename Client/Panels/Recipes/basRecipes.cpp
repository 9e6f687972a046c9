#include "basRecipes.h"

#include "LibraryContext.h"

#include <Helper.h>

#include <QComboBox>

namespace basRecipes {

namespace {

// An entry's text: a text id, or the literal number the list shows where it has no text.
struct Choice
{
    qint32 textId;
    const char* literal;
    int value;
};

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

} // namespace basRecipes
