#include "RecipeResources.h"

#include "Application.h"

namespace TW3Lib {

RecipeResources::RecipeResources(QObject* parent) : RecordCollection<RecipeResource>(parent) {}

QString RecipeResources::loadStatement() const
{
    return QStringLiteral("SELECT id FROM recipes_equipment WHERE recipe_id = ? ORDER BY counter");
}

int RecipeResources::Exists(qint32 ResourceID) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->ResourceID() == ResourceID)
            return position;
    }
    return 0;
}

RecipeResource* RecipeResources::Add(qint32 ResourceID, const QString& Notes, qint16 Order,
                                     QString* Key)
{
    RecipeResource* row = nullptr;
    try {
        if (const int listed = Exists(ResourceID); listed > 0) {
            row = item(listed);
            row->setToDelete(false);
            row->setResourceID(ResourceID);
            row->setNotes(Notes);
            raiseOwnerEvent(rowEvent(), false, row);
            return row;
        }
        row = new RecipeResource();
        row->Init(m_application);
        row->setParentObject(m_owner);
        row->setOrder(Order > 0 ? Order : static_cast<qint16>(Count() + 1));
        row->setResourceID(ResourceID);
        row->setNotes(Notes);
    } catch (const std::exception& error) {
        if (row && indexOfItem(row) == 0)
            delete row;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    return static_cast<RecipeResource*>(appendNew(row, Key));
}

void RecipeResources::Clear()
{
    for (int position = Count(); position >= 1; --position)
        takeOut(position);
}

QVariant RecipeResources::Refresh()
{
    announceAll();
    return {};
}

} // namespace TW3Lib
