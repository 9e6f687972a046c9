#include "RecipeTechniques.h"

#include "Application.h"

namespace TW3Lib {

RecipeTechniques::RecipeTechniques(QObject* parent) : RecordCollection<RecipeTechnique>(parent) {}

QString RecipeTechniques::loadStatement() const
{
    return QStringLiteral("SELECT id FROM recipes_techniques WHERE recipe_id = ? ORDER BY counter");
}

int RecipeTechniques::IndexOfTechnique(qint32 TechniqueID) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->TechniqueID() == TechniqueID)
            return position;
    }
    return 0;
}

RecipeTechnique* RecipeTechniques::Add(qint32 TechniqueID, const QString& Notes, qint16 Order,
                                       QString* Key)
{
    RecipeTechnique* row = nullptr;
    try {
        if (const int listed = IndexOfTechnique(TechniqueID); listed > 0) {
            row = item(listed);
            row->setToDelete(false);
            row->setTechniqueID(TechniqueID);
            row->setNotes(Notes);
            raiseOwnerEvent(rowEvent(), false, row);
            return row;
        }
        row = new RecipeTechnique();
        row->Init(m_application);
        row->setParentObject(m_owner);
        row->setOrder(Order > 0 ? Order : static_cast<qint16>(Count() + 1));
        row->setTechniqueID(TechniqueID);
        row->setNotes(Notes);
    } catch (const std::exception& error) {
        if (row && indexOfItem(row) == 0)
            delete row;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    return static_cast<RecipeTechnique*>(appendNew(row, Key));
}

QVariant RecipeTechniques::Refresh()
{
    announceAll();
    return {};
}

} // namespace TW3Lib
