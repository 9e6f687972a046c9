/*
 * Recognises the format of a recipe text, cuts the text into recipes and stores them, or hands a
 * single parsed recipe to the running import. Extraction reads and normalises the text, picks a
 * layout, and then takes one piece at a time: it finds the name, looks for a duplicate, creates
 * the recipe and fills it by the layout's rules. The format and the recipe being filled are passed
 * along in the shared state, so both must be set there before the filling starts. Files are
 * written through a batch, captured texts are not stored.
 */
#include "TextRecipeReader.h"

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
#include "LineKeyedReader.h"
#include "MealMasterText.h"
#include "NowYoureCookingText.h"
#include "ReaderGuard.h"
#include "Recipe.h"
#include "RecipeImport.h"
#include "Swallowed.h"
#include "Variant.h"
#include "twEnums.h"

#include <QFile>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace ImpExp {

namespace {

// Rules for words outside this list are not run. A listed word that has no branch in assign() sets
// no property, but its value can still refuse the recipe.
const QStringList assignedWords{
    QStringLiteral("author"),     QStringLiteral("source"),      QStringLiteral("serving"),
    QStringLiteral("yield"),      QStringLiteral("preparation"), QStringLiteral("glass"),
    QStringLiteral("mealtype"),   QStringLiteral("course"),      QStringLiteral("cuisine"),
    QStringLiteral("categories"), QStringLiteral("procedures"),  QStringLiteral("ingredients"),
    QStringLiteral("wine"),       QStringLiteral("property"),    QStringLiteral("notes")};

// Every keyword of a layout occurs in the text; a layout without keywords matches nothing.
bool hasKeywords(const QDomElement& layout, const QString& text, bool emptyMatches)
{
    const QDomElement keywords = layout.firstChildElement(QStringLiteral("keywords"));
    // A missing keywords element is an error, while an empty one is answered by what the caller
    // passed for that case.
    if (keywords.isNull())
        throw std::runtime_error("layout without keywords");
    const QList<QDomElement> list = ImportConfig::childElements(keywords);
    if (list.isEmpty())
        return emptyMatches;
    return std::all_of(list.begin(), list.end(), [&text](const QDomElement& keyword) {
        return text.contains(keyword.attribute(QStringLiteral("identifier")));
    });
}

// 0 when the file's text was read, or the reader result that says why not. `beforeLines`,
// when given, sees the decoded text before its tabs become spaces.
qint32 readFile(const QString& path, QString& text,
                QString (*beforeLines)(const QString&) = nullptr)
{
    QByteArray bytes;
    const ImportFile::ReadResult read = ImportFile::read(path, bytes);
    if (read != ImportFile::ReadResult::Read)
        return read == ImportFile::ReadResult::TooLarge ? twReaderFileTooLarge
                                                        : twReaderFileMissing;
    qsizetype cutLines = 0;
    // The callback needs the decoded text with its tabs, so it runs between decoding and the
    // splitting into lines; without it, one call does both steps.
    text = beforeLines ? ImportText::lines(beforeLines(ImportText::decodeBytes(bytes)), &cutLines)
                       : ImportText::decode(bytes, &cutLines);
    // Cut lines are reported as a notice and do not fail the read.
    if (cutLines > 0)
        ImportReport::notice(
            path, ImportReport::LinesCut,
            {QString::number(cutLines), QString::number(ImportText::MaxLineLength)});
    return 0;
}

void raiseWorkFile(const QString& path)
{
    if (RecipeImport* current = state().CurrentImport)
        current->RaiseWorkEvent(QStringLiteral("WorkFile"), path, nullptr);
}

// Without a running import nobody can cancel, and the answer is false.
bool raiseWorkItem(const QString& name)
{
    bool cancel = false;
    if (RecipeImport* current = state().CurrentImport)
        current->RaiseWorkEvent(QStringLiteral("WorkItem"), name, &cancel);
    return cancel;
}

void fileDuplicate(qint32 recipeId)
{
    // Runs after the recipe's own part was committed, so a failure in the filing does not take the
    // stored recipe with it.
    ImportPart part;
    ImportDestination::fileDuplicate(recipeId);
    part.commit();
}

// A recipe's save as a part of its own of the batch: one that fails is undone alone.
qint32 saveRecipe(TW3Lib::Recipe& recipe)
{
    ImportPart part;
    const qint32 status = recipe.Save();
    // A save that reports an error skips the commit and keeps its own status; a commit that fails
    // is reported as a record not inserted.
    if (status == 0 && !part.commit())
        return TW3Lib::twRecordNotInserted;
    return status;
}

} // namespace

