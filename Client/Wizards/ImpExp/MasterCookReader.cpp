/*
 * Carries recipes from a parsed document into the recipe database, one at a time, inside a batch.
 * readRecipes walks the document's list and readRecipe builds, fills and saves one recipe;
 * fillRecipe hands the element to the readers of categories, lines, cuisine and details. A line
 * that names a sub-recipe calls readRecipe again from within readLine, so reading is recursive.
 * Three records keep that in order: the indexes already read in this document, the names now being
 * read, and the ids of stored recipes in state(). Names, units and the like go through
 * LookupMatcher, whose action can turn a word into a note, heading, text line or property instead
 * of an id.
 */
#include "MasterCookReader.h"

#include "Application.h"
#include "ExtractRules.h"
#include "ImportBatch.h"
#include "ImportConfig.h"
#include "ImportDatabase.h"
#include "ImportDestination.h"
#include "ImportEnums.h"
#include "ImportFile.h"
#include "ImportReport.h"
#include "ImportState.h"
#include "ImportText.h"
#include "LineQuantity.h"
#include "LookupMatcher.h"
#include "MasterCookDocument.h"
#include "MessageSink.h"
#include "Properties.h"
#include "ReaderGuard.h"
#include "Recipe.h"
#include "RecipeImport.h"
#include "RecipeItem.h"
#include "RecipeItems.h"
#include "RecipeProcedures.h"
#include "SkipWords.h"
#include "Variant.h"
#include "twEnums.h"

#include <QSet>
#include <memory>

namespace ImpExp {

namespace {

const QString mxBreak = QStringLiteral("\r\n");

// Names of recipes being read, so that a recipe naming itself as a sub-recipe ends there.
QSet<QString>& recipesInProgress()
{
    // The set outlives a call, so each name put in has to be taken out again when its recipe is
    // done; one left behind would make readRecipe refuse that name from then on.
    static QSet<QString> names;
    return names;
}

// A recipe saved in a part of its own within the batch: one that fails is undone alone.
qint32 savedInPart(TW3Lib::Recipe& recipe)
{
    ImportPart part;
    const qint32 status = recipe.Save();
    // The commit is tried only after a Save that returned 0. If the commit fails, the caller still
    // gets a non-zero status and does not count the recipe as stored.
    if (status == 0 && !part.commit())
        return TW3Lib::twRecordNotInserted;
    return status;
}

// The key for recipesInProgress and ImportedRecipes: "Pie Crust" and "PIE CRUST" are one recipe
// there. childRecipeNamed, by contrast, compares names exactly.
QString nameKey(const QString& name)
{
    return name.toCaseFolded();
}

// The writers put an element's text on lines of its own: the line breaks and blanks around it
// are no part of it. The document's line breaks inside it (read as line feeds) become the
// line breaks the other readers store.
QString elementText(const QDomElement& element)
{
    QString text = element.text().trimmed();
    // Carriage returns go first, so that a text holding "\r\n" already does not end up with
    // "\r\r\n".
    if (text.contains(QLatin1Char('\n')))
        text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), mxBreak);
    return text;
}

QString childText(const QDomElement& element, const char* name)
{
    return elementText(element.firstChildElement(QString::fromLatin1(name)));
}

// childText gives an empty string for a missing child as well as for an empty one; this tells them
// apart, so that a missing element leaves the recipe's field untouched.
bool hasChild(const QDomElement& element, const char* name)
{
    return !element.firstChildElement(QString::fromLatin1(name)).isNull();
}

// Names, units and quantities are one line each: the line breaks and runs of blanks the
// writers leave in them are folded.
QString attributeOf(const QDomElement& element, const char* name)
{
    return element.attribute(QString::fromLatin1(name)).simplified();
}

QString preparationOf(const QDomElement& element)
{
    return childText(element, "IPrp").simplified();
}

