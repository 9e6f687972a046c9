/*
 * Finds, adds, lists as text and rewrites the components of one multiple alternative. Add asks
 * Exists for the ingredient first, so adding the same ingredient twice changes the one component
 * instead of creating a second. A component flagged for deletion can still be listed, which is why
 * GetAsText skips it while Exists finds it and Add can bring it back.
 */
#include "IngredientMultiples.h"

#include "Application.h"
#include "Ingredient.h"
#include "basServer.h"

namespace TW3Lib {

namespace {

QString newComponentKey()
{
    return QStringLiteral("M") + basServer::NewGuidText();
}

} // namespace

IngredientMultiples::IngredientMultiples(QObject* parent)
    : RecordCollection<IngredientMultiple>(parent)
{
}

QString IngredientMultiples::loadStatement() const
{
    return QStringLiteral("SELECT id FROM ingredients_multiples WHERE alternative_id = ?");
}

// The row is not looked at: a component gets a new key at every load, so a key kept from an
// earlier load no longer finds it.
QString IngredientMultiples::keyOfLoaded(ChildRecord*) const
{
    return newComponentKey();
}

QString IngredientMultiples::GetAsText()
{
    try {
        QStringList lines;
        for (IngredientMultiple* component : *this) {
            if (component->ToDelete())
                continue;
            lines.append(component->Capacity() + QLatin1Char(' ') +
                         component->Ingredient()->Name());
        }
        return lines.join(QStringLiteral("\r\n"));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetAsText"), error);
        return QString();
    }
}

qint32 IngredientMultiples::Exists(qint32 IngredientID) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->IngredientID() == IngredientID)
            return position;
    }
    return 0;
}

IngredientMultiple* IngredientMultiples::Add(qint32 AlternativeIngredientID,
                                             const QVariant& Quantity, qint32 UnitID, QString* sKey)
{
    const qint32 position = Exists(AlternativeIngredientID);
    IngredientMultiple* component = position > 0 ? item(position) : nullptr;
    const bool listed = component != nullptr;
    try {
        if (listed) {
            component->setToDelete(false);
        } else {
            component = new IngredientMultiple();
            component->Init(m_application);
            component->setParentObject(this);
            component->setKey(newComponentKey());
        }
        component->setIngredientID(AlternativeIngredientID);
        component->setQuantity(Quantity);
        component->setUnitID(UnitID);
    } catch (const std::exception& error) {
        // A new component is not in the collection yet and is freed here; a listed one still
        // belongs to the collection.
        if (!listed)
            delete component;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    // On this path sKey is neither read nor written; the component keeps the key it is listed
    // under.
    if (listed)
        return component;
    return static_cast<IngredientMultiple*>(appendNew(component, sKey));
}

QObject* IngredientMultiples::Add(qint32 AlternativeIngredientID, const QVariant& Quantity,
                                  qint32 UnitID, const QString& Key)
{
    // The other overload may write a generated key back, so it gets a copy; this caller does not
    // see that key.
    QString key = Key;
    return Add(AlternativeIngredientID, Quantity, UnitID, &key);
}

bool IngredientMultiples::Save(qint32 AlternativeID)
{
    beginSave();
    try {
        if (!Delete(true))
            return false;
        for (IngredientMultiple* component : *this) {
            component->setAlternativeID(AlternativeID);
            // Id 0 makes the component's Save insert a row instead of updating the one it was read
            // from.
            component->setID(0);
            if (!component->Save())
                return false;
        }
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

} // namespace TW3Lib
