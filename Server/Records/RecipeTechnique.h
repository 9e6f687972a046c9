#pragma once

#include "RecipeChildRecord.h"

#include <QPointer>

namespace TW3Lib {

class Technique;

namespace RecipeTechniqueColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"notes", "Notes", Text, Silent},
    {"technique_id", "TechniqueID", Long, Silent},
};
} // namespace RecipeTechniqueColumns

// A technique a recipe uses, with the recipe's note on it. A row of the table
// "recipes_techniques".
class RecipeTechnique : public RecipeChildRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::Technique* Technique READ Technique WRITE setTechnique STORED false)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_MOC_INCLUDE("Technique.h")

public:
    RECORD_COLUMNS(RecipeTechniqueColumns::table)

    explicit RecipeTechnique(QObject* parent = nullptr);
    ~RecipeTechnique() override;

    int Class() const override { return twRecipeTechnique; }

    // The technique, read on first use; never none: a row without a technique gives an
    // empty, unsaved one without reading the database.
    TW3Lib::Technique* Technique();
    // Keeps the technique (a caller's stays the caller's) and stores its id, 0 for none.
    void setTechnique(TW3Lib::Technique* technique);
    RECORD_COLUMN(QString, Notes, setNotes)
    // Library-internal: the technique's id.
    RECORD_COLUMN(qint32, TechniqueID, setTechniqueID)

protected:
    QString tableName() const override { return QStringLiteral("recipes_techniques"); }
    QString rowEvent() const override { return QStringLiteral("TechniqueAdded"); }

private:
    QPointer<TW3Lib::Technique> m_technique;
};

} // namespace TW3Lib
