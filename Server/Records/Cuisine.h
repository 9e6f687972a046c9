#pragma once

#include "ReferenceRecord.h"

#include <QPointer>

namespace TW3Lib {

namespace CuisineColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"parent_id", "ParentID", Long, Silent},
};
} // namespace CuisineColumns

// A cuisine that recipes are assigned to, possibly grouped under a parent cuisine. A row of
// the table "cuisine".
class Cuisine : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(
        TW3Lib::Cuisine* ParentCuisine READ ParentCuisine WRITE setParentCuisine STORED false)

public:
    RECORD_COLUMNS(CuisineColumns::table)

    explicit Cuisine(QObject* parent = nullptr);

    int Class() const override { return twCuisine; }

    // The parent cuisine, read on first use; an empty cuisine when there is none, never none.
    TW3Lib::Cuisine* ParentCuisine();
    // Keeps the parent (a caller's stays the caller's) and stores its id, 0 for none; no
    // event.
    void setParentCuisine(TW3Lib::Cuisine* parentCuisine);
    // Library-internal: the parent's id, 0 for none; no event.
    RECORD_COLUMN(qint32, ParentID, setParentID)

protected:
    QString tableName() const override { return QStringLiteral("cuisine"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchCuisines; }
    QList<UsageCheck> usageChecks() const override;

private:
    // Whether the parent is this cuisine or one grouped under it.
    bool parentWouldLoop();

    QPointer<TW3Lib::Cuisine> m_parentCuisine;
};

} // namespace TW3Lib
