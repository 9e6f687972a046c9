#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

namespace KvADO {
class Database;
class Transaction;
} // namespace KvADO

namespace ImpExp {

// The recipes a reader stores from one file, written in batches: one transaction per batch,
// so the disk sync is paid once per batch instead of once per recipe. The settings a save reads
// (the default template, the user's id) are read once per batch: a change made in this process
// is seen at once, one by another program with the next batch. Each recipe, and each
// record the run creates, is stored in a part of its own inside the batch (ImportPart), so one
// that fails is undone alone and never takes the others with it. The cached lists hear of the
// records a batch made only once it commits; until then the matchers find them through
// BatchCreations. A cancelled or stopped run
// keeps what it stored; a crash loses the open batch whole, never a part of a recipe.
class ImportBatch
{
public:
    explicit ImportBatch(KvADO::Database* database);
    // Commits what the batch holds: the run's stored recipes are kept on every way out.
    ~ImportBatch();
    ImportBatch(const ImportBatch&) = delete;
    ImportBatch& operator=(const ImportBatch&) = delete;

    // Commits the batch once it is old enough and begins the next; false when the commit
    // failed (the batch's recipes are not stored).
    bool commitWhenDue();
    // Commits the batch; false when the commit failed.
    bool commit();

private:
    void begin();

    struct HeldSettings;

    QPointer<KvADO::Database> m_database;
    std::unique_ptr<KvADO::Transaction> m_transaction;
    std::unique_ptr<HeldSettings> m_settings;
    QElapsedTimer m_age;
};

// One item of a batch stored as a transaction of its own: a record the run creates, a recipe,
// a recipe filed as a duplicate. Outside a batch it is an ordinary transaction.
class ImportPart
{
public:
    ImportPart();
    // Undoes the part when it was not committed.
    ~ImportPart();
    ImportPart(const ImportPart&) = delete;
    ImportPart& operator=(const ImportPart&) = delete;

    // False when a part of it failed (it is then undone) or the commit failed.
    bool commit();

private:
    std::unique_ptr<KvADO::Transaction> m_transaction;
};

} // namespace ImpExp
