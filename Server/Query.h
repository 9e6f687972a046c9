#pragma once

#include "Record.h"

#include <QVariantList>

namespace TW3Lib {

namespace QueryColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"sql", "Filter", Text, After},
    {"published_yn", "IsPublished", Boolean, After},
    {"itemtype", "QueryType", Long, After},
    {"parameters", "Parameters", Text, After},
};
} // namespace QueryColumns

// A saved search: a named statement with its bound values, tagged with the kind of item it
// lists, that a find dialog saved so that the list panels can run it again as a custom search
// (which runs it only when it is one statement that only reads). A row of the table "queries".
//
// Saved without validation, deleted without a usage check, and listed by the search kind
// twSearchQueries; no cached list is kept of it. The factory loads it for every id, 0 included,
// so a new one holds the status -100004 until it is saved.
class Query : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName STORED false)
    Q_PROPERTY(bool IsSystem READ IsSystem STORED false)
    Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
    Q_PROPERTY(QVariantList Parameters READ Parameters WRITE setParameters STORED false)
    Q_PROPERTY(bool IsPublished READ IsPublished WRITE setIsPublished)
    Q_PROPERTY(int QueryType READ QueryType WRITE setQueryType)

public:
    RECORD_COLUMNS(QueryColumns::table)

    explicit Query(QObject* parent = nullptr);

    // Library-internal: 0 when the row was found, else -100004.
    qint32 Load(qint32 ID);

    // A copy under a new name: only for a saved query whose name differs (with regard to
    // case); this object becomes the copy. -100001 otherwise.
    Q_INVOKABLE qint32 SaveAs(const QString& NewName);
    // 0, -100001 (insert failed) or -100002 (update failed); WriteItem follows every save.
    Q_INVOKABLE qint32 Save();
    // 0, -100098 (system query) or -100003 (cancelled, never saved or failed).
    Q_INVOKABLE qint32 Delete();

    // The statement.
    RECORD_COLUMN(QString, Filter, setFilter)
    // The values bound to the statement's "?" placeholders, kept with their types.
    QVariantList Parameters() const;
    void setParameters(const QVariantList& parameters);
    RECORD_COLUMN(bool, IsPublished, setIsPublished)
    RECORD_COLUMN(int, QueryType, setQueryType)
    int Class() const override { return twQuery; }

    // The stored form of bound values (a JSON array of typed values) and back; a text that
    // cannot be read gives no values.
    static QString encodeParameters(const QVariantList& parameters);
    static QVariantList decodeParameters(const QString& stored);

protected:
    QString tableName() const override { return QStringLiteral("queries"); }
};

} // namespace TW3Lib
