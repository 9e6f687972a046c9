#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A distribution list of mail recipients. A row of the table "distributionlists".
class DistributionList : public MainRecord
{
    Q_OBJECT

public:
    explicit DistributionList(QObject* parent = nullptr);

    // Library-internal: true when the row was found.
    bool Load(qint32 ID);
    int Class() const override { return twDistributionList; }

protected:
    QString tableName() const override { return QStringLiteral("distributionlists"); }
    QString listView() const override { return QStringLiteral("search_distributionlists"); }
    bool validate() override;
};

} // namespace TW3Lib
