#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A recipe quiz. A row of the table "tests".
class Test : public MainRecord
{
    Q_OBJECT

public:
    explicit Test(QObject* parent = nullptr);

    int Class() const override { return twTest; }

protected:
    QString tableName() const override { return QStringLiteral("tests"); }
    QString listView() const override { return QStringLiteral("search_tests"); }
};

} // namespace TW3Lib
