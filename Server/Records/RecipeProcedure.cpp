/*
 * Fills a new procedure step by writing its four columns directly, the place going to `counter`,
 * by which RecipeProcedures sorts on load.
 */
#include "RecipeProcedure.h"

namespace TW3Lib {

RecipeProcedure::RecipeProcedure(QObject* parent) : RecipeChildRecord(parent) {}

void RecipeProcedure::fillNew(qint32 itemType, const QString& text, const QString& path,
                              qint16 order)
{
    // Static, so the slots are built on the first call and shared by all steps afterwards.
    static ColumnSlot columns[] = {{"type", QStringLiteral("type")},
                                   {"text", QStringLiteral("text")},
                                   {"path", QStringLiteral("path")},
                                   {"counter", QStringLiteral("counter")}};
    writeColumn(columns[0], itemType);
    writeColumn(columns[1], text);
    writeColumn(columns[2], path);
    writeColumn(columns[3], order);
}

} // namespace TW3Lib
