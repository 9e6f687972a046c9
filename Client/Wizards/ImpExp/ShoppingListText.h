#pragma once

#include <QString>

namespace ImpExp {

// A shopping list as a fixed-width text page, made from the shopping list text template:
// the list's name centred, its category, one line per item (aisle, quantity, item) under a
// heading for each new supplier, then the notes and the program's footer. Lines end in CR LF.
class ShoppingListText
{
public:
    // The page of the list; empty when the list cannot be read.
    static QString asText(qint64 listId);
    // The template: the file of the templates folder, or the shipped text when it is missing.
    static QString pageTemplate();

    // The text procedures of the page, as the template's columns need them.
    static QString centred(const QString& text, int width);
    static QString paddedRight(const QString& text, int width);
    // The text broken at blanks into lines of at most about `width` characters, each line
    // followed by CR LF; an empty text gives one CR LF.
    static QString wrapped(const QString& text, int width);
    // The product the exported documents name, by the edition of the export.
    static QString productName(qint32 edition);
};

} // namespace ImpExp
