#pragma once

#include "ReportPage.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Reports {

// The rendered pages of a report or of a loaded report document (".rdf"). The viewer and the
// export filters take this collection; callers reach it by member name.
class ReportPages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)

public:
    explicit ReportPages(QObject* parent = nullptr);

    int Count() const { return m_pages.size(); }
    const QList<ReportPage>& pages() const { return m_pages; }
    const ReportPage& page(int index) const { return m_pages.at(index); }
    void setPages(const QList<ReportPage>& pages);

    // Writes the pages as a report document, replacing the file whole; false on failure.
    Q_INVOKABLE bool Save(const QString& path) const;
    // Reads a report document; on failure the pages stay as they were and false returns.
    Q_INVOKABLE bool Load(const QString& path);
    // Empties the collection; Commit() then tells the viewers.
    Q_INVOKABLE void RemoveAll() { m_pages.clear(); }
    Q_INVOKABLE void Commit() { emit changed(); }

signals:
    void changed();

private:
    QList<ReportPage> m_pages;
};

} // namespace Reports
