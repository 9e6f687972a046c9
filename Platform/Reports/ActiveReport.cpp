/*
 * Holds a report's layout, runs it into pages and prints them. LoadLayout fills the object with
 * sections; Run fetches the rows named by the data control, hands them to a ReportRunner and
 * stores the finished pages, which printing then uses. Run needs a loaded layout, and printing
 * runs the report itself when there are no pages yet. Failures pass through fail, which keeps the
 * message for LastError. Data sources and named items are set apart from the layout and survive
 * loading another one.
 */
#include "ActiveReport.h"
#include "DataControl.h"
#include "KvError.h"
#include "LayoutReader.h"
#include "PagePrinter.h"
#include "PrintDialog.h"
#include "ReportDataSource.h"
#include "ReportPages.h"
#include "ReportRunner.h"
#include "ReportSection.h"

#include <QPrinter>
#include <exception>

namespace Reports {

namespace {

// A twip is 1/1440 inch, so 12240 by 15840 is 8.5 by 11 inches and each margin is one inch.
const QSize kLetterInTwips(12240, 15840);
const QMargins kInchMargins(1440, 1440, 1440, 1440);

// The static is built on first use, so it does not depend on the initialization order of other
// files. Returning a reference lets the setter assign through it.
std::shared_ptr<ReportDataSource>& defaultDataSource()
{
    static std::shared_ptr<ReportDataSource> source;
    return source;
}

} // namespace

ActiveReport::ActiveReport(QObject* parent)
    : QObject(parent), m_pages(std::make_unique<ReportPages>()), m_pageSize(kLetterInTwips),
      m_margins(kInchMargins)
{
    setProperty("vbType", QStringLiteral("ActiveReport"));
}

// Defined here because unique_ptr needs the complete ReportPages to delete it, and the header only
// declares that class.
ActiveReport::~ActiveReport() = default;

// Returns false so that a caller can record the message and leave in one statement.
bool ActiveReport::fail(const QString& message)
{
    m_lastError = message;
    return false;
}

void ActiveReport::clearLayout()
{
    // sections() returns a list of its own, so deleting the sections, which removes them from
    // children(), does not disturb the loop.
    qDeleteAll(sections());
    m_pages->RemoveAll();
    m_pageSize = kLetterInTwips;
    m_margins = kInchMargins;
    m_documentName.clear();
    m_loaded = false;
}

bool ActiveReport::LoadLayout(const QString& path)
{
    m_lastError.clear();
    clearLayout();
    QString error;
    // The reader works directly on this object and may fail halfway; the second clearLayout
    // removes whatever it had added by then.
    if (!LayoutReader::read(path, *this, error)) {
        clearLayout();
        return fail(error);
    }
    m_loaded = true;
    return true;
}

QList<ReportSection*> ActiveReport::sections() const
{
    QList<ReportSection*> result;
    for (QObject* child : children()) {
        if (auto* section = qobject_cast<ReportSection*>(child))
            result.append(section);
    }
    return result;
}

ReportSection* ActiveReport::section(const QString& name) const
{
    for (ReportSection* candidate : sections()) {
        if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return nullptr;
}

QObject* ActiveReport::Sections(const QVariant& nameOrIndex) const
{
    // A string is taken as a name even when it holds digits: "0" looks for a section called 0,
    // while the number 0 gives the first section.
    if (nameOrIndex.typeId() == QMetaType::QString)
        return section(nameOrIndex.toString());
    bool isNumber = false;
    const int index = nameOrIndex.toInt(&isNumber);
    const QList<ReportSection*> all = sections();
    if (!isNumber || index < 0 || index >= all.size())
        return nullptr;
    return all.at(index);
}

DataControl* ActiveReport::dataControl() const
{
    if (ReportSection* detail = section(QStringLiteral("Detail"))) {
        // A "DataCtl" of another type fails the cast, and the search goes on through all sections.
        if (auto* control = qobject_cast<DataControl*>(detail->control(QStringLiteral("DataCtl"))))
            return control;
    }
    for (ReportSection* each : sections()) {
        for (QObject* child : each->children()) {
            if (auto* control = qobject_cast<DataControl*>(child))
                return control;
        }
    }
    return nullptr;
}

QObject* ActiveReport::pagesObject() const
{
    return m_pages.get();
}

void ActiveReport::setPageSetup(const QSize& pageSizeInTwips, const QMargins& marginsInTwips)
{
    m_pageSize = pageSizeInTwips;
    m_margins = marginsInTwips;
}

void ActiveReport::AddNamedItem(const QString& name, QObject* item)
{
    // Case folding makes names match in any case, and a second item under the same name replaces
    // the first. The hash holds QPointers, so a deleted item is found as nullptr.
    m_namedItems.insert(name.toCaseFolded(), item);
}

QObject* ActiveReport::namedItem(const QString& name) const
{
    return m_namedItems.value(name.toCaseFolded());
}

void ActiveReport::setDataSource(std::shared_ptr<ReportDataSource> source)
{
    m_dataSource = std::move(source);
}

void ActiveReport::setDefaultDataSource(std::shared_ptr<ReportDataSource> source)
{
    defaultDataSource() = std::move(source);
}

std::shared_ptr<ReportDataSource> ActiveReport::activeDataSource() const
{
    return m_dataSource ? m_dataSource : defaultDataSource();
}

bool ActiveReport::Run(bool)
{
    m_lastError.clear();
    // Old pages go first and a failed run empties them again, so pages of an earlier run never
    // pass for the result. Commit follows on success and on failure alike.
    m_pages->RemoveAll();
    bool ran = false;
    try {
        ran = runUnguarded();
    } catch (const KvError& error) {
        ran = fail(error.description());
    } catch (const std::exception& error) {
        ran = fail(QString::fromUtf8(error.what()));
    }
    if (!ran)
        m_pages->RemoveAll();
    m_pages->Commit();
    return ran;
}

bool ActiveReport::runUnguarded()
{
    if (!m_loaded)
        return fail(QStringLiteral("No report layout is loaded."));
    ReportRows rows;
    // Tells the runner apart two cases with no rows: a layout without a Source (false) and a
    // Source whose fetch returned nothing (true).
    bool bound = false;
    const DataControl* data = dataControl();
    if (data && !data->source().trimmed().isEmpty()) {
        const std::shared_ptr<ReportDataSource> source = activeDataSource();
        if (!source)
            return fail(QStringLiteral("The report has no data source."));
        QString error;
        if (!source->fetch(data->source(), rows, error))
            return fail(error);
        bound = true;
    }
    ReportRunner runner(*this, rows, bound);
    QList<ReportPage> pages;
    QString error;
    if (!runner.run(pages, error))
        return fail(error);
    // Reached only after a complete run, so partly rendered pages are never stored.
    m_pages->setPages(pages);
    return true;
}

bool ActiveReport::PrintReport(bool showDialog)
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog comes before the validity check because it can change which printer is used.
    if (showDialog && !PrintDialog::ask(printer))
        return fail(QStringLiteral("Printing was cancelled."));
    if (!printer.isValid())
        return fail(QStringLiteral("No printer is available."));
    return printTo(printer);
}

bool ActiveReport::printTo(QPrinter& printer)
{
    // Existing pages are printed as they are. When Run fails it has already set LastError, so its
    // message is kept.
    if (m_pages->Count() == 0 && !Run(false))
        return false;
    QString error;
    return PagePrinter::print(*m_pages, printer, m_documentName, error) || fail(error);
}

} // namespace Reports
