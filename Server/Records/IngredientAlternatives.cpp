/*
 * Keeps the alternatives of one ingredient and decides whether adding one reuses an entry already
 * listed. Add searches with ExistsQuick or ExistsCombo, clears the deletion flag of a match or
 * builds a new alternative, fills in the values its type uses and hands a new one to appendNew.
 * Loading takes the ids in counter order and gives each row a fresh key, while Save marks the
 * whole list changed before the base class writes it.
 */
#include "IngredientAlternatives.h"

#include "Application.h"
#include "Variant.h"
#include "basServer.h"

namespace TW3Lib {

namespace {

QString newAlternativeKey()
{
    return QStringLiteral("A") + basServer::NewGuidText();
}

} // namespace

IngredientAlternatives::IngredientAlternatives(QObject* parent)
    : RecordCollection<IngredientAlternative>(parent)
{
}

QString IngredientAlternatives::loadStatement() const
{
    return QStringLiteral(
        "SELECT id FROM ingredients_alternatives WHERE ingredient_id = ? ORDER BY counter");
}

QString IngredientAlternatives::keyOfLoaded(ChildRecord*) const
{
    // The key does not come from the row's id, so the same row gets another key at the next load
    // and a key must not be kept across loads.
    return newAlternativeKey();
}

qint32 IngredientAlternatives::ExistsQuick(qint32 AlternativeIngredientID)
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->AlternativeIngredientID() == AlternativeIngredientID)
            return position;
    }
    return 0;
}

qint32 IngredientAlternatives::ExistsCombo(const QString& Name, const QVariant& Quantity,
                                           qint32 lUnitID)
{
    // Quantities are compared as text: the number 2 matches a shown 2, but 0.5 does not match a
    // shown 1/2.
    const QString quantity = Vb::CStr(Quantity);
    for (int position = 1; position <= Count(); ++position) {
        IngredientAlternative* alternative = item(position);
        if (alternative->Name() == Name && Vb::CStr(alternative->Quantity()) == quantity &&
            alternative->UnitID() == lUnitID)
            return position;
    }
    return 0;
}

IngredientAlternative* IngredientAlternatives::Add(qint32 AlternativeType,
                                                   qint32 AlternativeIngredientID, qint32 Order,
                                                   const QString& Name, const QVariant& Quantity,
                                                   qint32 UnitID, QString* sKey)
{
    IngredientAlternative* alternative = nullptr;
    bool listed = false;
    try {
        const qint32 position = AlternativeType == twAlternativeQuick
                                    ? ExistsQuick(AlternativeIngredientID)
                                    : ExistsCombo(Name, Quantity, UnitID);
        listed = position > 0;
        if (listed) {
            alternative = item(position);
            alternative->setToDelete(false);
        } else {
            alternative = new IngredientAlternative();
            alternative->Init(m_application);
            alternative->setParentObject(this);
            alternative->setKey(newAlternativeKey());
        }
        alternative->setAlternativeType(AlternativeType);
        // With three listed, a new alternative, whose order is still 0, gets 4; so does a reused
        // one that has no order yet.
        alternative->setOrder(alternative->Order() > 0 ? Order : Count() + 1);
        if (AlternativeType == twAlternativeQuick) {
            alternative->setAlternativeIngredientID(AlternativeIngredientID);
        } else if (AlternativeType == twAlternativeMultiple) {
            alternative->setName(Name);
            alternative->setQuantity(Quantity);
            alternative->setUnitID(UnitID);
        }
    } catch (const std::exception& error) {
        // A new alternative is not in the list yet, so it is deleted here; a listed one stays in
        // the list and keeps whatever was set before the error.
        if (!listed)
            delete alternative;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    if (listed)
        return alternative;
    return static_cast<IngredientAlternative*>(appendNew(alternative, sKey));
}

QObject* IngredientAlternatives::Add(qint32 AlternativeType, qint32 AlternativeIngredientID,
                                     qint32 Order, const QString& Name, const QVariant& Quantity,
                                     qint32 UnitID, const QString& Key)
{
    // The pointer overload may write a generated key into this copy; the caller's Key stays as it
    // was.
    QString key = Key;
    return Add(AlternativeType, AlternativeIngredientID, Order, Name, Quantity, UnitID, &key);
}

bool IngredientAlternatives::Save(qint32 IngredientID)
{
    // Reading the deletion flags marks every alternative changed, so that every one is
    // written; a loaded quantity converted into the user's measure system is stored this way.
    for (IngredientAlternative* alternative : *this)
        alternative->setIsChanged(true);
    return RecordCollectionBase::Save(IngredientID);
}

} // namespace TW3Lib
