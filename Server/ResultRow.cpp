/*
 * Reads columns from a borrowed pointer to a list's current row. A null pointer stands for no row
 * and gives empty values, not an error. number, flag and text all go through valueOrNull, so a
 * missing column gives their default, while value lets the row's own error through.
 */
#include "ResultRow.h"

#include "Field.h"
#include "Fields.h"
#include "Results.h"
#include "Variant.h"

namespace TW3Lib {

ResultRow ResultRow::at(TW3Lib::Results* list, const QVariant& index)
{
    return ResultRow(list ? list->Item(index) : nullptr);
}

ResultRow ResultRow::first(TW3Lib::Results* list)
{
    return ResultRow(list ? list->GetFirst() : nullptr);
}

ResultRow ResultRow::next(TW3Lib::Results* list)
{
    return ResultRow(list ? list->GetNext() : nullptr);
}

ResultRow ResultRow::ofProgress(const QVariant& index)
{
    // value gives a null pointer when the variant holds another type, such as a row number.
    return ResultRow(index.value<KvADO::Fields*>());
}

QVariant ResultRow::value(const QString& column) const
{
    return m_fields ? m_fields->Item(column)->Value() : QVariant();
}

QVariant ResultRow::valueOrNull(const QString& column) const
{
    const KvADO::Field* field = m_fields ? m_fields->find(column) : nullptr;
    return field ? field->Value() : QVariant();
}

qint32 ResultRow::number(const QString& column) const
{
    const QVariant stored = valueOrNull(column);
    return Vb::isBlank(stored) ? 0 : Vb::CLng(stored);
}

bool ResultRow::flag(const QString& column) const
{
    const QVariant stored = valueOrNull(column);
    return !Vb::isBlank(stored) && Vb::CBool(stored);
}

QString ResultRow::text(const QString& column) const
{
    const QVariant stored = valueOrNull(column);
    // Only Null is replaced here; number and flag replace every blank value.
    return Vb::isNull(stored) ? QString() : Vb::CStr(stored);
}

} // namespace TW3Lib
