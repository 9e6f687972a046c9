#include "IngredientLineParser.h"

#include "Application.h"
#include "ExchangeLine.h"
#include "ImportCaches.h"
#include "ImportConfig.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "ImportText.h"
#include "LineQuantity.h"
#include "LookupMatcher.h"
#include "Recipe.h"
#include "RecipeItem.h"
#include "RecipeItems.h"
#include "RememberedTexts.h"
#include "Results.h"
#include "ResultsRows.h"
#include "SkipWords.h"
#include "Swallowed.h"
#include "Variant.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace ImpExp {

struct IngredientEntry
{
    QString quantity;
    QString unit;
    QString name;
    QString preparation;
    QString notes;
    // What followed the name after a separator and went to the notes as it is no known
    // preparation ("vegetable" of "Oil, vegetable").
    QString qualifier;
    qint32 kind = 0;
    qint32 ingredientId = 0;
    bool orFlag = false;
    // The ids matched, held as numbers too so that they are not read back from their text.
    std::optional<qint32> unitId;
    std::optional<qint32> preparationId;

    void setPreparation(qint32 id)
    {
        preparation = QString::number(id);
        preparationId = id;
    }
    void setUnit(qint32 id)
    {
        unit = QString::number(id);
        unitId = id;
    }
};

namespace {

const QString parserLineBreak = QStringLiteral("\r\n");

void notesAfter(IngredientEntry& entry, const QString& text)
{
    entry.notes = entry.notes.isEmpty() ? text : entry.notes + parserLineBreak + text;
}

// The unit a container word stands for ("cans" can, "pkg" pkg); empty for any other word.
QString containerUnit(const QString& word)
{
    static const QHash<QString, QString> containerUnits{
        {QStringLiteral("can"), QStringLiteral("can")},
        {QStringLiteral("cans"), QStringLiteral("can")},
        {QStringLiteral("jar"), QStringLiteral("jar")},
        {QStringLiteral("jars"), QStringLiteral("jar")},
        {QStringLiteral("package"), QStringLiteral("pkg")},
        {QStringLiteral("packages"), QStringLiteral("pkg")},
        {QStringLiteral("pkg"), QStringLiteral("pkg")},
        {QStringLiteral("pkgs"), QStringLiteral("pkg")},
        {QStringLiteral("bottle"), QStringLiteral("btl")},
        {QStringLiteral("bottles"), QStringLiteral("btl")},
        {QStringLiteral("carton"), QStringLiteral("ct")},
        {QStringLiteral("cartons"), QStringLiteral("ct")}};
    return containerUnits.value(word.toLower());
}

// Some writers put the unit where the name begins and leave the unit column empty
// ("1    c. brown sugar", "2    cups flour", "2    cloves garlic", "1    can (8 oz) corn"): a
// first word that ends in a full stop, a container or a unit written before a name is the unit
// then.
void takeUnitFromName(IngredientEntry& entry)
{
    if (entry.quantity.isEmpty() || !entry.unit.isEmpty())
        return;
    // The first word and the rest after the blanks that follow it; a name of one word has no
    // unit before it. Cut by hand: this runs for every line without a unit.
    const QString& name = entry.name;
    // Blanks as the patterns of the other rules count them: a no-break space is none.
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    qsizetype wordEnd = 0;
    while (wordEnd < name.size() && !blank(name.at(wordEnd)))
        ++wordEnd;
    qsizetype restStart = wordEnd;
    while (restStart < name.size() && blank(name.at(restStart)))
        ++restStart;
    if (wordEnd == 0 || wordEnd == name.size() || restStart == name.size())
        return;
    const QString word = name.left(wordEnd);
    // An abbreviation: one to four letters and a full stop ("pkg.").
    const bool abbreviation = word.size() >= 2 && word.size() <= 5 && word.back() == u'.' &&
                              std::all_of(word.begin(), word.end() - 1, [](QChar c) {
                                  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
                              });
    const QString container = containerUnit(word);
    if (container.isEmpty() && !abbreviation && LookupMatcher::unitBeforeName(word) == 0)
        return;
    entry.unit = container.isEmpty() ? word : container;
    entry.name = name.mid(restStart);
}

// "To 1 1/2 tb olive oil" for a unit: the unit again as the unit column writes it, since
// Meal-Master codes differ by case alone. Kept by unit: a file repeats its few units, and a
// pattern is costly to build.
const QRegularExpression& rangeWithUnit(const QString& unit)
{
    static QHash<QString, QRegularExpression> patterns;
    if (const auto found = patterns.constFind(unit); found != patterns.constEnd())
        return *found;
    // Units are few; a file of nonsense units does not make the list grow without end.
    if (patterns.size() >= 256)
        patterns.clear();
    return *patterns.insert(
        unit, QRegularExpression(QStringLiteral("^[Tt][Oo]\\s+([0-9][0-9/. ]*?)\\s+%1\\s+(\\S.*)$")
                                     .arg(QRegularExpression::escape(unit)),
                                 unit.size() > 1 ? QRegularExpression::CaseInsensitiveOption
                                                 : QRegularExpression::NoPatternOption));
}

// A range too wide for the quantity column goes on where the name begins, with the unit again
// ("1 tb To 1 1/2 tb olive oil"): the quantity is the range then ("1 to 1 1/2").
void takeRangeFromName(IngredientEntry& entry)
{
    if (entry.quantity.isEmpty() || entry.unit.isEmpty() ||
        !entry.name.startsWith(QLatin1String("to "), Qt::CaseInsensitive))
        return;
    const QRegularExpressionMatch found = rangeWithUnit(entry.unit).match(entry.name);
    if (!found.hasMatch())
        return;
    entry.quantity += QStringLiteral(" to ") + found.captured(1);
    entry.name = found.captured(2);
}

// "Butter (or margarine)" is the butter, with what the bracket says in the notes.
void takeBracketsToNotes(IngredientEntry& entry)
{
    for (const QString& said : ImportText::takeBrackets(entry.name))
        notesAfter(entry, said);
}

// "1 (8 oz) can tomato sauce", "28 oz can crushed tomatoes": the container a quantity comes in
// is no part of the ingredient's name. Without a unit it is the unit; beside one it joins the
// notes.
void takeContainer(IngredientEntry& entry)
{
    const qsizetype blank = entry.name.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return;
    const QString first = entry.name.left(blank).toLower();
    const QString unit = containerUnit(first);
    const QString rest = ImportText::trimSpaces(entry.name.mid(blank + 1));
    if (unit.isEmpty() || rest.isEmpty())
        return;
    if (entry.unit.isEmpty())
        entry.unit = unit;
    else
        notesAfter(entry, first);
    entry.name = rest;
}

void notesBefore(IngredientEntry& entry, const QString& text)
{
    entry.notes = entry.notes.isEmpty() ? text : text + parserLineBreak + entry.notes;
}

// A range of quantities ("1-2", "1/2-1", "1 to 1 1/2") is its lower bound; the range as written
// goes to the notes, so the line still tells it.
void takeLowerBoundOfRange(IngredientEntry& entry)
{
    // Nearly every quantity is a single one: the pattern is tried on a dash or a "to" only.
    const QString& quantity = entry.quantity;
    if (!quantity.contains(QLatin1Char('-')) && !quantity.contains(QLatin1Char('t')) &&
        !quantity.contains(QLatin1Char('T')))
        return;
    static const QRegularExpression range(
        QStringLiteral("^(\\d+(?:\\s+\\d+/\\d+|/\\d+|\\.\\d+)?)\\s*(?:-|[Tt][Oo]\\s)\\s*"
                       "\\d+(?:\\s+\\d+/\\d+|/\\d+|\\.\\d+)?$"));
    const QRegularExpressionMatch found = range.match(entry.quantity);
    if (!found.hasMatch())
        return;
    notesBefore(entry, entry.quantity);
    entry.quantity = found.captured(1);
}

// A word the computed columns took for the unit that names no unit begins the name
// ("1 Tomato sauce").
void keepUnknownUnitInName(IngredientEntry& entry, bool unitComputed)
{
    if (!unitComputed || entry.quantity.isEmpty() || entry.unit.isEmpty() || entry.name.isEmpty() ||
        !entry.unit.at(0).isLetter() || LookupMatcher::isKnownUnit(entry.unit) ||
        LookupMatcher::isKnownUnit(ImportConfig::synonym(QStringLiteral("units"), entry.unit)))
        return;
    entry.name = entry.unit + QLatin1Char(' ') + entry.name;
    entry.unit.clear();
}

// Takes out the first note, where notesBefore put it.
void dropFirstNote(IngredientEntry& entry, const QString& text)
{
    if (entry.notes == text)
        entry.notes.clear();
    else if (entry.notes.startsWith(text + parserLineBreak))
        entry.notes.remove(0, text.size() + parserLineBreak.size());
}

} // namespace

