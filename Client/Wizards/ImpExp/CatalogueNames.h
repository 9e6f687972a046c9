#pragma once

#include <QHash>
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
    // An ingredient found, with the action of the alias that named it and the words of the
    // name or alias that tell the food's state.
    struct Found
    {
        qint32 id = 0;
        qint32 action = 0;
        QStringList states;
        bool isFound() const { return id != 0 || action != 0; }
    };

    void build(const QVector<IngredientRow>& ingredients, const QVector<AliasRow>& aliases);

    // The ingredient whose name, plural or alias is the words, or is them in the singular or
    // the plural.
    Found named(const QStringList& words) const;
    // The ingredient whose name, plural or alias names the same food as the words, leaving
    // aside the words that say how it is prepared and joining words: of those that tell no
    // state the words do not give, the one that tells the most of them ("fresh thyme" is
    // "Fresh thyme", "fresh lemon juice" "Lemon juice", but "thyme" neither "Dried thyme" nor
    // "Fresh thyme", "red pepper" not "ground red pepper").
    Found described(const QStringList& words) const;
    // The first alias (longest first; the names an alias lists between commas each apart)
    // that holds the words whole, adding only words that say how a food is prepared or words
    // the catalogue writes nowhere without them ("red" of "red peppercorns" where no other
    // name or alias says "red"), which tell a kind of that food, not another one.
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
        QStringList states; // the words that tell the food's state
    };

    void addEntry(QVector<Entry>& entries, const Found& found, const QStringList& words);
    void addName(qint32 id, const QString& name);
    void addAlias(const AliasRow& alias, bool targetListed);
    void noteWords(const QStringList& words);
    // Whether a folded word, in the singular or the plural, is one the catalogue uses.
    bool isCatalogueWord(const QString& word) const;
    // Whether every name, plural and alias that uses a folded word holds the words too.
    bool onlyBeside(const QString& word, const QStringList& words) const;

    QHash<QString, Found> m_named;
    // Names, plurals and aliases (names first, by name; then aliases, longest first), and
    // where they are by the words that name their food.
    QVector<Entry> m_described;
    QHash<QString, QVector<qsizetype>> m_byNaming;
    QVector<Entry> m_spelled; // names alone, by name
    QVector<Entry> m_aliases; // the names aliases list, longest alias first
    // The words of the names, plurals and aliases that use each word.
    QHash<QString, QVector<QStringList>> m_usesOf;
};

} // namespace ImpExp
