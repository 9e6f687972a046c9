#pragma once

#include "ListColumn.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QPointer>
#include <vector>

namespace TW3Lib {
class Results;
}

namespace Panels {

// The rows of a search's Results as a table: every cell is read from the cached row when it
// is drawn, so a list of any length shows at once. Sorting and filtering are the Results'
// own (in memory); the model only resets around them and around the Results' ItemAdd,
// ItemChange and ItemRemove events, after which the owner re-applies its order.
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
    // Binds the rows shown; nullptr shows none.
    void setResults(TW3Lib::Results* results);
    TW3Lib::Results* results() const;
    // The column's index by key, -1 when none.
    int columnOf(const QString& key) const;

    // Orders and narrows the rows: sort text ("Name DESC"), filter criteria ("" for all).
    // False when the Results refused either; the rows then keep their previous order.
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
    // A row was added, changed or removed in the Results (the id of the row).
    void rowAdded(qint32 id);
    void rowChanged(qint32 id);
    void rowRemoved(qint32 id);

private:
    // Moves the Results to a row; the fields of that row, nullptr when none.
    KvADO::Fields* fieldsAt(int row) const;
    QVariant cellValue(KvADO::Fields* fields, const ListColumn& column) const;
    void connectResults();

    std::vector<ListColumn> m_columns;
    QStringList m_headers;
    QList<QIcon> m_headerIcons;
    QList<QIcon> m_icons;
    QPointer<TW3Lib::Results> m_results;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Panels