struct IngredientLineParser::Columns
{
    explicit Columns(const QString& layout) : fields(layout.split(QLatin1Char(',')))
    {
        for (qsizetype index = 0; index < std::min<qsizetype>(fields.size(), 6); ++index) {
            bool ok = false;
            const qsizetype value = fields.at(index).trimmed().toLongLong(&ok);
            if (ok)
                numbers[index] = value;
        }
        computedQuantity = fields.size() > 1 && fields.at(1).trimmed() == QLatin1String("nonnum");
        unitToSpace = fields.size() > 3 && fields.at(3).trimmed() == QLatin1String("space");
    }

    qsizetype size() const { return fields.size(); }
    // A field that must be a number; a layout whose field is not breaks the section.
    qsizetype number(qsizetype index) const
    {
        if (!numbers.at(index))
            throw std::invalid_argument("layout field is not a number");
        return *numbers.at(index);
    }

    QStringList fields;
    std::array<std::optional<qsizetype>, 6> numbers;
    bool computedQuantity = false; // "nonnum": the quantity runs while it reads as one
    bool unitToSpace = false;      // "space": the unit runs to the next space
};

namespace {

using Columns = IngredientLineParser::Columns;

// The characters of a line from a 1-based start for a length, trimmed of spaces.
QString columnText(const QString& line, qsizetype start, qsizetype length)
{
    if (start < 1)
        throw std::invalid_argument("layout starts before the line");
    if (length <= 0 || start > line.size())
        return QString();
    return ImportText::trimSpaces(QStringView(line).mid(start - 1, length)).toString();
}

bool isQuantityCharacter(QChar character)
{
    return character.isDigit() || character == QLatin1Char('/') || character == QLatin1Char('.') ||
           character == QLatin1Char(' ');
}

// Cuts a line into quantity, unit and name by one layout; computed columns are worked out
// from the line itself.
void cutColumns(const QString& line, const Columns& layout, IngredientEntry& entry)
{
    if (layout.size() < 6)
        throw std::invalid_argument("a layout needs six fields");
    if (ImportText::trimSpaces(QStringView(line)).isEmpty())
        return;
    const qsizetype quantityStart = layout.number(0);
    qsizetype quantityLength = 0;
    qsizetype unitStart = 0;
    const bool computedQuantity = layout.computedQuantity;
    if (computedQuantity) {
        qsizetype stop = line.size();
        for (qsizetype position = 1; position <= line.size() - 1; ++position) {
            if (!isQuantityCharacter(line.at(position - 1))) {
                stop = position;
                break;
            }
        }
        quantityLength = stop - 1;
        unitStart = stop;
    } else {
        quantityLength = layout.number(1);
        unitStart = layout.number(2);
    }
    qsizetype unitLength = 0;
    qsizetype nameStart = 0;
    if (layout.unitToSpace) {
        const QStringView quantity = QStringView(line).mid(quantityStart - 1, quantityLength);
        if (quantity.endsWith(QLatin1String("  "))) {
            unitStart = quantityLength;
            unitLength = 1;
            nameStart = quantityLength + 1;
        } else {
            const qsizetype space = line.indexOf(QLatin1Char(' '), unitStart);
            unitLength = (space < 0 ? line.size() + 1 : space + 1) - unitStart;
            nameStart = unitStart + unitLength + 1;
        }
    } else {
        unitLength = layout.number(3);
        nameStart = layout.number(4);
    }
    entry.quantity = columnText(line, quantityStart, quantityLength);
    entry.unit = columnText(line, unitStart, unitLength);
    entry.name = columnText(line, nameStart, layout.number(5));
    // A line that starts with a word has no quantity, so its first word is not a unit
    // ("Salt and pepper to taste").
    if (computedQuantity && entry.quantity.isEmpty() && !entry.unit.isEmpty() &&
        entry.unit.at(0).isLetter()) {
        entry.unit.clear();
        entry.name = columnText(line, quantityStart, layout.number(5));
    }
    // A bracket opens no unit: "1 (8 oz) package cream cheese" gives a size there.
    if (layout.unitToSpace && entry.unit.startsWith(QLatin1Char('('))) {
        entry.unit.clear();
        entry.name = columnText(line, unitStart, layout.number(5));
    }
}

bool endsWithOr(const QString& text)
{
    return text.endsWith(QLatin1String(", or"), Qt::CaseInsensitive);
}

// The text a separator line frames ("MMMMM-----FILLING-----"), made a heading; null for any
// other line.
QString sectionHeading(QStringView line)
{
    return ImportText::framedHeadingText(line);
}

bool isDashLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.size() >= 3 && std::all_of(trimmed.begin(), trimmed.end(),
                                              [](QChar c) { return c == QLatin1Char('-'); });
}