// A layout as the configuration gives it, read once for all the recipes of a file.
struct TextRecipeReader::Layout
{
    explicit Layout(const QDomElement& element)
    {
        identifier = element.attribute(QStringLiteral("identifier"));
        const QDomElement keywordsElement = element.firstChildElement(QStringLiteral("keywords"));
        // A missing element is just noted here; the error is raised when the first piece is tested
        // for keywords.
        hasKeywords = !keywordsElement.isNull();
        for (const QDomElement& keyword : ImportConfig::childElements(keywordsElement))
            keywords.append(keyword.attribute(QStringLiteral("identifier")));
        const QDomElement extracts = element.firstChildElement(QStringLiteral("extracts"));
        hasExtracts = !extracts.isNull();
        for (const QDomElement& rule : ImportConfig::childElements(extracts)) {
            rules.append(ExtractRules::rule(rule));
            // The first rule with the identifier "none" cuts the recipe's name. It stays in the
            // list too, so it is run again among the others if its word is a listed one.
            if (!nameRule && rules.constLast().identifier == QLatin1String("none"))
                nameRule = rules.constLast();
        }
    }

    // Every keyword occurs in the text; a layout without keywords matches nothing.
    bool keywordsIn(const QString& text, bool emptyMatches) const
    {
        if (!hasKeywords)
            throw std::runtime_error("layout without keywords");
        // The cutting of pieces passes true, so a layout with an empty keyword list accepts every
        // piece.
        if (keywords.isEmpty())
            return emptyMatches;
        return std::all_of(keywords.begin(), keywords.end(),
                           [&text](const QString& keyword) { return text.contains(keyword); });
    }

    QString identifier;
    bool hasKeywords = false;
    QStringList keywords;
    bool hasExtracts = false;
    QVector<ExtractRules::Rule> rules;
    std::optional<ExtractRules::Rule> nameRule;
};

// When detection fails with an exception, the assignment never happens and the format stays empty.
QString TextRecipeReader::detectFormat(const QString& text, QString* name)
{
    QString format;
    Platform::guardLoadStep("text format detection", "an unreadable layout recognises no format",
                            [&] { format = detectedFormat(text, name); });
    return format;
}

QString TextRecipeReader::detectedFormat(const QString& text, QString* name)
{
    // The order of the handles in the configuration decides: the first format with a layout that
    // fits settles the result, and later ones are not tried even if the keywords then fail.
    for (const QDomElement& handle : ImportConfig::childElements(ImportConfig::handlesNode())) {
        const QDomElement format = ImportConfig::formatNode(handle.tagName());
        if (format.isNull())
            continue;
        const QDomElement layout = layoutFor(format, text);
        if (layout.isNull())
            continue;
        // Set before the keywords are tested, so a name can be filled in although the returned
        // format is empty.
        if (name)
            *name = layout.attribute(QStringLiteral("name"));
        return hasKeywords(layout, text, false) ? handle.tagName() : QString();
    }
    return QString();
}

QDomElement TextRecipeReader::layoutFor(const QDomElement& formatNode, const QString& text)
{
    for (const QDomElement& layout : ImportConfig::childElements(formatNode)) {
        const QString identifier = layout.attribute(QStringLiteral("identifier"));
        // An empty identifier occurs in any text and would match everything, so such a layout is
        // passed over.
        if (!identifier.isEmpty() && text.contains(identifier))
            return layout;
    }
    return {};
}

// `from` is the cursor: it moves behind the identifier just found and becomes -1 after the last
// piece. With the identifier "@@", the text "a@@b" gives "a" with the cursor at 3, then "b" with
// -1. An empty piece means "skip this one", not the end. The identifier must not be empty or the
// cursor would stand still; layoutFor() sees to that.
QString TextRecipeReader::nextPiece(const QString& text, const Layout& layout, qsizetype& from)
{
    // One piece at a time: a file's recipes are not all copied out of it at once.
    const qsizetype end = text.indexOf(layout.identifier, from);
    QString piece =
        ImportText::trimSpaces(QStringView(text).sliced(from, (end < 0 ? text.size() : end) - from))
            .toString();
    from = end < 0 ? -1 : end + layout.identifier.size();
    // Text before the first identifier comes out as a piece as well; the keywords are what sorts
    // out such a heading.
    if (!piece.isEmpty() && !layout.keywordsIn(piece, true))
        piece.clear();
    return piece;
}

