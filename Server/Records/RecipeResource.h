#pragma once

#include "RecipeChildRecord.h"

#include <QPointer>

namespace TW3Lib {

class Equipment;

namespace RecipeResourceColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"notes", "Notes", Text, Silent},
    {"equipment_id", "ResourceID", Long, Silent},
};
} // namespace RecipeResourceColumns

// A piece of equipment a recipe needs, with the recipe's note on it. A row of the table
// "recipes_equipment".
class RecipeResource : public RecipeChildRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::Equipment* Resource READ Resource WRITE setResource STORED false)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_MOC_INCLUDE("Equipment.h")

public:
    RECORD_COLUMNS(RecipeResourceColumns::table)

    explicit RecipeResource(QObject* parent = nullptr);
    ~RecipeResource() override;

    int Class() const override { return twRecipeResource; }

    // The equipment, read on first use; never none: a row without equipment gives an empty,
    // unsaved one without reading the database.
    TW3Lib::Equipment* Resource();
    // Keeps the equipment (a caller's stays the caller's) and stores its id, 0 for none.
    void setResource(TW3Lib::Equipment* equipment);
    RECORD_COLUMN(QString, Notes, setNotes)
    // Library-internal: the equipment's id.
    RECORD_COLUMN(qint32, ResourceID, setResourceID)

protected:
    QString tableName() const override { return QStringLiteral("recipes_equipment"); }
    QString rowEvent() const override { return QStringLiteral("ResourceAdded"); }

private:
    QPointer<TW3Lib::Equipment> m_equipment;
};

} // namespace TW3Lib
