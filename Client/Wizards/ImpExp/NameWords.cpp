#include "NameWords.h"

#include "ImportText.h"

#include <QSet>
#include <vector>

namespace ImpExp {

namespace {

// Words that say how a food is cut or made ready for the recipe.
const QSet<QString>& preparingWords()
{
    static const QSet<QString> words{
        // Cut.
        "chopped", "minced", "sliced", "grated", "shredded", "cubed", "julienned", "slivered",
        "crumbled", "mashed", "pureed", "halved", "quartered", "snipped", "torn", "broken",
        // Made ready.
        "peeled", "pitted", "seeded", "deseeded", "cored", "trimmed", "stemmed", "hulled",
        "shelled", "deveined", "drained", "rinsed", "thawed", "sifted", "packed", "separated",
        "divided", "softened", "melted", "beaten", "scalded", "chilled", "cold", "warm", "lukewarm",
        "boiling", "heated", "optional",
        // How it is done.
        "finely", "coarsely", "thinly", "thickly", "roughly", "lightly", "firmly", "loosely",
        "freshly", "well", "very", "stiffly"};
    return words;
}

// Words that say the state a food is sold or kept in. Words that make another food stay out:
// sizes ("large eggs" is how some files name eggs, yet a size), colours and tastes ("green
// pepper", "sweet potato", "hot sauce"), and what makes a product of its own ("roasted red
// peppers", "crushed tomatoes", "diced tomatoes", "smoked salmon", "dry mustard").
const QSet<QString>& stateWords()
{
    static const QSet<QString> words{
        "fresh",    "dried",    "frozen", "canned",   "cooked",   "uncooked", "raw",
        "toasted",  "blanched", "flaked", "cracked",  "whole",    "ground",   "lean",
        "extra",    "plain",    "dairy",  "salted",   "unsalted", "boneless", "skinless",
        "seedless", "stuffed",  "ripe",   "prepared", "homemade", "organic",  "cooking"};
    return words;
}

// Words that join the words of names.
const QSet<QString>& joiningWords()
{
    static const QSet<QString> words{"and", "or", "of",  "with", "in", "for",  "to",
                                     "a",   "an", "the", "at",   "as", "plus", "from"};
    return words;
}

// Words that begin a note after a food's name ("bacon cut into thirds", "oil for frying",
// "salt to taste", "butter or margarine", "tuna in oil").
const QSet<QString>& noteWords()
{
    static const QSet<QString> words{"cut", "for",  "to",   "or", "at",
                                     "as",  "with", "plus", "if", "in"};
    return words;
}

// Words that count pieces of a food where its name begins ("cloves garlic", "ribs celery",
// "slices bread"); `after` where they may also end it ("garlic cloves", "parsley sprigs").
// Pieces that name a cut of their own ("pork ribs", "fish sticks") count only before a name.
struct PieceWord
{
    const char* word;
    bool after;
};

constexpr PieceWord pieceWords[] = {
    {"clove", true},  {"cloves", true},   {"sprig", true},    {"sprigs", true},
    {"stalk", true},  {"stalks", true},   {"slice", true},    {"slices", true},
    {"rib", false},   {"ribs", false},    {"head", false},    {"heads", false},
    {"bunch", false}, {"bunches", false}, {"stick", false},   {"sticks", false},
    {"piece", true},  {"pieces", true},   {"pinch", false},   {"pinches", false},
    {"dash", false},  {"dashes", false},  {"handful", false}, {"handfuls", false},
    {"strip", true},  {"strips", true},
};

const PieceWord* pieceWord(const QString& foldedWord)
{
    for (const PieceWord& piece : pieceWords) {
        if (foldedWord == QLatin1String(piece.word))
            return &piece;
    }
    return nullptr;
}

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber();
}

} // namespace

QStringList NameWords::of(const QString& text)
{
    QStringList words;
    QString current;
    const auto finish = [&] {
        qsizetype start = 0;
        qsizetype end = current.size();
        while (start < end && !isWordCharacter(current.at(start)))
            ++start;
        while (end > start && !isWordCharacter(current.at(end - 1)))
            --end;
        if (end > start)
            words.append(current.mid(start, end - start));
        current.clear();
    };
    for (const QChar character : text) {
        if (character.isSpace() || character == QLatin1Char('-'))
            finish();
        else
            current.append(character);
    }
    finish();
    return words;
}

QStringList NameWords::folded(const QStringList& words)
{
    QStringList result;
    result.reserve(words.size());
    for (const QString& word : words)
        result.append(ImportText::folded(word));
    return result;
}

QString NameWords::key(const QStringList& words)
{
    return words.join(QLatin1Char(' '));
}

bool NameWords::prepares(const QString& foldedWord)
{
    return preparingWords().contains(foldedWord);
}

bool NameWords::tellsState(const QString& foldedWord)
{
    return stateWords().contains(foldedWord);
}

bool NameWords::joins(const QString& foldedWord)
{
    return joiningWords().contains(foldedWord);
}

NameWords::Core NameWords::core(const QStringList& words)
{
    const QStringList keys = folded(words);
    // Which words name the food: all before the first note word that follows a first word,
    // less those that say how it is prepared.
    std::vector<bool> kept(static_cast<size_t>(words.size()), false);
    qsizetype noteAt = words.size();
    for (qsizetype index = 1; index < words.size() && noteAt == words.size(); ++index) {
        if (noteWords().contains(keys.at(index)))
            noteAt = index;
    }
    std::vector<qsizetype> naming;
    for (qsizetype index = 0; index < noteAt; ++index) {
        if (!prepares(keys.at(index)))
            naming.push_back(index);
    }
    if (naming.size() > 1 && pieceWord(keys.at(naming.front())))
        naming.erase(naming.begin());
    if (naming.size() > 1) {
        const PieceWord* last = pieceWord(keys.at(naming.back()));
        if (last && last->after)
            naming.pop_back();
    }
    if (naming.empty())
        return Core{words, {}};
    for (const qsizetype index : naming)
        kept[static_cast<size_t>(index)] = true;
    Core core;
    for (qsizetype index = 0; index < words.size(); ++index)
        (kept[static_cast<size_t>(index)] ? core.words : core.leftOut).append(words.at(index));
    return core;
}

QStringList NameWords::singularsOf(const QString& word)
{
    QStringList forms;
    if (word.endsWith(QLatin1String("ies")) && word.size() > 4)
        forms << word.chopped(3) + QLatin1Char('y');
    if (word.endsWith(QLatin1String("es")) && word.size() > 3)
        forms << word.chopped(2);
    if (word.endsWith(QLatin1Char('s')) && !word.endsWith(QLatin1String("ss")) && word.size() > 2)
        forms << word.chopped(1);
    return forms;
}

QStringList NameWords::pluralsOf(const QString& word)
{
    QStringList forms{word + QLatin1Char('s'), word + QLatin1String("es")};
    if (word.endsWith(QLatin1Char('y')) && word.size() > 2)
        forms << word.chopped(1) + QLatin1String("ies");
    return forms;
}

} // namespace ImpExp