bool TextRecipeReader::holdsSeveral(const QString& text, const Layout& layout)
{
    const qsizetype first = text.indexOf(layout.identifier);
    // The second search starts behind the first hit, so two identifiers that overlap count as one.
    return first >= 0 && text.indexOf(layout.identifier, first + layout.identifier.size()) >= 0;
}

// Returns 0 on success, also when no layout fits the text. Recipes that are refused or cannot be
// saved are reported one by one and do not change the result.
qint32 TextRecipeReader::extract(const QString& format, const QString& fileOrText, bool isText)
{
    // Set first because the filling and the assigning read the format from here.
    state().CurrentFormat = format;
    const QDomElement formatNode = ImportConfig::formatNode(format);
    if (formatNode.isNull())
        return twReaderNotConfigured;
    const bool nowYoureCooking = format == QLatin1String("nowyourecooking");
    QString text = fileOrText;
    if (!isText) {
        text.clear();
        if (const qint32 unread = readFile(
                fileOrText, text, nowYoureCooking ? &NowYoureCookingText::normalised : nullptr))
            return unread;
        raiseWorkFile(fileOrText);
    } else if (nowYoureCooking) {
        text = NowYoureCookingText::normalised(text);
    }
    if (text.isEmpty())
        return twReaderEmptyText;
    if (format == QLatin1String("mealmaster"))
        text = MealMasterText::normalised(text);
    TW3Lib::Application* application = state().Application;
    if (!application)
        return twReaderNotConfigured;
    // Looked up after the normalising, so the layout identifiers must match the normalised text,
    // not the file as it was.
    const QDomElement layoutElement = layoutFor(formatNode, text);
    if (layoutElement.isNull())
        return 0;
    const Layout layout(layoutElement);
    qint32 result = 0;
    // Files only: a captured text is parsed, not stored.
    std::optional<ImportBatch> batch;
    if (!isText)
        batch.emplace(ImportDatabase::database());
    const ReaderGuard guard;
    try {
        // A captured text yields one recipe, so a second identifier is reported instead of
        // dropping the rest unnoticed.
        if (isText && holdsSeveral(text, layout))
            return twReaderSeveralRecipes;
        qsizetype position = 0;
        for (qsizetype next = 0; next >= 0;) {
            const QString piece = nextPiece(text, layout, next);
            if (piece.isEmpty())
                continue;
            std::optional<QString> name;
            // A layout without a name rule gives "(unknown)"; a rule that finds nothing gives an
            // empty name.
            name = !layout.nameRule
                       ? QStringLiteral("(unknown)")
                       : ExtractRules::apply(piece, *layout.nameRule, position).value_or(QString());
            const qint32 duplicate =
                isText ? 0
                       : ImportDestination::findImportId(QStringLiteral("recipes"),
                                                         QStringLiteral("name"), *name);
            // Skipped before the recipe is announced or created, so a duplicate appears in the
            // tally but raises no work event.
            if (duplicate > 0 && state().DuplicatesAction == twDuplicatesDontImport) {
                ++state().RecipeTally.skipped;
                continue;
            }
            if (!guard.yield())
                return twReaderCancelled;
            // The answer is kept, not acted on yet: the recipe in hand is still filled and stored,
            // and the import stops after it.
            const bool cancel = raiseWorkItem(*name);
            std::unique_ptr<TW3Lib::Recipe> recipe(
                qobject_cast<TW3Lib::Recipe*>(application->CreateItem(TW3Lib::twItemType::Recipe)));
            if (!recipe)
                return twReaderNotConfigured;
            recipe->setName(*name);
            // The state holds a plain pointer while `recipe` owns the object; filling reaches the
            // recipe through the state.
            state().CurrentRecipe = recipe.get();
            const bool refused = !fillRecipe(layout, piece, position);
            // In learn mode the recipe is filled but neither stored, counted nor handed over.
            if (!state().LearnMode) {
                if (state().ImportCriteria & twCriteriaRecipeRecalc)
                    recipe->CalculateNutrients();
                // Comes before the refusal test, so a captured recipe is handed over even if a
                // rule refused it. The release passes ownership on; without a running import the
                // recipe is deleted here.
                if (isText) {
                    if (RecipeImport* current = state().CurrentImport)
                        current->setParseRecipe(recipe.release());
                } else if (refused) {
                    ImportReport::recipeFailed(fileOrText, *name, ImportReport::RecipeRefused);
                } else if (const qint32 status = saveRecipe(*recipe); status != 0) {
                    // The file reads on: the tally tells which recipe failed and why.
                    ImportReport::recipeFailed(fileOrText, *name, ImportReport::RecipeNotStored,
                                               {QString::number(status)});
                } else {
                    ++state().RecipeTally.stored;
                    // A duplicate gets this far when the chosen action is not to skip it; the new
                    // recipe is then stored and filed as a duplicate.
                    if (recipe->ID() > 0 && duplicate > 0)
                        fileDuplicate(recipe->ID());
                }
            }
            if (isText)
                break;
            // Cleared before the recipe is destroyed at the end of this pass, or the state would
            // point at a deleted object.
            state().CurrentRecipe = nullptr;
            if (cancel)
                return twReaderCancelled;
            // Asked after each recipe that got this far; a commit that fails ends the import,
            // since later recipes would go into the same batch.
            if (batch && !batch->commitWhenDue())
                return TW3Lib::twRecordNotInserted;
        }
    } catch (const std::exception&) {
        // A layout without keywords or extracts ends up here. The recipes saved before the error
        // are still committed below.
        result = twErrExtraction;
    }
    if (!isText)
        state().CurrentRecipe = nullptr;
    // An extraction error outranks a failed commit, so the commit sets the result just when
    // nothing else went wrong.
    if (batch && !batch->commit() && result == 0)
        result = TW3Lib::twRecordNotInserted;
    return result;
}

