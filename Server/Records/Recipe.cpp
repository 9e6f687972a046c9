#include "Recipe.h"

#include "Application.h"
#include "Component.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientBatch.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "LibraryState.h"
#include "Links.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "OpenRows.h"
#include "Options.h"
#include "Properties.h"
#include "Quantities.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "RecipeItem.h"
#include "RecipeItems.h"
#include "RecipeProcedures.h"
#include "RecipeResources.h"
#include "RecipeTechniques.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>
#include <QSet>
#include <cmath>
#include <memory>
#include <type_traits>

#pragma push_macro("EOF")
#undef EOF

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Recipe, TW3Lib::Recipe);

namespace TW3Lib {

namespace {

// The unit whose quantity counts servings of a sub-recipe.
constexpr qint32 kServingUnitId = 118;

// A line's quantity as entered (the line's own get gives it formatted for display).
QVariant storedQuantity(const TW3Lib::RecipeItem& line)
{
    return line.fields()->Item(QStringLiteral("qty"))->Value();
}

// A quantity as a number at full precision: scaling works from the value the user gave, not
// from a rounded one. -1 for a text that names no amount.
double exactQuantity(const QVariant& quantity)
{
    return basServer::ParseQuantity(quantity, 6);
}

// A quantity in a unit as an amount of a measure's actual unit: converted straight when the
// units are of one kind (grams to ounces), else counted in the measure's own unit at its
// weight (a cup of milk weighs 244 g, an egg 50 g). False when neither way reaches it.
bool amountInActualUnit(TW3Lib::IngredientMeasure& measure, double quantity, qint32 unitId,
                        double& amount)
{
    double factor = 1;
    if (measure.ActualUnit()->FactorBetween(unitId, measure.ActualUnitID(), factor)) {
        amount = quantity * factor;
        return true;
    }
    if (measure.Unit()->FactorBetween(unitId, measure.UnitID(), factor)) {
        amount = quantity * factor * measure.Weight();
        return true;
    }
    return false;
}

} // namespace

Recipe::Recipe(QObject* parent) : RecipeFields(parent) {}

Recipe::~Recipe() = default;

bool Recipe::validate()
{
    using basServer::ValidateField;
    if (!ValidateField(basServer::valNotBlank, Name(), twErrRecipeNoName, m_status) ||
        !ValidateField(basServer::valNotZero, CategoryID(), twErrRecipeNoCategory, m_status))
        return false;
    if (RecipeType() == twRecipeStandard &&
        !ValidateField(basServer::valNotZero, lineCount(), twErrRecipeNoIngredients, m_status))
        return false;
    // A valid row is stored with its hash: a new recipe (or one without) gets one now.
    if (Hash().isEmpty() || ID() == 0)
        setHash(makeHash());
    return true;
}

// The lines as the recipe holds them, so that a new recipe with lines in memory can be saved.
int Recipe::lineCount()
{
    TW3Lib::RecipeItems* lines = Items();
    return lines ? lines->Count() : 0;
}

TW3Lib::RecipeItems* Recipe::Items()
{
    return TW3Lib::RecipeItems::of(this);
}

QString Recipe::makeHash() const
{
    const QString user = m_application ? m_application->Options()->UserGUID() : QString();
    std::unique_ptr<QObject> digest(Platform::Component::create(QStringLiteral("kvcmnfnc.MD5")));
    if (digest) {
        QString hash;
        if (QMetaObject::invokeMethod(digest.get(), "DigestStrToHexStr", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, hash), Q_ARG(QString, Name() + user)))
            return hash;
    }
    return basServer::NewGuidText().left(8) + user.mid(9);
}

qint32 Recipe::Save()
{
    m_pictureWritten = false;
    m_nutrientIdsBeforeSave.clear();
    const qint32 status = MainRecord::Save();
    if (status == twRecordSuccess) {
        // Only once everything committed: a rolled-back save keeps the lines for the retry.
        if (!IsDeleted()) {
            if (auto* lines =
                    findChild<TW3Lib::RecipeItems*>(QString(), Qt::FindDirectChildrenOnly))
                lines->release();
        }
        // The picture file stays pending until the save that wrote it committed.
        if (m_pictureWritten)
            m_pictureChanged = false;
        if (!m_nutrientIdsBeforeSave.isEmpty() || m_nutrientsToSave)
            m_nutrientsToSave = false;
    } else {
        restoreNutrientIds();
    }
    m_nutrientIdsBeforeSave.clear();
    m_pictureWritten = false;
    return status;
}

