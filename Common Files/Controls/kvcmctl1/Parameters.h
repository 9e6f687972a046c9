#pragma once

#include "Parameter.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

// The ordered bag of named values that travels with every navigation, task, dialog and
// refresh. Names compare without regard to case; only the first entry added under a name is
// found by name, later ones by position (from 1) or by iteration. Item and Remove raise
// KvError 5 for an unknown name and 9 for a position outside 1..Count.
class Parameters : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(qint16 Count READ Count)

public:
    explicit Parameters(QObject* parent = nullptr);
    ~Parameters() override;

    QString Version() const;

    // A new bag built with Add from this one's entries: object values are shared, all other
    // values copied, and the index rebuilt from the clone's own order.
    std::unique_ptr<Parameters> Clone() const;
    Parameter& ClearAndAdd(const QString& name, const QVariant& value);
    // Never fails: a repeated name is appended without an index entry.
    Parameter& Add(const QString& name, const QVariant& value);

    // A text index is a name, a number a position from 1.
    void Remove(const QVariant& index);
    void Remove(const QString& name);
    void Remove(int position);
    void Remove(const char* name) { Remove(QString::fromUtf8(name)); }
    void Clear();

    Parameter& Item(const QVariant& index);
    Parameter& Item(const QString& name);
    Parameter& Item(int position);
    Parameter& Item(const char* name) { return Item(QString::fromUtf8(name)); }
    const Parameter& Item(const QString& name) const;
    const Parameter& Item(int position) const;

    Parameter& operator[](const QString& name) { return Item(name); }
    Parameter& operator[](const char* name) { return Item(name); }
    Parameter& operator[](int position) { return Item(position); }

    qint16 Count() const { return static_cast<qint16>(m_entries.size()); }

    // The value under a name, or `fallback` when no entry has that name: for the many readers
    // that treat a missing entry as one not given.
    QVariant valueOr(const QString& name, const QVariant& fallback = QVariant()) const;
    bool contains(const QString& name) const;

    // The entry itself, shared: it stays alive while a caller holds it, even after removal.
    std::shared_ptr<Parameter> entry(int position) const;

    // Range-for over the entries in list order.
    class const_iterator
    {
    public:
        using Inner = QList<std::shared_ptr<Parameter>>::const_iterator;
        explicit const_iterator(Inner inner) : m_inner(inner) {}
        Parameter& operator*() const { return **m_inner; }
        Parameter* operator->() const { return m_inner->get(); }
        const_iterator& operator++()
        {
            ++m_inner;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_inner != other.m_inner; }
        bool operator==(const const_iterator& other) const { return m_inner == other.m_inner; }

    private:
        Inner m_inner;
    };
    const_iterator begin() const { return const_iterator(m_entries.cbegin()); }
    const_iterator end() const { return const_iterator(m_entries.cend()); }

private:
    int positionOf(const QString& name) const;
    int checkedPosition(int position) const;
    void removeAt(int index);

    QList<std::shared_ptr<Parameter>> m_entries;
    // Folded name -> the first entry added under it.
    QHash<QString, std::shared_ptr<Parameter>> m_index;
};