// False means that a value refused the recipe. Rules run in the order of the configuration and
// stop at the refusal, so the recipe may then be filled in part.
bool TextRecipeReader::fillRecipe(const Layout& layout, const QString& piece, qsizetype& position)
{
    // Its recipes are read by their lines' keys, not by rules.
    if (state().CurrentFormat == QLatin1String("accuchef")) {
        LineKeyedReader::parseRecipe(piece);
        return true;
    }
    if (!layout.hasExtracts)
        throw std::runtime_error("layout without extracts");
    for (const ExtractRules::Rule& rule : layout.rules) {
        const QString& word = rule.word;
        if (!assignedWords.contains(word))
            continue;
        const std::optional<QString> cut = ExtractRules::apply(piece, rule, position);
        if (!cut)
            continue; // a label the recipe does not have leaves its property alone
        // A label that is present but has no text gives an empty value, and that is assigned,
        // unlike a missing label.
        const QString& value = *cut;
        assign(word, value);
        // Notes are the file's own words: one that starts with "-2" refuses nothing.
        if (word != QLatin1String("notes") && !value.isEmpty() && Vb::Val(value) == twRecipeRefused)
            return false;
    }
    return true;
}

void TextRecipeReader::assign(const QString& word, const QString& value)
{
    // The caller puts the recipe into the state; without one the value is dropped.
    TW3Lib::Recipe* recipe = state().CurrentRecipe;
    if (!recipe)
        return;
    if (word == QLatin1String("author")) {
        recipe->setAuthor(value);
    } else if (word == QLatin1String("source")) {
        recipe->setSource(value);
    } else if (word == QLatin1String("serving")) {
        recipe->setServes(ImportText::leadingQuantity(value));
    } else if (word == QLatin1String("notes")) {
        recipe->setNotes(value);
    } else if (word == QLatin1String("preparation")) {
        recipe->setPreparationTime(value);
    } else if (word == QLatin1String("yield") &&
               state().CurrentFormat == QLatin1String("brindlecef")) {
        // Our own text writes the servings on a line of their own: the yield is as written.
        recipe->setYield(value);
    } else if (word == QLatin1String("yield")) {
        // "1 1/2 cups" serves 1.5 and yields cups: the number read is the one taken off.
        qsizetype numberLength = 0;
        recipe->setServes(ImportText::leadingQuantity(value, &numberLength));
        // For "1 1/2 cups" the number is 5 characters long, leaving " cups", trimmed to "cups". If
        // the length stays 0, the whole text becomes the yield.
        recipe->setYield(ImportText::trimSpaces(value.mid(numberLength)));
    }
}

} // namespace ImpExp