// A value added to the set since it was read has no row yet: saved, or it would be lost.
bool Recipe::hasNewNutrient() const
{
    for (int position = 1; position <= m_nutrients->Count(); ++position) {
        if (m_nutrients->Item(position)->ID() <= 0)
            return true;
    }
    return false;
}

// A rolled-back save leaves no rows behind: values it inserted are new again, so that a retry
// inserts them once more.
void Recipe::restoreNutrientIds()
{
    if (!m_nutrients)
        return;
    for (int position = 1; position <= m_nutrients->Count(); ++position) {
        TW3Lib::Nutrient* nutrient = m_nutrients->Item(position);
        for (const auto& [saved, id] : std::as_const(m_nutrientIdsBeforeSave)) {
            if (saved == nutrient)
                nutrient->takeRowId(id);
        }
    }
}

bool Recipe::saveValueSets(qint32 id)
{
    if (m_nutrients && (m_nutrients->IsChanged() || m_nutrientsToSave || hasNewNutrient())) {
        for (int position = 1; position <= m_nutrients->Count(); ++position) {
            TW3Lib::Nutrient* nutrient = m_nutrients->Item(position);
            m_nutrientIdsBeforeSave.append({nutrient, nutrient->ID()});
        }
        // Marks the set as written by this save, even when it holds nothing.
        m_nutrientIdsBeforeSave.append({nullptr, 0});
        if (!m_nutrients->Save(id))
            return false;
    }
    if (m_picture.isNull() || !m_pictureChanged)
        return true;
    if (!writePicture())
        return false;
    m_pictureWritten = true;
    return true;
}

void Recipe::saveDeletion(qint32 id)
{
    // The recipe's calendar entries, and those that point at it, are deleted with it.
    database()->ExecuteSQL(
        QStringLiteral("UPDATE calendar SET deleted_yn = 1, deleted_date = ? WHERE "
                       "(parent_table = 'recipes' AND parent_id = ?) OR "
                       "(link_table = 'recipes' AND link_id = ?)"),
        QVariantList{QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     id, id});
}

QList<UsageCheck> Recipe::usageChecks() const
{
    const QString recipe = QStringLiteral("recipe_id");
    return {{QStringLiteral("barmenus_items"), recipe},
            {QStringLiteral("cookbooks_items"), recipe},
            {QStringLiteral("daybook_recipes"), recipe},
            {QStringLiteral("mealplans_items"), recipe},
            {QStringLiteral("recipes_items"), QStringLiteral("rcp_id")},
            {QStringLiteral("shopping_recipes"), recipe},
            {QStringLiteral("tasks_recipes"), recipe},
            {QStringLiteral("tests_results"), recipe},
            {QStringLiteral("dietplans_items"), recipe}};
}

qint32 Recipe::Delete()
{
    const qint32 id = ID();
    const qint32 status = MainRecord::Delete();
    if (status != twRecordSuccess)
        return status;
    try {
        // Open occurrences go; completed ones keep the deleted mark the save gave them.
        database()->ExecuteSQL(QStringLiteral("DELETE FROM calendar WHERE completed_yn = 0 AND "
                                              "parent_table = 'recipes' AND parent_id = ?"),
                               QVariantList{id});
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
    }
    return status;
}

qint32 Recipe::Rename(const QString& NewName)
{
    try {
        if (otherRecipesNamed(NewName) != 0)
            return twErrRecipeDuplicateName;
        setName(NewName);
        return database()->ExecuteSQL(QStringLiteral("UPDATE recipes SET name = ? WHERE id = ?"),
                                      QVariantList{NewName, ID()})
                   ? twRecordSuccess
                   : twRecordNotRenamed;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Rename"), error);
        return twRecordNotRenamed;
    }
}

// Names compare without letter case, so the recipe itself counts only when it already has
// the name exactly: a new letter case of its own name is no duplicate, its own name is.
// -1 when it cannot be counted.
qint32 Recipe::otherRecipesNamed(const QString& name)
{
    OpenRows recordset(
        database(),
        database()->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = ? AND "
                                                 "(id <> ? OR name = ? COLLATE BINARY)"),
                                  QVariantList{name, ID(), name}));
    if (!recordset)
        return -1;
    return Vb::CLng(recordset->Fields()->Item(1)->Value());
}

