/*
 * Keeps the saves of a run inside one open transaction at a time and replaces it once it is old
 * enough. Construction opens the first batch, commitWhenDue closes one and opens the next, and
 * destruction commits the last. The held settings and the notices to BatchCreations follow the
 * same cycle.
 */
#include "ImportBatch.h"

#include "Application.h"
#include "BatchCreations.h"
#include "Database.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "Options.h"
#include "Transaction.h"

namespace ImpExp {

namespace {

// Long enough for the sync to cost little beside the work, short enough that a crash loses
// little and the folder's other programs are not kept waiting for the file.
constexpr qint64 kBatchMilliseconds = 500;

} // namespace

struct ImportBatch::HeldSettings
{
    explicit HeldSettings(TW3Lib::Options* options) : held(options) {}
    TW3Lib::Options::HeldReads held;
};

ImportBatch::ImportBatch(KvADO::Database* database) : m_database(database)
{
    begin();
}

ImportBatch::~ImportBatch()
{
    commit();
}

void ImportBatch::begin()
{
    if (m_database) {
        m_transaction = std::make_unique<KvADO::Transaction>(m_database.data());
        BatchCreations::batchBegan();
    }
    if (TW3Lib::Application* application = state().Application)
        m_settings = std::make_unique<HeldSettings>(application->Options());
    m_age.start();
}

bool ImportBatch::commitWhenDue()
{
    if (m_age.elapsed() < kBatchMilliseconds)
        return true;
    const bool committed = commit();
    // The next batch begins whether or not this commit succeeded, so the caller learns of a
    // failure only from the result.
    begin();
    return committed;
}

bool ImportBatch::commit()
{
    m_settings.reset();
    if (!m_transaction)
        return true;
    // Moving the transaction out leaves the member empty, so a second commit, such as the
    // destructor's after an explicit one, returns true and does not end the batch twice.
    std::unique_ptr<KvADO::Transaction> transaction = std::move(m_transaction);
    const bool committed = !transaction->began() || transaction->commit();
    BatchCreations::batchEnded();
    return committed;
}

ImportPart::ImportPart()
    : m_transaction(std::make_unique<KvADO::Transaction>(ImportDatabase::database(),
                                                         KvADO::Transaction::Part::Contained))
{
}

ImportPart::~ImportPart() = default;

bool ImportPart::commit()
{
    return m_transaction->commit();
}

} // namespace ImpExp
