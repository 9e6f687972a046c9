#pragma once

#include "RecipeFields.h"
#include "RecordOwner.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <memory>

namespace TW3Lib {

class Links;
class Nutrient;
class Nutrients;
class Properties;
class RecipeIngredients;
class RecipeItem;
class RecipeProcedure;
class RecipeItems;
class RecipeProcedures;
class RecipeResource;
class RecipeResources;
class RecipeTechnique;
class RecipeTechniques;

// What a recipe's calculation events are about.
enum twRecipeCalculationType {
    twCalculationNutrients = 1,
    twCalculationCost = 2,
};

// A recipe: a row of the table "recipes" with its lines (rows of "recipes_items"), its steps,
// techniques and equipment.
class Recipe : public RecipeFields, public RecordOwner
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::RecipeItems* Items READ Items STORED false)
    Q_PROPERTY(TW3Lib::RecipeIngredients* Ingredients READ Ingredients STORED false)
    Q_PROPERTY(TW3Lib::RecipeProcedures* Procedures READ Procedures STORED false)
    Q_PROPERTY(TW3Lib::RecipeTechniques* Techniques READ Techniques STORED false)
    Q_PROPERTY(TW3Lib::RecipeResources* Resources READ Resources STORED false)
    Q_PROPERTY(TW3Lib::Links* UserLinks READ UserLinks STORED false)
    Q_PROPERTY(TW3Lib::Properties* UserProperties READ UserProperties STORED false)
    Q_PROPERTY(QImage Picture READ Picture STORED false)
    Q_PROPERTY(TW3Lib::Nutrients* Nutrients READ Nutrients STORED false)
    Q_MOC_INCLUDE("Links.h")
    Q_MOC_INCLUDE("RecipeItems.h")
    Q_MOC_INCLUDE("Nutrients.h")
    Q_MOC_INCLUDE("Properties.h")
    Q_MOC_INCLUDE("RecipeIngredients.h")
    Q_MOC_INCLUDE("RecipeProcedures.h")
    Q_MOC_INCLUDE("RecipeResources.h")
    Q_MOC_INCLUDE("RecipeTechniques.h")

