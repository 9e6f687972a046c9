#pragma once

#include <QHash>
#include <QString>

namespace TW3Lib {

class Results;

// How cooks write units, matched to the units list: by name, plural, abbreviation, an
// abbreviation with an "s" ("lbs") and, last, an abbreviation cut short ("Tbs"). Pasted lines
// and imported recipes match their unit words through this one table.
class UnitWords
{
public:
    // The table of a units list (the application's Conversions); empty for no list.
    explicit UnitWords(TW3Lib::Results* units = nullptr);

    // The unit a word names, 0 when none does. Case and a final full stop do not count.
    qint32 find(const QString& word) const;
    bool isEmpty() const { return m_ids.isEmpty(); }

    // A unit word folded for comparing: trimmed, case-folded, without a final full stop.
    static QString key(const QString& word);

private:
    QHash<QString, qint32> m_ids;
};

} // namespace TW3Lib