// Whether a later column layout finds a column in the line: a space before it, a quantity (or
// nothing) in its quantity field, and a space after that. A long name of a one-column list
// crosses the place of the second column without being one.
bool columnStartsAt(const QString& line, const Columns& layout)
{
    if (!layout.numbers[0] || !layout.numbers[1])
        return true;
    const qsizetype start = *layout.numbers[0];
    const qsizetype length = *layout.numbers[1];
    if (start < 2 || line.size() < start)
        return true;
    const QStringView quantity = QStringView(line).mid(start - 1, length);
    const bool quantityShaped = std::all_of(quantity.begin(), quantity.end(), [](QChar c) {
        return isQuantityCharacter(c) || c == QLatin1Char('-');
    });
    const bool spaceAfter =
        line.size() <= start - 1 + length || line.at(start - 1 + length) == QLatin1Char(' ');
    return line.at(start - 2) == QLatin1Char(' ') && quantityShaped && spaceAfter;
}

// The layouts a line is cut by: all of them, or the first alone, widened to the end of the
// line, when the line has only one column.
QList<Columns> layoutsForLine(const QString& line, const QList<Columns>& layouts)
{
    for (qsizetype index = 1; index < layouts.size(); ++index) {
        if (columnStartsAt(line, layouts.at(index)))
            continue;
        Columns first = layouts.first();
        if (first.size() >= 6)
            first.numbers[5] = std::max<qsizetype>(line.size(), 1);
        return {first};
    }
    return layouts;
}

