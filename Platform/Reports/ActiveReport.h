#pragma once

#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVariant>
#include <memory>

class QPrinter;

namespace Reports {

class DataControl;
class ReportDataSource;
class ReportPages;
class ReportSection;

// A report of the report engine: a layout of bands loaded from an XML file, run over the rows
// of its data control's Source into pages, which are saved, printed, previewed and exported.
// The sections are the object's children and each section's controls are its children, so a
// translation walk over the object tree reaches every caption. Members never throw; failures
// return false and leave a description in LastError.
class ActiveReport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Pages READ pagesObject)
    Q_PROPERTY(QString DocumentName MEMBER m_documentName)
    Q_PROPERTY(int PageWidth READ pageWidth)
    Q_PROPERTY(int PageHeight READ pageHeight)
    Q_PROPERTY(QString LastError READ LastError)

public:
    explicit ActiveReport(QObject* parent = nullptr);
    ~ActiveReport() override;

    // Replaces the layout by the one in the file; on failure the report is left empty.
    Q_INVOKABLE bool LoadLayout(const QString& path);
    // A section by name (without regard to case) or position from 0; nullptr when absent.
    Q_INVOKABLE QObject* Sections(const QVariant& nameOrIndex) const;
    // Renders the pages from the data control's rows (or once, unbound, without a Source).
    // Rendering is always complete when it returns; the argument is accepted for callers.
    Q_INVOKABLE bool Run(bool runAsynchronously = false);
    // Prints the pages, running the report first when it has none; with `showDialog` the
    // print dialog comes first and cancelling it prints nothing.
    Q_INVOKABLE bool PrintReport(bool showDialog);
    bool printTo(QPrinter& printer);
    // Makes an object known to the layout under a name: fields read "=Name.Property".
    Q_INVOKABLE void AddNamedItem(const QString& name, QObject* item);
    QObject* namedItem(const QString& name) const;

    QString LastError() const { return m_lastError; }
    ReportPages* pages() const { return m_pages.get(); }
    QObject* pagesObject() const;
    QList<ReportSection*> sections() const;
    ReportSection* section(const QString& name) const;
    // The data control: "DataCtl" of the section "Detail", else the first one in the layout.
    DataControl* dataControl() const;

    int pageWidth() const { return m_pageSize.width(); }
    int pageHeight() const { return m_pageSize.height(); }
    QSize pageSize() const { return m_pageSize; }
    QMargins margins() const { return m_margins; }
    void setPageSetup(const QSize& pageSizeInTwips, const QMargins& marginsInTwips);
    void setDocumentName(const QString& name) { m_documentName = name; }
    QString documentName() const { return m_documentName; }

    // The rows come from this source, or from the default one when none is set.
    void setDataSource(std::shared_ptr<ReportDataSource> source);
    static void setDefaultDataSource(std::shared_ptr<ReportDataSource> source);

private:
    bool fail(const QString& message);
    void clearLayout();
    std::shared_ptr<ReportDataSource> activeDataSource() const;
    bool runUnguarded();

    std::unique_ptr<ReportPages> m_pages;
    std::shared_ptr<ReportDataSource> m_dataSource;
    QHash<QString, QPointer<QObject>> m_namedItems;
    QString m_documentName;
    QString m_lastError;
    QSize m_pageSize;
    QMargins m_margins;
    bool m_loaded = false;
};

} // namespace Reports