// Adds a line of words alone, with no item, quantity, unit or preparation.
void addLine(TW3Lib::Recipe& recipe, qint32 kind, const QString& text)
{
    if (TW3Lib::RecipeItems* items = recipe.Items())
        items->Add(kind, 0, QVariant(), 0, 0, text, 0, nullptr);
}

void appendNotes(TW3Lib::Recipe& recipe, const QString& text, const QString& separator)
{
    // The separator stands only between two notes: "A" and then "B" give "A", separator, "B",
    // while the first note is stored as it is.
    const QString notes = recipe.Notes();
    recipe.setNotes(notes.isEmpty() ? text : notes + separator + text);
}

void addProperty(TW3Lib::Recipe& recipe, const QString& name, const QString& value)
{
    if (TW3Lib::Properties* properties = recipe.UserProperties())
        properties->Add(name, value);
}

bool raiseWorkItem(const QString& name)
{
    // Without a current import nobody is asked, and the answer is to go on.
    bool cancel = false;
    if (RecipeImport* current = state().CurrentImport)
        current->RaiseWorkEvent(QStringLiteral("WorkItem"), name, &cancel);
    return cancel;
}

void raiseWorkFile(const QString& path)
{
    if (RecipeImport* current = state().CurrentImport)
        current->RaiseWorkEvent(QStringLiteral("WorkFile"), path, nullptr);
}

// What one ingredient element becomes while it is read.
struct MasterCookLine
{
    qint32 kind = 0;
    // Id of the matched ingredient or sub-recipe; 0 while there is none.
    qint32 itemId = 0;
    QString quantity;
    qint32 unitId = 0;
    qint32 preparationId = 0;
    QString text;
    QString note;
    // True when the element has no name and its unit supplied the text; the unit is then not
    // matched as a unit too.
    bool unitAsText = false;
    // Texts that readLine adds to the recipe after the line itself.
    QStringList deferred;
};

qint32 kindOf(const QString& code)
{
    if (code == QLatin1String("R"))
        return TW3Lib::twRecipeRecipe;
    if (code == QLatin1String("S"))
        return TW3Lib::twRecipeHeader;
    if (code == QLatin1String("T"))
        return TW3Lib::twRecipeText;
    // A missing code arrives as an empty string and so means an ingredient, as does any unknown
    // one.
    return TW3Lib::twRecipeIngredient;
}

// Marks around a name make the line a heading or a text; a note in parentheses at the end
// goes to the line's note.
void readNameMarks(MasterCookLine& line)
{
    QString& text = line.text;
    if (text.isEmpty())
        return;
    const QChar first = text.front();
    const QChar last = text.back();
    // The size test keeps a lone "=" or "*", which is its own first and last character, from
    // becoming a heading. The marks stay in the text.
    if ((first == QLatin1Char('=') && last == QLatin1Char('=') && text.size() > 1) ||
        (first == QLatin1Char('*') && last == QLatin1Char('*') && text.size() > 1)) {
        line.kind = TW3Lib::twRecipeHeader;
        return;
    }
    // Tested before the trailing note, so that a name wholly in parentheses, such as "(see
    // below)", becomes a text line and not a note without a name.
    if ((first == QLatin1Char('(') && last == QLatin1Char(')')) ||
        text.startsWith(QLatin1String("= ("))) {
        line.kind = TW3Lib::twRecipeText;
        return;
    }
    // The parenthesis must have at least three characters before it: "Butter (soft)" opens at 7
    // and gives the name "Butter" and the note "(soft)", while "a (b)" opens at 2 and stays whole.
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (last == QLatin1Char(')') && open >= 3) {
        const QString note = ImportText::trimSpaces(text.mid(open));
        text = ImportText::trimSpaces(QString(text).remove(note));
        line.note = note;
    }
    // Runs after the note is taken off, so the dash that led to it goes too: "Butter - (soft)"
    // becomes "Butter -" and then "Butter".
    if (text.endsWith(QLatin1String(" -")))
        text = ImportText::trimSpaces(text.chopped(2));
}

