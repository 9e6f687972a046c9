#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A sales outlet with its price bands. A row of the table "outlets".
class Outlet : public MainRecord
{
    Q_OBJECT

public:
    explicit Outlet(QObject* parent = nullptr);

    int Class() const override { return twOutlet; }

protected:
    QString tableName() const override { return QStringLiteral("outlets"); }
    QString listView() const override { return QStringLiteral("search_outlets"); }
    bool validate() override;
};

} // namespace TW3Lib
