#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A user of the database. A row of the table "users".
class User : public MainRecord
{
    Q_OBJECT

public:
    explicit User(QObject* parent = nullptr);

    int Class() const override { return twUser; }

protected:
    QString tableName() const override { return QStringLiteral("users"); }
    QString listView() const override { return QStringLiteral("search_users"); }
};

} // namespace TW3Lib
