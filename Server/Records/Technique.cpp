/*
 * Checks, saves, deletes and prints a technique, and reads its steps and category on first use.
 * Save and SaveAs do their own preparation and then leave the storing to MainRecord. Delete
 * refuses while a live recipe uses the technique, and otherwise removes the dependent rows as
 * well. PrintTo surrounds printDocument with events through which handlers can supply values or
 * cancel, and it reports the outcome as a status code.
 */
#include "Technique.h"

#include "Application.h"
#include "Category.h"
#include "Database.h"
#include "Document.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "OpenRows.h"
#include "Options.h"
#include "PrintDispatch.h"
#include "Recordset.h"
#include "Results.h"
#include "TechniqueItems.h"
#include "Variant.h"
#include "WordDocuments.h"
#include "basServer.h"

#include <stdexcept>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Technique, TW3Lib::Technique);

namespace TW3Lib {

Technique::Technique(QObject* parent) : MainRecord(parent) {}

Technique::~Technique() = default;

bool Technique::validate()
{
    if (!validateName(twErrTechniqueNoName))
        return false;
    // Reached only with a valid name, so the status reports the first check that failed. A null
    // category goes through NzVariant and is refused like 0.
    return basServer::ValidateField(basServer::valNotZero,
                                    basServer::NzVariant(rawValue(column("CategoryID"))),
                                    twErrTechniqueNoCategory, m_status);
}

qint32 Technique::Save()
{
    try {
        if (!validate())
            return m_status;
        // Filled in after the checks and before the row is stored, so a refused save leaves the
        // template as it was.
        applyDefaultTechniqueTemplate();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return m_status = twRecordNotUpdated;
    }
    return MainRecord::Save();
}

void Technique::applyDefaultTechniqueTemplate()
{
    // A template of blanks counts as none. If the default file is missing too, the technique is
    // still saved without one, and PrintTo then answers twErrPrintNoTemplate.
    if (!m_application || !Template().trimmed().isEmpty())
        return;
    const QString file = m_application->Options()->DefaultTemplate(twItemType::Technique);
    if (!file.trimmed().isEmpty() && basServer::FileExists(file))
        setTemplate(file);
}

qint32 Technique::SaveAs(const QString& NewName)
{
    try {
        // Steps not read yet must come along to be stored under the new technique.
        if (ID() > 0 && NewName != Name())
            Items();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return m_status = twRecordNotInserted;
    }
    return MainRecord::SaveAs(NewName);
}

qint32 Technique::Delete()
{
    try {
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        // Kept aside because the change feed has to name the row after it is gone.
        const qint32 id = ID();
        if (usedByRecipes(id))
            return m_status = twRecordInUse;
        const bool deleted = deleteRowAndChildRows(id);
        m_status = deleted ? twRecordSuccess : twRecordNotDeleted;
        // The handed list and every list of the view hear of it once, through the feed.
        if (deleted)
            recordChange(RowChange::Removed, id);
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return m_status = twRecordNotDeleted;
    }
}

// A recipe that still lists the technique would be left naming a technique that no longer
// exists; rows of recipes deleted or gone for good go with the technique.
bool Technique::usedByRecipes(qint32 id) const
{
    KvADO::Database* db = database();
    OpenRows rows(
        db, db->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS uses FROM recipes_techniques "
                                             "WHERE technique_id = ? AND recipe_id IN "
                                             "(SELECT id FROM recipes WHERE deleted_yn = 0)"),
                              QVariantList{id}));
    if (!rows)
        throw std::runtime_error("the recipes that use the technique could not be counted");
    // Two live recipes and a deleted one give 2, so the technique is in use; the deleted one alone
    // gives 0 and does not block.
    return !rows->isEOF() && Vb::CLng(rows->Fields()->Item(QStringLiteral("uses"))->Value()) > 0;
}

bool Technique::deleteChildRows(qint32 id)
{
    KvADO::Database* db = database();
    // The links go first, since they are found through the texts deleted next. The chain stops at
    // the first statement that fails and returns false.
    return db->ExecuteSQL(QStringLiteral("DELETE FROM techniques_links WHERE text_id IN "
                                         "(SELECT id FROM techniques_text WHERE technique_id = ?)"),
                          {id}) &&
           db->ExecuteSQL(QStringLiteral("DELETE FROM techniques_text WHERE technique_id = ?"),
                          {id}) &&
           db->ExecuteSQL(QStringLiteral("DELETE FROM recipes_techniques WHERE technique_id = ?"),
                          {id});
}

TW3Lib::TechniqueItems* Technique::Items()
{
    if (!m_items) {
        m_items = new TW3Lib::TechniqueItems();
        m_items->Init(m_application);
        adoptChildren(m_items);
        // A technique never stored has no steps to read, and once it is stored the steps it
        // was given are the stored ones: reading them again would list them twice.
        m_itemsLoaded = ID() <= 0;
    }
    // A failed read gives null, not a list that merely looks empty. While the flag is still false,
    // the next call tries again.
    if (ID() > 0 && !m_itemsLoaded && !loadRows(m_items, m_itemsLoaded))
        return nullptr;
    return m_items;
}