// The value of an entry's id text: the id it was made from, else the number the text reads as.
double numberOf(const QString& text, const std::optional<qint32>& id)
{
    return id ? double(*id) : Vb::Val(text);
}

// The preparation a name holds and the name without it, proper-cased; no row when it holds
// none. Kept by name while the lists and the configuration stay as they were.
struct PreparationInName
{
    const PreparationRow* row = nullptr;
    QString rest;
};

PreparationInName preparationInName(const QString& name)
{
    static RememberedTexts<PreparationInName> known;
    if (const PreparationInName* found = known.find(name))
        return *found;
    PreparationInName value;
    const QString lower = name.toLower();
    value.row = ImportCaches::preparationIn(lower);
    if (value.row) {
        // The rest keeps the letter case the file writes it in.
        QString rest = name;
        rest.remove(value.row->name, Qt::CaseInsensitive);
        value.rest = ImportText::trimSpaces(ImportText::clean(rest));
    }
    return known.remember(name, value);
}

QString padded(const QString& text, qsizetype width, bool right)
{
    if (text.size() >= width)
        return text.left(width);
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

} // namespace

QString IngredientLineParser::learnFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/ings.txt");
}

void IngredientLineParser::appendLearnLine(const QString& line)
{
    QFile file(learnFile());
    if (!file.open(QIODevice::Append))
        throw std::runtime_error("the learn file cannot be opened");
    file.write((line + parserLineBreak).toUtf8());
}

int IngredientLineParser::parse(const QString& text, const QString& split, const QString& layouts,
                                const QString& clear, QString& recipeText)
{
    int result = 0;
    Platform::guardLoadStep(
        "ingredient section",
        "a broken layout or learn file ends the section; the lines added so far stay",
        [&] { result = parseSection(text, split, layouts, clear, recipeText); });
    return result;
}

