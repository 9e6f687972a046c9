#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A wine of the cellar. A row of the table "wines".
class Wine : public MainRecord
{
    Q_OBJECT

public:
    explicit Wine(QObject* parent = nullptr);

    int Class() const override { return twWine; }

protected:
    QString tableName() const override { return QStringLiteral("wines"); }
    QString listView() const override { return QStringLiteral("search_wines"); }
    bool validate() override;
};

} // namespace TW3Lib
