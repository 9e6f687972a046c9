/*
 * Sets the library panel fixture up for the supplier Dialog and adds helpers that write supplier
 * and coupon rows straight into the tables, each returning the new row's id for later checks.
 */
#pragma once

#include "Dialog.h"
#include "LibraryPanelFixture.h"

#include <QDateTime>

// The supplier library's windows on a logged-on copy of the shipped databases, with suppliers
// and coupons put in as rows.
class SupplierPanelTest : public LibraryPanelTest<pnlSuppliers::Dialog>
{
protected:
    SupplierPanelTest() : LibraryPanelTest(QSize(900, 600)) {}

    struct SupplierRow
    {
        QString name;
        QString telephone;
        QString email;
        QString contact;
        bool distributor = false;
        bool manufacturer = false;
    };

    qint32 addSupplier(const SupplierRow& row)
    {
        // Values are bound in the order of the columns; the row starts as not deleted, and both
        // flags are stored as 1 or 0.
        return insert(QStringLiteral("INSERT INTO suppliers (name, telephone, email, contact, "
                                     "distributor_yn, manufacturer_yn, deleted_yn) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                      QStringLiteral("suppliers"),
                      {row.name, row.telephone, row.email, row.contact, row.distributor ? 1 : 0,
                       row.manufacturer ? 1 : 0});
    }

    // The supplier argument is an id such as addSupplier returns. The expiry is stored as text
    // from year down to second, which sorts in time order; an invalid QDateTime gives an empty
    // text.
    qint32 addCoupon(const QString& code, qint32 supplier, const QDateTime& expires,
                     bool flagged = false, bool used = false)
    {
        return insert(QStringLiteral("INSERT INTO suppliers_coupons (name, supp_id, date_expires, "
                                     "flag_yn, used_yn) VALUES (?, ?, ?, ?, ?)"),
                      QStringLiteral("suppliers_coupons"),
                      {code, supplier, expires.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       flagged ? 1 : 0, used ? 1 : 0});
    }
};
