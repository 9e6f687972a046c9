#include "RecipeProcedure.h"

namespace TW3Lib {

RecipeProcedure::RecipeProcedure(QObject* parent) : RecipeChildRecord(parent) {}

qint32 RecipeProcedure::ItemType() const
{
    return longValue(QStringLiteral("type"));
}

void RecipeProcedure::fillNew(qint32 itemType, const QString& text, const QString& path,
                              qint16 order)
{
    static ColumnSlot columns[] = {{"type", QStringLiteral("type")},
                                   {"text", QStringLiteral("text")},
                                   {"path", QStringLiteral("path")},
                                   {"counter", QStringLiteral("counter")}};
    writeColumn(columns[0], itemType);
    writeColumn(columns[1], text);
    writeColumn(columns[2], path);
    writeColumn(columns[3], order);
}

void RecipeProcedure::setItemType(qint32 itemType)
{
    writeColumn(QStringLiteral("type"), itemType);
}

QString RecipeProcedure::Text() const
{
    return textValue(QStringLiteral("text"));
}

void RecipeProcedure::setText(const QString& text)
{
    writeColumn(QStringLiteral("text"), text);
}

QString RecipeProcedure::Path() const
{
    return textValue(QStringLiteral("path"));
}

void RecipeProcedure::setPath(const QString& path)
{
    writeColumn(QStringLiteral("path"), path);
}

} // namespace TW3Lib
