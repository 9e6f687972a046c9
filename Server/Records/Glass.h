#pragma once

#include "ReferenceRecord.h"

#include <QImage>

namespace TW3Lib {

namespace GlassColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"filename", "Picture", Text, Silent},
};
} // namespace GlassColumns

// A serving glass that recipes name. A row of the table "glasses".
class Glass : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes STORED false)
    Q_PROPERTY(QImage Picture READ Picture STORED false)

public:
    RECORD_COLUMNS(GlassColumns::table)

    explicit Glass(QObject* parent = nullptr);

    int Class() const override { return twGlass; }

    // The picture file named by the row, from the glasses picture folder. Once loaded it is
    // kept; while there is none, every read looks for the file again.
    QImage Picture();

protected:
    QString tableName() const override { return QStringLiteral("glasses"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchGlasses; }
    QList<UsageCheck> usageChecks() const override;

private:
    QImage m_picture;
};

} // namespace TW3Lib
