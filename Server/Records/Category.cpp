/*
 * Keeps a category together with its parent category and its pairings, and turns lists of category
 * ids into names. The parent and the pairings are created on first request and then held. The
 * pairings take part in a save through the child-row methods: saveChildRows writes them, after
 * which acceptChildRows confirms them or restoreChildRows puts them back after a rollback. NamesOf
 * is independent of any single category and reads the application's cached list.
 */
#include "Category.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Pairings.h"
#include "Results.h"
#include "Variant.h"
#include "basServer.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Category, TW3Lib::Category);

namespace TW3Lib {

namespace {

// deleteChildRows spells the same table name out in its statement, so the two must change
// together.
const QString kPairingTable = QStringLiteral("categories_pairings");

} // namespace

Category::Category(QObject* parent) : ReferenceRecord(parent) {}

Category::~Category() = default;

bool Category::validate()
{
    return validateName(twErrCategoryNoName);
}

QList<UsageCheck> Category::usageChecks() const
{
    // Each pair is a table and its column that holds a category id. A table that gains such a
    // column needs a pair here, or its rows are not counted as uses.
    return {
        {QStringLiteral("recipes"), QStringLiteral("category_id")},
        {QStringLiteral("ingredients"), QStringLiteral("category_id")},
        {QStringLiteral("suppliers"), QStringLiteral("category_id")},
        {QStringLiteral("shopping"), QStringLiteral("category_id")},
        {QStringLiteral("mealplans"), QStringLiteral("category_id")},
        {QStringLiteral("tasks"), QStringLiteral("category_id")},
        {QStringLiteral("users"), QStringLiteral("category_id")},
        {QStringLiteral("wines"), QStringLiteral("category_id")},
        {QStringLiteral("techniques"), QStringLiteral("category_id")},
        {QStringLiteral("dietplans_items"), QStringLiteral("category_id")},
        // A parent is in use while it has sub-categories, which would point nowhere.
        {QStringLiteral("categories"), QStringLiteral("parent_id")},
    };
}

Category* Category::ParentCategory()
{
    if (!m_parentCategory) {
        auto* parentCategory = new Category(this);
        parentCategory->Init(m_application);
        m_parentCategory = parentCategory;
    }
    // The parent is read only while the held one has no id; with no parent id stored, the empty
    // category is returned as it is.
    if (m_parentCategory->ID() == 0 && ParentID() > 0)
        m_parentCategory->Load(ParentID());
    return m_parentCategory;
}

void Category::setParentCategory(Category* parentCategory)
{
    // Only the pointer is held, without taking ownership. It turns null when the object is
    // destroyed, and ParentCategory then makes a new one.
    m_parentCategory = parentCategory;
    setParentID(parentCategory ? parentCategory->ID() : 0);
}

void Category::setParentCategoryObject(QObject* parentCategory)
{
    // An object of another class casts to null, which clears the parent just as passing none does.
    setParentCategory(qobject_cast<Category*>(parentCategory));
}

TW3Lib::Pairings* Category::Pairings()
{
    if (!m_pairings) {
        m_pairings = new TW3Lib::Pairings(this);
        m_pairings->Init(m_application);
        m_pairings->setPairingTable(kPairingTable);
        // A category not saved yet has id 0 here; acceptChildRows hands over the real id after the
        // save.
        m_pairings->setOwnerID(ID());
    }
    if (m_pairings->Count() == 0)
        m_pairings->Load();
    return m_pairings;
}

QObject* Category::pairingsObject()
{
    return Pairings();
}

bool Category::hasRowsToSave() const
{
    // No collection means that the pairings were never asked for, so there can be no edits to
    // store.
    return m_pairings != nullptr;
}

bool Category::saveChildRows(qint32 id)
{
    // Without a collection this succeeds and leaves the stored pairings untouched.
    return !m_pairings || m_pairings->Save(id);
}

void Category::restoreChildRows()
{
    if (m_pairings)
        m_pairings->restoreAfterRollback();
}

void Category::acceptChildRows()
{
    if (m_pairings) {
        m_pairings->acceptSave();
        m_pairings->setOwnerID(ID());
    }
}

bool Category::deleteChildRows(qint32 id)
{
    // Deleting by category id in the table also removes pairings that were never loaded into the
    // collection.
    return database()->ExecuteSQL(
        QStringLiteral("DELETE FROM categories_pairings WHERE category_id = ?"), {id});
}

QString Category::NamesOf(Application* application, const QString& ids, IdsRead read)
{
    const bool asText = read == IdsRead::AsText;
    // As text, empty entries are kept: "3,,7" gives three entries, as numbers only two. An empty
    // list is handled apart because splitting it would yield one empty entry.
    const QStringList entries = asText
                                    ? (ids.isEmpty() ? QStringList() : ids.split(QLatin1Char(',')))
                                    : ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    TW3Lib::Results* list = application ? application->Categories() : nullptr;
    // Checked before the empty-list test, so as text a missing list throws even when no ids are
    // given.
    if (!list && asText)
        throw KvError(91, QStringLiteral("Category"),
                      QStringLiteral("Object variable or With block variable not set"));
    if (!list || entries.isEmpty())
        return QString();
    QList<qint32> numbers;
    for (const QString& entry : entries)
        numbers.append(Vb::CLng(Vb::Val(entry.trimmed())));
    QStringList names;
    // The cached list drives the loop, so its order decides: ids "7,3" give the name of 3 first
    // when 3 comes first in the list.
    for (KvADO::Fields* row = list->GetFirst(); row; row = list->GetNext()) {
        const QVariant id = row->Item(QStringLiteral("ID"))->Value();
        // Text must match exactly: the entry "07" misses category 7, while as a number it finds
        // it.
        const bool listed = asText ? entries.contains(Vb::CStr(id))
                                   : numbers.contains(Vb::CLng(basServer::NzVariant(id)));
        if (listed)
            names.append(basServer::NzString(row->Item(QStringLiteral("Name"))->Value()));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace TW3Lib
