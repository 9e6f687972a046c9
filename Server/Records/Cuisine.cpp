/*
 * Validates a cuisine and manages its optional parent, held as an id column and as a record read
 * on demand. Validation checks the name first and then follows the stored parent ids upwards to
 * refuse a loop.
 */
#include "Cuisine.h"

#include "Application.h"
#include "Database.h"
#include "ItemFactory.h"
#include "OpenRows.h"
#include "Variant.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Cuisine, TW3Lib::Cuisine);

namespace TW3Lib {

Cuisine::Cuisine(QObject* parent) : ReferenceRecord(parent) {}

bool Cuisine::validate()
{
    if (!validateName(twErrCuisineNoName))
        return false;
    if (parentWouldLoop()) {
        m_status = twErrCuisineParentLoop;
        return false;
    }
    return true;
}

// Walks up from the chosen parent: meeting this cuisine on the way would close a loop. A
// chain that is already broken elsewhere (a loop among other rows) ends the walk.
bool Cuisine::parentWouldLoop()
{
    const qint32 self = ID();
    qint32 ancestor = ParentID();
    // A cuisine without a parent, or one not stored yet, cannot be its own ancestor, so the answer
    // here is false without a query.
    if (ancestor <= 0 || self <= 0)
        return ancestor > 0 && ancestor == self;
    KvADO::Database* db = database();
    QList<qint32> seen;
    // With self 5 and parent 8, whose own parent is 5, the second pass meets 5 and returns true.
    // If 8 and 9 point at each other, 8 turns up in seen again and the walk ends with false.
    while (ancestor > 0 && !seen.contains(ancestor)) {
        if (ancestor == self)
            return true;
        seen << ancestor;
        OpenRows rows(
            db, db->OpenRecordset(QStringLiteral("SELECT parent_id FROM cuisine WHERE id = ?"),
                                  QVariantList{ancestor}));
        if (!rows || rows->isEOF())
            break;
        const QVariant parent = rows->Fields()->Item(1)->Value();
        // A null parent_id marks a top-level cuisine and becomes 0, which ends the loop.
        ancestor = Vb::isNull(parent) || Vb::isEmpty(parent) ? 0 : Vb::CLng(parent);
    }
    return false;
}

QList<UsageCheck> Cuisine::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("cuisine_id")},
    };
}

TW3Lib::Cuisine* Cuisine::ParentCuisine()
{
    if (!m_parentCuisine) {
        auto* parentCuisine = new Cuisine(this);
        parentCuisine->Init(m_application);
        m_parentCuisine = parentCuisine;
    }
    if (m_parentCuisine->ID() == 0 && ParentID() > 0)
        m_parentCuisine->Load(ParentID());
    return m_parentCuisine;
}

void Cuisine::setParentCuisine(TW3Lib::Cuisine* parentCuisine)
{
    m_parentCuisine = parentCuisine;
    setParentID(parentCuisine ? parentCuisine->ID() : 0);
}

} // namespace TW3Lib
