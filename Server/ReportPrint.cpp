/*
 * Prints a stored report with an engine that lives only for the one call. Control passes from run,
 * which asks for the recipient and turns exceptions into a status, to print, which finds the
 * record, and on to printReport, which loads, binds, runs and dispatches. The answers to the
 * recipient question wait in members until the dispatch. A cancel ends the chain early with status
 * 0.
 */
#include "ReportPrint.h"

#include "ActiveReport.h"
#include "Application.h"
#include "Connection.h"
#include "Database.h"
#include "DatabaseReportSource.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Namespace.h"
#include "Options.h"
#include "PrintDispatch.h"
#include "Report.h"
#include "ReportSection.h"
#include "twEnums.h"

#include <memory>

namespace TW3Lib {

namespace {

const QString kReportPrintSource = QStringLiteral("ReportPrint");

// The number and text are Visual Basic's own for an object that is not set. It stands for a
// missing application as well as a missing database.
KvError reportObjectNotSet()
{
    return KvError(91, kReportPrintSource,
                   QStringLiteral("Object variable or With block variable not set"));
}

} // namespace

ReportPrint::ReportPrint(Application* application, int toWhere)
    : m_application(application), m_toWhere(toWhere)
{
}

qint32 ReportPrint::run(qint32 reportNumber, const QString& filter,
                        const std::function<void(const std::exception&)>& failed)
{
    qint32 status = twErrSuccess;
    qint32 reportId = 0;
    QString path;
    try {
        // Only targets that all need a recipient ask for one (0 included).
        if ((m_toWhere & twPrintToMail) == m_toWhere) {
            // Handlers fill indexes 1 to 3 and cancel at index 4. A cancel here returns without
            // AfterPrint, while a cancel inside print still gets one.
            QVariantList ask{m_toWhere, QString(), QString(), QString(), false};
            if (raise(QStringLiteral("AskRecipient"), ask, 4))
                return twErrSuccess;
            m_sendTo = ask.value(1).toString();
            m_subject = ask.value(2).toString();
            m_message = ask.value(3).toString();
        }
        // The id and path are passed by reference, so AfterPrint can still report what was reached
        // when a later step throws.
        status = print(reportNumber, filter, reportId, path);
    } catch (const std::exception& error) {
        if (failed)
            failed(error);
        status = twErrPrintFailed;
    }
    // An id of 0 tells handlers that printing stopped before a stored report was found.
    QVariantList after{m_toWhere, path, reportId, status};
    raise(QStringLiteral("AfterPrint"), after, -1);
    return status;
}

qint32 ReportPrint::print(qint32 reportNumber, const QString& filter, qint32& reportId,
                          QString& path)
{
    // Index 1 takes the name from a handler and index 3 its cancel. The 3 at index 2 equals the
    // number of the last progress step.
    QVariantList before{m_toWhere, QString(), 3, false};
    if (raise(QStringLiteral("BeforePrint"), before, 3))
        return twErrSuccess;
    // Tested only now, so a missing application ends as a failure that run reports, not as a crash
    // on the next call.
    if (!m_application)
        throw reportObjectNotSet();
    // The item is owned here and is destroyed when print returns; printReport only borrows it.
    std::unique_ptr<QObject> made(m_application->GetItem(twItemType::Report, reportNumber));
    auto* report = qobject_cast<Report*>(made.get());
    if (!report || report->ID() <= 0)
        return twErrSuccess; // nothing stored to print
    reportId = report->ID();
    QVariantList progress{1, false};
    if (raise(QStringLiteral("PrintProgress"), progress, 1))
        return twErrSuccess;
    return printReport(report, filter, before.value(1).toString(), path);
}

qint32 ReportPrint::printReport(Report* report, const QString& filter, const QString& name,
                                QString& path)
{
    // Checked before the engine is built, so a refused target costs no layout work.
    basServer::CheckPrintTarget(m_toWhere, name);
    KvADO::Database* source = database();
    // A local object: dispatching has to be finished with the engine by the time it returns.
    Reports::ActiveReport engine;
    engine.setDataSource(std::make_shared<DatabaseReportSource>(source));
    const QString layout = m_application->Options()->Path(twPathTemplates) +
                           QStringLiteral("Standard/") + report->TemplateFilename();
    // A layout that cannot be loaded ends the printout here, whereas Report only traces it when
    // its row is loaded.
    if (!engine.LoadLayout(layout))
        throw KvError(twErrPrintFailed, kReportPrintSource, engine.LastError());
    QVariantList progress{2, false};
    if (raise(QStringLiteral("PrintProgress"), progress, 1))
        return twErrSuccess;
    // Nothing is put between the two parts, so the filter must bring its own space and keyword:
    // "SELECT * FROM wines" needs " WHERE id = 5". The record's own Filter and OrderBy take no
    // part.
    pointAt(engine, source, report->SQL() + filter);
    // A new list, so that nothing a handler wrote at step 2 carries over into step 3.
    progress = {3, false};
    if (raise(QStringLiteral("PrintProgress"), progress, 1))
        return twErrSuccess;
    // The printer runs the report itself when it prints.
    if (m_toWhere != twPrintToPrinter && !engine.Run(false))
        throw KvError(twErrPrintFailed, kReportPrintSource, engine.LastError());
    return basServer::DispatchPrint(&engine, m_toWhere, name, path, m_sendTo, m_subject, m_message);
}

KvADO::Database* ReportPrint::database() const
{
    Namespace* session = m_application ? m_application->Session() : nullptr;
    // Throwing here means that callers can use the result without a null test.
    if (!session || !session->Database())
        throw reportObjectNotSet();
    return session->Database();
}

void ReportPrint::pointAt(Reports::ActiveReport& engine, KvADO::Database* database,
                          const QString& source)
{
    // The engine reads the session's open database: the connection text names the file and
    // carries no credentials.
    auto* detail = qobject_cast<Reports::ReportSection*>(engine.Sections(QStringLiteral("Detail")));
    QObject* control = detail ? detail->Controls(QStringLiteral("DataCtl")) : nullptr;
    // Without the control the layout keeps its own source and the printout goes on.
    if (!control)
        return;
    control->setProperty("Provider",
                         KvADO::Connection::valueOf(database->Connection()
                                                        ? database->Connection()->ConnectionString()
                                                        : QString(),
                                                    QStringLiteral("Provider")));
    control->setProperty("ConnectionString",
                         QStringLiteral("Data Source=") + database->ServerDB() + QLatin1Char(';'));
    control->setProperty("Source", source);
}

bool ReportPrint::raise(const QString& event, QVariantList& arguments, int cancelAt)
{
    if (m_application)
        m_application->EventRaise(event, arguments);
    // A negative index means that the event cannot be cancelled. An index beyond the end gives an
    // invalid value, which reads as false.
    return cancelAt >= 0 && arguments.value(cancelAt).toBool();
}

} // namespace TW3Lib
