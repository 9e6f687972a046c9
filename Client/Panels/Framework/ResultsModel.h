#pragma once

#include "ListColumn.h"

#include <ListRows.h>

#include <QAbstractTableModel>
#include <QIcon>
#include <QPointer>
#include <vector>

namespace TW3Lib {
class Results;
}

namespace Panels {

// The rows of a search's Results as a table, read from the model's own copy of them: drawing
// moves no cursor of the Results that the details panel and the tasks also hold. A row the
// Results adds, changes or removes (ItemAdd, ItemChange, ItemRemove) is put in its place in
// the list's order alone, so the view keeps its selection and the rest of the rows.
class ResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Item data of a cell: the raw value of its field.
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit ResultsModel(QObject* parent = nullptr);
    ~ResultsModel() override;

    void setColumns(std::vector<ListColumn> columns);
    const std::vector<ListColumn>& columns() const { return m_columns; }
    void setHeaders(const QStringList& headers);
    // The header pictures by column; a null icon shows none.
    void setHeaderIcons(const QList<QIcon>& icons);
    void setIcons(const QList<QIcon>& icons) { m_icons = icons; }
    // Binds the rows shown, copying them; nullptr shows none.
    void setResults(TW3Lib::Results* results);
    TW3Lib::Results* results() const;
    // The column's index by key, -1 when none.
    int columnOf(const QString& key) const;

    // Orders and narrows the rows: sort text ("Name DESC"), filter criteria ("" for all).
    // False when either was refused (a refused filter shows no row).
    bool arrange(const QString& sort, const QString& filter);
    // The id (first result column) of a row, 0 when none; the row of an id, -1 when none.
    qint32 idAt(int row) const;
    int rowOfId(qint32 id) const;
    // The value of a named result column in a row; an invalid value when none.
    QVariant valueAt(int row, const QString& field) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A row was added, changed or removed in the Results (the id of the row), once the model
    // shows it.
    void rowAdded(qint32 id);
    void rowChanged(qint32 id);
    void rowRemoved(qint32 id);

private:
    void connectResults();
    // A row of the Results' list view, new, changed or removed: it goes to its place.
    void follow(TW3Lib::ListRows::Event event, const TW3Lib::ListRows::Change& change);
    void place(const TW3Lib::ListRows::Change& change);
    void findFields();

    std::vector<ListColumn> m_columns;
    std::vector<int> m_fields; // the rows' column of each grid column, -1 for none
    QStringList m_headers;
    QList<QIcon> m_headerIcons;
    QList<QIcon> m_icons;
    QPointer<TW3Lib::Results> m_results;
    TW3Lib::ListRows m_rows;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Panels
