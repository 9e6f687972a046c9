// Pasted ingredient text: 10,000 rows ("1 1/2 cup dried lentils", "2 (15 oz) cans tomatoes",
// "salt to taste") read into the lines of a new recipe against the shipped units and 300
// catalogue ingredients. Prints the time per paste and the rows per second; a paste of 1,000
// rows beside it shows how the time grows with the number of rows.
#include "BenchSession.h"
#include "Database.h"
#include "Recipe.h"
#include "RecipeItems.h"
#include "twEnums.h"

#include <QStringList>

namespace {

using BenchSession::setup;

const char* const kFoods[] = {
    "flour",    "sugar",     "butter",   "milk",    "eggs",      "rice",      "lentils", "oats",
    "honey",    "yoghurt",   "cream",    "cheese",  "tomatoes",  "onions",    "garlic",  "carrots",
    "potatoes", "spinach",   "peas",     "beans",   "chickpeas", "almonds",   "walnuts", "raisins",
    "apples",   "pears",     "lemons",   "oranges", "basil",     "parsley",   "thyme",   "oregano",
    "paprika",  "cumin",     "cinnamon", "nutmeg",  "ginger",    "mushrooms", "peppers", "celery",
    "leeks",    "cabbage",   "broccoli", "corn",    "pasta",     "noodles",   "bread",   "stock",
    "vinegar",  "olive oil", "salmon",   "chicken", "beef",      "pork",      "bacon",   "tofu",
    "coconut",  "cocoa",     "vanilla",  "mustard"};
const char* const kKinds[] = {"", "dried ", "fresh ", "frozen ", "organic "};

QStringList catalogue()
{
    QStringList names;
    for (const char* kind : kKinds) {
        for (const char* food : kFoods)
            names << QString::fromLatin1(kind) + QString::fromLatin1(food);
    }
    return names;
}

// Rows as people paste them: mostly a quantity, a unit and a catalogue name; some without a
// unit; one in ten that cannot be placed (an unknown name, a note after the name, a size in
// brackets, a quantity that does not read).
QString pastedText(const QStringList& names, int count)
{
    const QString quantities[] = {QStringLiteral("1 1/2"), QStringLiteral("2"),
                                  QStringLiteral("1/4"),   QStringLiteral("250"),
                                  QStringLiteral("0.5"),   QStringLiteral("3")};
    const QString units[] = {QStringLiteral("cup"),   QStringLiteral("tablespoon"),
                             QStringLiteral("gram"),  QStringLiteral("teaspoon"),
                             QStringLiteral("pound"), QStringLiteral("can")};
    QStringList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString& name = names.at((i * 7) % names.size());
        const QString& quantity = quantities[i % 6];
        switch (i % 10) {
        case 0:
            rows << QStringLiteral("salt to taste");
            break;
        case 5:
            rows << quantity + QStringLiteral(" (15 oz) cans ") + name;
            break;
        case 3:
        case 7:
            rows << quantity + QLatin1Char(' ') + name;
            break;
        default:
            rows << quantity + QLatin1Char(' ') + units[(i / 10) % 6] + QLatin1Char(' ') + name;
        }
    }
    return rows.join(QStringLiteral("\r\n"));
}

bool fillCatalogue(const QStringList& names)
{
    KvADO::Database* database = setup().application->Session()->Database();
    for (const QString& name : names) {
        if (!database->ExecuteSQL(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"),
                                  QVariantList{name}))
            return false;
    }
    return true;
}

void SetIngredients(benchmark::State& state)
{
    const QStringList names = catalogue();
    static const bool filled = fillCatalogue(names);
    if (!filled) {
        state.SkipWithError("the catalogue could not be stored");
        return;
    }
    const int count = int(state.range(0));
    const QString text = pastedText(names, count);
    qint64 placed = 0;
    qint64 unknown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QObject> made(setup().application->CreateItem(TW3Lib::twItemType::Recipe));
        TW3Lib::RecipeItems* lines =
            TW3Lib::RecipeItems::of(qobject_cast<TW3Lib::Recipe*>(made.get()));
        if (!lines) {
            state.SkipWithError("no recipe lines");
            return;
        }
        QStringList notPlaced;
        state.ResumeTiming();
        if (lines->SetIngredients(text, QStringLiteral("\r\n"), &notPlaced) != 0)
            state.SkipWithError("the pasted text was not read");
        state.PauseTiming();
        placed = lines->Count();
        unknown = notPlaced.size();
        made.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["catalogue"] = double(names.size());
    state.counters["placed"] = double(placed);
    state.counters["unknown"] = double(unknown);
}

BENCHMARK(SetIngredients)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return BenchSession::run(argc, argv);
}
