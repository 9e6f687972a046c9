#include "frmShopListEmail.h"

#include "Application.h"
#include "Component.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Paths.h"
#include "ShoppingDetails.h"
#include "ShoppingList.h"
#include "Variant.h"
#include "basShopping.h"
#include "twEnums.h"

#include <QLineEdit>
#include <memory>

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
    texts.formatTexts = {{{30150, 8231}, {30140, 8232}, {30153, 8233}}};
    // Package, XML package and common text file.
    texts.exportFiles = {0, 1, 2};
    texts.helpContexts = {1311, 1313, 1260};
    texts.folderPrefix = QStringLiteral("shopping");
    texts.noExporterId = 8237;
    texts.noExporterIsInformation = true;
    return texts;
}

// A file name from a list name: no blanks, no full stops, nothing that leaves the folder.
// An empty name lets the export name the file by the date and time.
QString shopListFileName(const QString& listName)
{
    QString name = listName;
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('.'));
    return Platform::Paths::safeFileName(name);
}

} // namespace

frmShopListEmail::frmShopListEmail(QWidget* parent)
    : Panels::EmailExportFrame(basShopping::Library(), shopListEmailTexts(), parent)
{
}

frmShopListEmail::~frmShopListEmail() = default;

bool frmShopListEmail::readItems(::Parameters& bag, QObject& caller)
{
    QList<qint32> ids;
    if (!qobject_cast<ShoppingDetails*>(&caller)) {
        // Every id is read as a whole number before the list reaches the export.
        if (!readIdList(Vb::CStr(bag.valueOr(QStringLiteral("Lists"))), ids))
            return false;
        subjectBox()->setText(text(kSeveralListsSubject));
    } else {
        auto* list = qobject_cast<TW3Lib::ShoppingList*>(
            bag.valueOr(QStringLiteral("List")).value<QObject*>());
        if (!list || list->ID() <= 0)
            return false;
        ids << list->ID();
        subjectBox()->setText(list->Name());
    }
    setItems(ids);
    return true;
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
    if (itemIds().size() != 1)
        return;
    TW3Lib::Application* application = library().application();
    std::unique_ptr<QObject> list(
        application->GetItem(TW3Lib::twItemType::ShoppingList, itemIds().first()));
    if (auto* read = qobject_cast<TW3Lib::ShoppingList*>(list.get()))
        Platform::Component::setProperty(&exporter, QStringLiteral("FileName"),
                                         shopListFileName(read->Name()));
}

QString frmShopListEmail::preparingLine() const
{
    return preparedLine(subjectBox()->text());
}

QString frmShopListEmail::preparedLine(const QString& item) const
{
    return text(kPreparingList).replace(QStringLiteral("%1"), item);
}

} // namespace pnlShopping
