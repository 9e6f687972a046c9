#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ImpExp {

struct IngredientRow;
struct AliasRow;

// The names of the catalogue an import run links its lines to: the ingredients the database
// held when the run began, their plurals and their confirmed aliases, held as folded words so
// that a line is compared with them by whole words. What the run creates is no part of it: a
// misspelling or a longer name a file brought in is no name to follow.
class CatalogueNames
{
public:
    // An ingredient found, with the action of the alias that named it.
    struct Found
    {
        qint32 id = 0;
        qint32 action = 0;
        bool isFound() const { return id != 0 || action != 0; }
    };

    void build(const QVector<IngredientRow>& ingredients, const QVector<AliasRow>& aliases);

    // The ingredient whose name, plural or alias is the words, or is them in the singular or
    // the plural.
    Found named(const QStringList& words) const;
    // The first ingredient (by name) whose name or plural holds the words whole, adding only
    // words that describe a food ("unsalted butter" for "butter", never "peanut butter"); then
    // the first alias (longest first; an alias lists names separated by commas) that holds
    // them, adding only such words or words no name of the catalogue uses.
    Found containing(const QStringList& words) const;
    // The ingredient whose name is the nearest close spelling of the words: a letter added or
    // dropped (two in a long name), a letter changed only in a long name. Never a name that
    // differs in a number, nor one that a word of the catalogue is one letter away from: real
    // words, not misspellings ("chiles" and "chives", "pears" and "peas"). 0 when none.
    qint32 closeSpelling(const QStringList& words) const;

private:
    struct Entry
    {
        qint32 id = 0;
        qint32 action = 0;
        QStringList words;
        QString key;
    };

    void addName(qint32 id, const QString& name);
    void addAlias(const AliasRow& alias, bool targetListed);
    // Whether a folded word, in the singular or the plural, is one the names and plurals use.
    bool namesFood(const QString& word) const;
    // Whether a folded word, in the singular or the plural, is one the catalogue uses at all.
    bool isCatalogueWord(const QString& word) const;

    QHash<QString, Found> m_named;
    QVector<Entry> m_names;    // names and plurals, by name
    QVector<Entry> m_spelled;  // names alone, by name
    QVector<Entry> m_aliases;  // the names aliases list, longest alias first
    QSet<QString> m_nameWords; // the words of names and plurals
    QSet<QString> m_words;     // those and the words of aliases
};

} // namespace ImpExp
