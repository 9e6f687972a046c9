#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A bar or restaurant menu. A row of the table "barmenus".
class BarMenu : public MainRecord
{
    Q_OBJECT

public:
    explicit BarMenu(QObject* parent = nullptr);

    // Library-internal: true when the row was found.
    bool Load(qint32 ID);
    int Class() const override { return twBarMenu; }

protected:
    QString tableName() const override { return QStringLiteral("barmenus"); }
    QString listView() const override { return QStringLiteral("search_barmenus"); }
    bool validate() override;
};

} // namespace TW3Lib
