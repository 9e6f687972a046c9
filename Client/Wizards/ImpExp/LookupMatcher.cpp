#include "LookupMatcher.h"

#include "Application.h"
#include "BatchCreations.h"
#include "CatalogueNames.h"
#include "Component.h"
#include "ImportBatch.h"
#include "ImportCaches.h"
#include "ImportConfig.h"
#include "ImportDatabase.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "ImportText.h"
#include "NameWords.h"
#include "RememberedTexts.h"
#include "Results.h"
#include "ResultsRows.h"
#include "SoundAlike.h"
#include "Swallowed.h"
#include "UnitWords.h"
#include "Variant.h"
#include "twEnums.h"

#include <QHash>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

namespace ImpExp {

namespace {

// One kind of list the matchers look names up in.
struct ListKind
{
    const char* synonymKind; // empty: no synonym, no trimming
    TW3Lib::Results* (TW3Lib::Application::*list)();
    int itemType;
    std::optional<ImportCaches::Alias> alias;
    const char* aliasTable;
    const char* aliasTarget;
    qint32 learnedTarget;
    bool createsInLearnMode;
};

const ListKind categoryKind{"categories",
                            &TW3Lib::Application::Categories,
                            TW3Lib::twItemType::Category,
                            ImportCaches::Alias::Category,
                            "categories_importaliases",
                            "category_id",
                            LearnedCategoryId,
                            false};
const ListKind cuisineKind{"cuisines",
                           &TW3Lib::Application::Cuisines,
                           TW3Lib::twItemType::Cuisine,
                           ImportCaches::Alias::Cuisine,
                           "cuisine_importaliases",
                           "cuisine_id",
                           LearnedCuisineId,
                           false};
const ListKind preparationKind{"",
                               &TW3Lib::Application::Preparations,
                               TW3Lib::twItemType::Preparation,
                               ImportCaches::Alias::Preparation,
                               "preparation_importaliases",
                               "preparation_id",
                               LearnedPreparationId,
                               false};
const ListKind glassKind{
    "glasses", &TW3Lib::Application::Glasses, TW3Lib::twItemType::Glass, std::nullopt, "", "", 0,
    true};
const ListKind mealTypeKind{"mealtypes",
                            &TW3Lib::Application::MealTypes,
                            TW3Lib::twItemType::MealType,
                            std::nullopt,
                            "",
                            "",
                            0,
                            true};
const ListKind courseKind{
    "courses", &TW3Lib::Application::Courses, TW3Lib::twItemType::Course, std::nullopt, "", "", 0,
    true};
const ListKind resourceKind{"resources",
                            &TW3Lib::Application::Equipment,
                            TW3Lib::twItemType::EquipmentResource,
                            std::nullopt,
                            "",
                            "",
                            0,
                            true};

constexpr qint32 twCategoryDrink = 1;
constexpr qint32 twCategoryMeal = 11;
constexpr qint32 twIngredientDrink = 1;
constexpr qint32 twIngredientBoth = 3;

qint32 categoryType()
{
    TW3Lib::Application* application = state().Application;
    return application && application->Edition() > 1 ? twCategoryMeal : twCategoryDrink;
}

TW3Lib::Results* listOf(const ListKind& kind)
{
    TW3Lib::Application* application = state().Application;
    return application ? (application->*kind.list)() : nullptr;
}

// What the matchers found in one of the application's cached lists, by what they looked
// for, kept while the list stays as it was (the same rows, count and filter, and no row
// added, changed or removed since), so that a name met on every line is not looked up by
// walking the whole list each time.
class FoundInList
{
public:
    FoundInList() = default;
    FoundInList(const FoundInList&) = delete;
    FoundInList& operator=(const FoundInList&) = delete;
    ~FoundInList() { forget(); }

    // The id found for a key, walking the list by `find` only the first time.
    template <typename Find> qint32 value(TW3Lib::Results* list, const QString& key, Find find)
    {
        if (!holds(list))
            watch(list);
        const auto found = m_found.find(key);
        if (found != m_found.end())
            return found->second;
        const qint32 id = find();
        // The walk may have changed the list (a row read again); then it is not kept.
        if (holds(list))
            m_found.insert_or_assign(key, id);
        return id;
    }

