#pragma once

#include "RecipeProcedure.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The procedure steps of a recipe, in their order.
class RecipeProcedures : public RecordCollection<RecipeProcedure>
{
    Q_OBJECT

public:
    explicit RecipeProcedures(QObject* parent = nullptr);

    int Class() const override { return twRecipeProcedures; }

    // A new step at the end (Order 0 or less) or at Order; every call adds a row. Key as the
    // collection's appendNew says. None after an error.
    TW3Lib::RecipeProcedure* Add(qint32 ItemType, const QString& Text = QString(),
                                 const QString& MediaPath = QString(), qint16 Order = 0,
                                 QString* Key = nullptr);
    // Announces every row again, flagged rows included, between the retrieve events.
    Q_INVOKABLE QVariant Refresh();

protected:
    QString loadStatement() const override;
    QString rowEvent() const override { return QStringLiteral("ProcedureAdded"); }
};

} // namespace TW3Lib