// The action of a preparation or unit alias: a note, a heading at once or a text after.
void actOnDetail(TW3Lib::Recipe& recipe, MasterCookLine& line, qint32 action, const QString& text)
{
    // The line itself is added at the end of readLine, so a heading added here stands above it,
    // while a deferred text comes below it. Other actions do nothing.
    if (action == twActionAddNotes)
        line.note = line.note.isEmpty() ? text : line.note + mxBreak + text;
    else if (action == twActionAddHeader)
        addLine(recipe, TW3Lib::twRecipeHeader, text);
    else if (action == twActionAddText)
        line.deferred.append(text);
}

// The action of an ingredient alias; false when the element adds no line of its own.
bool actOnIngredient(TW3Lib::Recipe& recipe, MasterCookLine& line, qint32 action)
{
    // Receives the action of the second lookup, made when the alias says the word is really a
    // preparation or a unit. The id that lookup returns is not used, as the element becomes no
    // line that could carry it.
    qint32 next = twActionNone;
    switch (action) {
    case twActionAddHeader:
        line.kind = TW3Lib::twRecipeHeader;
        return true;
    case twActionAddText:
        line.kind = TW3Lib::twRecipeText;
        return true;
    case twActionAddNotes:
        line.note = line.note.isEmpty() ? line.text : line.note + mxBreak + line.text;
        return false;
    case twActionAddPreparation:
        LookupMatcher::matchPreparation(line.text, next);
        actOnDetail(recipe, line, next, line.text);
        return false;
    case twActionAddUnit:
        LookupMatcher::matchUnit(line.text, next);
        actOnDetail(recipe, line, next, line.text);
        return false;
    case twActionAddResource:
        LookupMatcher::matchResource(line.text);
        return false;
    case twActionAddProperty: {
        // Numbers the property after those the recipe has: with two present the new one is
        // "Property 3".
        TW3Lib::Properties* properties = recipe.UserProperties();
        const int number = properties ? properties->Count() + 1 : 1;
        addProperty(recipe, QStringLiteral("Property %1").arg(number), line.text);
        return false;
    }
    default:
        return false;
    }
}

// A line whose ingredient or sub-recipe could not be had (the ingredient list refuses a name
// with an unmatched parenthesis) stays in the recipe as the text it was written as.
void keepLineAsText(const QDomElement& element, MasterCookLine& line)
{
    // Rebuilds the line from the element's own words: quantity "2", unit "cup", name "Flour" and a
    // matched preparation "sifted" give "2 cup Flour, sifted". When the text is the unit already,
    // the unit is not put in front of it again.
    QStringList words{attributeOf(element, "qty")};
    if (!line.unitAsText)
        words.append(attributeOf(element, "unit"));
    words.append(line.text);
    // Missing attributes come as empty strings, which would leave stray blanks in the joined text.
    words.removeAll(QString());
    line.text = words.join(QLatin1Char(' '));
    const QString preparation = preparationOf(element);
    // A preparation that an alias turned into a note, heading or text has its id set to 0 and is
    // left out here, or it would appear twice.
    if (line.preparationId > 0 && !preparation.isEmpty())
        line.text += QStringLiteral(", ") + preparation;
    line.kind = TW3Lib::twRecipeText;
    // The words now hold the quantity, unit and preparation, so the fields are emptied to keep
    // them from being stored a second time.
    line.itemId = 0;
    line.quantity.clear();
    line.unitId = 0;
    line.preparationId = 0;
}

} // namespace

// One document being read: the recipes of it already read, by index, with their ids.
struct MasterCookReader::Reading
{
    // A reference only: the document must outlive the Reading, as it does in readRecipes.
    const MasterCookDocument& document;
    QString path;
    // An id of 0 marks a recipe that was begun but has no stored id, because it is still being
    // read, was refused or could not be saved.
    QHash<qsizetype, qint32> read;
};

