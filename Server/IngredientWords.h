#pragma once

#include <QHash>
#include <QString>

namespace KvADO {
class Database;
}

namespace TW3Lib {

class Results;

// How cooks write the ingredients of an ingredients list: by name, then plural, then confirmed
// import alias ("plain flour" for Flour), the first row of each winning; an alias that ends in
// its ingredient's name counts with the plural in its place as well ("large eggs" beside
// "large egg"). Only the ingredients the list holds are found. The plurals and aliases are read
// by one statement of fixed text: a typed name is only ever looked up here.
class IngredientWords
{
public:
    IngredientWords();
    // The words of the list's ingredients; their names alone without a database.
    IngredientWords(TW3Lib::Results* ingredients, KvADO::Database* database);

    // The ingredient a typed name stands for, 0 when none; case and surrounding blanks do not
    // count.
    qint32 find(const QString& typed) const;
    // The listed name of an ingredient, empty for one the list does not hold.
    QString nameOf(qint32 id) const { return m_names.value(id); }

    // A word folded for comparing: trimmed and case-folded.
    static QString key(const QString& word);

private:
    void readNames(TW3Lib::Results* ingredients);
    void readOtherWords(KvADO::Database* database);
    void add(const QString& word, qint32 id);

    QHash<QString, qint32> m_ids;
    QHash<qint32, QString> m_names;
};

} // namespace TW3Lib
