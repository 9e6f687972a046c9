#pragma once

#include "RecipeChildRecord.h"

namespace TW3Lib {

namespace RecipeProcedureColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"type", "ItemType", Long, Silent},
    {"text", "Text", Text, Silent},
    {"path", "Path", Text, Silent},
};
} // namespace RecipeProcedureColumns

// One procedure step of a recipe: a header (twRecipeHeader) or a text step (twRecipeText) with
// an optional media path. A row of the table "recipes_procedures".
class RecipeProcedure : public RecipeChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 ItemType READ ItemType)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString Path READ Path WRITE setPath)

public:
    RECORD_COLUMNS(RecipeProcedureColumns::table)

    explicit RecipeProcedure(QObject* parent = nullptr);

    int Class() const override { return twRecipeProcedure; }

    // The step's kind, stored as given.
    RECORD_COLUMN(qint32, ItemType, setItemType)
    RECORD_COLUMN(QString, Text, setText)
    RECORD_COLUMN(QString, Path, setPath)
    // Library-internal: fills a step never stored as the setters of its kind, text, path and
    // place would, in one go.
    void fillNew(qint32 itemType, const QString& text, const QString& path, qint16 order);

protected:
    QString tableName() const override { return QStringLiteral("recipes_procedures"); }
    QString rowEvent() const override { return QStringLiteral("ProcedureAdded"); }
};

} // namespace TW3Lib