qint32 MasterCookReader::readRecipes(const QString& path)
{
    raiseWorkFile(path);
    ImportConfig::load();
    state().CurrentFormat = QStringLiteral("mastercook");
    QByteArray bytes;
    const ImportFile::ReadResult result = ImportFile::read(path, bytes);
    if (result != ImportFile::ReadResult::Read)
        return result == ImportFile::ReadResult::TooLarge ? twReaderFileTooLarge
                                                          : twReaderFileMissing;
    const MasterCookDocument document(bytes);
    // The document holds its own decoded text, so the raw bytes need not stay in memory during the
    // import.
    bytes.clear();
    Reading reading{document, path, {}};
    // One transaction per batch, as the text formats write: one disk sync per batch.
    ImportBatch batch(ImportDatabase::database());
    const ReaderGuard guard;
    bool cancel = false;
    for (qsizetype index = 0; index < document.recipeCount() && !cancel; ++index) {
        if (reading.read.contains(index))
            continue; // read already, as a sub-recipe of one before it
        const QString name = document.recipeName(index);
        // Looked up before the recipe is read, since afterwards the search could find the one just
        // stored.
        const qint32 existing = ImportDestination::findImportId(QStringLiteral("recipes"),
                                                                QStringLiteral("name"), name);
        if (existing > 0 && state().DuplicatesAction == twDuplicatesDontImport) {
            ++state().RecipeTally.skipped;
        } else {
            // A cancel takes effect after this recipe: it is still read and the batch committed,
            // and only then does the caller get twReaderCancelled.
            cancel = raiseWorkItem(name);
            const qint32 id = readRecipe(reading, index);
            // Only a recipe that was really stored is filed as a duplicate; a refused one, or any
            // in learn mode, returns 0.
            if (id > 0 && existing > 0)
                ImportDestination::fileDuplicate(id);
        }
        if (!guard.yield())
            return twReaderCancelled;
        if (!batch.commitWhenDue())
            return TW3Lib::twRecordNotInserted;
    }
    if (!batch.commit())
        return TW3Lib::twRecordNotInserted;
    // A cancelled run returns before the document's error is looked at, so a break in the file is
    // reported only for runs that went through the whole list.
    if (cancel)
        return twReaderCancelled;
    if (document.error().isEmpty())
        return 0;
    // What came before a break is kept; a document with nothing whole before it fails.
    if (document.recipeCount() > 0)
        ImportReport::fileFailed(path, ImportReport::DocumentBreaksOff,
                                 {QString::number(document.errorLine()), document.error()});
    else if (document.tooDeep())
        ImportReport::fileFailed(path, ImportReport::DocumentTooDeep,
                                 {QString::number(MasterCookDocument::MaxDepth)});
    else
        ImportReport::fileFailed(
            path, ImportReport::NotADocument,
            {QStringLiteral("%1 (line %2)").arg(document.error()).arg(document.errorLine())});
    return 0;
}

qint32 MasterCookReader::readCuisines(const QString& path)
{
    raiseWorkFile(path);
    QByteArray bytes;
    if (ImportFile::read(path, bytes) != ImportFile::ReadResult::Read)
        return twReaderFileMissing;
    const MasterCookDocument document(bytes);
    // Unlike readRecipes, which keeps what came before a break, this refuses the whole document on
    // any error, before a single name is matched.
    if (!document.error().isEmpty()) {
        const QString reason =
            QStringLiteral("%1 (line %2)").arg(document.error()).arg(document.errorLine());
        Platform::MessageSink::show({reason, QString(), Platform::MessageRequest::Icon::Critical});
        return twReaderCancelled;
    }
    const ReaderGuard guard;
    for (const QString& name : document.texts(QStringLiteral("Natn"))) {
        const bool cancel = raiseWorkItem(name);
        // The id and the action are both dropped, as there is no recipe here to apply them to.
        qint32 action = 0;
        LookupMatcher::matchCuisine(name, action);
        if (!guard.yield() || cancel)
            return twReaderCancelled;
    }
    return 0;
}

