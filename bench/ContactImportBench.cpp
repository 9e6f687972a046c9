// Contact files of 1,000 and 10,000 cards (one address each, every tenth card with a second)
// imported into a new distribution list as the contact import does it: the folder's file read
// card by card, the addresses added to the list's members at once, the list saved. Beside it,
// raw SQLite storing the same members, their addresses known beforehand, in one transaction.
// The time should grow with the cards (the two sizes show it), and the memory of the import
// stay within a small multiple of the file: a third line gives the peak memory of the layer's
// import beside the file's size.
//
// Argument: the recipe count of the fixture logged on to (1000 when none).
#include "Application.h"
#include "Database.h"
#include "DistributionList.h"
#include "DistributionListMembers.h"
#include "Fixtures.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "StatementCounter.h"
#include "VCard.h"
#include "VCardFolder.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace Bench {
namespace {

using Members = QList<QPair<QString, QString>>;

class ContactImportRun
{
public:
    explicit ContactImportRun(int recipes) : m_session(recipes) {}

    void importCards(int cards)
    {
        const QByteArray bytes = cardFile(cards);
        writeFile(bytes);
        const Members known = members(cards);
        Side layer;
        layer.prepare = [this] { empty(); };
        layer.work = [this] {
            layerImport();
            return stored();
        };
        Side raw;
        raw.prepare = [this] { empty(); };
        raw.work = [this, &known] {
            rawImport(known);
            return stored();
        };
        Line measured;
        measured.work = "import a contact file into a new distribution list";
        measured.size = Fixtures::grouped(cards).toStdString() + " cards";
        measured.goal = "linear; ≤ 10× raw";
        measured.note = "raw: the members' rows in one transaction, no card reading";
        PairedRun run(measured);
        run.setStatements(countedStatements(layer), countedStatements(raw));
        run.run(layer, raw);

        Line memory = measured;
        memory.work = "memory of that import";
        memory.measure = Line::Measure::PeakMemory;
        memory.goal = "a small multiple of the file";
        memory.note = "the file is " + std::to_string(bytes.size() / 1024) + " KiB";
        PairedRun(memory).run(layer, raw);
    }

private:
    static QByteArray cardFile(int cards)
    {
        QByteArray bytes;
        bytes.reserve(cards * 110);
        for (int n = 1; n <= cards; ++n) {
            const QByteArray number = QByteArray::number(n);
            bytes += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Guest " + number + "\r\nN:" + number +
                     ";Guest;;;\r\nEMAIL;TYPE=INTERNET:guest" + number + "@example.org\r\n";
            if (n % 10 == 0)
                bytes += "EMAIL;TYPE=WORK:guest" + number + "@work.example.org\r\n";
            bytes += "END:VCARD\r\n";
        }
        return bytes;
    }

    static Members members(int cards)
    {
        Members known;
        for (int n = 1; n <= cards; ++n) {
            const QString name = QStringLiteral("Guest %1").arg(n);
            known.append({QStringLiteral("guest%1@example.org").arg(n), name});
            if (n % 10 == 0)
                known.append({QStringLiteral("guest%1@work.example.org").arg(n), name});
        }
        return known;
    }

    void writeFile(const QByteArray& bytes)
    {
        QFile file(m_folder.filePath(QStringLiteral("guests.vcf")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            Bench::fail("the contact file could not be written");
    }

    void empty()
    {
        m_session.raw().exec("DELETE FROM distributionlists_members");
        m_session.raw().exec("DELETE FROM distributionlists");
    }

    void layerImport()
    {
        std::unique_ptr<TW3Lib::DistributionList> list(qobject_cast<TW3Lib::DistributionList*>(
            m_session.application().CreateItem(TW3Lib::twItemType::DistributionList)));
        if (!list)
            Bench::fail("no distribution list");
        list->setName(QStringLiteral("Guests"));
        Members read;
        ImpExp::VCardError damage;
        QString file;
        const auto take = [&read](const ImpExp::VCard& card) {
            read += ImpExp::VCardFolder::addressesOf(card);
            return true;
        };
        if (!ImpExp::VCardFolder::forEachCard(m_folder.path(), take, damage, file))
            Bench::fail("the contact file could not be read");
        if (list->Members()->AddAll(read) < 0 || list->Save() != TW3Lib::twRecordSuccess)
            Bench::fail("the business library could not save the list");
    }

    void rawImport(const Members& known)
    {
        RawDatabase& raw = m_session.raw();
        raw.exec("BEGIN");
        raw.exec("INSERT INTO distributionlists (name, deleted_yn) VALUES ('Guests', 0)");
        const sqlite3_int64 listId = sqlite3_last_insert_rowid(raw.handle());
        RawDatabase::Statement insert(raw, "INSERT INTO distributionlists_members (list_id, "
                                           "name, email, suspend_yn) VALUES (?, ?, ?, 0)");
        for (const auto& [email, name] : known) {
            const QByteArray nameText = name.toUtf8();
            const QByteArray emailText = email.toUtf8();
            sqlite3_bind_int64(insert.get(), 1, listId);
            sqlite3_bind_text(insert.get(), 2, nameText.constData(), int(nameText.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_text(insert.get(), 3, emailText.constData(), int(emailText.size()),
                              SQLITE_TRANSIENT);
            insert.run();
        }
        raw.exec("COMMIT");
    }

    // The members stored, as ids the two sides share: their count and the sum of their
    // addresses' lengths.
    Ids stored()
    {
        RawDatabase::Statement count(
            m_session.raw(),
            "SELECT COUNT(*), TOTAL(length(email) + length(name)) FROM distributionlists_members");
        if (!count.step())
            Bench::fail("the members could not be counted");
        return {sqlite3_column_int64(count.get(), 0),
                static_cast<long long>(sqlite3_column_double(count.get(), 1))};
    }

    int countedStatements(const Side& side)
    {
        side.prepare();
        StatementCounter counter(m_session.database().Connection()->handle());
        StatementCounter rawCounter(m_session.raw().handle());
        side.work();
        return counter.count() + rawCounter.count() - 1; // the count of `stored`
    }

    LibrarySession m_session;
    QTemporaryDir m_folder;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    // The library reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    const int recipes = argc > 1 ? Bench::LibrarySession::recipeCount(argc, argv) : 1000;
    Bench::ContactImportRun run(recipes);
    run.importCards(1000);
    run.importCards(10000);
    return 0;
}
