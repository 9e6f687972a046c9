#include "Cabinet.h"

#include "Application.h"
#include "CabinetItems.h"
#include "Database.h"
#include "KvError.h"
#include "Namespace.h"
#include "basServer.h"

namespace TW3Lib {

namespace {

void traceFailure(const QString& member, const std::exception& error)
{
    const auto* raised = dynamic_cast<const KvError*>(&error);
    basServer::WriteTrace(-1, QStringLiteral("Cabinet.") + member,
                          raised ? static_cast<qint32>(raised->number()) : 5,
                          raised ? raised->description() : QString::fromLocal8Bit(error.what()));
}

} // namespace

Cabinet::Cabinet(QObject* parent) : QObject(parent), m_items(new CabinetItems(this)) {}

Cabinet::~Cabinet() = default;

QString Cabinet::keyOf(qint32 ingredientId)
{
    return QStringLiteral("I") + QString::number(ingredientId);
}

void Cabinet::Init(TW3Lib::Application* application)
{
    m_application = application;
    m_items->Init(application);
}

bool Cabinet::Load()
{
    delete m_items;
    m_items = new CabinetItems(this);
    m_items->Init(m_application);
    const bool loaded = m_items->Load(0);
    if (!loaded) {
        basServer::WriteTrace(-1, QStringLiteral("Cabinet.Load()"), 3021,
                              QStringLiteral("The pantry items could not be read"));
    }
    return loaded;
}

CabinetItem* Cabinet::Item(qint32 IngredientID) const
{
    return m_items->item(keyOf(IngredientID));
}

int Cabinet::Count() const
{
    return m_items->Count();
}

QVariantList Cabinet::NewEnum() const
{
    return m_items->NewEnum();
}

CabinetItem* Cabinet::iterator::operator*() const
{
    return m_owner->m_items->item(m_position);
}

void Cabinet::AddItem(CabinetItem* item, const QString& key)
{
    m_items->replaceItem(item, key);
}

bool Cabinet::Delete(bool OnlyFlagged)
{
    try {
        for (int position = m_items->Count(); position >= 1; --position) {
            CabinetItem* item = m_items->item(position);
            if (OnlyFlagged && !item->ToDelete())
                continue;
            item->setHistoryStatus(QStringLiteral("D"));
            if (!item->Delete())
                return false;
            const qint32 ingredient = item->IngredientID();
            m_items->removeAt(position);
            Q_EMIT IngredientRemoved(ingredient);
        }
        return true;
    } catch (const std::exception& error) {
        traceFailure(QStringLiteral("Delete()"), error);
        return false;
    }
}

bool Cabinet::saveItems(qint32 ingredientId)
{
    QList<CabinetItem*> items;
    for (CabinetItem* item : *m_items)
        items.append(item);
    for (CabinetItem* item : std::as_const(items)) {
        if (ingredientId != 0 && item->IngredientID() != ingredientId)
            continue;
        const bool isNew = item->ID() == 0;
        if (item->HistoryStatus().isEmpty())
            item->setHistoryStatus(isNew ? QStringLiteral("A") : QStringLiteral("C"));
        if (!isNew && !item->IsChanged())
            continue;
        if (!item->Save())
            return false;
        const qint32 oldIngredient = item->OldIngredientID();
        if (oldIngredient > 0 && oldIngredient != item->IngredientID())
            m_items->rekey(item, keyOf(item->IngredientID()));
        if (isNew) {
            Q_EMIT IngredientAdded(item->IngredientID());
        } else {
            Q_EMIT IngredientChanged(item->IngredientID(), oldIngredient);
            item->MarkSaved();
        }
    }
    return true;
}

qint32 Cabinet::Save(qint32 IngredientID)
{
    KvADO::Database* database = nullptr;
    bool began = false;
    try {
        if (!m_application || !m_application->Session() || !m_application->Session()->Database())
            throw KvError(91, QStringLiteral("Cabinet"),
                          QStringLiteral("Object variable or With block variable not set"));
        database = m_application->Session()->Database();
        began = database->SetTransaction(KvADO::Database::ttBegin);
        m_items->beginSave();
        bool saved = began && Delete(true) && saveItems(IngredientID);
        if (saved)
            saved = database->SetTransaction(KvADO::Database::ttCommit);
        else if (began)
            database->SetTransaction(KvADO::Database::ttRollback);
        began = false;
        if (saved)
            m_items->acceptSave();
        else
            m_items->restoreAfterRollback();
        const qint32 status = saved ? twRecordSuccess : twRecordNotUpdated;
        Q_EMIT WriteItem();
        return status;
    } catch (const std::exception& error) {
        traceFailure(QStringLiteral("Save()"), error);
        if (began && database)
            database->SetTransaction(KvADO::Database::ttRollback);
        m_items->restoreAfterRollback();
        return twRecordNotInserted;
    }
}

} // namespace TW3Lib