// Returns the stored id, or 0 when there is none. It may run inside itself through fillRecipe and
// readLine; each level owns its recipe object and lets it go on return.
qint32 MasterCookReader::readRecipe(Reading& reading, qsizetype index)
{
    const QString name = reading.document.recipeName(index);
    const QString key = nameKey(name);
    TW3Lib::Application* application = state().Application;
    // This ends a cycle: while "A" is being read, a line in its sub-recipe "B" that names "A" gets
    // 0 here and does not recurse again.
    if (!application || recipesInProgress().contains(key))
        return 0;
    std::unique_ptr<TW3Lib::Recipe> recipe(
        qobject_cast<TW3Lib::Recipe*>(application->CreateItem(TW3Lib::twItemType::Recipe)));
    if (!recipe)
        return 0;
    // Entered before filling, so a recipe that fails is not tried again: if recipe 0 names recipe
    // 1 and that one is refused, the loop in readRecipes passes over index 1.
    reading.read.insert(index, 0);
    const QDomDocument document = reading.document.recipe(index);
    recipesInProgress().insert(key);
    // Starts as damaged, so an element that could not be parsed on its own is reported without
    // fillRecipe being called.
    qint32 refusal = ImportReport::RecipeDamaged;
    QStringList details;
    try {
        if (!document.isNull())
            refusal = fillRecipe(*recipe, reading, document.documentElement(), details);
    } catch (const std::exception&) {
        refusal = ImportReport::RecipeDamaged; // a damaged element abandons its recipe alone
    }
    // Stands after the catch, so the name is released whether filling succeeded, was refused or
    // threw a standard exception.
    recipesInProgress().remove(key);
    // Learn mode wants the lookups made while filling; the recipe is neither saved nor reported.
    if (state().LearnMode)
        return 0;
    if (refusal != 0) {
        ImportReport::recipeFailed(reading.path, name, ImportReport::Reason(refusal), details);
        return 0;
    }
    // Needs the lines in place and has to come before the save, so that the results are stored
    // with the recipe.
    if (state().ImportCriteria & twCriteriaRecipeRecalc)
        recipe->CalculateNutrients();
    if (const qint32 status = savedInPart(*recipe); status != 0) {
        ImportReport::recipeFailed(reading.path, name, ImportReport::RecipeNotStored,
                                   {QString::number(status)});
        return 0;
    }
    ++state().RecipeTally.stored;
    // Replaces the 0 entered above, so that later lines naming this recipe link to its id.
    reading.read.insert(index, recipe->ID());
    if (recipe->ID() > 0)
        state().ImportedRecipes.insert(nameKey(recipe->Name()), recipe->ID());
    return recipe->ID();
}

qint32 MasterCookReader::fillRecipe(TW3Lib::Recipe& recipe, Reading& reading,
                                    const QDomElement& element, QStringList& details)
{
    recipe.setName(attributeOf(element, "name"));
    recipe.setAuthor(attributeOf(element, "author"));
    const QDomElement serves = element.firstChildElement(QStringLiteral("Serv"));
    // A recipe without this element is accepted with its servings unset; only one that is present
    // and not numeric refuses the recipe. The offending text goes to the report through details.
    if (!serves.isNull()) {
        const QString quantity = attributeOf(serves, "qty");
        if (!Vb::isNumeric(quantity)) {
            details.append(quantity);
            return ImportReport::ServingsNoNumber; // "4-6" serves no number
        }
        recipe.setServes(Vb::CDbl(quantity));
    }
    const QDomElement yield = element.firstChildElement(QStringLiteral("Yield"));
    if (!yield.isNull())
        recipe.setYield(attributeOf(yield, "qty") + QLatin1Char(' ') + attributeOf(yield, "unit"));
    readCategories(recipe, element);
    // A recipe is saved only with a category, as those of the text formats are.
    if (recipe.CategoryID() == 0)
        recipe.setCategoryID(ImportedRecipesCategoryId);
    for (QDomElement line = element.firstChildElement(QStringLiteral("IngR")); !line.isNull();
         line = line.nextSiblingElement(QStringLiteral("IngR"))) {
        // One refused line leaves out the whole recipe. The lines added before it vanish with the
        // unsaved object.
        if (!readLine(recipe, reading, line))
            return ImportReport::RecipeRefused;
    }
    // Comes after the categories, so a cuisine matched here replaces one that a category alias had
    // set.
    readCuisine(recipe, element);
    // In learn mode readRecipe discards the recipe, so its details are not read.
    if (!state().LearnMode)
        readDetails(recipe, element);
    return 0;
}