    void forget()
    {
        for (QMetaObject::Connection& connection : m_watches)
            QObject::disconnect(connection);
        m_list = nullptr;
        m_found.clear();
    }

private:
    bool holds(TW3Lib::Results* list) const
    {
        return list && m_list == list && !m_changed && list->Rows() == m_rows &&
               list->Count() == m_count && list->Filter() == m_filter;
    }

    void watch(TW3Lib::Results* list)
    {
        forget();
        m_list = list;
        m_rows = list->Rows();
        m_count = list->Count();
        m_filter = list->Filter();
        m_changed = false;
        const auto changed = [this] { m_changed = true; };
        m_watches = {QObject::connect(list, &TW3Lib::Results::ItemAdd, changed),
                     QObject::connect(list, &TW3Lib::Results::ItemChange, changed),
                     QObject::connect(list, &TW3Lib::Results::ItemRemove, changed)};
    }

    QPointer<TW3Lib::Results> m_list;
    const KvADO::Recordset* m_rows = nullptr;
    qint32 m_count = 0;
    QString m_filter;
    bool m_changed = false;
    std::array<QMetaObject::Connection, 3> m_watches;
    ImportText::TextMap<qint32> m_found;
};

// The searches made in a list, each with its own findings by text: a name equal to the text
// or containing it (by category type), a preparation containing it, a unit by a format's codes.
enum ListSearch : qint64 {
    NamedSearch = 0,
    ContainingSearch = 1,
    PreparationSearch = 2,
    UnitSearch = 3,
    AbbreviationSearch = 4,
    UnitBeforeNameSearch = 5,
    SearchKinds = 8 // the searches per type or format
};

qint64 typedSearch(ListSearch search, qint32 type)
{
    return search + qint64(type) * SearchKinds;
}

struct ListSearchKey
{
    const TW3Lib::Results* list;
    qint64 search;
    bool operator==(const ListSearchKey& other) const
    {
        return list == other.list && search == other.search;
    }
};

struct ListSearchHash
{
    std::size_t operator()(const ListSearchKey& key) const
    {
        return std::hash<const void*>()(key.list) ^ std::hash<qint64>()(key.search * 31);
    }
};

// One per list the matchers walk and search made in it.
std::unordered_map<ListSearchKey, FoundInList, ListSearchHash>& foundInLists()
{
    static std::unordered_map<ListSearchKey, FoundInList, ListSearchHash> lists;
    return lists;
}

template <typename Find>
qint32 foundInList(TW3Lib::Results* list, qint64 search, const QString& key, Find find)
{
    return foundInLists()[ListSearchKey{list, search}].value(list, key, find);
}

template <typename Test>
qint32 firstRowOf(TW3Lib::Results* list, Test test, bool byType, qint32 type)
{
    for (qint32 position = 1; position <= list->Count(); ++position) {
        const KvADO::Fields* row = list->Item(position);
        if (!row)
            continue;
        if (byType && ImportDatabase::integer(*row, QStringLiteral("type")) != type)
            continue;
        if (test(ImportDatabase::text(*row, QStringLiteral("name"))))
            return ImportDatabase::integer(*row, QStringLiteral("ID"));
    }
    return 0;
}

// The id of the first row of a list that passes a test of its name (and, for categories,
// its type); 0 when none does. `test` is what `key` names.
template <typename Test>
qint32 firstRow(const ListKind& kind, ListSearch search, const QString& key, Test test, bool byType)
{
    TW3Lib::Results* list = listOf(kind);
    if (!list)
        return 0;
    const qint32 type = byType ? categoryType() : 0;
    return foundInList(list, typedSearch(search, type), key,
                       [&] { return firstRowOf(list, test, byType, type); });
}

bool listHolds(const ListKind& kind, qint32 id)
{
    TW3Lib::Results* list = listOf(kind);
    for (qint32 position = 1; list && id > 0 && position <= list->Count(); ++position) {
        const KvADO::Fields* row = list->Item(position);
        if (row && ImportDatabase::integer(*row, QStringLiteral("ID")) == id)
            return true;
    }
    return false;
}

// Records a text that matched nothing once per table, whatever its case.
void learnAlias(const QString& table, const QString& target, qint32 targetId, const QString& text)
{
    const QVariant known = ImportDatabase::scalar(
        QStringLiteral("SELECT id FROM %1 WHERE lower(import_aliases) = lower(?)").arg(table),
        {text});
    if (known.isValid())
        return;
    ImportPart part;
    if (ImportDatabase::execute(QStringLiteral("INSERT INTO %1 (%2, import_aliases, action, "
                                               "learned_yn) VALUES (?, ?, 0, 1)")
                                    .arg(table, target),
                                {targetId, text}))
        part.commit();
}

// A new record of a kind with its name and further properties; its id, 0 when not saved.
qint32 createRecord(int itemType, const QString& name,
                    const QList<std::pair<const char*, QVariant>>& properties = {})
{
    TW3Lib::Application* application = state().Application;
    if (!application)
        return 0;
    std::unique_ptr<QObject> record(application->CreateItem(itemType));
    if (!record)
        return 0;
    qint32 id = 0;
    const auto save = [&] {
        Platform::Component::setProperty(record.get(), QStringLiteral("Name"), name);
        for (const auto& [property, value] : properties)
            Platform::Component::setProperty(record.get(), QString::fromLatin1(property), value);
        // Its own part of the run's batch: a record that fails is undone alone.
        ImportPart part;
        Platform::Component::call(record.get(), QStringLiteral("Save"));
        const qint32 saved =
            Vb::CLng(Platform::Component::property(record.get(), QStringLiteral("ID")));
        if (saved > 0 && part.commit())
            id = saved;
    };
    Platform::guardLoadStep("import lookup record", "a record not created reads as no match", save);
    return id;
}

// The name of a row of a list; empty when the list does not hold it.
QString nameInList(TW3Lib::Results* list, qint32 id)
{
    QString found;
    TW3Lib::forEachRow(list, QStringLiteral("name"), [&](const QString& name, qint32 row) {
        if (row == id && found.isNull())
            found = name;
    });
    return found;
}

// Of the list's first row whose name contains the text and the batch's, the one the list
// shows first once the batch commits (it is kept in name order).
qint32 firstContaining(TW3Lib::Results* list, qint32 listed, int itemType, const QString& text)
{
    QString madeName;
    const qint32 made = BatchCreations::containing(itemType, text, &madeName);
    if (made == 0 || listed == 0)
        return listed != 0 ? listed : made;
    return madeName.compare(nameInList(list, listed), Qt::CaseInsensitive) < 0 ? made : listed;
}

qint32 rowContaining(const ListKind& kind, const QString& name, bool byType)
{
    const qint32 listed = firstRow(
        kind, ContainingSearch, name,
        [&name](const QString& row) { return row.contains(name, Qt::CaseInsensitive); }, byType);
    return firstContaining(listOf(kind), listed, kind.itemType, name);
}

// A record made under a name: found by that name until its batch commits.
qint32 madeInBatch(int itemType, qint32 id, const QString& name)
{
    BatchCreations::add(itemType, id, {name});
    return id;
}

qint32 matchInList(const ListKind& kind, const QString& text, qint32& action)
{
    action = twActionNone;
    const bool prepared = *kind.synonymKind != '\0';
    const QString name =
        prepared ? ImportConfig::synonym(QString::fromLatin1(kind.synonymKind), text) : text;
    if (prepared && name.isEmpty())
        return 0;
    const bool byType = &kind == &categoryKind;
    // Categories the batch made have the run's category type, the one looked up.
    qint32 id = BatchCreations::named(kind.itemType, name);
    if (id == 0)
        id = firstRow(
            kind, NamedSearch, name,
            [&name](const QString& row) { return row.compare(name, Qt::CaseInsensitive) == 0; },
            byType);
    if (id == 0)
        id = rowContaining(kind, name, byType);
    if (id == 0 && kind.alias) {
        if (const AliasRow* alias = ImportCaches::aliasContaining(*kind.alias, name)) {
            action = alias->action;
            id = listHolds(kind, alias->targetId) ? alias->targetId : 0;
        }
    }
    if (id != 0 || action != twActionNone)
        return id;
    if (state().LearnMode && !kind.createsInLearnMode) {
        learnAlias(QString::fromLatin1(kind.aliasTable), QString::fromLatin1(kind.aliasTarget),
                   kind.learnedTarget, name);
        return 0;
    }
    if (&kind == &preparationKind)
        return madeInBatch(kind.itemType, createRecord(kind.itemType, name.toLower()),
                           name.toLower());
    // A record made from a file keeps the letter case the file writes its name in.
    if (byType)
        return madeInBatch(kind.itemType,
                           createRecord(kind.itemType, name, {{"CategoryType", categoryType()}}),
                           name);
    return madeInBatch(kind.itemType, createRecord(kind.itemType, name), name);
}

// The unit words of the running import, read again after a unit was created.
std::optional<TW3Lib::UnitWords>& unitWords()
{
    static std::optional<TW3Lib::UnitWords> words;
    return words;
}

// The unit a word names as cooks write units ("cups", "Tbsp."), 0 when none does.
qint32 unitOfWord(const QString& word)
{
    if (!unitWords()) {
        TW3Lib::Application* application = state().Application;
        unitWords().emplace(application ? application->Conversions() : nullptr);
    }
    return unitWords()->find(word);
}

// Meal-Master codes differ by case alone ("t" teaspoon, "T" tablespoon), so they are
// compared exactly; a unit lists its codes separated by commas.
bool holdsMealMasterCode(const QString& codes, const QString& text)
{
    const QStringList list = codes.split(QLatin1Char(','));
    return std::any_of(list.begin(), list.end(),
                       [&text](const QString& code) { return code.trimmed() == text; });
}

// The unit whose abbreviation is the text, letter for letter ("t" and "T" differ); 0 when none.
qint32 unitAbbreviated(TW3Lib::Results* units, const QString& text)
{
    qint32 found = 0;
    TW3Lib::forEachRow(units, QStringLiteral("abbr"), [&](const QString& abbr, qint32 id) {
        if (found == 0 && abbr == text)
            found = id;
    });
    return found;
}

// A unit the batch made, by its name, abbreviation or plural as unit words compare; 0 for none.
qint32 unitMadeInBatch(const QString& word)
{
    return BatchCreations::named(TW3Lib::twItemType::Conversion, TW3Lib::UnitWords::key(word));
}

qint32 unitByFormatColumn(const QString& text)
{
    static const QStringList formats{
        QStringLiteral("mealmaster"), QStringLiteral("brindlecef"),
        QStringLiteral("mastercook"), QStringLiteral("nowyourecooking"),
        QStringLiteral("accuchef"),   QStringLiteral("microkitchen"),
        QStringLiteral("bigoven")};
    const qsizetype listed = formats.indexOf(state().CurrentFormat);
    const qsizetype formatIndex = listed < 0 ? 1 : listed;
    const QString& format = formats.at(formatIndex);
    const bool mealMaster = formatIndex == 0;
    TW3Lib::Application* application = state().Application;
    TW3Lib::Results* units = application ? application->Conversions() : nullptr;
    const auto walk = [&] {
        qint32 found = 0;
        for (qint32 position = 1; units && found == 0 && position <= units->Count(); ++position) {
            const KvADO::Fields* row = units->Item(position);
            const QString codes = row ? ImportDatabase::text(*row, format) : QString();
            if (codes.isEmpty())
                continue;
            if (mealMaster ? holdsMealMasterCode(codes, text)
                           : codes.contains(text, Qt::CaseInsensitive))
                found = ImportDatabase::integer(*row, QStringLiteral("ID"));
        }
        return found;
    };
    const qint32 found =
        units ? foundInList(units, typedSearch(UnitSearch, qint32(formatIndex)), text, walk) : 0;
    if (found != 0)
        return found;
    // A unit the batch made has no format codes: it is found by its words.
    if (const qint32 made = unitMadeInBatch(text); made != 0)
        return made;
    // A code the format's column lacks names the unit an earlier line made of it; else the
    // text is a unit word, as a Meal-Master line writes one where its name begins ("tsp.").
    if (mealMaster && units) {
        const qint32 made = foundInList(units, typedSearch(AbbreviationSearch, 0), text,
                                        [&] { return unitAbbreviated(units, text); });
        if (made != 0)
            return made;
    }
    return unitOfWord(text);
}

// An ingredient the run knows (one the database held or one it created) by what a text says as
// it stands: its name or plural, a confirmed alias, or its singular or plural.
CatalogueNames::Found writtenIngredient(const QString& text)
{
    if (const qint32 id = ImportCaches::ingredientNamed(text); id != 0)
        return {id, twActionNone, {}};
    const CatalogueNames::Found named =
        ImportCaches::catalogue().named(NameWords::folded(NameWords::of(text)));
    if (named.isFound())
        return named;
    return {ImportCaches::ingredientSingularOrPlural(text), twActionNone, {}};
}

IngredientMatch matchOf(const CatalogueNames::Found& found, const QString& leftOut = QString(),
                        bool qualifierTaken = false)
{
    return IngredientMatch{found.id, found.action, leftOut, qualifierTaken};
}

// The catalogue's ingredient of the words that name a text's food, the others left out.
IngredientMatch ingredientOfCore(const QString& text, const QString& leftAfter)
{
    const QStringList written = NameWords::of(text);
    const NameWords::Core core = NameWords::core(written);
    const QStringList words = NameWords::folded(core.words);
    const CatalogueNames& catalogue = ImportCaches::catalogue();
    CatalogueNames::Found found = catalogue.described(words);
    if (!found.isFound())
        found = catalogue.containing(words);
    if (!found.isFound())
        found = {catalogue.closeSpelling(words), twActionNone, {}};
    if (!found.isFound())
        return {};
    // The words left out, as written: those the core left off, and the states the name found
    // does not tell.
    QStringList left;
    qsizetype kept = 0;
    for (const QString& word : written) {
        const bool naming = kept < core.words.size() && word == core.words.at(kept);
        kept += naming ? 1 : 0;
        const QString folded = ImportText::folded(word);
        if (!naming || (NameWords::tellsState(folded) && !found.states.contains(folded)))
            left.append(word);
    }
    QStringList leftOut;
    for (const QString& part : {left.join(QLatin1Char(' ')), leftAfter}) {
        if (!part.isEmpty())
            leftOut.append(part);
    }
    return matchOf(found, leftOut.join(QStringLiteral(", ")));
}

bool namesMoreThanPreparation(const QString& text)
{
    const QStringList words = NameWords::folded(NameWords::of(text));
    return std::any_of(words.begin(), words.end(), [](const QString& word) {
        return !NameWords::prepares(word) && !NameWords::joins(word);
    });
}

IngredientMatch ingredientOfLine(const QString& text, const QString& qualifier)
{
    // A text of its own may hold a comma where a qualifier follows ("Chiles, calif.").
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        if (const CatalogueNames::Found found = writtenIngredient(text); found.isFound())
            return matchOf(found);
    }
    const QString head = comma < 0 ? text : ImportText::trimSpaces(text.left(comma));
    const QString tail = comma < 0 ? QString() : ImportText::trimSpaces(text.mid(comma + 1));
    if (head.isEmpty())
        return {};
    // Meal-Master files write names the other way round ("Oil, vegetable", "Cheese, monterey
    // jack"), the name of the food before what kind it is; as one name it is taken only as it
    // stands, and a qualifier that only says how the food is prepared ("Onion, chopped") is
    // none of its name.
    const QString following = tail.isEmpty() ? qualifier : tail;
    if (namesMoreThanPreparation(following)) {
        const CatalogueNames::Found found = writtenIngredient(following + QLatin1Char(' ') + head);
        if (found.isFound())
            return matchOf(found, QString(), tail.isEmpty());
    }
    if (const CatalogueNames::Found found = writtenIngredient(head); found.isFound())
        return matchOf(found, tail);
    return ingredientOfCore(head, tail);
}

// What becomes of a text no ingredient matched: in learn mode, the sound-alike it is learned
// as; else as the ingredients action says, a new ingredient, a text line or a refused recipe.
qint32 unmatchedIngredient(const QString& name, qint32& action)
{
    if (state().LearnMode) {
        const qint32 alike = SoundAlike::findIngredient(name);
        if (alike > 0)
            learnAlias(QStringLiteral("ingredients_importaliases"), QStringLiteral("ing_id"), alike,
                       name);
        return alike;
    }
    switch (state().IngredientsAction) {
    case twIngredientsCreate: {
        TW3Lib::Application* application = state().Application;
        const qint32 type =
            application && application->Edition() <= 1 ? twIngredientDrink : twIngredientBoth;
        // Named as the file writes it ("Chiles, calif."), not re-cased.
        const qint32 created = createRecord(TW3Lib::twItemType::Ingredient, name,
                                            {{"IngredientType", type}, {"IsSilent", true}});
        // Later lines of the same run find it, instead of creating it once per recipe.
        if (created > 0)
            ImportCaches::addIngredient({created, name, QString(), QString()});
        return created;
    }
    case twIngredientsAddAsText:
        action = twActionAddText;
        return -1;
    default:
        return twRecipeRefused;
    }
}

bool unitListed(qint32 id)
{
    TW3Lib::Application* application = state().Application;
    bool listed = false;
    TW3Lib::forEachRow(application ? application->Conversions() : nullptr, QStringLiteral("name"),
                       [&](const QString&, qint32 row) { listed = listed || row == id; });
    return listed;
}

} // namespace

