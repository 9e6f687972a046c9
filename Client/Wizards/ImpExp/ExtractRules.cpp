/*
 * Cuts the fields of one recipe's text by configured rules and stores them in the recipe held by
 * the shared import state. rule() turns a configuration element into a Rule; apply() finds the
 * field's start and end marker, widens or rejects an ingredient list by the shape of its lines,
 * and hands the field to the handler its word names, or to plainValue. The caller's position
 * carries the end of one field to the next, so rules that start at "previous" or "rest" depend on
 * the order of the calls. In learn mode no wine is created and no category match or lookup is
 * stored.
 */
#include "ExtractRules.h"

#include "Application.h"
#include "ExchangeLine.h"
#include "ImportBatch.h"
#include "ImportDestination.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "ImportText.h"
#include "IngredientLineParser.h"
#include "LookupMatcher.h"
#include "Properties.h"
#include "Recipe.h"
#include "RecipeProcedures.h"
#include "Variant.h"
#include "twEnums.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace ImpExp {

namespace {

const QString ruleLineBreak = QStringLiteral("\r\n");

QString attribute(const QDomElement& rule, const char* name)
{
    return rule.attribute(QString::fromLatin1(name));
}

qsizetype addValue(const QDomElement& rule)
{
    // A missing or unreadable "add" counts as 0; a negative one is kept and moves the start back.
    bool ok = false;
    const int add = attribute(rule, "add").trimmed().toInt(&ok);
    return ok ? add : 0;
}

// 1-based position just after the first occurrence of a label, or 0.
qsizetype afterLabel(const QString& piece, const QString& label, qsizetype add)
{
    const qsizetype found = piece.indexOf(label);
    // In "Title: Soup" with the label "Title:" and an add of 1 this is 0 + 1 + 6 + 1 = 8, the
    // place of the "S".
    return found < 0 ? 0 : found + 1 + label.size() + add;
}

qsizetype startOf(const QString& piece, const ExtractRules::Rule& rule, qsizetype position)
{
    // A start label outranks the identifier. With neither, or with "none", the field starts at the
    // beginning of the text; "previous" and "rest" go on from the last field's end; any other
    // identifier is itself the label to search for. apply() takes a result below 1 as not found.
    if (!rule.start.isEmpty())
        return afterLabel(piece, rule.start, rule.add);
    if (rule.identifier.isEmpty() || rule.identifier == QLatin1String("none"))
        return rule.add + 1;
    if (rule.identifier == QLatin1String("previous") || rule.identifier == QLatin1String("rest"))
        return position + rule.add;
    return afterLabel(piece, rule.identifier, rule.add);
}

// Turns a rule's named separators into the text to split at; any other value, such as ".", is used
// literally.
QString separatorOf(const QString& split)
{
    if (split == QLatin1String("crlf"))
        return ruleLineBreak;
    if (split == QLatin1String("crlfx2"))
        return ruleLineBreak + ruleLineBreak;
    if (split == QLatin1String("spacex2+crlf"))
        return QStringLiteral("  ") + ruleLineBreak;
    return split;
}

// Step numbering at a step's start ("1.", "2)", "Step 3:"); a number that is part of the
// sentence ("2.5 apples", "350 degrees") is none.
const QRegularExpression& stepNumbering()
{
    // Built once, on first use. The lookahead after the punctuation is what rejects "2.5" and
    // "12:30", while "Step 3: Mix" matches up to "Mix".
    static const QRegularExpression numbering(
        QStringLiteral("^(?:step\\s*)?\\d{1,3}\\s*[.):](?!\\d)\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    return numbering;
}

// One entry for the recipe's procedures; kind is twRecipeHeader or twRecipeText and is passed on
// to Add as it is.
struct DirectionStep
{
    qint32 kind;
    QString text;
};

// The text steps without their numbers, when every one is numbered; as written otherwise.
// Headings carry no number.
void withoutStepNumbers(QList<DirectionStep>& steps)
{
    // All or nothing: for "1. Mix" and "Bake" both steps stay as written, because the second has
    // no number.
    const bool numbered = std::all_of(steps.begin(), steps.end(), [](const DirectionStep& step) {
        return step.kind != TW3Lib::twRecipeText || stepNumbering().match(step.text).hasMatch();
    });
    if (!numbered)
        return;
    for (DirectionStep& step : steps) {
        if (step.kind == TW3Lib::twRecipeText)
            step.text.remove(stepNumbering());
    }
    // A step that was only a number, such as "3.", is empty by now. extractProcedures reads the
    // first character of text steps, so no empty one may remain.
    steps.removeIf([](const DirectionStep& step) { return step.text.isEmpty(); });
}

// A run of directions and the heading that opens it (empty for the run before the first).
struct DirectionSection
{
    QString heading;
    QString text;
};

// Meal-Master files, and ours, head parts of their directions with a line framed by dashes
// ("MMMMM-----GLAZE-----"): the directions cut at such lines.
QList<DirectionSection> directionSections(const QString& directions)
{
    const QString& format = state().CurrentFormat;
    const bool headed =
        format == QLatin1String("mealmaster") || format == QLatin1String("brindlecef");
    // Other formats, and texts without a run of dashes, come back as a single section without a
    // heading.
    if (!headed || !directions.contains(QLatin1String("----")))
        return {{QString(), directions}};
    // The list starts with one section without a heading, so last() is valid from the first line
    // on. Lines gather until the next heading and then go to the section before it: line A,
    // heading H, line B give {"", A} and {H, B}.
    QList<DirectionSection> sections{{}};
    QStringList lines;
    for (const QString& line : directions.split(ruleLineBreak)) {
        const QString heading = ImportText::framedHeadingText(line);
        if (heading.isEmpty()) {
            lines.append(line);
            continue;
        }
        sections.last().text = lines.join(ruleLineBreak);
        lines.clear();
        sections.append({heading, QString()});
    }
    sections.last().text = lines.join(ruleLineBreak);
    return sections;
}

bool readingExchangeText()
{
    return state().CurrentFormat == QLatin1String("brindlecef");
}

// The steps of a run of directions, cut at the separator, each on one line. Our own exchange
// text writes each step on one line as it is: its blanks stay.
QStringList textSteps(const QString& text, const QString& separator)
{
    const bool asWritten = readingExchangeText();
    // An empty separator has to be caught here, since QString::split would cut the text into
    // single characters.
    const QStringList parts = separator.isEmpty() ? QStringList{text} : text.split(separator);
    QStringList steps;
    for (const QString& part : parts) {
        if (ImportText::trimSpaces(part).isEmpty())
            continue;
        QString step = part;
        // The pair is replaced before the single characters so that a line break becomes one
        // blank, not two.
        step.replace(ruleLineBreak, QStringLiteral(" "));
        // A recipe cut off before its end mark leaves half a line break at the end of its text.
        step.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        step = ImportText::trimSpaces(asWritten ? step : ImportText::clean(step));
        // Cleaning can leave nothing of a part that passed the first test, so emptiness is tested
        // again.
        if (!step.isEmpty())
            steps.append(step);
    }
    return steps;
}

// The recipe the handlers fill. It can be null, so they test it before storing anything.
TW3Lib::Recipe* recipe()
{
    return state().CurrentRecipe;
}

// Columns count from 1. In "1,7,9,2,12,28" the quantity takes columns 1 to 7, the unit columns 9
// and 10, and the name begins at column 12.
struct FixedColumns
{
    qsizetype quantityStart = 0;
    qsizetype quantityLength = 0;
    qsizetype unitStart = 0;
    qsizetype unitLength = 0;
    qsizetype nameStart = 0;
};

// The first column of a fixed-column layout ("1,7,9,2,12,28|..."); nothing for a layout
// whose columns are worked out from each line.
std::optional<FixedColumns> firstFixedColumns(const QString& layouts)
{
    const QStringList fields = layouts.section(QLatin1Char('|'), 0, 0).split(QLatin1Char(','));
    // At least six fields must be present, although only the first five are read.
    if (fields.size() < 6)
        return std::nullopt;
    qsizetype values[5] = {};
    for (int index = 0; index < 5; ++index) {
        bool ok = false;
        values[index] = fields.at(index).trimmed().toLongLong(&ok);
        // Values below 1 are refused because readsAsIngredientLine subtracts 1 from the starts to
        // index into the line.
        if (!ok || values[index] < 1)
            return std::nullopt;
    }
    return FixedColumns{values[0], values[1], values[2], values[3], values[4]};
}

// The first fixed columns of the layouts of the last rule asked for: a file's recipes share
// their rule's layouts.
const std::optional<FixedColumns>& fixedColumnsOf(const QString& layouts)
{
    // Remembers one layout text and its result, including the result that it has no fixed columns.
    // The optional tells "nothing read yet" from an empty layout. The returned reference shows
    // other columns after a call with another layout, so it should not be kept across calls.
    static std::optional<QString> readLayouts;
    static std::optional<FixedColumns> columns;
    if (!readLayouts || *readLayouts != layouts) {
        columns = firstFixedColumns(layouts);
        readLayouts = layouts;
    }
    return columns;
}

// Whether a line has the shape of an ingredient line of the layout: a quantity (or nothing)
// in its field, a unit word (or nothing) in its own, spaces between, and text where the name
// begins. Paragraphs of directions do not.
bool readsAsIngredientLine(QStringView line, const FixedColumns& columns)
{
    // The line must reach the name column and have text there; this also rejects blank lines.
    if (line.size() < columns.nameStart || line.at(columns.nameStart - 1).isSpace())
        return false;
    const auto all = [&line](qsizetype start, qsizetype length, auto test) {
        for (qsizetype index = start - 1; index < start - 1 + length && index < line.size();
             ++index) {
            if (!test(line.at(index)))
                return false;
        }
        return true;
    };
    const auto quantity = [](QChar c) {
        return c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char('.') ||
               c == QLatin1Char('-') || c == QLatin1Char(' ');
    };
    const auto unit = [](QChar c) {
        return c.isLetter() || c == QLatin1Char(' ') || c == QLatin1Char('.');
    };
    const auto space = [](QChar c) { return c == QLatin1Char(' '); };
    // With the columns 1, 7, 9, 2 and 12, quantityEnd is 8 and unitEnd is 11, so columns 8 and 11
    // must be blank. "1 1/2   c  Flour" passes; "Mix the butter" fails at its first letter, which
    // cannot be part of a quantity.
    const qsizetype quantityEnd = columns.quantityStart + columns.quantityLength;
    const qsizetype unitEnd = columns.unitStart + columns.unitLength;
    return all(columns.quantityStart, columns.quantityLength, quantity) &&
           all(quantityEnd, columns.unitStart - quantityEnd, space) &&
           all(columns.unitStart, columns.unitLength, unit) &&
           all(unitEnd, columns.nameStart - unitEnd, space);
}

} // namespace

ExtractRules::Rule ExtractRules::rule(const QDomElement& element)
{
    Rule rule;
    rule.word = element.text();
    rule.identifier = attribute(element, "identifier");
    rule.start = attribute(element, "start");
    rule.add = addValue(element);
    rule.eol = attribute(element, "eol");
    rule.split = attribute(element, "split");
    rule.len = attribute(element, "len");
    rule.clear = attribute(element, "clear");
    rule.propname = attribute(element, "propname");
    // The marker stays raw because it is searched for in the text as read. The next label is
    // cleaned because plainValue looks for it in a cleaned value.
    rule.marker = endMarker(element);
    const QDomElement next = element.nextSiblingElement();
    rule.hasNext = !next.isNull();
    if (rule.hasNext)
        rule.nextLabel = ImportText::clean(attribute(next, "identifier"));
    return rule;
}

// Reads the rule from its element on every call; with many recipes it is cheaper to keep the Rule
// and use the other overload.
std::optional<QString> ExtractRules::apply(const QString& piece, const QDomElement& rule,
                                           qsizetype& position)
{
    return apply(piece, ExtractRules::rule(rule), position);
}

std::optional<QString> ExtractRules::apply(const QString& piece, const Rule& rule,
                                           qsizetype& position)
{
    const qsizetype start = startOf(piece, rule, position);
    // Position is left untouched here, so a rule whose label is absent does not disturb a later
    // "previous" rule.
    if (start < 1)
        return std::nullopt;
    const QString& eol = rule.eol;
    const QString& marker = rule.marker;
    const qsizetype found = start - 1 <= piece.size() ? piece.indexOf(marker, start - 1) : -1;
    // The end is the 1-based place of the marker itself, not the place behind it: a CR LF at index
    // 10 gives 11, and a "previous" rule needs an add of 2 to begin after it. 0 stands for no end;
    // only an "end" rule can do without its marker.
    qsizetype end = found < 0 ? 0 : found + 1;
    if (found < 0 && eol == QLatin1String("end"))
        end = piece.size();
    const QString& word = rule.word;
    // The first blank line may fall between two groups of ingredients, or the paragraph may be no
    // list at all; both are settled before the field is cut. When it is no list, position keeps
    // its old value.
    if (word == QLatin1String("ingredients") && eol == QLatin1String("crlfx2") && end > 0) {
        // A recipe of directions alone: its first paragraph is not an ingredient list, and the
        // directions begin where the list would have.
        if (!opensIngredientList(piece, start - 1, rule.len))
            return QString();
        end = ingredientsEnd(piece, end, rule.len);
    }
    // Position becomes 0 here, so a following "previous" rule counts its add from just before the
    // first character of the text.
    if (end <= 0) {
        position = end;
        return QString();
    }
    // An "end" rule whose add leads past the text has its end before its start; the length is then
    // 0 instead of negative.
    const QString field = piece.mid(start - 1, std::max<qsizetype>(0, end - start));
    position = end;
    if (word == QLatin1String("categories"))
        return extractCategories(field, rule.split);
    if (word == QLatin1String("procedures"))
        return extractProcedures(field, rule.split, rule.clear);
    if (word == QLatin1String("notes"))
        return notesValue(field);
    if (word == QLatin1String("wine"))
        return QString::number(extractWine(field, rule.split));
    if (word == QLatin1String("property")) {
        extractProperty(rule.propname, field);
        return QString();
    }
    if (word == QLatin1String("ingredients")) {
        // The parser gets its own copy of the whole text, so nothing it does there can change what
        // later rules cut from.
        QString ownCopy = piece;
        const int result =
            IngredientLineParser::parse(field, rule.split, rule.len, rule.clear, ownCopy);
        // Only a refusal is passed on, as its number in text form; after any other result the
        // caller gets an empty value.
        return result == twRecipeRefused ? QString::number(result) : QString();
    }
    if (word == QLatin1String("glass") || word == QLatin1String("mealtype") ||
        word == QLatin1String("course") || word == QLatin1String("cuisine")) {
        extractLookup(word, field);
        return QString();
    }
    return plainValue(field, rule);
}

QString ExtractRules::endMarker(const QDomElement& rule)
{
    const QString eol = attribute(rule, "eol");
    // The field runs up to the next rule's label, taken here uncleaned. The named markers below
    // become their characters, and any other eol is searched for literally.
    if (eol == QLatin1String("next"))
        return attribute(rule.nextSiblingElement(), "identifier");
    if (eol == QLatin1String("space"))
        return QStringLiteral(" ");
    if (eol == QLatin1String("crlf"))
        return ruleLineBreak;
    if (eol == QLatin1String("crlfx2"))
        return ruleLineBreak + ruleLineBreak;
    if (eol == QLatin1String("crlfx3"))
        return ruleLineBreak + ruleLineBreak + ruleLineBreak;
    if (eol == QLatin1String("space+crlf"))
        return QStringLiteral(" ") + ruleLineBreak;
    if (eol == QLatin1String("crlf+space+crlf"))
        return ruleLineBreak + QStringLiteral(" ") + ruleLineBreak;
    if (eol == QLatin1String("end")) {
        // An "end" rule borrows the eol of the last rule among its siblings. That text is returned
        // as it stands, without the translation of names above.
        QDomElement last = rule;
        while (!last.nextSiblingElement().isNull())
            last = last.nextSiblingElement();
        return attribute(last, "eol");
    }
    return eol;
}

// Serves the words that have no handler of their own. The end marker can lie beyond the next
// rule's label, so a value that contains this label is dropped whole: with the next label
// "Serves:", the value "Beef Serves: 4" gives an empty text.
QString ExtractRules::plainValue(const QString& field, const Rule& rule)
{
    QString value = ImportText::clean(field);
    value.remove(ruleLineBreak);
    // Kept in the letter case the file writes it ("Chiles Rellenos de Queso").
    value = ImportText::trimSpaces(value);
    // A field that runs into the next rule's label was not there at all.
    if (rule.hasNext && !value.isEmpty() && value.contains(rule.nextLabel))
        return QString();
    return value;
}

// Judges the list by its first line that is neither blank nor a framed heading. Other formats,
// layouts without fixed columns and texts without such a line count as a list, so only a clear
// mismatch rejects one.
bool ExtractRules::opensIngredientList(const QString& piece, qsizetype from, const QString& layouts)
{
    if (state().CurrentFormat != QLatin1String("mealmaster"))
        return true;
    const std::optional<FixedColumns>& columns = fixedColumnsOf(layouts);
    if (!columns)
        return true;
    for (qsizetype lineStart = from; lineStart < piece.size();) {
        const qsizetype lineEnd = piece.indexOf(ruleLineBreak, lineStart);
        const QStringView line =
            QStringView(piece).mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart);
        // A continuation has nothing to continue in the first line.
        if (!line.trimmed().isEmpty() && !ImportText::isFramedHeading(line))
            return readsAsIngredientLine(line, *columns) &&
                   !ImportText::continuesLineBefore(line.trimmed());
        if (lineEnd < 0)
            break;
        lineStart = lineEnd + ruleLineBreak.size();
    }
    return true;
}

// Takes and returns the 1-based place of a blank line, and moves it past each further group whose
// lines have the layout's shape. Without fixed columns the shape cannot be tested and the first
// blank line stands.
qsizetype ExtractRules::ingredientsEnd(const QString& piece, qsizetype end, const QString& layouts)
{
    const std::optional<FixedColumns>& columns = fixedColumnsOf(layouts);
    if (!columns)
        return end;
    const QString blank = ruleLineBreak + ruleLineBreak;
    // A blank line ends the list only when what follows no longer reads as ingredient lines;
    // a group that holds headings alone goes with the ingredients that follow it.
    qsizetype listEnd = end - 1;
    qsizetype cursor = listEnd;
    while (true) {
        // Further line breaks after the blank line are skipped, so that the search below cannot
        // stop at the same gap and yield an empty group.
        qsizetype start = cursor + blank.size();
        while (QStringView(piece).mid(start, ruleLineBreak.size()) == ruleLineBreak)
            start += ruleLineBreak.size();
        const qsizetype next = piece.indexOf(blank, start);
        // A last paragraph with no blank line after it is not taken into the list, whatever its
        // shape.
        if (next < 0)
            break;
        bool ingredients = false;
        bool shaped = true;
        for (const QStringView line :
             QStringView(piece).mid(start, next - start).split(ruleLineBreak)) {
            if (ImportText::isFramedHeading(line))
                continue;
            ingredients = true;
            shaped = readsAsIngredientLine(line, *columns);
            if (!shaped)
                break;
        }
        if (!shaped)
            break;
        cursor = next;
        // After headings alone only the cursor moves on. If directions follow, listEnd still lies
        // before the heading, which then stays with the directions.
        if (ingredients)
            listEnd = cursor;
    }
    return listEnd + 1;
}

// Trims only the two ends. Unlike plainValue it keeps the line breaks inside, so paragraphs of
// notes survive.
QString ExtractRules::notesValue(const QString& field)
{
    QString value = field;
    while (value.startsWith(QLatin1Char('\r')) || value.startsWith(QLatin1Char('\n')) ||
           value.startsWith(QLatin1Char(' ')))
        value.remove(0, 1);
    while (value.endsWith(QLatin1Char('\r')) || value.endsWith(QLatin1Char('\n')) ||
           value.endsWith(QLatin1Char(' ')))
        value.chop(1);
    return value;
}

QString ExtractRules::extractProcedures(const QString& text, const QString& split,
                                        const QString& clear)
{
    const QString separator = separatorOf(split);
    QString kept = text;
    // Unwanted lines must go before the text is cut into steps, because textSteps turns line
    // breaks into blanks and the lines could no longer be told apart. The comparison is
    // case-sensitive.
    if (!clear.isEmpty()) {
        QStringList lines = text.split(ruleLineBreak);
        const QStringList clearTexts = clear.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        lines.removeIf([&clearTexts](const QString& line) {
            return std::any_of(
                clearTexts.begin(), clearTexts.end(),
                [&line](const QString& clearText) { return line.contains(clearText); });
        });
        kept = lines.join(ruleLineBreak);
    }
    QList<DirectionStep> steps;
    for (const DirectionSection& section : directionSections(kept)) {
        if (!section.heading.isEmpty())
            steps.append({TW3Lib::twRecipeHeader, section.heading});
        for (const QString& step : textSteps(section.text, separator))
            steps.append({TW3Lib::twRecipeText, step});
    }
    // Numbers are judged over all sections together, so one unnumbered step in any section keeps
    // the numbers everywhere. This comes before the capital letter is set, which must fall on the
    // first word and not on a digit.
    withoutStepNumbers(steps);
    const bool asWritten = readingExchangeText();
    QStringList texts;
    for (DirectionStep& step : steps) {
        if (step.kind == TW3Lib::twRecipeText && asWritten) {
            step.text = ExchangeLine::unescaped(step.text);
        } else if (step.kind == TW3Lib::twRecipeText) {
            // Splitting at "." removed the full stops, so each step gets one back: "mix. bake"
            // becomes "Mix." and "Bake.".
            step.text[0] = step.text.at(0).toUpper();
            if (separator == QLatin1String("."))
                step.text += QLatin1Char('.');
        }
        texts.append(step.text);
    }
    TW3Lib::Recipe* target = recipe();
    TW3Lib::RecipeProcedures* procedures =
        !steps.isEmpty() && target ? target->Procedures() : nullptr;
    // The recipe's procedures are cleared only when there are new steps to put in their place; a
    // field without any leaves them as they were.
    if (procedures) {
        procedures->Clear();
        for (const DirectionStep& step : steps)
            procedures->Add(step.kind, step.text);
    }
    return texts.join(QChar(17));
}

QString ExtractRules::extractCategories(const QString& text, const QString& split)
{
    // The split holds a separator name and, after a comma, an optional column where a second
    // category begins on the same line, as in "crlf,6". A name other than "crlf" or "comma" yields
    // no categories.
    const QString word = split.section(QLatin1Char(','), 0, 0);
    const bool hasColumn = split.contains(QLatin1Char(','));
    const QString columnText = split.section(QLatin1Char(','), 1);
    QStringList parts;
    if (word == QLatin1String("crlf"))
        parts = text.split(ruleLineBreak);
    else if (word == QLatin1String("comma"))
        parts = text.split(QLatin1Char(','));
    QStringList names;
    for (const QString& raw : parts) {
        const QString part = ImportText::trimSpaces(raw);
        if (part.isEmpty())
            continue;
        if (!hasColumn) {
            names.append(part);
            continue;
        }
        bool ok = false;
        // With column 6, "Soup Stew" gives left(5) = "Soup " and mid(5) = "Stew", so two names. A
        // column that is no number or is below 1 makes the line be skipped.
        const qsizetype column = columnText.trimmed().toInt(&ok);
        if (!ok || column < 1)
            continue;
        // Columns count from where the field begins: the text before trimming.
        for (QString name : {raw.left(column - 1), raw.mid(column - 1)}) {
            name.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            name = ImportText::trimSpaces(name);
            if (!name.isEmpty())
                names.append(name);
        }
    }
    TW3Lib::Recipe* target = recipe();
    for (const QString& name : names) {
        qint32 action = 0;
        // The matcher is asked in learn mode too; only the storing is left out. A name also counts
        // for nothing when the matcher sets an action or finds no id.
        const qint32 id = LookupMatcher::matchCategory(name, action);
        if (state().LearnMode || action != twActionNone || id <= 0 || !target)
            continue;
        // The first match becomes the main category if the recipe has none yet; later ones join
        // the comma-separated list, except a repeat of the main one.
        if (target->CategoryID() == 0) {
            target->setCategoryID(id);
        } else if (id != target->CategoryID()) {
            const QString list = target->Categories();
            target->setCategories(list.isEmpty() ? QString::number(id)
                                                 : list + QLatin1Char(',') + QString::number(id));
        }
    }
    // A recipe is saved only with a category.
    if (target && target->CategoryID() == 0)
        target->setCategoryID(ImportedRecipesCategoryId);
    return names.join(QChar(17));
}

qint32 ExtractRules::extractWine(const QString& text, const QString& split)
{
    // Only the text before the first separator is the wine's name; the rest of the field is
    // dropped.
    const QString name = split.isEmpty() ? text : text.section(split, 0, 0);
    qint32 id =
        ImportDestination::findImportId(QStringLiteral("wines"), QStringLiteral("name"), name);
    TW3Lib::Application* application = state().Application;
    // An unknown wine is created on the spot, but not in learn mode and not from a blank name.
    // Both objects belong to this block and are deleted at its end; only the id outlives them.
    if (id == 0 && !state().LearnMode && application && !name.trimmed().isEmpty()) {
        std::unique_ptr<QObject> wine(application->CreateItem(TW3Lib::twItemType::Wine));
        std::unique_ptr<QObject> supplier(
            application->GetItem(TW3Lib::twItemType::Supplier, ImportedWinesSupplierId));
        if (wine) {
            wine->setProperty("Name", name);
            // The supplier is set only if the object fetched really carries the expected id;
            // otherwise the wine is saved without one.
            if (supplier && supplier->property("ID").toInt() == ImportedWinesSupplierId)
                wine->setProperty("Supplier", QVariant::fromValue(supplier.get()));
            // The part is opened before Save and committed only when the wine has received an id.
            // If the commit fails, the id goes back to 0 so that the recipe does not refer to that
            // wine.
            ImportPart part;
            QMetaObject::invokeMethod(wine.get(), "Save");
            id = wine->property("ID").toInt();
            if (id > 0 && !part.commit())
                id = 0;
        }
    }
    // Stored even when it is 0, which replaces a wine id the recipe had before.
    if (TW3Lib::Recipe* target = recipe())
        target->setWineID(id);
    return id;
}

// An empty value adds no property. The name comes from the rule's propname, not from the recipe
// text.
void ExtractRules::extractProperty(const QString& name, const QString& text)
{
    const QString value = ImportText::trimSpaces(ImportText::clean(text));
    TW3Lib::Recipe* target = recipe();
    if (!value.isEmpty() && target && target->UserProperties())
        target->UserProperties()->Add(name, value);
}

// The final branch takes every word not named before it. That is right for "cuisine" because
// apply() sends only four words here; a new lookup word needs a branch here as well as a place in
// that test.
void ExtractRules::extractLookup(const QString& word, const QString& field)
{
    TW3Lib::Recipe* target = recipe();
    if (state().LearnMode || !target)
        return;
    if (word == QLatin1String("glass")) {
        target->setGlassID(LookupMatcher::matchGlass(field));
    } else if (word == QLatin1String("mealtype")) {
        target->setMealTypeID(LookupMatcher::matchMealType(field));
    } else if (word == QLatin1String("course")) {
        target->setCourseID(LookupMatcher::matchCourse(field));
    } else {
        qint32 action = 0;
        target->setCuisineID(LookupMatcher::matchCuisine(field, action));
    }
}

} // namespace ImpExp
