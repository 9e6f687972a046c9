#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

namespace ImpExp {

// Reads recipe texts of the configured formats: recognises a captured text's format, and
// cuts a file or text into recipes at its layout's identifier, fills each recipe by the
// layout's rules, and saves it (file mode) or hands it to the current import (text mode).
class TextRecipeReader
{
public:
    // The format recognised in a text, empty when none; `name` gets the layout's name.
    static QString detectFormat(const QString& text, QString* name = nullptr);
    // 0, a negative reader result or an error number; a recipe that could not be stored is
    // counted in the tally, not returned.
    static qint32 extract(const QString& format, const QString& fileOrText, bool isText);

private:
    struct Layout;
    // detectFormat() without its guard: a broken configuration throws.
    static QString detectedFormat(const QString& text, QString* name);
    static QDomElement layoutFor(const QDomElement& formatNode, const QString& text);
    // The next recipe's text from `from` on, empty when it is no recipe of the layout; `from`
    // moves past the identifier after it, to -1 after the last piece.
    static QString nextPiece(const QString& text, const Layout& layout, qsizetype& from);
    static bool holdsSeveral(const QString& text, const Layout& layout);
    static bool fillRecipe(const Layout& layout, const QString& piece, qsizetype& position);
    static void assign(const QString& word, const QString& value);
};

} // namespace ImpExp