int IngredientLineParser::parseSection(const QString& text, const QString& split,
                                       const QString& layouts, const QString& clear,
                                       QString& recipeText)
{
    if (state().LearnMode)
        appendLearnLine(text + parserLineBreak + QString(23, QLatin1Char('-')));
    if (split.section(QLatin1Char(','), 0, 0) != QLatin1String("crlf"))
        return 0;
    QStringList lines = text.split(parserLineBreak);
    const QStringList clearTexts = clear.isEmpty() ? QStringList() : clear.split(QLatin1Char('|'));
    // The layouts of the last section read: a file's sections share their rule's layouts.
    static std::optional<QString> readLayouts;
    static QList<Columns> layoutList;
    if (!readLayouts || *readLayouts != layouts) {
        layoutList.clear();
        if (!layouts.isEmpty()) {
            for (const QString& layout : layouts.split(QLatin1Char('|')))
                layoutList.append(Columns(layout));
        }
        readLayouts = layouts;
    }
    // Our own exchange text is read as its writer wrote it.
    const bool exchange = state().CurrentFormat == QLatin1String("brindlecef");
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString& line = lines[index];
        line.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        for (const QString& clearText : clearTexts) {
            if (line.contains(clearText))
                line.clear();
        }
        if (line.isEmpty() || isDashLine(line))
            continue;
        if (const QString heading = sectionHeading(line); !heading.isEmpty()) {
            IngredientEntry entry;
            entry.kind = TW3Lib::twRecipeHeader;
            entry.name = heading;
            finish(entry);
            continue;
        }
        if (exchange) {
            const ExchangeLine::Read read = ExchangeLine::add(line);
            if (read == ExchangeLine::Read::Refused)
                return twRecipeRefused;
            if (read == ExchangeLine::Read::Added)
                continue;
        }
        for (const Columns& layout : layoutsForLine(line, layoutList)) {
            const PassEnd end = pass(lines, index, layout, recipeText);
            if (end == PassEnd::Refused)
                return twRecipeRefused;
            if (end == PassEnd::EndLine)
                break;
        }
    }
    if (state().LearnMode)
        appendLearnLine(QString(58, QLatin1Char('=')));
    return 0;
}

IngredientLineParser::PassEnd IngredientLineParser::pass(QStringList& lines, qsizetype index,
                                                         const Columns& layout, QString& recipeText)
{
    IngredientEntry entry;
    cutColumns(lines.at(index), layout, entry);
    if (!entry.quantity.isEmpty() && !entry.unit.isEmpty() && entry.name.isEmpty())
        std::swap(entry.name, entry.unit);
    takeUnitFromName(entry);
    keepUnknownUnitInName(entry, layout.unitToSpace);
    takeRangeFromName(entry);
    takeLowerBoundOfRange(entry);
    if (entry.quantity.isEmpty() && entry.unit.isEmpty() && entry.name.isEmpty())
        return PassEnd::EndLine;
    if (entry.quantity.startsWith(QLatin1String("--")) &&
        entry.unit.startsWith(QLatin1String("--")) && entry.name.contains(QLatin1String("--")))
        return PassEnd::EndLine;
    if (entry.unit.startsWith(QLatin1Char('-'))) {
        entry.notes = QStringLiteral("(or ") + entry.unit.mid(1) + QLatin1Char(')');
        entry.unit.clear();
    }
    if (entry.name.size() >= 4 && entry.name.startsWith(QLatin1String("**")) &&
        entry.name.endsWith(QLatin1String("**"))) {
        entry.kind = TW3Lib::twRecipeHeader;
    } else {
        joinContinuations(lines, index, entry);
        const qsizetype close = entry.name.indexOf(QLatin1Char(')'));
        if (entry.name.startsWith(QLatin1Char('(')) && close >= 1)
            entry.name = entry.name.mid(close + 1) + QLatin1Char(' ') + entry.name.left(close + 1);
        takePreparation(entry);
        takeFootnote(entry, recipeText);
        match(entry);
    }
    if (entry.ingredientId == twRecipeRefused)
        return PassEnd::Refused;
    finish(entry);
    return PassEnd::Next;
}

void IngredientLineParser::finish(const IngredientEntry& entry)
{
    if (state().LearnMode) {
        appendLearnLine(padded(entry.quantity, 10, true) + QLatin1Char(' ') +
                        padded(entry.unit, 15, true) + QLatin1Char(' ') +
                        padded(entry.name, 30, false) + QStringLiteral(" -- ") +
                        padded(entry.preparation, 30, false) + QStringLiteral(" - ") + entry.notes);
    } else {
        add(entry);
    }
}