void LookupMatcher::reset()
{
    unitWords().reset();
    foundInLists().clear();
    BatchCreations::clear();
}

qint32 LookupMatcher::preparationContaining(const QString& text)
{
    TW3Lib::Application* application = state().Application;
    TW3Lib::Results* list = application ? application->Preparations() : nullptr;
    if (!list)
        return 0;
    const qint32 listed = foundInList(list, PreparationSearch, text, [&] {
        qint32 found = 0;
        TW3Lib::forEachRow(list, QStringLiteral("name"), [&](const QString& name, qint32 id) {
            if (found == 0 && name.contains(text, Qt::CaseInsensitive))
                found = id;
        });
        return found;
    });
    return firstContaining(list, listed, TW3Lib::twItemType::Preparation, text);
}

qint32 LookupMatcher::matchIngredient(const QString& text, qint32& action)
{
    const IngredientMatch found = matchIngredientLine(text);
    action = found.action;
    return found.id;
}

IngredientMatch LookupMatcher::matchIngredientLine(const QString& text, const QString& qualifier)
{
    // What a text matched, kept while the synonyms and the lists stay as they were.
    static RememberedTexts<IngredientMatch> matched;
    const QString known = qualifier.isEmpty() ? text : text + QChar(0x1f) + qualifier;
    if (const IngredientMatch* found = matched.find(known))
        return *found;
    const QString name = ImportConfig::synonym(QStringLiteral("ingredients"), text);
    if (name.isEmpty())
        return {};
    const IngredientMatch found = ingredientOfLine(name, qualifier);
    if (found.id != 0 || found.action != twActionNone)
        return matched.remember(known, found);
    IngredientMatch unmatched;
    unmatched.id = unmatchedIngredient(name, unmatched.action);
    return unmatched;
}

