#include "Results.h"

#include "Field.h"
#include "Fields.h"
#include "Recordset.h"
#include "Search.h"
#include "Variant.h"

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

const QString kNameColumn = QStringLiteral("name");

// Criteria text of one value: a number as a rounded whole number, anything else as quoted
// text with its apostrophes doubled, so that it matches literally.
QString criteriaValue(const QVariant& value)
{
    if (Vb::isNumeric(value))
        return QString::number(Vb::CLng(value));
    QString text = Vb::CStr(value);
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

bool sameId(const QVariant& value, qint32 id)
{
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return false;
    bool converted = false;
    const qlonglong number = value.toLongLong(&converted);
    return converted && number == id;
}

} // namespace

Results::Results(TW3Lib::Search* parentSearch) : QObject(parentSearch), m_parent(parentSearch) {}

Results::~Results()
{
    ClearRecords();
}

TW3Lib::Search* Results::Parent() const
{
    return m_parent;
}

void Results::setRows(KvADO::Recordset* rows)
{
    m_rows.reset(rows);
}

void Results::ClearRecords()
{
    if (m_rows) {
        try {
            if (m_rows->State() == 1)
                m_rows->Close();
        } catch (...) {
        }
        m_rows.reset();
    }
    m_hadRecords = false;
}

qint32 Results::Count() const
{
    if (!m_rows)
        return 0;
    try {
        return m_rows->RecordCount();
    } catch (...) {
        return 0;
    }
}

QString Results::Filter() const
{
    if (!m_rows)
        return QString();
    try {
        return Vb::CStr(m_rows->Filter());
    } catch (...) {
        return QString();
    }
}

void Results::setFilter(const QString& criteria)
{
    if (!m_rows)
        return;
    QVariant previous;
    int position = 0;
    try {
        previous = m_rows->Filter();
        position = m_rows->AbsolutePosition();
        m_rows->setFilter(QVariant(criteria));
    } catch (...) {
        // The rows refused the criteria and show none: the list keeps its previous filter and
        // row instead.
        try {
            if (previous.isValid())
                m_rows->setFilter(previous);
            if (position > 0)
                m_rows->setAbsolutePosition(position);
        } catch (...) {
        }
    }
}

qint32 Results::AbsolutePosition() const
{
    if (!m_rows)
        return 0;
    try {
        return m_rows->AbsolutePosition();
    } catch (...) {
        return 0;
    }
}

void Results::setAbsolutePosition(qint32 position)
{
    if (!m_rows)
        return;
    try {
        m_rows->setAbsolutePosition(position);
    } catch (...) {
    }
}

KvADO::Fields* Results::GetFirst()
{
    if (!m_rows)
        return nullptr;
    try {
        m_rows->MoveFirst();
        return m_rows->isEOF() ? nullptr : m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

KvADO::Fields* Results::GetLast()
{
    if (!m_rows)
        return nullptr;
    try {
        m_rows->MoveLast();
        return m_rows->isEOF() ? nullptr : m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

KvADO::Fields* Results::GetNext()
{
    if (!m_rows)
        return nullptr;
    try {
        m_rows->MoveNext();
        return m_rows->isEOF() ? nullptr : m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

KvADO::Fields* Results::GetPrevious()
{
    if (!m_rows)
        return nullptr;
    try {
        m_rows->MovePrevious();
        return m_rows->isBOF() ? nullptr : m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

KvADO::Fields* Results::moveTo(qint32 position)
{
    if (!m_rows || position < 1)
        return nullptr;
    m_rows->setAbsolutePosition(position);
    return m_rows->Fields();
}

KvADO::Fields* Results::Item(const QVariant& Index)
{
    try {
        if (Vb::isNumeric(Index))
            return moveTo(Vb::CLng(Index));
        const qint32 id = Vb::CLng(Vb::CStr(Index).mid(1));
        return moveTo(PositionOfID(id));
    } catch (...) {
        return nullptr;
    }
}

qint32 Results::PositionOfID(qint32 id)
{
    if (!m_rows)
        return 0;
    try {
        m_rows->MoveFirst();
        qint32 position = 0;
        while (!m_rows->isEOF()) {
            ++position;
            if (sameId(m_rows->Fields()->Item(1)->Value(), id))
                return position;
            m_rows->MoveNext();
        }
    } catch (...) {
    }
    return 0;
}

void Results::Remove(const QVariant& Index)
{
    KvADO::Fields* row = Item(Index);
    if (!row) {
        m_isNewRow = true;
        return;
    }
    try {
        const qint32 id = Vb::CLng(row->Item(1)->Value());
        m_rows->Delete();
        if (m_raiseRemoveEvent)
            Q_EMIT ItemRemove(QVariant(id));
        m_isNewRow = false;
    } catch (...) {
    }
}

void Results::AddRecord(KvADO::Fields* Item)
{
    if (!m_rows || !Item)
        return;
    try {
        m_rows->AddNew();
        KvADO::Fields* row = m_rows->Fields();
        for (int position = 1; position <= row->Count(); ++position)
            row->Item(position)->setValue(Item->Item(position)->Value());
        m_rows->Update();
    } catch (...) {
        // A half-copied row must not stay behind.
        try {
            m_rows->CancelUpdate();
        } catch (...) {
        }
        return;
    }
    if (m_rows->Fields()->find(kNameColumn)) {
        try {
            m_rows->setSort(kNameColumn);
        } catch (...) {
        }
    }
    if (m_isNewRow) {
        Q_EMIT ItemAdd(Item);
    } else {
        Q_EMIT ItemChange(Item);
        m_isNewRow = true;
    }
}

qint32 Results::Find(const QString& SearchIn, const QVariant& SearchFor)
{
    if (Count() == 0)
        return 0;
    try {
        const QString criteria = SearchIn + QStringLiteral(" = ") + criteriaValue(SearchFor);
        m_rows->MoveFirst();
        m_rows->Find(criteria);
        return m_rows->AbsolutePosition();
    } catch (...) {
        return -1;
    }
}

QString Results::GetValues(int Column, const QString& Delimiter)
{
    QString gathered;
    if (Count() == 0)
        return gathered;
    try {
        m_rows->MoveFirst();
        while (!m_rows->isEOF()) {
            const QVariant value = m_rows->Fields()->Item(Column)->Value();
            if (!Vb::isNull(value))
                gathered += Vb::CStr(value);
            gathered += Delimiter;
            m_rows->MoveNext();
        }
        gathered.chop(Delimiter.size());
    } catch (...) {
    }
    return gathered;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
