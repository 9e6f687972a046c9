/*
 * Supplies the shopping list side of a general e-mail export: text ids, the kind of data and the
 * records to send, while the base class runs the steps. The constructor hands over the fixed
 * texts, and the overrides are hooks for the base to call. What is sent depends on the type of the
 * calling panel.
 */
#include "frmShopListEmail.h"

#include "Parameters.h"
#include "ShoppingDetails.h"
#include "ShoppingList.h"
#include "Variant.h"
#include "basShopping.h"
#include "twEnums.h"

#include <QLineEdit>

namespace pnlShopping {

namespace {

constexpr qint32 kExportShoppingLists = 32; // twDataShopping
constexpr int kDistributionListStatement = 40553;
constexpr int kSeveralListsSubject = 8238;
constexpr int kPreparingList = 8236;

Panels::EmailExportTexts shopListEmailTexts()
{
    Panels::EmailExportTexts texts;
    texts.titleId = 8230;
    texts.descriptionId = 8235;
    // One pair of text ids per format, in the same order as exportFiles below; a change to one
    // needs the same change in the other.
    texts.formatTexts = {{{30150, 8231}, {30140, 8232}, {30153, 8233}}};
    // Package, XML package and common text file.
    texts.exportFiles = {0, 1, 2};
    texts.helpContexts = {1311, 1313, 1260};
    texts.folderPrefix = QStringLiteral("shopping");
    texts.noExporterId = 8237;
    texts.noExporterIsInformation = true;
    return texts;
}

} // namespace

// The texts come from a free function because the base constructor needs them before this object
// exists.
frmShopListEmail::frmShopListEmail(QWidget* parent)
    : Panels::EmailExportFrame(basShopping::Library(), shopListEmailTexts(), parent)
{
}

frmShopListEmail::~frmShopListEmail() = default;

bool frmShopListEmail::readItems(::Parameters& bag, QObject& caller)
{
    if (!qobject_cast<ShoppingDetails*>(&caller))
        return sendIdList(bag.valueOr(QStringLiteral("Lists")), kSeveralListsSubject);
    // A missing "List" or an object of another type gives null here, which goes on to sendRecord
    // with id 0 and an empty name.
    auto* list =
        qobject_cast<TW3Lib::ShoppingList*>(bag.valueOr(QStringLiteral("List")).value<QObject*>());
    return sendRecord(list, list ? list->ID() : 0, list ? list->Name() : QString());
}

QString frmShopListEmail::distributionListStatement() const
{
    return text(kDistributionListStatement);
}

qint32 frmShopListEmail::exportDataKind() const
{
    return kExportShoppingLists;
}

void frmShopListEmail::prepareExport(QObject& exporter)
{
    nameFileAfterRecord(exporter, TW3Lib::twItemType::ShoppingList);
}

QString frmShopListEmail::preparingLine() const
{
    return preparedLine(subjectBox()->text());
}

QString frmShopListEmail::preparedLine(const QString& item) const
{
    // The item is put in literally: a text like "Preparing %1" with "Week 12" becomes "Preparing
    // Week 12".
    return text(kPreparingList).replace(QStringLiteral("%1"), item);
}

} // namespace pnlShopping
