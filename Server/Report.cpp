/*
 * Loads a stored report into a print engine, keeps its thumbnail and prints it between events
 * whose handlers can cancel. rowLoaded builds a new engine over the session's database; PrintTo
 * later points the layout's data control at the row's statement, runs the engine and hands it to
 * the dispatcher. m_printPrepared links the two: loading a row clears it, a printout that left
 * pages sets it, and PrintTo then skips the steps before the dispatch. Init has to come before a
 * row is loaded, because it sets the folder from which the layout path is built.
 */
#include "Report.h"

#include "ActiveReport.h"
#include "Application.h"
#include "Connection.h"
#include "DataControl.h"
#include "Database.h"
#include "DatabaseReportSource.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "LibraryState.h"
#include "OpenRows.h"
#include "Options.h"
#include "PrintDispatch.h"
#include "Recordset.h"
#include "ReportPages.h"
#include "ReportSection.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"

#include <QFile>
#include <QLocale>

#pragma push_macro("EOF")
#undef EOF

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Report, TW3Lib::Report);

namespace TW3Lib {

namespace {

// VB's day numbers: Sunday 1 to Saturday 7.
int vbDayOfWeek(Qt::DayOfWeek day)
{
    // Qt counts Monday 1 to Sunday 7. The remainder turns Sunday's 7 into 0 and so into 1, while
    // Monday's 1 becomes 2 and Saturday's 6 becomes 7.
    return int(day) % 7 + 1;
}

} // namespace

Report::Report(QObject* parent) : ReferenceRecord(parent) {}

// Defaulted here and not in the header, which only declares ActiveReport: the unique_ptr needs the
// complete type to delete the engine.
Report::~Report() = default;

void Report::Init(Application* application)
{
    ReferenceRecord::Init(application);
    Options* options = application ? application->Options() : nullptr;
    m_layoutFolder =
        options ? options->Path(twPathTemplates) + QStringLiteral("Standard/") : QString();
}

QString Report::layoutPath() const
{
    return m_layoutFolder + TemplateFilename();
}

void Report::rowLoaded()
{
    // Pages, picture and print state belong to the row that was loaded before, so all of them are
    // replaced together. Keeping m_printPrepared would let PrintTo dispatch an engine that has not
    // run for this row.
    m_engine = std::make_unique<Reports::ActiveReport>();
    m_engine->setDataSource(std::make_shared<DatabaseReportSource>(database()));
    m_thumbnail = QImage();
    m_printPrepared = false;
    const QString path = layoutPath();
    // A missing layout file is passed over in silence, and one that fails to load is only traced.
    // In both cases the record itself stays loaded.
    if (!TemplateFilename().isEmpty() && QFile::exists(path) && !m_engine->LoadLayout(path))
        traceDebug(QStringLiteral("Load"), m_engine->LastError());
}

bool Report::validate()
{
    return validateName(twErrReportNoName);
}

bool Report::isLayoutName(const QString& filename)
{
    // A row names a file of the layout folder only: a path in it could reach any file.
    return !filename.isEmpty() && !filename.contains(QLatin1Char('/')) &&
           !filename.contains(QLatin1Char('\\')) && filename != QLatin1String("..") &&
           filename != QLatin1String(".");
}

bool Report::Exists() const
{
    // The name is tested first, so a name holding a path gives false without a look at the disk.
    return isLayoutName(TemplateFilename()) && basServer::FileExists(layoutPath());
}

QObject* Report::ActiveReport() const
{
    // The record keeps ownership. The next rowLoaded destroys this engine, so a caller must not
    // hold the pointer across a load.
    return m_engine.get();
}

qint16 Report::FirstDayofWeek() const
{
    Options* options = m_application ? m_application->Options() : nullptr;
    // Without options the answer is 0, which WeekDay treats as not set.
    return options ? options->CalendarFirstDayofWeek() : 0;
}

QString Report::MonthName(const QVariant& vDate) const
{
    const QDateTime date = basServer::toDateTime(vDate);
    return date.isValid() ? QLocale().monthName(date.date().month(), QLocale::LongFormat)
                          : QString();
}

quint8 Report::WeekDay(const QVariant& vDate) const
{
    const QDateTime date = basServer::toDateTime(vDate);
    if (!date.isValid())
        return 0;
    int first = FirstDayofWeek();
    // Anything outside 1 to 7 falls back to the first day of the user's locale, brought to the
    // same Sunday-based numbers as the date.
    if (first < 1 || first > 7)
        first = vbDayOfWeek(QLocale().firstDayOfWeek());
    const int day = vbDayOfWeek(Qt::DayOfWeek(date.date().dayOfWeek()));
    // Adding 7 keeps the difference from going negative. With Monday (2) as the first day, Sunday
    // (1) gives (1 - 2 + 7) % 7 + 1 = 7 and Monday gives 1.
    return static_cast<quint8>((day - first + 7) % 7 + 1);
}

qint32 Report::GetByFilename(const QString& Filename)
{
    try {
        KvADO::Database* db = database();
        OpenRows found(
            db, db->OpenRecordset(QStringLiteral("SELECT id FROM reports WHERE filename = ?"),
                                  {Filename}, false, KvADO::Recordset::adOpenKeyset,
                                  KvADO::Recordset::adLockReadOnly));
        // Without a match nothing is loaded, and the status returned is the one the record already
        // had.
        if (!found || found->State() == 0 || found->isEOF())
            return m_status;
        const qint32 id = Vb::CLng(found->Fields()->Item(QStringLiteral("id"))->Value());
        // The id has been copied out by now, so the search can be closed before Load reads the
        // whole row.
        found.close();
        return Load(id);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetByFilename"), error);
        return m_status = twRecordNotLoaded;
    }
}

void Report::SetThumbnail(qint64 hWnd)
{
    if (hWnd == 0)
        return;
    try {
        const QString file = library().TempFolder + QStringLiteral("pic.tmp");
        basServer::CaptureWindowPicture(hWnd, file);
        if (!QFile::exists(file))
            return;
        // This lock type must allow writing; Thumbnail opens the same row read-only.
        const OpenRows row = thumbnailRow(KvADO::Recordset::adLockPessimistic);
        if (row && row->State() != 0 && !row->isEOF()) {
            QFile picture(file);
            if (!picture.open(QIODevice::ReadOnly))
                throw KvError(75, QStringLiteral("TW3Lib"), picture.errorString());
            row->Fields()->Item(QStringLiteral("thumbnail"))->setValue(picture.readAll());
            // Closed before the removal further down, because Windows can refuse to delete a file
            // that is still open.
            picture.close();
            row->Update();
            QFile::remove(file);
            // Dropping the cached picture makes the next Thumbnail call read the new one from the
            // row.
            m_thumbnail = QImage();
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SetThumbnail"), error);
    }
}

QImage Report::Thumbnail()
{
    // Only a picture that could be decoded is cached. A row without one leaves the image null, so
    // each further call asks the database again.
    if (!m_thumbnail.isNull())
        return m_thumbnail;
    try {
        const OpenRows row = thumbnailRow(KvADO::Recordset::adLockReadOnly);
        if (row && row->State() != 0 && !row->isEOF()) {
            const QVariant blob = row->Fields()->Item(QStringLiteral("thumbnail"))->Value();
            if (!Vb::isNull(blob))
                m_thumbnail = QImage::fromData(blob.toByteArray());
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Thumbnail_Get"), error);
    }
    return m_thumbnail;
}

OpenRows Report::thumbnailRow(int lockType)
{
    KvADO::Database* db = database();
    return OpenRows(db, db->OpenRecordset(QStringLiteral("SELECT id, thumbnail FROM reports "
                                                         "WHERE id = ") +
                                              QString::number(ID()),
                                          KvADO::Recordset::adOpenKeyset, lockType));
}

QString Report::dataSource() const
{
    // The stored filter and order carry no keywords of their own. "SELECT * FROM wines" with the
    // filter "price > 10" and the order "name" gives "SELECT * FROM wines WHERE price > 10 ORDER
    // BY name". The SQL must therefore not end in its own WHERE or ORDER BY when these fields are
    // filled.
    QString source = SQL();
    const QString filter = Filter().trimmed();
    const QString order = OrderBy().trimmed();
    if (!filter.isEmpty())
        source += QStringLiteral(" WHERE ") + filter;
    if (!order.isEmpty())
        source += QStringLiteral(" ORDER BY ") + order;
    return source;
}

// The report's own statement replaces the source stored in its layout. The engine reads the
// session's database itself, so the connection text names the files but no credentials.
void Report::bindDataControl()
{
    const auto bind = [&] {
        auto* detail =
            qobject_cast<Reports::ReportSection*>(m_engine->Sections(QStringLiteral("Detail")));
        QObject* control = detail ? detail->Controls(QStringLiteral("DataCtl")) : nullptr;
        // An empty statement, or a layout without this control in its Detail section, leaves the
        // layout's own source in force.
        if (SQL().trimmed().isEmpty() || !control)
            return;
        KvADO::Database* db = database();
        const QString provider = KvADO::Connection::valueOf(
            db->Connection() ? db->Connection()->ConnectionString() : QString(),
            QStringLiteral("Provider"));
        control->setProperty("Provider", provider);
        control->setProperty("ConnectionString", QStringLiteral("Data Source=") + db->ServerDB() +
                                                     QStringLiteral(";Jet OLEDB:System database=") +
                                                     db->SystemDB() + QLatin1Char(';'));
        control->setProperty("Source", dataSource());
    };
    Platform::guardLoadStep("bind the report's data control",
                            "the control keeps the source stored in its layout", bind);
}

bool Report::raise(const QString& event, QVariantList& arguments)
{
    // Handlers answer by changing the list in place, and callers read the answers from it
    // afterwards. Without an application the preset values stand, so nothing is cancelled.
    if (m_application)
        m_application->EventRaise(event, arguments);
    return true;
}

// Raises PrintProgress; true when a handler cancelled.
bool Report::progress(qint32 step)
{
    QVariantList arguments{step, false};
    raise(QStringLiteral("PrintProgress"), arguments);
    return arguments.value(1).toBool();
}

qint32 Report::PrintTo(int ToWhere)
{
    QString sendTo;
    QString subject;
    QString message;
    // True when the target has no bit outside the mail mask. If the mask were 6, the targets 2, 4,
    // 6 and also 0 would ask, while 3 would not because of its bit 1.
    if ((ToWhere & ~twPrintToMail) == 0) {
        QVariantList ask{ToWhere, sendTo, subject, message, false};
        raise(QStringLiteral("AskRecipient"), ask);
        // A cancel here leaves before BeforePrint and raises no AfterPrint, unlike the later
        // cancels, which do reach AfterPrint with status 0.
        if (ask.value(4).toBool())
            return twErrSuccess;
        sendTo = ask.value(1).toString();
        subject = ask.value(2).toString();
        message = ask.value(3).toString();
    }
    qint32 status = twErrSuccess;
    QString path;
    try {
        // Handlers may fill in the name at index 1 and cancel at index 3. The 5 equals the number
        // of the last PrintProgress step below.
        QVariantList before{ToWhere, QString(), 5, false};
        raise(QStringLiteral("BeforePrint"), before);
        const QString name = before.value(1).toString();
        bool cancelled = before.value(3).toBool();
        if (!cancelled)
            basServer::CheckPrintTarget(ToWhere, name);
        // A prepared report goes straight to step 4, so its handlers see only steps 4 and 5. The
        // reused pages keep the statement they were run with.
        if (!cancelled && !m_printPrepared) {
            if (!m_engine)
                throw KvError(91, QStringLiteral("TW3Lib"), QStringLiteral("No report is loaded."));
            // The second step is not raised when the first was cancelled.
            cancelled = progress(1) || progress(2);
            if (!cancelled) {
                bindDataControl();
                cancelled = progress(3);
            }
            // The printer runs the report itself when it prints.
            if (!cancelled && ToWhere != twPrintToPrinter && !m_engine->Run(false))
                throw KvError(twErrPrintFailed, QStringLiteral("TW3Lib"), m_engine->LastError());
        }
        if (!cancelled)
            cancelled = progress(4);
        if (!cancelled) {
            // The output has been handed over once this returns. A cancel at step 5 cannot take it
            // back; it only keeps the pages from being marked for reuse, so the next call runs the
            // report again.
            status = basServer::DispatchPrint(m_engine.get(), ToWhere, name, path, sendTo, subject,
                                              message);
            // A print dialog cancelled before the report ran leaves no pages to reuse.
            if (!progress(5) && status == twErrSuccess && m_engine->pages()->Count() > 0)
                m_printPrepared = true;
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("PrintTo"), error);
        status = twErrPrintFailed;
        // After a failure the next attempt binds the data and runs the report from the start.
        m_printPrepared = false;
    }
    QVariantList after{ToWhere, path, ID(), status};
    raise(QStringLiteral("AfterPrint"), after);
    return status;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
