#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Reports {

class ReportPages;

// An export filter: given a file name, Export(pages) writes the pages in its format. Filters
// are created by name and driven by member name. A file is written whole or not at all;
// Export returns false (and LastError says why) when there is nothing to write or the file
// cannot be written.
class ExportFilter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FileName MEMBER m_fileName)
    Q_PROPERTY(QString LastError READ LastError)

public:
    explicit ExportFilter(QObject* parent = nullptr);

    // Takes a page collection, or a report whose pages are written.
    Q_INVOKABLE bool Export(QObject* pages);
    QString LastError() const { return m_lastError; }

protected:
    virtual QString targetPath() const;
    virtual bool write(const ReportPages& pages, const QString& path) = 0;
    bool fail(const QString& message);
    bool writeFile(const QString& path, const QByteArray& content);

private:
    QString m_fileName;
    QString m_lastError;
};

} // namespace Reports
