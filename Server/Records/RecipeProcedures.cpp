/*
 * Lists a recipe's procedure steps by their `counter` and builds new ones, each filled completely
 * before appendNew receives it.
 */
#include "RecipeProcedures.h"

#include "Application.h"

namespace TW3Lib {

RecipeProcedures::RecipeProcedures(QObject* parent) : RecordCollection<RecipeProcedure>(parent) {}

QString RecipeProcedures::loadStatement() const
{
    return QStringLiteral("SELECT id FROM recipes_procedures WHERE recipe_id = ? ORDER BY counter");
}

RecipeProcedure* RecipeProcedures::Add(qint32 ItemType, const QString& Text,
                                       const QString& MediaPath, qint16 Order, QString* Key)
{
    auto* step = new RecipeProcedure();
    try {
        step->Init(m_application);
        step->setParentObject(m_owner);
        // With three steps listed, Order 0 gives place 4; an Order of 2 is written as it is, and
        // no other step is renumbered here.
        step->fillNew(ItemType, Text, MediaPath,
                      Order > 0 ? Order : static_cast<qint16>(Count() + 1));
    } catch (const std::exception& error) {
        // The step has not reached appendNew yet, so it is freed here.
        delete step;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    return static_cast<RecipeProcedure*>(appendNew(step, Key));
}

QVariant RecipeProcedures::Refresh()
{
    announceAll();
    return {};
}

} // namespace TW3Lib
