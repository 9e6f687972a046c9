/*
 * Stores the rows of a grid as suppliers with their ingredient prices. The import walks the grid,
 * passes over rows without a new name and hands the others to a writer that inserts the supplier,
 * parses its ingredients cell and inserts the prices, all within one transaction. A refusal is
 * thrown from wherever it arises and caught in the import, which turns it into the error text and
 * the message box. The grid is reached by property and method names, so its type is not needed
 * here.
 */
#include "SupplierRows.h"

#include "Component.h"
#include "Contact.h"
#include "ContactsImport.h"
#include "Database.h"
#include "ImportDatabase.h"
#include "KvError.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "Transaction.h"
#include "Variant.h"

#include <QDateTime>
#include <QPointer>

namespace ImpExp {

namespace {

constexpr qint32 txtUnknownIngredient = 46616;
constexpr qint32 txtCostNoNumber = 46617;
constexpr qint32 txtIngredientsUnreadable = 46618;
constexpr qint32 txtSupplierNotSaved = 46619;

// The error that ends the writing: its text, built from a language text by id.
struct RowError
{
    QString text;
};

// Callers count on this never returning: the code after a refusal takes the tested condition as
// met, for example that an ingredient id is not 0.
[[noreturn]] void refuse(qint32 id, const QString& first, const QString& second = {})
{
    QString text = Contact::text(id);
    text.replace(QStringLiteral("%1"), first);
    text.replace(QStringLiteral("%2"), second);
    throw RowError{text};
}

// The wizard's progress bar when the grid stands in the wizard window, else none.
QObject* wizardProgress(QObject* grid)
{
    // The search starts at the grid itself and stops at the first owner of that name, even when
    // that window has no such bar and the result is null.
    for (QObject* owner = grid; owner; owner = owner->parent())
        if (owner->objectName() == QLatin1String("frmWizard"))
            return owner->findChild<QObject*>(QStringLiteral("pbrUpdate"));
    return nullptr;
}

// Strips blanks alone, unlike trimmed(), so line breaks and tabs at the ends stay.
QString trimSpaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// A name between line breaks: the contact notes keep the line break of each entry before it.
QString entryName(QString text)
{
    // An entry cut out as "\r\nSalt " becomes "Salt", which can then match the ingredient's stored
    // name.
    text.remove(QStringLiteral("\r\n"));
    return text.trimmed();
}

void writeRow(QObject* grid, int row, const QString& name)
{
    const auto cell = [grid, row](int column) {
        return Platform::Component::call(grid, QStringLiteral("CellText"), {row, column})
            .toString();
    };
    KvADO::Database* database = ImportDatabase::database();
    // Each refusal below leaves the function by exception with this transaction uncommitted, which
    // is what takes back the supplier and the prices inserted so far.
    KvADO::Transaction transaction(database);
    if (!transaction.began())
        refuse(txtSupplierNotSaved, name);
    // One value serves both date columns, so a new supplier has equal creation and change dates.
    const QDateTime now =
        QDateTime::currentDateTime().addMSecs(-QDateTime::currentDateTime().time().msec());
    if (!ImportDatabase::execute(
            QStringLiteral("INSERT INTO suppliers (name, address1, address2, address3, postcode, "
                           "country, contact, telephone, fax, email, site, notes, "
                           "distributor_yn, manufacturer_yn, create_date, modify_date) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {name, cell(ContactsImport::colAddress), cell(ContactsImport::colStreet),
             cell(ContactsImport::colCity), cell(ContactsImport::colPostCode),
             cell(ContactsImport::colCountry), cell(ContactsImport::colContact),
             cell(ContactsImport::colTelephone), cell(ContactsImport::colFax),
             cell(ContactsImport::colEMail), cell(ContactsImport::colWebsite),
             cell(ContactsImport::colNotes),
             cell(ContactsImport::colDistributor) == QLatin1String("1") ? 1 : 0,
             cell(ContactsImport::colManufacturer) == QLatin1String("1") ? 1 : 0, now, now}))
        refuse(txtSupplierNotSaved, name);
    // Relies on the new supplier having the highest id, and so has to run after the insert and
    // within the same transaction.
    const qint32 supplierId = ImportDatabase::integerOf(
        ImportDatabase::scalar(QStringLiteral("SELECT MAX(id) FROM suppliers"), {}));

    QList<SupplierRows::Entry> entries;
    if (!SupplierRows::parseIngredients(cell(ContactsImport::colIngredients), entries))
        refuse(txtIngredientsUnreadable, name);
    for (const SupplierRows::Entry& entry : entries) {
        // The name must be the ingredient's exactly, case included.
        const qint32 ingredientId = ImportDatabase::integerOf(ImportDatabase::scalar(
            QStringLiteral("SELECT id FROM ingredients WHERE name = ? COLLATE BINARY "
                           "ORDER BY id LIMIT 1"),
            {entry.name}));
        if (ingredientId == 0)
            refuse(txtUnknownIngredient, entry.name, name);
        // Stays invalid for an entry without a cost, which picks the insert that leaves the cost
        // column to its default instead of storing 0.
        QVariant cost;
        if (!entry.cost.isEmpty()) {
            try {
                cost = Vb::CDbl(entry.cost);
            } catch (const KvError&) {
                // Thrown inside the handler, the refusal passes this try block and reaches the
                // import, with the bad text and the ingredient in its message.
                refuse(txtCostNoNumber, entry.cost, entry.name);
            }
        }
        const bool stored =
            cost.isValid()
                ? ImportDatabase::execute(
                      QStringLiteral("INSERT INTO suppliers_ingredients "
                                     "(supp_id, ing_id, cost) VALUES (?, ?, ?)"),
                      {supplierId, ingredientId, cost})
                : ImportDatabase::execute(QStringLiteral("INSERT INTO suppliers_ingredients "
                                                         "(supp_id, ing_id) VALUES (?, ?)"),
                                          {supplierId, ingredientId});
        if (!stored)
            refuse(txtSupplierNotSaved, name);
    }
    if (!transaction.commit())
        refuse(txtSupplierNotSaved, name);
}

} // namespace

// Takes one entry per pass from the front of the text. From "Flour (Cost: 2.50), Salt (Cost:
// 0.80)" the first pass yields "Flour" and "2.50", the second "Salt" and "0.80". Text without a
// "(" ends the loop and is ignored. On false, `entries` still holds what was read before the bad
// entry.
bool SupplierRows::parseIngredients(const QString& cell, QList<Entry>& entries)
{
    entries.clear();
    QString text = trimSpaces(cell);
    bool colonFound = !text.isEmpty();
    while (colonFound) {
        const qsizetype open = text.indexOf(QLatin1Char('('));
        if (open < 0)
            break;
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        const qsizetype close = text.indexOf(QLatin1Char(')'));
        // Without a colon in the remaining text, this entry is added with no cost and is the last
        // one.
        colonFound = colon >= 0;
        QString cost;
        if (colonFound) {
            // The cost stands after the colon and the blank that follows it.
            const qsizetype length = close - colon - 2;
            // In "Flour (Cost: 2.50)" the colon is at 11 and the bracket at 17, so the length is
            // 17 - 11 - 2 = 4. "(Cost: )" gives 0, an empty cost, while "(Cost:)" gives -1 and is
            // refused.
            if (close < 0 || length < 0)
                return false;
            cost = text.mid(colon + 2, length);
        }
        entries.append({entryName(text.left(open)), cost.trimmed()});
        if (close < 0)
            break;
        // The ")" and the one separator after it.
        text = text.mid(close + 2);
    }
    return true;
}

bool SupplierRows::importFromGrid(QObject* grid, QString& error)
{
    const Platform::LifeGuard gridLives(grid);
    // Events run between rows and may delete the bar; the QPointer then turns null and the update
    // is skipped.
    const QPointer<QObject> progress = wizardProgress(grid);
    try {
        if (!ImportDatabase::database())
            refuse(txtSupplierNotSaved, QString());
        const int rows = Platform::Component::property(grid, QStringLiteral("Rows")).toInt();
        // Grid rows count from 1 to the row count inclusive, which is read once before the loop.
        for (int row = 1; row <= rows; ++row) {
            // The lookup below also sees suppliers stored earlier in this run, so a name that
            // occurs twice in the grid is stored from its first row.
            const QString name = Platform::Component::call(grid, QStringLiteral("CellText"),
                                                           {row, ContactsImport::colName})
                                     .toString();
            // A supplier needs a name, and one that exists already is kept as it is.
            if (name.trimmed().isEmpty() ||
                ImportDatabase::integerOf(ImportDatabase::scalar(
                    QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE name = ?"), {name})) > 0)
                continue;
            writeRow(grid, row, name);
            if (progress)
                progress->setProperty("value", row);
            // False means the grid was deleted while events ran. The loop must end before it
            // touches the grid again, and that counts as success.
            if (!gridLives.yield())
                break;
        }
    } catch (const RowError& failure) {
        error = failure.text;
    } catch (const KvError& failure) {
        error = failure.description();
    }
    // Success is judged by the text alone, so `error` must be empty when the caller passes it in.
    if (error.isEmpty())
        return true;
    Platform::MessageSink::error(error);
    return false;
}

} // namespace ImpExp
