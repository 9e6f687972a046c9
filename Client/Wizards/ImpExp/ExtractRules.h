#pragma once

#include <QDomElement>
#include <QString>
#include <optional>

namespace ImpExp {

// Cuts one field out of a recipe text by an extract rule of the import configuration: where
// the field starts (a label, the start of the text, or where the last field ended), where it
// ends (a marker), and which property of the recipe being read it fills. Positions count
// characters from 1, as the layouts' "add" values do.
class ExtractRules
{
public:
    // A rule as the configuration gives it, read once for all the recipes of a file.
    struct Rule
    {
        QString word; // the property it fills
        QString identifier;
        QString start;
        qsizetype add = 0;
        QString eol;
        QString split;
        QString len;
        QString clear;
        QString propname;
        QString marker;       // the text that ends the field
        bool hasNext = false; // a rule follows this one
        QString nextLabel;    // the next rule's label, cleaned
    };
    static Rule rule(const QDomElement& element);

    // The field's value: nothing when its start was not found, empty when its end was not
    // found or a handler stored it. `position` is the end of the last field cut.
    static std::optional<QString> apply(const QString& piece, const QDomElement& rule,
                                        qsizetype& position);
    static std::optional<QString> apply(const QString& piece, const Rule& rule,
                                        qsizetype& position);

    // The handlers the rules dispatch to; they fill the recipe being read.
    // Lines that contain one of the `clear` texts ("|"-separated) are not part of a step.
    static QString extractProcedures(const QString& text, const QString& split,
                                     const QString& clear = QString());
    static QString extractCategories(const QString& text, const QString& split);
    static qint32 extractWine(const QString& text, const QString& split);
    static void extractProperty(const QString& name, const QString& text);

private:
    static QString endMarker(const QDomElement& rule);
    static QString plainValue(const QString& field, const Rule& rule);
    static QString notesValue(const QString& field);
    static bool opensIngredientList(const QString& piece, qsizetype from, const QString& layouts);
    static qsizetype ingredientsEnd(const QString& piece, qsizetype end, const QString& layouts);
    static void extractLookup(const QString& word, const QString& field);
};

} // namespace ImpExp
