#include "RecipeProcedure.h"

namespace TW3Lib {

RecipeProcedure::RecipeProcedure(QObject* parent) : RecipeChildRecord(parent) {}

qint32 RecipeProcedure::ItemType() const
{
    return longValue(QStringLiteral("type"));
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
