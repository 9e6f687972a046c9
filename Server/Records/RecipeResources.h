#pragma once

#include "RecipeLinkedRows.h"
#include "RecipeResource.h"

namespace TW3Lib {

// The equipment a recipe needs, in its order; a piece of equipment is listed once.
class RecipeResources : public RecipeLinkedRows<RecipeResource, &RecipeResource::ResourceID,
                                                &RecipeResource::setResourceID>
{
    Q_OBJECT

public:
    explicit RecipeResources(QObject* parent = nullptr);

    int Class() const override { return twRecipeResources; }

    // The listed row of the equipment (flagged rows included) is used again: its flag is
    // cleared, its notes replaced (empty when none are given), its order and key kept, and the
    // recipe hears ResourceAdded(False). Otherwise a new row at Order (Count + 1 for 0 or
    // less) under Key as appendNew says. None after an error.
    TW3Lib::RecipeResource* Add(qint32 ResourceID, const QString& Notes = QString(),
                                qint16 Order = 0, QString* Key = nullptr);
    // Announces every row again, flagged rows included, between the retrieve events.
    Q_INVOKABLE QVariant Refresh();
    // Empties the list without flagging anything: stored rows stay in the database.
    Q_INVOKABLE void Clear();
    // Library-internal: the 1-based position of the equipment's first row, 0 when none.
    int Exists(qint32 ResourceID) const { return positionOfLinked(ResourceID); }

protected:
    QString loadStatement() const override;
    QString rowEvent() const override { return QStringLiteral("ResourceAdded"); }
};

} // namespace TW3Lib