void MasterCookReader::readCategories(TW3Lib::Recipe& recipe, const QDomElement& element)
{
    QStringList further;
    bool first = true;
    const QDomElement categories = element.firstChildElement(QStringLiteral("CatS"));
    for (const QDomElement& child : ImportConfig::childElements(categories)) {
        const QString text = elementText(child);
        qint32 action = twActionNone;
        const qint32 id = LookupMatcher::matchCategory(text, action);
        // The first child gives the main category and the later ones are collected: ids 7, 12 and
        // 15 store 7 as CategoryID and "12,15" as Categories.
        if (action == twActionNone && id > 0) {
            if (first)
                recipe.setCategoryID(id);
            else
                further.append(QString::number(id));
        } else if (action == twActionAddNotes) {
            appendNotes(recipe, text, mxBreak);
        } else if (action == twActionAddHeader) {
            addLine(recipe, TW3Lib::twRecipeHeader, text);
        } else if (action == twActionAddText) {
            addLine(recipe, TW3Lib::twRecipeText, text);
        } else if (action == twActionAddCuisine) {
            // The alias says the word is a cuisine, so it is looked up again among the cuisines.
            // It is set only when that lookup gives an id and no further action.
            qint32 cuisineAction = twActionNone;
            const qint32 cuisine = LookupMatcher::matchCuisine(text, cuisineAction);
            if (cuisineAction == twActionNone && cuisine > 0)
                recipe.setCuisineID(cuisine);
        }
        // Set whatever became of the child: if the first one matched no category, CategoryID stays
        // 0 and fillRecipe puts in ImportedRecipesCategoryId.
        first = false;
    }
    if (!further.isEmpty())
        recipe.setCategories(further.join(QLatin1Char(',')));
}