TW3Lib::Category* Technique::Category()
{
    // After setCategory(nullptr) the pointer is null as well, so the next call makes an empty
    // record here, owned by the technique.
    if (!m_category) {
        auto* category = new TW3Lib::Category(this);
        category->Init(m_application);
        m_category = category;
    }
    if (m_category->ID() == 0 && CategoryID() > 0)
        m_category->Load(CategoryID());
    return m_category;
}

void Technique::setCategory(TW3Lib::Category* category)
{
    // Set before the id is written, so whoever is told of the change finds the given record
    // through Category().
    m_category = category;
    writeProperty(column("CategoryID").columnName(), category ? category->ID() : 0,
                  QStringLiteral("Category"));
}

qint32 Technique::CategoryID() const
{
    return longValue(column("CategoryID").columnName());
}

void Technique::setCategoryID(qint32 id)
{
    store(column("CategoryID"), id);
}

QString Technique::Template() const
{
    return textValue(column("Template").columnName());
}

void Technique::setTemplate(const QString& path)
{
    writeProperty(column("Template").columnName(), path, QStringLiteral("Template"));
}

qint16 Technique::PreparationTime() const
{
    // A time that was never set is null and reads as 0.
    return Vb::CInt(basServer::NzVariant(rawValue(column("PreparationTime"))));
}

void Technique::setPreparationTime(qint16 minutes)
{
    write(column("PreparationTime"), minutes);
}

// --- Printing ---

void Technique::raise(const QString& event, QVariantList& arguments)
{
    if (m_application)
        m_application->EventRaise(event, arguments);
}

bool Technique::progress(qint32 step)
{
    QVariantList arguments{step, false};
    raise(QStringLiteral("PrintProgress"), arguments);
    // The second argument is the cancel flag, so true means stop.
    return arguments.value(1).toBool();
}

qint32 Technique::PrintTo(int ToWhere)
{
    if (Template().isEmpty())
        return twErrPrintNoTemplate;
    QString sendTo;
    QString subject;
    QString message;
    // True only when ToWhere has no bit besides twPrintToMail. Mail combined with another target
    // goes on with an empty recipient, subject and message.
    if ((ToWhere & ~twPrintToMail) == 0) {
        QVariantList ask{ToWhere, sendTo, subject, message, false};
        raise(QStringLiteral("AskRecipient"), ask);
        // Cancelling at this point counts as success and ends the call before BeforePrint, so
        // AfterPrint is not raised either.
        if (ask.value(4).toBool())
            return twErrSuccess;
        sendTo = ask.value(1).toString();
        subject = ask.value(2).toString();
        message = ask.value(3).toString();
    }
    qint32 status = twErrSuccess;
    QString path;
    bool started = false;
    try {
        QVariantList before{ToWhere, QString(), 3, false};
        raise(QStringLiteral("BeforePrint"), before);
        // A handler may have put an output name at index 1 or set the cancel flag at index 3. A
        // cancelled print keeps the success status and still raises AfterPrint.
        if (!before.value(3).toBool())
            status = printDocument(ToWhere, before.value(1).toString(), path, sendTo, subject,
                                   message, started);
    } catch (const std::exception&) {
        status = twErrPrintFailed;
    }
    try {
        // Quits Word only if this print started it, so a Word already open for the user stays. A
        // failure here is traced and neither changes the status nor holds back AfterPrint.
        if (started)
            basServer::QuitWord(true);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("PrintTo"), error);
    }
    QVariantList after{ToWhere, path, 0, status};
    raise(QStringLiteral("AfterPrint"), after);
    return status;
}

qint32 Technique::printDocument(int ToWhere, const QString& name, QString& path,
                                const QString& sendTo, const QString& subject,
                                const QString& message, bool& started)
{
    QPointer<Documents::Document> document;
    // started is the caller's variable, so PrintTo can still quit Word when a later step fails.
    qint32 status = basServer::OpenWordDocument(Template(), document, started);
    if (status != twErrSuccess)
        return status;
    try {
        // The output is only the sections filled below.
        document->clear();
        // Each progress call can cancel. The remaining steps are then skipped, the status stays
        // success and the document is still closed below.
        if (!progress(1)) {
            basServer::FillWordBookmarks(m_application, document, Template(),
                                         twSectionTechniqueDetails, QStringLiteral("TechniqueID"),
                                         ID());
            if (!progress(2)) {
                TW3Lib::TechniqueItems* steps = Items();
                for (TechniqueItem* step : *steps) {
                    basServer::FillWordBookmarks(m_application, document, Template(),
                                                 twSectionTechniqueSteps,
                                                 QStringLiteral("TechniqueStepID"), step->ID());
                }
                // The last chance to cancel before the document goes out; path gets its value from
                // DispatchPrint and is empty if that is not reached.
                if (!progress(3))
                    status = basServer::DispatchPrint(document, ToWhere, name, path, sendTo,
                                                      subject, message);
            }
        }
    } catch (const std::exception&) {
        status = twErrPrintFailed;
    }
    // Closing has its own try, so a failed close is traced without replacing the status of the
    // print itself.
    try {
        basServer::CloseWordDocument(document, ToWhere);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("PrintTo"), error);
    }
    return status;
}

} // namespace TW3Lib
