#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace ImpExp {

class CatalogueNames;

struct IngredientRow
{
    qint32 id = 0;
    QString name;
    QString plural;
    QString soundex;
};

// A confirmed import alias: its target, its text in lower case and the action it asks for.
struct AliasRow
{
    qint32 targetId = 0;
    QString alias;
    qint32 action = 0;
};

struct PreparationRow
{
    qint32 id = 0;
    QString name; // lower case
};

// Snapshots of the lists an import run matches against, taken at the start of every run so
// that each line is matched in memory. Learned aliases are left out: learning never changes
// the matching. A list that could not be read is empty.
class ImportCaches
{
public:
    enum class Alias { Ingredient, Preparation, Category, Unit, Cuisine };

    static bool isLoaded();
    // Changes whenever the lists change (a load, a clear, an added ingredient): what was
    // worked out from them holds while it stays the same.
    static quint64 generation();
    // Reads every list again; false when there is no database to read.
    static bool load();
    static void clear();

    static const QVector<IngredientRow>& ingredients();   // by name
    static const QStringList& skipWords();                // lower case, longest first
    static const QVector<PreparationRow>& preparations(); // longest name first, then id
    static const QVector<AliasRow>& aliases(Alias kind);  // longest alias first, then target

    // An ingredient the run created, so that later lines find it.
    static void addIngredient(const IngredientRow& row);

    // The id of the first ingredient (by name) whose name equals the text, regardless of case;
    // 0 when none does.
    static qint32 ingredientNamed(const QString& text);
    // The id of the ingredient whose name or plural is the text, or the text's singular or
    // plural, regardless of case; 0 when none is.
    static qint32 ingredientSingularOrPlural(const QString& text);
    // The names of the ingredients the database held when the lists were loaded, their plurals
    // and their confirmed aliases.
    static const CatalogueNames& catalogue();
    // Whether a text in lower case is a stored skip word.
    static bool isSkipWord(const QString& lowerText);
    // The first preparation (longest first) whose name occurs in a text in lower case; none
    // when no name does.
    static const PreparationRow* preparationIn(const QString& lowerText);

    // The alias that is the text, else the first alias (longest first) that contains it,
    // compared in lower case; none when no alias does.
    static const AliasRow* aliasContaining(Alias kind, const QString& text);
};

} // namespace ImpExp
