#include "MealMasterText.h"

#include "ImportText.h"

#include <QStringList>

namespace ImpExp {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kHeader = QStringLiteral("MMMMM----- Recipe via Meal-Master");
const QString kEndMark = QStringLiteral("MMMMM");
// Where the right column of a two-column ingredient list begins (counted from 0).
constexpr qsizetype kRightColumn = 41;
// The fields of one column: quantity 0-6, unit 8-9, name from 11.
constexpr qsizetype kUnitStart = 8;
constexpr qsizetype kNameStart = 11;

bool isBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

// A line of dashes that opens a recipe or a section, with or without the five M's.
bool opensFrame(QStringView line)
{
    const QStringView text = line.trimmed();
    return text.startsWith(QLatin1String("MMMMM-----")) || text.startsWith(QLatin1String("-----"));
}

bool isEndMark(QStringView line)
{
    const QStringView text = line.trimmed();
    return text == QLatin1String("MMMMM") || text == QLatin1String("-----");
}

// The blanks a pattern's "\s" finds: a no-break space is none.
bool isPatternBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// "Title:", "Categories :" and the like, blanks before allowed. Checked by hand: it runs for
// every line of every recipe's head.
bool isHeaderField(QStringView line)
{
    qsizetype index = 0;
    while (index < line.size() && isPatternBlank(line.at(index)))
        ++index;
    const QStringView rest = line.sliced(index);
    for (const QLatin1String label : {QLatin1String("Title"), QLatin1String("Categories"),
                                      QLatin1String("Yield"), QLatin1String("Servings")}) {
        if (!rest.startsWith(label))
            continue;
        qsizetype colon = label.size();
        while (colon < rest.size() && isPatternBlank(rest.at(colon)))
            ++colon;
        return colon < rest.size() && rest.at(colon) == u':';
    }
    return false;
}

bool isTitleLine(QStringView line)
{
    return line.trimmed().startsWith(QLatin1String("Title:"));
}

// A frame line is a recipe's header when a title follows it, blank lines aside; any other
// frame line with a name between its dashes is a section.
bool opensRecipe(const QList<QStringView>& lines, qsizetype index)
{
    if (!opensFrame(lines.at(index)))
        return false;
    for (qsizetype next = index + 1; next < lines.size() && next <= index + 3; ++next) {
        if (isTitleLine(lines.at(next)))
            return true;
        if (!isBlank(lines.at(next)))
            return false;
    }
    return false;
}

bool isColumnQuantityCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-') ||
           c == QLatin1Char(' ');
}

// One column of an ingredient list: a quantity (or nothing) in its field, a unit code (or
// nothing) in its own, and the name where names begin. A continuation ("-more name") and a
// name alone have the same shape.
bool readsAsIngredient(QStringView column)
{
    if (column.size() <= kNameStart || column.at(kNameStart).isSpace())
        return false;
    for (qsizetype index = 0; index < kUnitStart - 1; ++index) {
        if (!isColumnQuantityCharacter(column.at(index)))
            return false;
    }
    if (column.at(kUnitStart - 1) != QLatin1Char(' ') ||
        column.at(kNameStart - 1) != QLatin1Char(' '))
        return false;
    for (qsizetype index = kUnitStart; index < kNameStart - 1; ++index) {
        const QChar c = column.at(index);
        if (!c.isLetter() && c != QLatin1Char(' '))
            return false;
    }
    return true;
}

// The right column of a two-column line, empty for a line of one column.
QStringView rightColumnOf(QStringView line)
{
    if (line.size() <= kRightColumn + kNameStart || !line.at(kRightColumn - 1).isSpace() ||
        !line.at(kRightColumn - 2).isSpace())
        return {};
    const QStringView right = line.mid(kRightColumn);
    return readsAsIngredient(right) ? right : QStringView();
}

bool isContinuation(QStringView column)
{
    return column.size() > kNameStart && column.left(kNameStart).trimmed().isEmpty() &&
           ImportText::continuesLineBefore(column.mid(kNameStart).trimmed());
}

