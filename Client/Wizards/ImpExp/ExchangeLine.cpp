/*
 * Turns one ingredient line of fixed columns into a recipe item, and turns an item's parts back
 * into such a line. Reading first cuts the line into texts, then looks up ingredient, unit and
 * preparation, and puts texts that got no id into the notes before the item is added to the
 * current recipe in the shared state. Reading and writing share the same marks and column
 * constants, so a change to one side has to be made to the other. Notes pass through a pair of
 * escaping functions that keep several lines on one.
 */
#include "ExchangeLine.h"

#include "ImportCaches.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "ImportText.h"
#include "LineQuantity.h"
#include "LookupMatcher.h"
#include "Recipe.h"
#include "RecipeItem.h"
#include "RecipeItems.h"
#include "twEnums.h"

namespace ImpExp {

namespace {

const QString preparationMark = QStringLiteral(" -- ");
const QString notesMark = QStringLiteral(" // ");
const QString textMark = QStringLiteral("* ");

struct ExchangeParts
{
    bool text = false;
    QString quantity;
    QString unit;
    QString name;
    QString preparation;
    QString notes;
};

// The columns of a line the writer wrote: blanks where they part quantity, unit and name.
bool cutExchangeLine(const QString& line, ExchangeParts& parts)
{
    // The size test comes first, so that both separator positions exist, and it also asks for at
    // least one character of name. With the constants as they are, a line needs 23 characters, and
    // the characters at index 8 and 21 must be blanks.
    if (line.size() <= ExchangeLine::NameStart || line.at(ExchangeLine::UnitStart - 1) != u' ' ||
        line.at(ExchangeLine::NameStart - 1) != u' ')
        return false;
    parts.quantity = line.left(ExchangeLine::UnitStart - 1).trimmed();
    parts.unit = line.mid(ExchangeLine::UnitStart, ExchangeLine::UnitWidth).trimmed();
    QString body = ImportText::trimSpaces(line.mid(ExchangeLine::NameStart));
    parts.text = body.startsWith(textMark);
    if (parts.text)
        body.remove(0, textMark.size());
    // Notes are cut off before the preparation is looked for, so that " -- " inside the notes
    // stays there. "Onion -- diced // old -- dry" gives the name "Onion", the preparation "diced"
    // and the notes "old -- dry".
    if (const qsizetype notes = body.indexOf(notesMark); notes >= 0) {
        parts.notes = ExchangeLine::unescaped(QStringView(body).mid(notes + notesMark.size()));
        body.truncate(notes);
    }
    // A line of text has no preparation: dashes in "* For the sauce -- see below" stay part of the
    // text.
    if (const qsizetype preparation = parts.text ? -1 : body.indexOf(preparationMark);
        preparation >= 0) {
        parts.preparation = ImportText::trimSpaces(body.mid(preparation + preparationMark.size()));
        body.truncate(preparation);
    }
    parts.name = parts.text ? body : ImportText::trimSpaces(body);
    return !parts.name.isEmpty();
}

// The id a list gives a text, 0 for none; what an alias asks instead goes to the notes.
qint32 matchedOrNoted(qint32 (*match)(const QString&, qint32&), const QString& text, QString& notes)
{
    // A blank unit column is no unit, so neither the matcher nor the notes see it.
    if (text.isEmpty())
        return 0;
    qint32 action = twActionNone;
    const qint32 id = match(text, action);
    if (action == twActionNone)
        return id;
    // The text goes in front of notes already there, on a line of its own, and the item gets no id
    // for it.
    notes = notes.isEmpty() ? text : text + QStringLiteral("\r\n") + notes;
    return 0;
}

// The preparation of exactly that name, regardless of case; 0 for none. The names are put in a
// map once for each state of the run's lists.
qint32 preparationNamed(const QString& text)
{
    if (text.isEmpty())
        return 0;
    static quint64 generation = 0;
    static ImportText::TextMap<qint32> named;
    // The test for an empty map fills it on a first call even if the generation is still 0, and
    // reads the list again as long as it had no rows.
    if (generation != ImportCaches::generation() || named.empty()) {
        named.clear();
        // Longest names first, then by id: the first row of a name is the one kept.
        for (const PreparationRow& row : ImportCaches::preparations())
            named.emplace(row.name, row.id);
        generation = ImportCaches::generation();
    }
    const auto found = named.find(text.toLower());
    return found == named.end() ? 0 : found->second;
}

} // namespace

// Lines of another shape are turned down before the recipe is touched, so the caller can still
// read them by other rules. A name found in the ingredient cache wins; one not found, with
// quantity and unit both blank, becomes a line of text, and the matcher is asked just for the
// rest.
ExchangeLine::Read ExchangeLine::add(const QString& line)
{
    ExchangeParts parts;
    TW3Lib::Recipe* recipe = state().CurrentRecipe;
    if (state().LearnMode || !recipe || !cutExchangeLine(line, parts))
        return Read::NotOurs;
    TW3Lib::RecipeItems* items = recipe->Items();
    if (!items)
        return Read::NotOurs;
    qint32 kind = TW3Lib::twRecipeIngredient;
    qint32 ingredient = parts.text ? 0 : ImportCaches::ingredientNamed(parts.name);
    if (parts.text || (ingredient == 0 && parts.quantity.isEmpty() && parts.unit.isEmpty())) {
        kind = TW3Lib::twRecipeText;
    } else if (ingredient == 0) {
        qint32 action = twActionNone;
        ingredient = LookupMatcher::matchIngredient(parts.name, action);
        // This has to be tested before the check for ids of 0 or less, which would otherwise turn
        // a refusal into a line of text. Nothing has been added to the recipe at this point.
        if (ingredient == twRecipeRefused)
            return Read::Refused;
        // Without a usable ingredient the line is kept as text; quantity, unit and name are still
        // handed to the item below.
        if (ingredient <= 0 || action != twActionNone) {
            kind = TW3Lib::twRecipeText;
            ingredient = 0;
        }
    }
    // Unit, preparation and quantity are handled in this order because the first two put their
    // text in front of the notes. With notes "hot", a unit "cup" that asks for an action and an
    // unknown preparation "diced", the notes become "diced", "cup", "hot", each on its own line.
    const qint32 unit = matchedOrNoted(&LookupMatcher::matchUnit, parts.unit, parts.notes);
    const qint32 preparation = preparationNamed(parts.preparation);
    // What follows the dashes and names no preparation is a note, as the writer wrote a line's
    // notes there before they had a mark of their own.
    if (preparation == 0 && !parts.preparation.isEmpty())
        parts.notes = parts.notes.isEmpty()
                          ? parts.preparation
                          : parts.preparation + QStringLiteral("\r\n") + parts.notes;
    const QString quantity = LineQuantity::kept(parts.quantity, parts.notes, *recipe);
    TW3Lib::RecipeItem* added =
        items->Add(kind, ingredient, quantity.isEmpty() ? QVariant() : QVariant(quantity), unit,
                   preparation, parts.name, 0, nullptr);
    if (added && !parts.notes.isEmpty())
        added->setNotes(parts.notes);
    return Read::Added;
}

// Pads to the columns that the reader cuts at: 8 for the quantity, a blank, 12 for the unit, a
// blank, so the name starts at index 22. Padding does not shorten, so a quantity over 8 or a unit
// over 12 characters moves what follows it.
QString ExchangeLine::written(bool text, const QString& quantity, const QString& unit,
                              const QString& name, const QString& preparation, const QString& notes)
{
    QString line = quantity.leftJustified(UnitStart - 1) + QLatin1Char(' ') +
                   unit.leftJustified(UnitWidth) + QLatin1Char(' ') +
                   (text ? textMark + name : name);
    if (!preparation.isEmpty())
        line += preparationMark + preparation;
    if (!notes.isEmpty())
        line += notesMark + escaped(notes);
    return line;
}

QString ExchangeLine::escaped(const QString& text)
{
    QString result = text;
    // Backslashes are doubled first; done later, this would also double those that the line breaks
    // have just been given. The pair "\r\n" goes before its single characters so that it yields
    // one "\n" and not two.
    result.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    result.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
    result.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return result;
}

// Reads in one pass, since each backslash decides about the character after it: two backslashes
// and an "n" give a backslash and an "n", not a line break. Line breaks come back as "\r\n",
// whichever kind was written.
QString ExchangeLine::unescaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (character != u'\\' || index + 1 == text.size()) {
            result += character;
            continue;
        }
        const QChar next = text.at(++index);
        if (next == u'n')
            result += QStringLiteral("\r\n");
        else
            result += next;
    }
    return result;
}

} // namespace ImpExp
