#pragma once

#include <QString>
#include <QStringList>

namespace ImpExp {

struct IngredientEntry;

// Turns the ingredients section of a text recipe into the lines of the recipe being read:
// each line is cut into quantity, unit and name by column layouts ("1,7,9,2,12,28" fixed, or
// "1,nonnum,,space,,100" computed), continuation lines are joined, preparations, notes,
// footnotes and "or" alternatives are taken apart, and unit and ingredient are matched. In
// learn mode the entries go to the learn file instead of the recipe.
class IngredientLineParser
{
public:
    // -2 when the recipe must not be imported (an ingredient that may not be created), else 0.
    // Footnotes taken into notes are removed from `recipeText`.
    static int parse(const QString& text, const QString& split, const QString& layouts,
                     const QString& clear, QString& recipeText);

    // The learn file's path: in the user's data folder.
    static QString learnFile();

    // A column layout ("1,7,9,2,12,28"), its fields read once per section.
    struct Columns;

private:
    // parse() without its guard: a broken layout or learn file throws.
    static int parseSection(const QString& text, const QString& split, const QString& layouts,
                            const QString& clear, QString& recipeText);
    enum class PassEnd { Next, EndLine, Refused };
    static PassEnd pass(QStringList& lines, qsizetype index, const Columns& layout,
                        QString& recipeText);
    static void joinContinuations(QStringList& lines, qsizetype index, IngredientEntry& entry);
    static void takePreparation(IngredientEntry& entry);
    static void takeFootnote(IngredientEntry& entry, QString& recipeText);
    static void match(IngredientEntry& entry);
    // Adds the entry to the recipe, or in learn mode writes it to the learn file.
    static void finish(const IngredientEntry& entry);
    static void add(const IngredientEntry& entry);
    static void appendLearnLine(const QString& line);
};

} // namespace ImpExp