// A block of ingredient lines; one that begins with a continuation has nothing to continue
// ("-John Doe-" under the header is a credit, not an ingredient).
bool readsAsIngredientBlock(const QList<QStringView>& block)
{
    bool any = false;
    for (const QStringView line : block) {
        if (ImportText::isFramedHeading(line))
            continue;
        if (!readsAsIngredient(line) || (!any && isContinuation(line)))
            return false;
        any = true;
    }
    return any;
}

// A block of two columns in reading order: under each section heading, the left column down,
// then the right one; a heading across both columns starts a section of each.
QList<QStringView> inReadingOrder(const QList<QStringView>& block)
{
    QList<QStringView> ordered;
    QList<QStringView> left;
    QList<QStringView> right;
    const auto endSection = [&ordered, &left, &right] {
        for (QStringView& line : left) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        }
        ordered += left;
        ordered += right;
        left.clear();
        right.clear();
    };
    for (const QStringView line : block) {
        if (ImportText::isFramedHeading(line)) {
            endSection();
            ordered.append(line);
            continue;
        }
        const QStringView second = rightColumnOf(line);
        if (second.isEmpty()) {
            left.append(line);
            continue;
        }
        const QStringView first = line.left(kRightColumn);
        if (!isBlank(first))
            left.append(first);
        right.append(second);
    }
    endSection();
    return ordered;
}

// The lines of one recipe, from after its header up to its end mark (or the next header).
struct RecipeLines
{
    QList<QStringView> fields;
    QList<QList<QStringView>> blocks;
};

// The lines joined, each followed by a line break.
void appendLines(QString& out, const QList<QStringView>& lines)
{
    for (const QStringView line : lines) {
        out += line;
        out += kLineBreak;
    }
}

void appendRecipe(QString& out, const RecipeLines& recipe)
{
    out += kHeader + kLineBreak + kLineBreak;
    appendLines(out, recipe.fields);
    out += kLineBreak;
    qsizetype block = 0;
    // Ingredient blocks first, each ended by a blank line.
    for (; block < recipe.blocks.size() && readsAsIngredientBlock(recipe.blocks.at(block));
         ++block) {
        appendLines(out, inReadingOrder(recipe.blocks.at(block)));
        out += kLineBreak;
    }
    // Without directions the end mark would be read as the only step: an empty paragraph
    // stands in their place.
    if (block == recipe.blocks.size())
        out += kLineBreak + kLineBreak;
    for (; block < recipe.blocks.size(); ++block) {
        appendLines(out, recipe.blocks.at(block));
        out += kLineBreak;
    }
    out += kEndMark + kLineBreak + kLineBreak;
}

} // namespace

QString MealMasterText::normalised(const QString& text)
{
    // Views of the text's lines: a file's lines are not copied one by one.
    const QList<QStringView> lines = QStringView(text).split(kLineBreak);
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype index = 0;
    while (index < lines.size()) {
        if (!opensRecipe(lines, index)) {
            ++index;
            continue;
        }
        RecipeLines recipe;
        ++index;
        while (index < lines.size() &&
               (isBlank(lines.at(index)) || isHeaderField(lines.at(index)))) {
            if (!isBlank(lines.at(index)))
                recipe.fields.append(lines.at(index));
            ++index;
        }
        QList<QStringView> block;
        const auto endBlock = [&recipe, &block] {
            if (!block.isEmpty())
                recipe.blocks.append(block);
            block.clear();
        };
        for (; index < lines.size(); ++index) {
            const QStringView line = lines.at(index);
            if (isEndMark(line) || opensRecipe(lines, index))
                break;
            if (isBlank(line))
                endBlock();
            else
                block.append(line);
        }
        endBlock();
        appendRecipe(out, recipe);
    }
    return out.isEmpty() ? text : out;
}

} // namespace ImpExp
