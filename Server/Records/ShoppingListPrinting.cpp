// ShoppingList::PrintTo: the list's heading, then its lines under one heading per supplier,
// each line with its aisle; perishable lines may go on a page of their own.

#include "ShoppingList.h"

#include "Application.h"
#include "Database.h"
#include "DocumentPrint.h"
#include "Field.h"
#include "Fields.h"
#include "LifeGuard.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "Transaction.h"
#include "ValueFormatter.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

constexpr qint32 kListPrintSteps = 3;
const QString kListKey = QStringLiteral("ShoppingListID");

// The print view of a layout; the list's id is bound, never pasted into the statement.
QString linesStatement(qint32 layout)
{
    QString view = QStringLiteral("template_shopping_lines");
    if (layout == twPrintCheapest)
        view += QStringLiteral("_cheapest");
    else if (layout != twPrintDefault)
        view += QStringLiteral("_grouped");
    return QStringLiteral("SELECT * FROM ") + view +
           QStringLiteral(" WHERE shopping_id = ? ORDER BY supplier_name, aisle_order, aisle_name");
}

QString text(KvADO::Fields* row, const char* column)
{
    const QVariant value = row->Item(QString::fromLatin1(column))->Value();
    return Vb::isNull(value) || Vb::isEmpty(value) ? QString() : Vb::CStr(value);
}

// Which rows a pass prints: perishables alone when asked, else the others first and the
// perishables on their own page when they print apart.
struct Pass
{
    bool perishableOnly;
    bool othersOnly;
    bool printed(bool perishable) const
    {
        if (perishableOnly)
            return perishable;
        return !(othersOnly && perishable);
    }
};

// A supplier's heading whenever the supplier changes from one printed row to the next; rows
// without a supplier count as one.
void printPass(DocumentPrint& print, KvADO::Database* db, qint32 listId, qint32 layout,
               const Pass& pass)
{
    OpenRows rows(db, db->OpenRecordset(linesStatement(layout), QVariantList{listId}));
    if (!rows)
        return;
    QString lastSupplier;
    bool first = true;
    for (; !rows->isEOF(); rows->MoveNext()) {
        KvADO::Fields* row = rows->Fields();
        if (!pass.printed(
                Vb::CBool(basServer::NzVariant(row->Item(QStringLiteral("perish_yn"))->Value()))))
            continue;
        QString supplier = text(row, "supplier_name");
        if (supplier.isEmpty())
            supplier = QStringLiteral("(unknown supplier)");
        if (first || supplier != lastSupplier) {
            print.section(twSectionSupplierContactDetails, QStringLiteral("SupplierID"),
                          row->Item(QStringLiteral("supplier_id"))->Value());
            print.section(twSectionSupplierAislesHeader);
            lastSupplier = supplier;
            first = false;
        }
        QString aisle = text(row, "aisle_name");
        if (aisle.isEmpty())
            aisle = QStringLiteral("(unknown aisle)");
        print.block(QStringLiteral("AisleDetails"),
                    {{QStringLiteral("AisleName"), aisle},
                     {QStringLiteral("IngredientName"), text(row, "purchase_as")},
                     {QStringLiteral("Coupon"), text(row, "coupon")},
                     {QStringLiteral("Quantity"), text(row, "capacity")},
                     {QStringLiteral("Cost"),
                      Reports::ValueFormatter::format(row->Item(QStringLiteral("total"))->Value(),
                                                      QStringLiteral("Currency"))}});
    }
}

} // namespace

qint32 ShoppingList::PrintTo(int ToWhere)
{
    const bool onlyPerishable = m_printPerishable;
    // The flag holds for this print only.
    m_printPerishable = false;
    if (Template().isEmpty())
        return twErrPrintNoTemplate;
    qint32 layout = PrintType();
    bool writeBack = false;
    if (layout == twPrintAsk) {
        layout = twPrintDefault;
        bool cancel = false;
        const Platform::LifeGuard self(this);
        Q_EMIT AskPrintType(&layout, &writeBack, &cancel);
        if (!self.alive() || cancel)
            return twErrSuccess;
    }
    // The print reads the stored lines: a list never stored is stored first, or not printed.
    if (ID() <= 0) {
        const qint32 saved = Save();
        if (saved != twRecordSuccess)
            return saved;
    }
    const qint32 id = ID();
    DocumentPrint print(m_application, Template(), ToWhere, kListPrintSteps);
    const auto fill = [&](DocumentPrint& document) {
        if (!document.progress(1))
            return false;
        document.section(twSectionShoppingListDetails, kListKey, id);
        if (!document.progress(2))
            return false;
        printLines(document, layout, onlyPerishable);
        if (writeBack && layout != twPrintDefault)
            storePrintedChoices(layout);
        return document.progress(3);
    };
    return print.run(fill);
}

void ShoppingList::printLines(DocumentPrint& print, qint32 layout, bool onlyPerishable)
{
    QList<Pass> passes;
    if (onlyPerishable)
        passes = {{true, false}};
    else if (IsPerishSeparate() && HasPerishable())
        passes = {{false, true}, {true, false}};
    else
        passes = {{false, false}};
    for (int pass = 0; pass < passes.size(); ++pass) {
        if (pass > 0) {
            print.block(QStringLiteral("PageBreak"), {});
            print.section(twSectionShoppingListDetails, kListKey, ID());
        }
        printPass(print, database(), ID(), layout, passes[pass]);
    }
}

// The suppliers, aisles and costs the print showed become the lines' own, stored in one
// transaction (the list's row is not saved).
void ShoppingList::storePrintedChoices(qint32 layout)
{
    ShoppingListIngredients* lines = Ingredients();
    if (!lines)
        return;
    KvADO::Database* db = database();
    {
        OpenRows rows(db, db->OpenRecordset(linesStatement(layout), QVariantList{ID()}));
        for (; rows && !rows->isEOF(); rows->MoveNext()) {
            KvADO::Fields* row = rows->Fields();
            const int position = lines->Exists(
                Vb::CLng(basServer::NzVariant(row->Item(QStringLiteral("id"))->Value())));
            if (position == 0)
                continue;
            ShoppingListIngredient* line = lines->item(position);
            line->setSupplierID(
                Vb::CLng(basServer::NzVariant(row->Item(QStringLiteral("supplier_id"))->Value())));
            line->setAisleID(
                Vb::CLng(basServer::NzVariant(row->Item(QStringLiteral("aisle_id"))->Value())));
            line->setCost(
                Vb::CDbl(basServer::NzVariant(row->Item(QStringLiteral("cost"))->Value())));
        }
    }
    KvADO::Transaction transaction(db);
    const bool stored = transaction.began() && lines->Save(ID()) && transaction.commit();
    if (stored)
        lines->acceptSave();
    else
        lines->restoreAfterRollback();
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
