#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A way of preparing an ingredient ("chopped", "sliced"), named by recipe lines. A row of the table
// "preparation".
class Preparation : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(qint16 Time READ Time WRITE setTime)

public:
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