public:
    explicit Recipe(QObject* parent = nullptr);
    ~Recipe() override;

    int Class() const override { return twRecipe; }
    // The recipe's lines, read on first use while there are none and no read succeeded.
    TW3Lib::RecipeItems* Items();
    // Every ingredient the recipe needs, sub-recipes included, built on first read and kept:
    // the lines as the recipe holds them (unsaved ones too, those marked for deletion not),
    // and the stored lines of its sub-recipes. A sub-recipe that contains the recipe again
    // adds nothing a second time (a trace line and the status -15). None after an error.
    TW3Lib::RecipeIngredients* Ingredients();
    // Library-internal: drops the kept list, so that the next read builds it again.
    void dropIngredients();

    // The steps, techniques and equipment, made on first read and read from the database
    // while they are empty and no read succeeded.
    TW3Lib::RecipeProcedures* Procedures();
    TW3Lib::RecipeTechniques* Techniques();
    TW3Lib::RecipeResources* Resources();
    // The user's links and properties of the recipe, read while none were read before.
    TW3Lib::Links* UserLinks();
    TW3Lib::Properties* UserProperties();
    // The recipe's nutrient values (rows of "recipes_nutrients"), read once; none after an
    // error, and when the recipe was deleted while they were read (a read serves the event
    // loop). Save writes them when they changed or a copy must take them along.
    TW3Lib::Nutrients* Nutrients();
    // Library-internal: what Load and a first read of Nutrients give, from the recipe's row
    // and its value rows (in the order of their ids) with their nutrients' definitions, read
    // by statements over many recipes.
    qint32 LoadFrom(const KvADO::Fields& stored);
    void takeNutrientRows(const QList<const KvADO::Fields*>& rows,
                          const QHash<qint32, const KvADO::Fields*>& definitions);
    // Library-internal: what a first read of Items gives, from the recipe's line rows (in the
    // order of their counters) read by a statement over many recipes.
    void takeItemRows(const QList<KvADO::Fields*>& rows);

    // Validation (-10 name, -12 category, -13 a standard recipe without lines), the hash of a
    // new recipe, then the row with every child collection, the nutrients and a new picture in
    // one transaction (see MainRecord::Save). Once stored, the lines are let go, so that the
    // next read of Items loads them again as they were stored.
    qint32 Save() override;
    // The rows not read yet (lines included) come along, so that the copy carries them all.
    qint32 SaveAs(const QString& NewName) override;
    // Soft delete, refused while another record uses the recipe; the recipe's open calendar
    // entries go with it.
    qint32 Delete() override;
    // Gives the recipe another name at once (only that column is written): 0, -18 when the
    // name is taken by another recipe (or cannot be checked), -100005 when it cannot be
    // stored. Another letter case of its own name is a rename.
    Q_INVOKABLE qint32 Rename(const QString& NewName);
    // True when exactly one stored recipe has the name; false when it cannot be counted.
    Q_INVOKABLE bool IsNameUnique();
    // How many other recipes (deleted ones too) have this name, letter case aside; -1 when it
    // cannot be counted.
    qint32 otherRecipesNamed(const QString& name);
    // True when a line of the recipe names the ingredient, lines marked for deletion included
    // (0: a line without one).
    Q_INVOKABLE bool HasIngredient(qint32 IngredientID);
    // An unsaved copy with copies of every row of the recipe (lines first), each to be stored
    // as a new row; rows marked for deletion stay behind. None after an error. The caller owns
    // it.
    Q_INVOKABLE TW3Lib::Recipe* Clone();

    // --- Nutrients, cost and scaling ---
    // Rebuilds the nutrient values from the edible lines (each line's values for its quantity
    // added up), then gives them per serving (exactly 1 / Serves of the whole) and stores the
    // totals (calories, fat, carbohydrate and protein shares, points) in the row. A line
    // without values marks the recipe incomplete. Values typed by the user (NutrientOrigin
    // custom) are kept as they are: only the totals are computed from them. The set is
    // written by the next Save. 0, or -16 after an error (what was done before it stays).
    // Raises CalculateStarted, CalculateProgress per line (Cancel ends the walk) and
    // CalculateEnded.
    Q_INVOKABLE qint32 CalculateNutrients();
    // The cost of the edible lines, summed: an ingredient line through the ingredient's
    // measure of the line's unit (or one of the same kind of measure), a sub-recipe line as its
    // share of the sub-recipe's cost. Nothing is written. The status arrives only with
    // CalculateEnded: 0, -20 when a line has no cost (the others are summed), -19 after an
    // error or at a sub-recipe that contains the recipe again (the lines summed so far are
    // returned).
    Q_INVOKABLE double CalculateCost();
    // Gives the recipe NewServing servings, scaling the quantity of every ingredient line
    // (a quantity that names no amount stays as it is). 0, or -17 for no servings or fewer
    // (every quantity would be lost) and after an error. IsScaled is set also when the
    // servings stay the same. Nutrients and cost are not recalculated.
    Q_INVOKABLE qint32 ScaleTo(double NewServing);
    // Announces the rows of one collection again (twRecipeItems, twRecipeProcedures,
    // twRecipeResources, twRecipeTechniques) between RetrieveStarted and RetrieveEnded of that
    // kind.
    Q_INVOKABLE void Refresh(qint32 RefreshType);
    // The recipe as a document made from its template (details, picture, lines, equipment,
    // steps, techniques, nutrition label), handed to a print target; a delivered print marks
    // the stored row printed. 0, -999900 without a template, or the codes of opening and
    // dispatching the document.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);

    // --- Picture ---
    // The recipe's picture from its file, its picture library or its own row, read once and
    // kept; a null image when there is none or it cannot be read.
    QImage Picture();
    // Keeps the picture to be written at the next Save. Without a file name the picture goes
    // into the user's picture folder under a name made from the recipe's name (blanks become
    // "_"), never over a file that is there already; the name recorded comes back through
    // Filename. 0, or -14 for a null picture or an error.
    Q_INVOKABLE qint32 SetPicture(const QImage& Picture, QString* Filename = nullptr);
    // Stores the picture in the recipe's own row: an image, or the file at a path (deleted
    // afterwards when RemoveSource is set). A missing file changes nothing and gives 0; a file
    // that is no readable picture gives -14 and changes nothing.
    Q_INVOKABLE qint32 EmbedPicture(const QVariant& Source, bool RemoveSource = false);

    // Library-internal: raises the recipe's event of that name for its collections.
    void EventRaise(const QString& EventName, const QVariant& Argument, QObject* Item) override;

