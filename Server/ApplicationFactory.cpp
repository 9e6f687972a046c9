#include "Application.h"

#include "Cabinet.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Options.h"
#include "Recordset.h"
#include "Statistics.h"
#include "Variant.h"
#include "basServer.h"

#include <QRandomGenerator>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

void traceFailure(const QString& member, const std::exception& error)
{
    WriteTrace(-1, QStringLiteral("Application.") + member, error);
}

// The ids of the recipes that are not deleted; false when they cannot be read.
bool readRecipeIds(KvADO::Database* database, QList<qint32>& ids)
{
    OpenRows rows(database, database->OpenRecordset(
                                QStringLiteral("SELECT id FROM recipes WHERE deleted_yn = FALSE"),
                                QVariantList()));
    if (!rows)
        return false;
    try {
        for (; !rows->isEOF(); rows->MoveNext())
            ids.append(Vb::CLng(rows->Fields()->Item(1)->Value()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// The item factory behind GetItem and CreateItem: an unknown kind gives nothing, and a kind
// whose record cannot be initialised (no session) gives nothing and an error trace line.
static QObject* CreateGetItem(Application* application, int ItemType, qint32 ID)
{
    try {
        return ItemFactory::make(ItemType, application, ID);
    } catch (const std::exception& error) {
        traceFailure(QStringLiteral("CreateGetItem()"), error);
        return nullptr;
    }
}

QObject* Application::GetItem(int ItemType, qint32 ID)
{
    return CreateGetItem(this, ItemType, ID);
}

QObject* Application::CreateItem(int ItemType)
{
    return CreateGetItem(this, ItemType, 0);
}

QObject* Application::Statistics()
{
    if (!m_statistics) {
        auto* statistics = new TW3Lib::Statistics(this);
        statistics->setApplication(this);
        m_statistics = statistics;
    }
    return m_statistics;
}

TW3Lib::Cabinet* Application::readCabinet() const
{
    auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(m_cabinet);
    return cabinet && cabinet->Count() > 0 ? cabinet : nullptr;
}

QObject* Application::Cabinet()
{
    try {
        auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(m_cabinet);
        if (!cabinet) {
            cabinet = new TW3Lib::Cabinet(this);
            m_cabinet = cabinet;
            cabinet->Init(this);
        }
        // An empty pantry is read again on every access, unless a hold says it was just read.
        // The read serves the event loop: what is handed back is the pantry still there.
        if (cabinet->Count() == 0 && cabinet->readsWhenEmpty())
            cabinet->Load();
        return m_cabinet;
    } catch (const std::exception& error) {
        traceFailure(QStringLiteral("Cabinet_Get()"), error);
        return nullptr;
    }
}

// Draws from the ids of the recipes that are not deleted: ids have gaps (deleted and removed
// recipes), so numbers counted up to the number of recipes would name the wrong ones.
QVariant Application::GetRandomRecipes()
{
    try {
        if (!Session() || !Session()->Database())
            throw KvError(91, QStringLiteral("Application"),
                          QStringLiteral("Object variable or With block variable not set"));
        QList<qint32> ids;
        if (!readRecipeIds(Session()->Database(), ids))
            return QString();
        QStringList drawn;
        const int draws = Options()->RandomRecipes();
        for (int draw = 0; draw < draws && !ids.isEmpty(); ++draw)
            drawn.append(QString::number(ids.at(QRandomGenerator::global()->bounded(ids.size()))));
        if (drawn.isEmpty())
            throw KvError::invalidProcedureCall(QStringLiteral("Application"));
        return drawn.join(QStringLiteral(", "));
    } catch (const std::exception& error) {
        traceFailure(QStringLiteral("GetRandomRecipes()"), error);
        return Vb::empty();
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