bool MasterCookReader::readLine(TW3Lib::Recipe& recipe, Reading& reading,
                                const QDomElement& element)
{
    // Nothing to read, and no reason to refuse the recipe either, hence true.
    if (element.attributes().isEmpty())
        return true;
    MasterCookLine line;
    line.kind = kindOf(attributeOf(element, "code"));
    bool ownLine = true;
    const bool named = element.hasAttribute(QStringLiteral("name"));
    if (line.kind == TW3Lib::twRecipeIngredient || line.kind == TW3Lib::twRecipeRecipe) {
        // With neither name nor unit the element becomes a text line with empty text. With a unit
        // alone, the unit is the text: quantity "2" and unit "eggs" are matched as the ingredient
        // "eggs".
        if (!named && !element.hasAttribute(QStringLiteral("unit"))) {
            line.kind = TW3Lib::twRecipeText;
        } else {
            line.unitAsText = !named;
            line.text = ImportText::trimSpaces(named ? attributeOf(element, "name")
                                                     : attributeOf(element, "unit"));
            // May change the kind to heading or text, which is why the kind is tested again below
            // before any matching.
            readNameMarks(line);
        }
    } else {
        // A heading or a text line of the file says its words in its name.
        line.text = ImportText::trimSpaces(attributeOf(element, "name"));
    }
    if (!line.text.isEmpty() && line.kind == TW3Lib::twRecipeIngredient) {
        for (const QString& said : ImportText::takeBrackets(line.text))
            line.note = line.note.isEmpty() ? said : line.note + mxBreak + said;
        // Skip words go before the match; if nothing is left, no lookup is made and the element
        // adds no ingredient line.
        line.text = SkipWords::remove(line.text);
        if (!line.text.isEmpty()) {
            const IngredientMatch found = LookupMatcher::matchIngredientLine(line.text);
            line.itemId = found.id;
            const qint32 action = found.action;
            // The only way this method returns false; fillRecipe then gives up the recipe as
            // RecipeRefused.
            if (line.itemId == twRecipeRefused)
                return false;
            if (!found.leftOut.isEmpty())
                line.note =
                    line.note.isEmpty() ? found.leftOut : found.leftOut + mxBreak + line.note;
            if (action != twActionNone) {
                // An alias with an action is no ingredient, so its id must not be linked. ownLine
                // tells whether the element still gets a line, as a heading or a text.
                line.itemId = 0;
                ownLine = actOnIngredient(recipe, line, action);
            }
        }
    } else if (!line.text.isEmpty() && line.kind == TW3Lib::twRecipeRecipe) {
        // Looks among the root's direct children. An id is sought first in this document's read
        // recipes, then among the stored ones by name, and only then is the sub-recipe read on the
        // spot, so that it is saved before the recipe that links to it.
        const qsizetype sub = reading.document.childRecipeNamed(line.text);
        if (sub < 0)
            line.kind = TW3Lib::twRecipeText;
        else if (reading.read.contains(sub))
            line.itemId = reading.read.value(sub);
        else
            line.itemId = state().ImportedRecipes.contains(nameKey(line.text))
                              ? state().ImportedRecipes.value(nameKey(line.text))
                              : readRecipe(reading, sub);
        // A recipe that names itself (or a recipe naming it) becomes a text line there.
        if (sub >= 0 && line.itemId == 0 && recipesInProgress().contains(nameKey(line.text)))
            line.kind = TW3Lib::twRecipeText;
    }
    // A heading carries no preparation, quantity or unit, so those attributes are passed over.
    if (line.kind != TW3Lib::twRecipeHeader) {
        if (hasChild(element, "IPrp")) {
            const QString preparation =
                ImportConfig::synonym(QStringLiteral("preparations"), preparationOf(element));
            if (!preparation.isEmpty()) {
                qint32 action = twActionNone;
                line.preparationId = LookupMatcher::matchPreparation(preparation, action);
                if (action != twActionNone) {
                    // The word has gone elsewhere through its alias, so the line must not link to
                    // it as well.
                    line.preparationId = 0;
                    actOnDetail(recipe, line, action, preparation);
                }
            }
        }
        const QString quantity = attributeOf(element, "qty");
        if (!quantity.isEmpty())
            line.quantity = ImportConfig::synonym(QStringLiteral("quantities"), quantity);
        if (!line.unitAsText && element.hasAttribute(QStringLiteral("unit"))) {
            const QString unit =
                ImportConfig::synonym(QStringLiteral("units"), attributeOf(element, "unit"));
            if (!unit.isEmpty()) {
                qint32 action = twActionNone;
                line.unitId = LookupMatcher::matchUnit(unit, action);
                if (action != twActionNone) {
                    line.unitId = 0;
                    actOnDetail(recipe, line, action, unit);
                }
            }
        }
    }
    bool linked = line.kind == TW3Lib::twRecipeIngredient || line.kind == TW3Lib::twRecipeRecipe;
    // Reached by an unmatched ingredient and by a sub-recipe that was refused or not saved. Lines
    // already turned into text above keep their quantity and unit fields.
    if (linked && line.itemId <= 0 && !line.text.isEmpty()) {
        keepLineAsText(element, line);
        linked = false;
    }
    TW3Lib::RecipeItems* items = recipe.Items();
    // A linked kind without an id gets here only when its text is empty, and such a line is not
    // added.
    if (items && ownLine && (!linked || line.itemId > 0)) {
        line.quantity = LineQuantity::kept(line.quantity, line.note, recipe);
        // An empty quantity is passed as an invalid QVariant and not as an empty string, the way
        // addLine does.
        TW3Lib::RecipeItem* added =
            items->Add(line.kind, linked ? line.itemId : 0,
                       line.quantity.isEmpty() ? QVariant() : QVariant(line.quantity), line.unitId,
                       line.preparationId, line.text, 0, nullptr);
        if (added && !line.note.isEmpty())
            added->setNotes(line.note);
    }
    // Outside the condition above, so these texts are added even when the element has no line of
    // its own.
    for (const QString& text : line.deferred)
        addLine(recipe, TW3Lib::twRecipeText, text);
    return true;
}