qint32 LookupMatcher::unitBeforeName(const QString& word)
{
    constexpr qint32 volume = 1;
    constexpr qint32 weight = 2;
    // A unit the batch made has no Meal-Master code.
    if (const qint32 made = unitMadeInBatch(word); made != 0)
        return made;
    const qint32 id = unitOfWord(word);
    TW3Lib::Application* application = state().Application;
    TW3Lib::Results* units = application && id != 0 ? application->Conversions() : nullptr;
    if (!units)
        return 0;
    // The unit's row is looked for once per word and run, not on every line that writes it.
    return foundInList(units, typedSearch(UnitBeforeNameSearch, 0), word, [&] {
        for (qint32 position = 1; position <= units->Count(); ++position) {
            const KvADO::Fields* row = units->Item(position);
            if (!row || ImportDatabase::integer(*row, QStringLiteral("ID")) != id)
                continue;
            const qint32 measure = ImportDatabase::integer(*row, QStringLiteral("measure"));
            // A size ("2 large eggs") tells of the food; other pieces ("slices", "cans") are
            // units.
            static const QStringList sizes{QStringLiteral("sm"), QStringLiteral("md"),
                                           QStringLiteral("lg"), QStringLiteral("ea"),
                                           QStringLiteral("x")};
            const QString code = ImportDatabase::text(*row, QStringLiteral("mealmaster"));
            return measure == volume || measure == weight || !sizes.contains(code) ? id : 0;
        }
        return 0;
    });
}