void IngredientLineParser::joinContinuations(QStringList& lines, qsizetype index,
                                             IngredientEntry& entry)
{
    if (index + 1 >= lines.size())
        return;
    for (qsizetype next = index + 1; next < lines.size(); ++next) {
        const QStringView text = ImportText::trimSpaces(QStringView(lines.at(next)));
        // A section's heading or a rule line is never part of the line above it.
        if (isDashLine(text) || !sectionHeading(text).isEmpty())
            break;
        QString& name = entry.name;
        if (ImportText::continuesLineBefore(text)) {
            name += QLatin1Char(' ');
            name += text.mid(text.startsWith(QLatin1String("--")) ? 2 : 1);
        } else if (name.endsWith(QLatin1Char(',')) ||
                   name.endsWith(QLatin1String("and"), Qt::CaseInsensitive)) {
            name += QLatin1Char(' ');
            name += text;
        } else if (name.contains(QLatin1Char('(')) && !name.contains(QLatin1Char(')')) &&
                   text.contains(QLatin1Char(')')) && !text.contains(QLatin1Char('('))) {
            name += QLatin1Char(' ') + ImportText::clean(text.toString());
        } else {
            break;
        }
        lines[next].clear();
    }
    const QStringView following = ImportText::trimSpaces(QStringView(lines.at(index + 1)));
    if (isDashLine(following) || !sectionHeading(following).isEmpty())
        return;
    const QString& name = entry.name;
    const bool brokenWord = name.size() > 1 && name.endsWith(QLatin1Char('-')) &&
                            name.at(name.size() - 2).isLetter() &&
                            !name.startsWith(QLatin1Char('-'));
    if (brokenWord) {
        // A word broken at a hyphen goes on in the next line.
        entry.name += following;
        lines[index + 1].clear();
    } else if (following.startsWith(QLatin1Char('(')) && following.endsWith(QLatin1Char(')'))) {
        entry.name += following;
        lines[index + 1].clear();
    }
}

void IngredientLineParser::takePreparation(IngredientEntry& entry)
{
    QString& name = entry.name;
    qsizetype separator = name.indexOf(QLatin1String("--"));
    qsizetype separatorLength = 2;
    if (separator < 0) {
        separatorLength = 1;
        separator = name.indexOf(QLatin1Char(';'));
        if (separator < 0)
            separator = name.indexOf(QLatin1Char(','));
    }
    if (separator >= 0) {
        QString preparation = ImportText::trimSpaces(name.mid(separator + separatorLength));
        name = ImportText::trimSpaces(name.left(separator));
        if (preparation.contains(QLatin1Char('*'))) {
            preparation = ImportText::trimSpaces(preparation.section(QLatin1Char('*'), 0, 0));
        } else if (preparation.endsWith(QLatin1Char(','))) {
            preparation = ImportText::trimSpaces(preparation.chopped(1));
        } else if (endsWithOr(preparation)) {
            preparation = ImportText::trimSpaces(preparation.chopped(4));
            entry.orFlag = true;
        } else if (preparation.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0) {
            // "butter, or": the alternative follows, there is no preparation.
            preparation.clear();
            entry.orFlag = true;
        }
        if (!preparation.isEmpty())
            preparation = ImportConfig::synonym(QStringLiteral("preparations"), preparation);
        if (!preparation.isEmpty()) {
            const qint32 id = LookupMatcher::preparationContaining(preparation);
            if (id > 0) {
                entry.setPreparation(id);
            } else {
                notesBefore(entry, preparation);
                entry.qualifier = preparation;
            }
        }
        return;
    }
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open >= 0) {
        notesAfter(entry, ImportText::trimSpaces(name.mid(open)));
        name = ImportText::trimSpaces(name.left(open));
    } else if (endsWithOr(name)) {
        name = ImportText::trimSpaces(name.chopped(4));
        entry.orFlag = true;
    } else if (name.endsWith(QLatin1Char('*'))) {
        const qsizetype space = name.lastIndexOf(QLatin1Char(' '));
        if (space >= 0) {
            notesBefore(entry, ImportText::trimSpaces(name.mid(space)));
            name = name.left(space);
        }
    }
}

void IngredientLineParser::takeFootnote(IngredientEntry& entry, QString& recipeText)
{
    if (!entry.name.endsWith(QLatin1Char('*')))
        return;
    entry.name.chop(1);
    const qsizetype start = recipeText.indexOf(parserLineBreak + QLatin1Char('*'));
    if (start < 0)
        return;
    const qsizetype blank = recipeText.indexOf(parserLineBreak + parserLineBreak, start + 1);
    if (blank < 0)
        return;
    const QString footnote = ImportText::trimSpaces(recipeText.mid(start, blank - start));
    if (footnote.isEmpty())
        return;
    notesAfter(entry, footnote);
    recipeText.remove(footnote);
}