Q_SIGNALS:
    void CalculateStarted(qint32 CalculationType);
    void CalculateProgress(qint32 CalculationType, TW3Lib::RecipeItem* RecipeItem, bool* Cancel);
    void CalculateEnded(qint32 CalculationType, qint32 Status);
    void ItemAdded(bool IsNew, TW3Lib::RecipeItem* Item);
    void ProcedureAdded(bool IsNew, TW3Lib::RecipeProcedure* Item);
    void ResourceAdded(bool IsNew, TW3Lib::RecipeResource* Item);
    void TechniqueAdded(bool IsNew, TW3Lib::RecipeTechnique* Item);
    void RetrieveStarted(qint32 Retrieve);
    void RetrieveEnded(qint32 Retrieve);

protected:
    QString tableName() const override { return QStringLiteral("recipes"); }
    QString listView() const override { return QStringLiteral("search_recipes"); }
    bool validate() override;
    int templateItemKind() const override { return twItemType::Recipe; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    void rowLoaded() override;
    QList<UsageCheck> usageChecks() const override;
    bool saveValueSets(qint32 id) override;
    void saveDeletion(qint32 id) override;

private:
    // Appends the ingredient lines of one recipe, and those of its sub-recipes in their place,
    // with the preparation days summed along the way. A recipe already on the path (a recipe
    // that reaches itself) adds nothing again.
    void addIngredientsOf(Recipe& recipe, quint8 daysOffset, QSet<qint32>& path,
                          TW3Lib::RecipeIngredients& list);
    // The lines a calculation walks: edible and not marked for deletion.
    QList<QPointer<TW3Lib::RecipeItem>> edibleLines();
    // Raises CalculateProgress; true when a listener cancelled.
    bool progressCancelled(qint32 calculationType, TW3Lib::RecipeItem* line);
    // The line values added up, then made per serving and stored as totals.
    void gatherLineNutrients(TW3Lib::Nutrients& values);
    void storeNutrientTotals(TW3Lib::Nutrients& values);
    // CalculateCost with the recipes being costed on the way; `path` holds them.
    double calculateCost(QSet<qint32>& path);
    double ingredientLineCost(TW3Lib::RecipeItem& line);
    double subRecipeLineCost(TW3Lib::RecipeItem& line, QSet<qint32>& path);
    void makeCollections();
    template <class Collection> Collection* loaded(Collection* collection, bool& loadedMark);
    template <class Collection> void copyRowsInto(Collection* source, Collection* target) const;
    // The number of ingredient lines the recipe has.
    int lineCount();
    // The MD5 digest of the name followed by the user's identifier; without the digest
    // component, 8 characters of a new GUID followed by the identifier from its 10th
    // character.
    QString makeHash() const;
    bool hasNewNutrient() const;
    void restoreNutrientIds();
    QImage readPicture();
    QImage libraryPicture(const QString& recorded, qint32 index) const;
    // Where a picture named `filename` is written: a bare or relative name goes into the
    // user's picture folder, reduced to a safe file name.
    QString picturePath(const QString& filename) const;
    // Writes the held picture to its file (replacing it whole); false when it cannot.
    bool writePicture() const;

    std::unique_ptr<TW3Lib::RecipeIngredients> m_ingredients;
    TW3Lib::RecipeProcedures* m_procedures = nullptr;
    TW3Lib::RecipeResources* m_resources = nullptr;
    TW3Lib::RecipeTechniques* m_techniques = nullptr;
    bool m_proceduresLoaded = false;
    bool m_resourcesLoaded = false;
    bool m_techniquesLoaded = false;
    TW3Lib::Links* m_links = nullptr;
    TW3Lib::Properties* m_properties = nullptr;
    bool m_linksLoaded = false;
    bool m_propertiesLoaded = false;
    TW3Lib::Nutrients* m_nutrients = nullptr;
    bool m_nutrientsLoaded = false;
    bool m_nutrientsToSave = false;
    // The nutrient row ids before a save, given back when it rolls back.
    QList<QPair<TW3Lib::Nutrient*, qint32>> m_nutrientIdsBeforeSave;
    QImage m_picture;
    bool m_pictureChanged = false;
    bool m_pictureWritten = false;
};

} // namespace TW3Lib
