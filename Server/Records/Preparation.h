#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

namespace PreparationColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"prep_time", "Time", Variant, After},
};
} // namespace PreparationColumns

// A way of preparing an ingredient ("chopped", "sliced"), named by recipe lines. A row of the table
// "preparation".
class Preparation : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes STORED false)
    Q_PROPERTY(qint16 Time READ Time WRITE setTime STORED false)

public:
    RECORD_COLUMNS(PreparationColumns::table)

    explicit Preparation(QObject* parent = nullptr);

    int Class() const override { return twPreparation; }

    // The usual preparation time, a whole number (0 when unset).
    qint16 Time() const;
    void setTime(qint16 time);

protected:
    QString tableName() const override { return QStringLiteral("preparation"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchPreparation; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