void IngredientLineParser::match(IngredientEntry& entry)
{
    entry.name = ImportText::clean(entry.name);
    if (!entry.name.isEmpty()) {
        const PreparationInName found = preparationInName(entry.name);
        if (const PreparationRow* row = found.row) {
            if (entry.preparation.isEmpty() ||
                numberOf(entry.preparation, entry.preparationId) == 0) {
                entry.setPreparation(row->id);
                entry.name = found.rest;
            } else {
                notesAfter(entry, row->name);
            }
        }
    }
    // A name of skip words alone ("fresh", "a") names no ingredient: the line keeps its words
    // as its text rather than come to nothing.
    bool skipWordsAlone = false;
    if (!entry.name.isEmpty()) {
        const QString kept = SkipWords::remove(entry.name);
        skipWordsAlone = kept.isEmpty();
        if (!skipWordsAlone)
            entry.name = kept;
    }
    if (!entry.name.isEmpty())
        takeContainer(entry);
    if (!entry.quantity.isEmpty())
        entry.quantity = ImportConfig::synonym(QStringLiteral("quantities"), entry.quantity);
    if (!entry.unit.isEmpty()) {
        if (state().CurrentFormat != QLatin1String("mealmaster"))
            entry.unit = ImportConfig::synonym(QStringLiteral("units"), entry.unit);
        qint32 action = twActionNone;
        const qint32 unit = entry.unit.isEmpty() ? 0 : LookupMatcher::matchUnit(entry.unit, action);
        if (action == twActionNone) {
            entry.setUnit(unit);
        } else {
            if (action == twActionAddNotes)
                notesAfter(entry, entry.unit);
            entry.unit.clear();
        }
    }
    if (skipWordsAlone || (entry.quantity.isEmpty() && numberOf(entry.unit, entry.unitId) == 0)) {
        entry.kind = TW3Lib::twRecipeText;
        return;
    }
    takeBracketsToNotes(entry);
    const IngredientMatch found = LookupMatcher::matchIngredientLine(entry.name, entry.qualifier);
    if (found.qualifierTaken)
        dropFirstNote(entry, entry.qualifier);
    if (!found.leftOut.isEmpty())
        notesBefore(entry, found.leftOut);
    entry.ingredientId = found.id;
    entry.kind = TW3Lib::twRecipeIngredient;
}

void IngredientLineParser::add(const IngredientEntry& entry)
{
    TW3Lib::Recipe* recipe = state().CurrentRecipe;
    // The recipe's lines are looked up once per recipe, not once per line.
    static QPointer<TW3Lib::Recipe> linesOwner;
    static QPointer<TW3Lib::RecipeItems> lines;
    if (!recipe || recipe != linesOwner || !lines) {
        lines = recipe ? recipe->Items() : nullptr;
        linesOwner = lines ? recipe : nullptr;
    }
    TW3Lib::RecipeItems* items = lines;
    if (!items)
        return;
    QString notes = entry.notes;
    const QString kept = entry.kind == TW3Lib::twRecipeIngredient
                             ? LineQuantity::kept(entry.quantity, notes, *recipe)
                             : entry.quantity;
    const QVariant quantity = kept.isEmpty() ? QVariant() : QVariant(kept);
    const qint32 unit = static_cast<qint32>(numberOf(entry.unit, entry.unitId));
    const qint32 preparation =
        static_cast<qint32>(numberOf(entry.preparation, entry.preparationId));
    qint32 kind = entry.kind;
    qint32 id = entry.ingredientId > 0 ? entry.ingredientId : 0;
    if (id == 0 && kind == TW3Lib::twRecipeIngredient)
        kind = TW3Lib::twRecipeText;
    TW3Lib::RecipeItem* line =
        items->Add(kind, id, quantity, unit, preparation, entry.name, 0, nullptr);
    if (line && !notes.isEmpty())
        line->setNotes(notes);
    if (entry.orFlag)
        items->Add(TW3Lib::twRecipeText, 0, QVariant(), 0, 0, QStringLiteral("or"), 0, nullptr);
}

} // namespace ImpExp
