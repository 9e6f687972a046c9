/*
 * Keeps the ordered lines of one chapter. Add asks Exists whether the recipe, meal plan or wine is
 * listed already, and either refreshes the line found or builds a new one, which joins the list
 * only once its fields are set. Item and Remove raise an error for an index that is not listed.
 */
#include "CookbookItems.h"

#include "Application.h"
#include "KvError.h"

namespace TW3Lib {

CookbookItems::CookbookItems(QObject* parent) : RecordCollection<CookbookItem>(parent) {}

QString CookbookItems::loadStatement() const
{
    return QStringLiteral(
        "SELECT * FROM cookbooks_items WHERE chapter_id = ? ORDER BY counter, id");
}

qint32 CookbookItems::Exists(int ItemType, qint32 ItemID) const
{
    // Headers and texts never count as listed, so the same one can be added repeatedly.
    if (ItemType == twCookbookHeader || ItemType == twCookbookText)
        return 0;
    for (int position = 1; position <= Count(); ++position) {
        CookbookItem* line = item(position);
        if (line->ItemType() == ItemType && line->ItemID() == ItemID)
            return position;
    }
    return 0;
}

CookbookItem* CookbookItems::Add(int ItemType, const QString& Text, qint32 ItemID, qint16 Order,
                                 QString* Key)
{
    CookbookItem* line = nullptr;
    bool reused = false;
    try {
        if (const int listed = Exists(ItemType, ItemID); listed > 0) {
            line = item(listed);
            line->setToDelete(false);
            reused = true;
        } else {
            line = new CookbookItem();
            line->Init(m_application);
            line->setParentObject(m_owner);
        }
        // The type is set first because IsEdible below reads it.
        line->setItemType(ItemType);
        // At most one of the three columns takes the id and the others are set to 0, so the line
        // never points at two records.
        line->setRecipeID(ItemType == twCookbookRecipe ? ItemID : 0);
        line->setMealPlanID(ItemType == twCookbookMealPlan ? ItemID : 0);
        line->setWineID(ItemType == twCookbookWine ? ItemID : 0);
        if (line->IsEdible()) {
            line->setText(QString());
        } else {
            line->setTextItemID(CookbookItem::nextTextItemID());
            line->setText(Text);
        }
        // Without a positive Order the number comes from the count: in a list of 4 a new line gets
        // 5, while a reused one, already counted, gets 4.
        line->setOrder(Order > 0 ? Order : static_cast<qint16>(Count() + (reused ? 0 : 1)));
    } catch (const std::exception& error) {
        if (line && !reused)
            delete line;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    if (reused)
        return line;
    return static_cast<CookbookItem*>(appendNew(line, Key));
}

QObject* CookbookItems::Item(const QVariant& Index) const
{
    QObject* line = RecordCollectionBase::Item(Index);
    if (!line)
        throw KvError::invalidProcedureCall(QStringLiteral("cookbookItems"));
    return line;
}

void CookbookItems::Remove(const QVariant& Index)
{
    if (!RecordCollectionBase::Item(Index))
        throw KvError::invalidProcedureCall(QStringLiteral("cookbookItems"));
    RecordCollectionBase::Remove(Index);
}

void CookbookItems::Clear()
{
    // From the end, so that taking a line out does not shift the positions still to come.
    for (int position = Count(); position >= 1; --position)
        takeOut(position);
}

} // namespace TW3Lib
