#pragma once

#include "CalendarFileLines.h"
#include "DataExport.h"
#include "ImportFixture.h"

#include <QTemporaryDir>
#include <memory>

// An export into a folder of its own on the imported session, with the statements the
// calendar tests set up their owners by, and the calendar files read back.
class CalendarExportFixture : public ImportFixture
{
protected:
    // The export is made once the test's own rows are in.
    void openExport()
    {
        m_export = std::make_unique<ImpExp::DataExport>();
        m_export->setApplication(&m_session.application());
        m_export->setFolder(m_out.path());
    }

    void TearDown() override
    {
        m_export.reset();
        ImportFixture::TearDown();
    }

    static void run(const char* statement, const QVariantList& values = {})
    {
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(QString::fromUtf8(statement), values))
            << statement;
    }

    // The newest row of the table with that name.
    static qint32 idNamed(const char* table, const QString& name)
    {
        return ImpExp::ImportDatabase::scalar(
                   QStringLiteral("SELECT MAX(id) FROM %1 WHERE name = ?")
                       .arg(QLatin1String(table)),
                   {name})
            .toInt();
    }

    void select(qint32 type, const QVariant& from, const QVariant& to = {})
    {
        m_export->setCriteriaType(type);
        m_export->setCriteriaFrom(from);
        m_export->setCriteriaTo(to);
    }

    // The components of a kind in the written file of that name.
    QList<QStringList> written(const QString& name, const QString& kind) const
    {
        return CalendarFileLines::components(CalendarFileLines::contentLines(m_out.filePath(name)),
                                             kind);
    }

    QTemporaryDir m_out;
    std::unique_ptr<ImpExp::DataExport> m_export;
};