void MasterCookReader::readCuisine(TW3Lib::Recipe& recipe, const QDomElement& element)
{
    // Without the element the cuisine stays as the categories left it.
    if (!hasChild(element, "Natn"))
        return;
    const QString text = childText(element, "Natn");
    qint32 action = twActionNone;
    const qint32 id = LookupMatcher::matchCuisine(text, action);
    if (action == twActionNone && id > 0)
        recipe.setCuisineID(id);
    else if (action == twActionAddNotes)
        appendNotes(recipe, text, mxBreak);
    else if (action == twActionAddHeader)
        addLine(recipe, TW3Lib::twRecipeHeader, text);
    else if (action == twActionAddText)
        addLine(recipe, TW3Lib::twRecipeText, text);
}

void MasterCookReader::readDetails(TW3Lib::Recipe& recipe, const QDomElement& element)
{
    const QDomElement time = element.firstChildElement(QStringLiteral("PrpT"));
    if (!time.isNull())
        recipe.setPreparationTime(attributeOf(time, "elapsed"));
    const QDomElement total = element.firstChildElement(QStringLiteral("TTim"));
    if (!total.isNull()) {
        // The total time is an attribute in the documents MasterCook writes.
        const QString text = elementText(total);
        // The element's text wins when there is any; the attribute is the fallback.
        const QString value = text.isEmpty() ? attributeOf(total, "elapsed") : text;
        addProperty(recipe, QStringLiteral("Total Time"), value);
    }
    const QDomElement otherTime = element.firstChildElement(QStringLiteral("AltT"));
    // The document names this property itself: the label becomes its name and the time its value.
    if (!otherTime.isNull())
        addProperty(recipe, attributeOf(otherTime, "label"), attributeOf(otherTime, "elapsed"));
    const QDomElement steps = element.firstChildElement(QStringLiteral("DirS"));
    for (const QDomElement& step : ImportConfig::childElements(steps)) {
        const QString text = elementText(step);
        // An empty step is dropped, so it leaves no blank entry among the procedures.
        TW3Lib::RecipeProcedures* procedures = text.isEmpty() ? nullptr : recipe.Procedures();
        if (procedures)
            procedures->Add(TW3Lib::twRecipeText, text);
    }
    if (hasChild(element, "Desc"))
        recipe.setNotes(childText(element, "Desc"));
    // Each part present is appended in this order, with an empty line between it and the notes
    // before it.
    for (const char* name : {"Note", "Nutr", "CpyR"}) {
        if (hasChild(element, name))
            appendNotes(recipe, childText(element, name), mxBreak + mxBreak);
    }
    if (hasChild(element, "Srce"))
        recipe.setSource(childText(element, "Srce"));
    const QDomElement otherSource = element.firstChildElement(QStringLiteral("AltS"));
    if (!otherSource.isNull())
        addProperty(recipe, attributeOf(otherSource, "label"), attributeOf(otherSource, "source"));
    if (hasChild(element, "SrvI"))
        addProperty(recipe, QStringLiteral("Serving Ideas"), childText(element, "SrvI"));
    if (hasChild(element, "Wine"))
        recipe.setWineID(ExtractRules::extractWine(childText(element, "Wine"), QString()));
    const QDomElement ratings = element.firstChildElement(QStringLiteral("RatS"));
    // One property per rating, named and valued by its two attributes.
    for (const QDomElement& rating : ImportConfig::childElements(ratings))
        addProperty(recipe, attributeOf(rating, "name"), attributeOf(rating, "value"));
}

} // namespace ImpExp