bool LookupMatcher::isKnownUnit(const QString& word)
{
    return unitMadeInBatch(word) != 0 || unitOfWord(word) != 0 || unitByFormatColumn(word) != 0 ||
           ImportCaches::aliasContaining(ImportCaches::Alias::Unit, word) != nullptr;
}

qint32 LookupMatcher::matchUnit(const QString& text, qint32& action)
{
    action = twActionNone;
    qint32 id = unitByFormatColumn(text);
    if (id == 0) {
        if (const AliasRow* alias =
                ImportCaches::aliasContaining(ImportCaches::Alias::Unit, text)) {
            action = alias->action;
            id = unitListed(alias->targetId) ? alias->targetId : 0;
        }
    }
    if (id != 0 || action != twActionNone)
        return id;
    if (state().LearnMode) {
        learnAlias(QStringLiteral("units_importaliases"), QStringLiteral("unit_id"), LearnedUnitId,
                   text);
        return 0;
    }
    const QString plural = text.endsWith(QLatin1Char('s')) ? text : text + QLatin1Char('s');
    const QString& name = text;
    const qint32 created = createRecord(
        TW3Lib::twItemType::Conversion, name,
        {{"Abbr", text}, {"Plural", plural}, {"MeasureSystemType", 0}, {"MeasureType", 0}});
    BatchCreations::add(TW3Lib::twItemType::Conversion, created,
                        {TW3Lib::UnitWords::key(name), TW3Lib::UnitWords::key(text),
                         TW3Lib::UnitWords::key(plural)});
    unitWords().reset();
    return created;
}

qint32 LookupMatcher::matchCategory(const QString& text, qint32& action)
{
    return matchInList(categoryKind, text, action);
}

qint32 LookupMatcher::matchCuisine(const QString& text, qint32& action)
{
    return matchInList(cuisineKind, text, action);
}

qint32 LookupMatcher::matchPreparation(const QString& text, qint32& action)
{
    return matchInList(preparationKind, text, action);
}

qint32 LookupMatcher::matchGlass(const QString& text)
{
    qint32 action = 0;
    return matchInList(glassKind, text, action);
}

qint32 LookupMatcher::matchMealType(const QString& text)
{
    qint32 action = 0;
    return matchInList(mealTypeKind, text, action);
}

qint32 LookupMatcher::matchCourse(const QString& text)
{
    qint32 action = 0;
    return matchInList(courseKind, text, action);
}

qint32 LookupMatcher::matchResource(const QString& text)
{
    qint32 action = 0;
    return matchInList(resourceKind, text, action);
}

} // namespace ImpExp
