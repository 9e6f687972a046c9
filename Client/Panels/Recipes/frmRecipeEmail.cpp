/*
 * Supplies the recipe-specific parts of an e-mail window whose steps are run by the base class.
 * The constructor passes in the texts and formats, readItems settles which recipes are sent, and
 * prepareExport sets up the exporter for them. prepareExport relies on the item ids being known by
 * then.
 */
#include "frmRecipeEmail.h"

#include "Component.h"
#include "Parameters.h"
#include "Recipe.h"
#include "Variant.h"
#include "basRecipes.h"
#include "twEnums.h"

#include <QRadioButton>

namespace {

// The export's data kind and the parts of a recipe it writes (categories, ingredients,
// properties, picture and nutrition).
constexpr int kExportRecipes = 1;
constexpr qint32 kDistributionListsStatement = 40809;
constexpr int kExportCriteria = 31;
// The position of the text format among the format options, the same as its place in exportFiles
// below.
constexpr int kTextFormat = 1;

Panels::EmailExportTexts recipeEmailTexts()
{
    Panels::EmailExportTexts texts;
    texts.titleId = 7200;
    texts.descriptionId = 7209;
    texts.formatTexts = {{{30150, 7204}, {30153, 7205}, {30139, 7206}}};
    // Package, common text and web pages.
    texts.exportFiles = {0, 2, 3};
    texts.helpContexts = {1129, 1259, 1260};
    texts.folderPrefix = QStringLiteral("recipes");
    return texts;
}

} // namespace

frmRecipeEmail::frmRecipeEmail(QWidget* parent)
    : Panels::EmailExportFrame(basRecipes::Library(), recipeEmailTexts(), parent)
{
}

frmRecipeEmail::~frmRecipeEmail() = default;

bool frmRecipeEmail::readItems(::Parameters& bag, QObject& caller)
{
    // The caller's exact class decides which input is read, so a class derived from it would count
    // as another caller. The QByteArray makes this a comparison of characters, not of pointers.
    if (caller.metaObject()->className() != QByteArray("RecipeDetails"))
        return sendIdList(bag.valueOr(QStringLiteral("Recipes")), 7222);
    auto* recipe =
        qobject_cast<TW3Lib::Recipe*>(bag.valueOr(QStringLiteral("Recipe")).value<QObject*>());
    // Without a recipe, sendRecord gets null, id 0 and an empty name.
    return sendRecord(recipe, recipe ? recipe->ID() : 0, recipe ? recipe->Name() : QString());
}

QString frmRecipeEmail::distributionListStatement() const
{
    // The list view holds only lists that are not deleted.
    return text(kDistributionListsStatement);
}

qint32 frmRecipeEmail::exportDataKind() const
{
    return kExportRecipes;
}

void frmRecipeEmail::prepareExport(QObject& exporter)
{
    Platform::Component::setProperty(&exporter, QStringLiteral("Criteria"), kExportCriteria);
    // A single recipe names the file in any format. With several, only the text format gets a
    // fixed name here.
    if (itemIds().size() == 1) {
        nameFileAfterRecord(exporter, TW3Lib::twItemType::Recipe);
    } else if (formatOption(kTextFormat)->isChecked()) {
        // The text export writes only a named file.
        Platform::Component::setProperty(&exporter, QStringLiteral("FileName"),
                                         QStringLiteral("Recipes"));
    }
}

QString frmRecipeEmail::preparingLine() const
{
    return text(7211);
}

QString frmRecipeEmail::preparedLine(const QString& item) const
{
    // Every %1 in the text is replaced by the item.
    return text(7223).replace(QStringLiteral("%1"), item);
}