bool Recipe::IsNameUnique()
{
    try {
        const qint32 count =
            database()->GetCount(QStringLiteral("recipes"), QStringLiteral("name"), Name());
        // A count that cannot be read (-1) proves nothing unique.
        return count == 1;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("IsNameUnique"), error);
        return false;
    }
}

bool Recipe::HasIngredient(qint32 IngredientID)
{
    try {
        for (const TW3Lib::RecipeItem* line : *Items()) {
            if (line->IngredientID() == IngredientID)
                return true;
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("HasIngredient"), error);
    }
    return false;
}

template <class Collection> void Recipe::copyRowsInto(Collection* source, Collection* target) const
{
    for (auto* row : *source) {
        // A row waiting to be deleted has no place in the copy.
        if (row->ToDelete())
            continue;
        auto copy = std::make_unique<std::remove_pointer_t<decltype(row)>>();
        copy->Init(m_application);
        copy->setParentObject(target->Parent());
        copy->setFields(row->Fields());
        // Stored as a row of its own when the copy is saved.
        copy->setID(0);
        copy->setIsChanged(true);
        target->AddItem(copy.release(), row->Key(), true);
    }
}

TW3Lib::Recipe* Recipe::Clone()
{
    try {
        if (!m_application)
            return nullptr;
        std::unique_ptr<Recipe> copy(
            qobject_cast<Recipe*>(m_application->CreateItem(twItemType::Recipe)));
        if (!copy)
            return nullptr;
        copy->m_row.reset(m_row->Clone(true));
        copy->setID(0);
        copy->m_picture = m_picture;
        copy->m_pictureChanged = m_pictureChanged;
        copyRowsInto(Items(), copy->Items());
        copyRowsInto(Procedures(), copy->Procedures());
        copyRowsInto(Techniques(), copy->Techniques());
        copyRowsInto(Resources(), copy->Resources());
        TW3Lib::Links* links = UserLinks();
        for (int position = 1; position <= links->Count(); ++position) {
            const Link* link = links->item(position);
            if (!link->ToDelete())
                copy->UserLinks()->Add(link->Name(), link->Value(), link->Notes());
        }
        TW3Lib::Properties* properties = UserProperties();
        for (int position = 1; position <= properties->Count(); ++position) {
            const TW3Lib::Property* property = properties->item(position);
            if (!property->ToDelete())
                copy->UserProperties()->Add(property->Name(), property->Value());
        }
        return copy.release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// --- Nutrients and cost ---

QList<QPointer<TW3Lib::RecipeItem>> Recipe::edibleLines()
{
    QList<QPointer<TW3Lib::RecipeItem>> lines;
    for (TW3Lib::RecipeItem* line : *Items()) {
        if (line->IsEdible() && !line->ToDelete())
            lines.append(line);
    }
    return lines;
}

bool Recipe::progressCancelled(qint32 calculationType, TW3Lib::RecipeItem* line)
{
    bool cancel = false;
    Q_EMIT CalculateProgress(calculationType, line, &cancel);
    return cancel;
}

qint32 Recipe::CalculateNutrients()
{
    Q_EMIT CalculateStarted(twCalculationNutrients);
    m_status = twErrSuccess;
    // Every value set of every line reads the daily value: read once while no setting changes.
    const Options::HeldReads heldSettings(library().options);
    try {
        TW3Lib::Nutrients* values = Nutrients();
        if (!values)
            throw KvError(91, QStringLiteral("Recipe"), QStringLiteral("No nutrient values"));
        const bool typedByUser = NutrientOrigin() == twOriginCustom;
        if (!typedByUser)
            gatherLineNutrients(*values);
        values->setIsCumulative(false);
        values->Recalculate(true);
        // Values typed by the user stay as typed: dividing them again with every calculation
        // would shrink them each time.
        if (!typedByUser && Serves() != 1) {
            const double factor = servingFactor();
            for (int position = 1; position <= values->Count(); ++position) {
                TW3Lib::Nutrient* nutrient = values->Item(position);
                if (nutrient->Value() != 0)
                    nutrient->setValue(nutrient->Value() * factor);
            }
            values->Recalculate(true);
            values->setServingQuantity(factor);
            values->setServingWeight(100);
        }
        storeNutrientTotals(*values);
        m_nutrientsToSave = true;
    } catch (const std::exception&) {
        // The set must not go on adding up what is copied into it later.
        if (m_nutrients)
            m_nutrients->setIsCumulative(false);
        m_status = twErrRecipeCalcNutrients;
    }
    Q_EMIT CalculateEnded(twCalculationNutrients, m_status);
    return m_status;
}

void Recipe::gatherLineNutrients(TW3Lib::Nutrients& values)
{
    values.Reset(true);
    values.setIsCumulative(true);
    setIsIncomplete(false);
    const QList<QPointer<TW3Lib::RecipeItem>> lines = edibleLines();
    // Every line's ingredient is read at once, not line by line; the lines let it go however
    // the calculation ends.
    TW3Lib::IngredientBatch ingredients(m_application);
    QSet<qint32> ids;
    for (const QPointer<TW3Lib::RecipeItem>& line : lines) {
        for (const qint32 id : line->nutrientIngredientIds())
            ids.insert(id);
    }
    ingredients.read(ids);
    struct LinesUseBatch
    {
        const QList<QPointer<TW3Lib::RecipeItem>>& lines;
        ~LinesUseBatch()
        {
            for (const QPointer<TW3Lib::RecipeItem>& line : lines) {
                if (line)
                    line->setIngredientBatch(nullptr);
            }
        }
    } useBatch{lines};
    for (const QPointer<TW3Lib::RecipeItem>& line : lines)
        line->setIngredientBatch(&ingredients);
    for (const QPointer<TW3Lib::RecipeItem>& line : lines) {
        if (progressCancelled(twCalculationNutrients, line))
            break;
        // A listener may have removed the line meanwhile.
        if (!line)
            continue;
        TW3Lib::Nutrients* lineValues =
            line->NutrientOrigin() != twOriginNone ? line->Nutrients() : nullptr;
        if (!lineValues) {
            setIsIncomplete(true);
            continue;
        }
        line->CalculateNutrients(false);
        if (lineValues->IsZero())
            continue;
        // A line that cannot be weighed is left out, never counted as it comes.
        if (line->nutrientWarning() != TW3Lib::RecipeItem::NutrientWarning::None) {
            setIsIncomplete(true);
            continue;
        }
        for (int position = 1; position <= lineValues->Count(); ++position)
            values.Copy(lineValues->Item(position));
    }
}

void Recipe::storeNutrientTotals(TW3Lib::Nutrients& values)
{
    setCalories(values.Calories());
    setFat(values.Fat(twAmountPercentage));
    setCarbs(values.Carbs(twAmountPercentage));
    setProteins(values.Proteins(twAmountPercentage));
    setFlexPoints(values.CalculatePoints());
}

double Recipe::CalculateCost()
{
    QSet<qint32> path;
    return calculateCost(path);
}

double Recipe::calculateCost(QSet<qint32>& path)
{
    Q_EMIT CalculateStarted(twCalculationCost);
    qint32 status = twErrSuccess;
    double total = 0;
    if (ID() > 0)
        path.insert(ID());
    try {
        for (const QPointer<TW3Lib::RecipeItem>& line : edibleLines()) {
            if (progressCancelled(twCalculationCost, line))
                break;
            if (!line)
                continue;
            const double cost = line->ItemType() == twRecipeRecipe ? subRecipeLineCost(*line, path)
                                                                   : ingredientLineCost(*line);
            if (cost > 0)
                total += cost;
            else
                status = twErrRecipeCalcCostMissing;
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("CalculateCost"), error);
        status = twErrRecipeCalcCost;
    }
    path.remove(ID());
    Q_EMIT CalculateEnded(twCalculationCost, status);
    return total;
}

// A line costs its amount in a measure's actual unit at the measure's price per actual unit
// (Cost for Weight). The measure is the one bought in the line's unit, else one whose actual
// unit is of the line unit's system and kind, else the first one the line's unit reaches.
double Recipe::ingredientLineCost(TW3Lib::RecipeItem& line)
{
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(line.Item());
    TW3Lib::IngredientMeasures* measures = ingredient ? ingredient->Measures() : nullptr;
    if (!measures || !m_application)
        return 0;
    const TW3Lib::RecipeItem::Amount amount = line.CalculationAmount();
    // The line's own unit, or the unit it was stored in, from the application's stored units.
    TW3Lib::Conversion storedUnit;
    TW3Lib::Conversion* unit = line.Unit();
    if (amount.unitId != line.UnitID()) {
        storedUnit.Init(m_application);
        storedUnit.LoadStored(amount.unitId);
        unit = &storedUnit;
    }
    // A quantity typed as a fraction ("1 1/2") is read as its value.
    const double quantity = basServer::ParseQuantity(amount.quantity, 2);
    QList<TW3Lib::IngredientMeasure*> candidates{
        measures->ItemByUnitID(amount.unitId),
        measures->FindByMeasure(unit->MeasureSystemType(), unit->MeasureType())};
    for (TW3Lib::IngredientMeasure* measure : *measures)
        candidates.append(measure);
    for (TW3Lib::IngredientMeasure* measure : std::as_const(candidates)) {
        double actualAmount = 0;
        if (!measure || !amountInActualUnit(*measure, quantity, amount.unitId, actualAmount))
            continue;
        if (measure->Weight() == 0)
            throw KvError(11, QStringLiteral("Recipe"),
                          QStringLiteral("A measure of the ingredient weighs nothing"));
        return actualAmount * measure->Cost() / measure->Weight();
    }
    return 0;
}

// The line takes its share of the sub-recipe's cost: quantity / Serves of it when the line
// counts servings, else quantity whole recipes (one when no quantity is given). Nothing is
// stored from inside the calculation.
double Recipe::subRecipeLineCost(TW3Lib::RecipeItem& line, QSet<qint32>& path)
{
    auto* subRecipe = qobject_cast<Recipe*>(line.Item());
    if (!subRecipe || subRecipe->ID() <= 0)
        throw KvError(3021, QStringLiteral("Recipe"),
                      QStringLiteral("The sub-recipe %1 cannot be read").arg(line.SubRecipeID()));
    if (path.contains(subRecipe->ID()))
        throw KvError(5, QStringLiteral("Recipe"),
                      QStringLiteral("Recipe %1 contains itself through its sub-recipes")
                          .arg(subRecipe->ID()));
    const double wholeCost =
        subRecipe->Cost() > 0 ? subRecipe->Cost() : subRecipe->calculateCost(path);
    const double quantity = exactQuantity(storedQuantity(line));
    if (quantity < 0)
        return 0;
    if (line.UnitID() == kServingUnitId)
        return wholeCost * quantity / subRecipe->Serves();
    return quantity > 0 ? wholeCost * quantity : wholeCost;
}

qint32 Recipe::ScaleTo(double NewServing)
{
    try {
        // No servings (or fewer) would leave every quantity at nothing for good.
        if (!(NewServing > 0) || !std::isfinite(NewServing))
            return m_status = twErrRecipeScaleTo;
        const double serves = Serves();
        if (NewServing != serves) {
            for (TW3Lib::RecipeItem* line : *Items()) {
                if (line->ItemType() != twRecipeIngredient)
                    continue;
                // "A few" or no quantity at all has no amount to scale.
                const double quantity = exactQuantity(storedQuantity(*line));
                if (quantity > 0)
                    line->setQuantity(NewServing * quantity / serves);
            }
            setServes(NewServing);
            dropIngredients();
        }
        markScaled();
        return m_status = twRecordSuccess;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("ScaleTo"), error);
        return m_status = twErrRecipeScaleTo;
    }
}

void Recipe::Refresh(qint32 RefreshType)
{
    Q_EMIT RetrieveStarted(RefreshType);
    try {
        RecordCollectionBase* collection = nullptr;
        if (RefreshType == twRecipeItems)
            collection = Items();
        else if (RefreshType == twRecipeProcedures)
            collection = Procedures();
        else if (RefreshType == twRecipeTechniques)
            collection = Techniques();
        else if (RefreshType == twRecipeResources)
            collection = Resources();
        if (!collection)
            throw KvError(5, QStringLiteral("Recipe"),
                          QStringLiteral("No list of that kind: %1").arg(RefreshType));
        const QString event = RefreshType == twRecipeItems        ? QStringLiteral("ItemAdded")
                              : RefreshType == twRecipeProcedures ? QStringLiteral("ProcedureAdded")
                              : RefreshType == twRecipeTechniques ? QStringLiteral("TechniqueAdded")
                                                                  : QStringLiteral("ResourceAdded");
        for (const QVariant& row : collection->NewEnum())
            EventRaise(event, true, row.value<QObject*>());
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Refresh"), error);
    }
    Q_EMIT RetrieveEnded(RefreshType);
}

void Recipe::rowLoaded()
{
    dropIngredients();
    m_picture = QImage();
    m_pictureChanged = false;
    // The values held were another row's: they are never saved as this one's.
    releaseNutrients(m_nutrients, m_nutrientsLoaded);
    m_nutrientsToSave = false;
}

void Recipe::dropIngredients()
{
    m_ingredients.reset();
}

TW3Lib::RecipeIngredients* Recipe::Ingredients()
{
    if (m_ingredients)
        return m_ingredients.get();
    try {
        auto list = std::make_unique<TW3Lib::RecipeIngredients>();
        QSet<qint32> path;
        addIngredientsOf(*this, 0, path, *list);
        m_ingredients = std::move(list);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetAllIngredients"), error);
    }
    return m_ingredients.get();
}

// Adopted in the order in which a save stores them: the lines first, so that they are stored
// before anything that refers to them, then steps, equipment, techniques, properties and
// links.
void Recipe::makeCollections()
{
    if (m_procedures)
        return;
    adoptChildren(TW3Lib::RecipeItems::made(m_application, this));
    m_procedures = new TW3Lib::RecipeProcedures();
    m_resources = new TW3Lib::RecipeResources();
    m_techniques = new TW3Lib::RecipeTechniques();
    m_properties = new TW3Lib::Properties();
    m_links = new TW3Lib::Links();
    for (RecordCollectionBase* collection : {static_cast<RecordCollectionBase*>(m_procedures),
                                             static_cast<RecordCollectionBase*>(m_resources),
                                             static_cast<RecordCollectionBase*>(m_techniques),
                                             static_cast<RecordCollectionBase*>(m_properties),
                                             static_cast<RecordCollectionBase*>(m_links)}) {
        collection->Init(m_application);
        collection->setParentObject(this);
        adoptChildren(collection);
    }
    for (AttachedRows* attached :
         {static_cast<AttachedRows*>(m_properties), static_cast<AttachedRows*>(m_links)})
        attached->setParentTable(tableName());
}

template <class Collection> Collection* Recipe::loaded(Collection* collection, bool& loadedMark)
{
    if (collection->Count() == 0 && ID() > 0 && !loadedMark)
        loadedMark = collection->Load(ID());
    return collection;
}

TW3Lib::RecipeProcedures* Recipe::Procedures()
{
    makeCollections();
    return loaded(m_procedures, m_proceduresLoaded);
}

TW3Lib::RecipeTechniques* Recipe::Techniques()
{
    makeCollections();
    return loaded(m_techniques, m_techniquesLoaded);
}

TW3Lib::RecipeResources* Recipe::Resources()
{
    makeCollections();
    return loaded(m_resources, m_resourcesLoaded);
}

TW3Lib::Links* Recipe::UserLinks()
{
    makeCollections();
    m_links->setParentID(ID());
    // Made for a new recipe, the list holds all there is: it is never read on top of itself.
    if (!m_linksLoaded)
        m_linksLoaded = ID() > 0 ? m_links->Load(ID()) : true;
    return m_links;
}

TW3Lib::Nutrients* Recipe::Nutrients()
{
    try {
        return ownNutrients(m_nutrients, m_nutrientsLoaded, QStringLiteral("recipes_nutrients"),
                            QStringLiteral("recipe_id"));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
        return nullptr;
    }
}

qint32 Recipe::LoadFrom(const KvADO::Fields& stored)
{
    m_status = loadRowFrom(stored) ? twRecordSuccess : twRecordNotLoaded;
    return m_status;
}

void Recipe::takeNutrientRows(const QList<const KvADO::Fields*>& rows,
                              const QHash<qint32, const KvADO::Fields*>& definitions)
{
    nutrientsFromRows(m_nutrients, m_nutrientsLoaded, QStringLiteral("recipes_nutrients"),
                      QStringLiteral("recipe_id"), rows, definitions);
}

void Recipe::takeItemRows(const QList<KvADO::Fields*>& rows)
{
    if (ID() <= 0)
        return;
    makeCollections();
    if (auto* items = findChild<TW3Lib::RecipeItems*>(QString(), Qt::FindDirectChildrenOnly))
        items->takeRows(rows);
}

TW3Lib::Properties* Recipe::UserProperties()
{
    makeCollections();
    m_properties->setParentID(ID());
    // Made for a new recipe, the list holds all there is: it is never read on top of itself.
    if (!m_propertiesLoaded)
        m_propertiesLoaded = ID() > 0 ? m_properties->Load(ID()) : true;
    return m_properties;
}

qint32 Recipe::SaveAs(const QString& NewName)
{
    try {
        // The rows not read yet must come along to be stored under the new id.
        if (ID() > 0 && NewName != Name()) {
            Items();
            Procedures();
            Resources();
            Techniques();
            UserProperties();
            UserLinks();
            // The copy's nutrient rows are written as new rows of its own.
            if (TW3Lib::Nutrients* values = Nutrients()) {
                for (int position = 1; position <= values->Count(); ++position)
                    values->Item(position)->takeRowId(0);
                m_nutrientsToSave = true;
            }
            // The copy has not been printed yet.
            setIsPrinted(false);
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotUpdated;
    }
    return MainRecord::SaveAs(NewName);
}

void Recipe::EventRaise(const QString& EventName, const QVariant& Argument, QObject* Item)
{
    const bool isNew = Argument.toBool();
    if (EventName == QLatin1String("ItemAdded"))
        Q_EMIT ItemAdded(isNew, qobject_cast<RecipeItem*>(Item));
    else if (EventName == QLatin1String("ProcedureAdded"))
        Q_EMIT ProcedureAdded(isNew, qobject_cast<RecipeProcedure*>(Item));
    else if (EventName == QLatin1String("ResourceAdded"))
        Q_EMIT ResourceAdded(isNew, qobject_cast<RecipeResource*>(Item));
    else if (EventName == QLatin1String("TechniqueAdded"))
        Q_EMIT TechniqueAdded(isNew, qobject_cast<RecipeTechnique*>(Item));
    else if (EventName == QLatin1String("RetrieveStarted"))
        Q_EMIT RetrieveStarted(Vb::CLng(Argument));
    else if (EventName == QLatin1String("RetrieveEnded"))
        Q_EMIT RetrieveEnded(Vb::CLng(Argument));
}

void Recipe::addIngredientsOf(Recipe& recipe, quint8 daysOffset, QSet<qint32>& path,
                              TW3Lib::RecipeIngredients& list)
{
    const qint32 recipeId = recipe.ID();
    if (path.contains(recipeId)) {
        // Following the sub-recipe again would never end: it is left out, and said so.
        basServer::WriteTrace(
            -1, QStringLiteral("Recipe.GetAllIngredients()"), 5,
            QStringLiteral("Recipe %1 contains itself through its sub-recipes").arg(recipeId));
        m_status = twErrRecipeIngredientNotSet;
        return;
    }
    if (recipeId > 0)
        path.insert(recipeId);
    for (TW3Lib::RecipeItem* line : *recipe.Items()) {
        if (line->ToDelete())
            continue;
        // The days add up in 8 bits, wrapping above 255.
        const auto days = static_cast<quint8>(daysOffset + line->PreparationDays());
        if (line->ItemType() == twRecipeIngredient) {
            auto entry = std::make_shared<RecipeIngredient>();
            entry->Init(m_application);
            entry->setRecipeItemID(line->ID());
            entry->setRecipeID(recipeId);
            entry->setIngredientID(line->IngredientID());
            // As stored, not as shown: a conversion into the user's measure system is rounded
            // for display, and sums of such amounts lose weight.
            const RecipeItem::Amount amount = line->CalculationAmount();
            entry->setQuantity(amount.unitId > 0 ? amount.quantity : line->Quantity());
            entry->setUnitID(amount.unitId > 0 ? amount.unitId : line->UnitID());
            entry->setCost(line->Cost());
            entry->setPreparationID(line->PreparationID());
            entry->setPreparationDays(days);
            entry->setNotes(line->Notes());
            list.append(entry);
        } else if (line->ItemType() == twRecipeRecipe) {
            if (auto* subRecipe = qobject_cast<Recipe*>(line->Item());
                subRecipe && subRecipe->ID() > 0)
                addIngredientsOf(*subRecipe, days, path, list);
        }
    }
    path.remove(recipeId);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
