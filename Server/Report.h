#pragma once

#include "ReferenceRecord.h"

#include <QImage>
#include <memory>

namespace Reports {
class ActiveReport;
}

namespace TW3Lib {

class OpenRows;

namespace ReportColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"description", "Description", Text, Silent},
    {"sql", "SQL", Text, Silent},
    {"filter", "Filter", Text, Silent},
    {"orderby", "OrderBy", Text, Silent},
    {"favorite_yn", "IsFavorite", Boolean, After},
    {"type", "ReportType", Long, Silent},
    {"category_type", "ReportCategoryType", Long, Silent},
    {"panels", "Panels", Long, Silent},
    {"filename", "TemplateFilename", Text, Silent},
};
} // namespace ReportColumns

// A stored report (a row of the table "reports"): its layout file in the "Standard" folder of
// the templates, its statement with an optional filter and order, its family and category,
// and the small picture of its preview. It prints through the report engine and the
// dispatcher; the pages of the first successful printout are reused by the later ones.
class Report : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE setDescription)
    Q_PROPERTY(bool Exists READ Exists STORED false)
    Q_PROPERTY(QString SQL READ SQL WRITE setSQL)
    Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
    Q_PROPERTY(QString OrderBy READ OrderBy WRITE setOrderBy)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(qint32 ReportType READ ReportType)
    Q_PROPERTY(qint32 ReportCategoryType READ ReportCategoryType)
    Q_PROPERTY(qint32 Panels READ Panels)
    Q_PROPERTY(QObject* ActiveReport READ ActiveReport STORED false)
    Q_PROPERTY(qint16 FirstDayofWeek READ FirstDayofWeek STORED false)
    Q_PROPERTY(QImage Thumbnail READ Thumbnail STORED false)

public:
    RECORD_COLUMNS(ReportColumns::table)

    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    int Class() const override { return twReport; }

    // Runs the report (once per object) and hands it to the dispatcher, raising the print
    // events around it; the dispatcher's code, 0 when cancelled, or -999901.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);
    // The full month name of a date in the user's language; empty for no date.
    Q_INVOKABLE QString MonthName(const QVariant& vDate) const;
    // The day of the week of a date, 1 to 7, counted from the first day of the calendar.
    Q_INVOKABLE quint8 WeekDay(const QVariant& vDate) const;
    // Stores a picture of the window as the report's thumbnail.
    Q_INVOKABLE void SetThumbnail(qint64 hWnd);
    // Loads the report whose layout file has this name; callers test ID for a positive value.
    Q_INVOKABLE qint32 GetByFilename(const QString& Filename);

    RECORD_COLUMN(QString, Description, setDescription)
    // Whether the layout file is there.
    bool Exists() const;
    // A plain file name of the layout folder, which is all a row may name.
    static bool isLayoutName(const QString& filename);
    RECORD_COLUMN(QString, SQL, setSQL)
    RECORD_COLUMN(QString, Filter, setFilter)
    RECORD_COLUMN(QString, OrderBy, setOrderBy)
    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    RECORD_COLUMN(qint32, ReportType, setReportType)
    RECORD_COLUMN(qint32, ReportCategoryType, setReportCategoryType)
    RECORD_COLUMN(qint32, Panels, setPanels)
    QObject* ActiveReport() const;
    qint16 FirstDayofWeek() const;
    QImage Thumbnail();

    // Library-internal.
    void Init(TW3Lib::Application* application) override;
    RECORD_COLUMN(QString, TemplateFilename, setTemplateFilename)
    bool printPrepared() const { return m_printPrepared; }

protected:
    QString tableName() const override { return QStringLiteral("reports"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchReports; }
    void rowLoaded() override;

private:
    QString layoutPath() const;
    // The report's row with its thumbnail, opened with the lock type given.
    TW3Lib::OpenRows thumbnailRow(int lockType);
    // The data control's statement: the SQL with its filter and order.
    QString dataSource() const;
    void bindDataControl();
    bool raise(const QString& event, QVariantList& arguments);
    bool progress(qint32 step);

    QString m_layoutFolder;
    std::unique_ptr<Reports::ActiveReport> m_engine;
    QImage m_thumbnail;
    bool m_printPrepared = false;
};

} // namespace TW3Lib
