#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A wine list of wines, headings and texts. A row of the table "winelists".
class WineList : public MainRecord
{
    Q_OBJECT

public:
    explicit WineList(QObject* parent = nullptr);

    // Library-internal: true when the row was found.
    bool Load(qint32 ID);
    int Class() const override { return twWineList; }

protected:
    QString tableName() const override { return QStringLiteral("winelists"); }
    QString listView() const override { return QStringLiteral("search_wineslists"); }
    bool validate() override;
};

} // namespace TW3Lib
