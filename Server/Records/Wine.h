#pragma once

#include "MainRecord.h"

#include <QPointer>

namespace TW3Lib {

class Supplier;

namespace WineColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"supplier_id", "SupplierID", Long, Silent},
};
} // namespace WineColumns

// A wine of the cellar. A row of the table "wines".
class Wine : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::Supplier* Supplier READ Supplier WRITE setSupplier STORED false)
    Q_MOC_INCLUDE("Supplier.h")

public:
    RECORD_COLUMNS(WineColumns::table)

    explicit Wine(QObject* parent = nullptr);

    int Class() const override { return twWine; }

    // The supplier, read on first use; an empty supplier when there is none, never none.
    TW3Lib::Supplier* Supplier();
    // Keeps the supplier (a caller's stays the caller's) and stores its id, 0 for none.
    void setSupplier(TW3Lib::Supplier* supplier);
    qint32 SupplierID() const;

protected:
    QString tableName() const override { return QStringLiteral("wines"); }
    QString listView() const override { return QStringLiteral("search_wines"); }
    bool validate() override;

private:
    QPointer<TW3Lib::Supplier> m_supplier;
};

} // namespace TW3Lib
