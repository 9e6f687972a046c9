#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A supplier of ingredients and wines. A row of the table "suppliers".
class Supplier : public MainRecord
{
    Q_OBJECT

public:
    explicit Supplier(QObject* parent = nullptr);

    int Class() const override { return twSupplier; }

protected:
    QString tableName() const override { return QStringLiteral("suppliers"); }
    QString listView() const override { return QStringLiteral("search_suppliers"); }
    bool validate() override;
};

} // namespace TW3Lib
