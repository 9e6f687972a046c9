// A recipe of 200 lines copied from a page and captured whole, as the capture pane does it:
// its layout recognised and the text parsed into a recipe with its lines, against the shipped
// units and catalogue. The target is under 50 ms (median of five runs). No raw side: SQLite
// has no part in reading the text.
#include "LibrarySession.h"

#include <Application.h>
#include <Recipe.h>
#include <RecipeImport.h>
#include <RecipeItems.h>

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCaptureIngredients = 170;
constexpr int kCaptureSteps = 20;

// A Meal-Master recipe: the header, 170 ingredient lines and 20 lines of directions, with the
// blank lines between: about 200 lines, each ending in a line feed as copied text does here.
QString pastedRecipe()
{
    const char* const units[] = {"c ", "ts", "tb", "lb", "oz", "  "};
    const char* const foods[] = {"Flour", "Sugar",  "Butter", "Milk",    "Eggs",
                                 "Rice",  "Onions", "Garlic", "Carrots", "Salt"};
    QStringList lines{QStringLiteral("MMMMM----- Recipe via Meal-Master (tm) v8.05"),
                      QString(),
                      QStringLiteral("      Title: Harvest Stew"),
                      QStringLiteral(" Categories: Soups"),
                      QStringLiteral("      Yield: 8 servings"),
                      QString()};
    for (int line = 0; line < kCaptureIngredients; ++line)
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(1 + line % 4, 7)
                     .arg(QLatin1String(units[line % 6]))
                     .arg(QLatin1String(foods[line % 10]))
                     .arg(line);
    lines << QString();
    for (int step = 0; step < kCaptureSteps; ++step)
        lines << QStringLiteral("  Stir the pot for %1 minutes and taste it.").arg(step + 1);
    lines << QString() << QStringLiteral("MMMMM") << QString();
    return lines.join(QLatin1Char('\n'));
}

void CapturedWhole(benchmark::State& state, Bench::LibrarySession* session)
{
    ImpExp::RecipeImport import;
    import.setApplication(&session->application());
    const QString text = pastedRecipe();
    for (auto _ : state) {
        QString layout;
        const QString type = import.GetParseType(text, &layout);
        const qint32 result = type.isEmpty() ? -1 : import.Parse(text);
        auto* recipe = qobject_cast<TW3Lib::Recipe*>(import.ParseRecipe());
        if (result != 0 || !recipe || recipe->Items()->Count() < kCaptureIngredients) {
            state.SkipWithError(QStringLiteral("read %1 lines of \"%2\" as %3 (%4)")
                                    .arg(recipe ? recipe->Items()->Count() : -1)
                                    .arg(recipe ? recipe->Name() : QString(), type)
                                    .arg(result)
                                    .toStdString()
                                    .c_str());
            return;
        }
        benchmark::DoNotOptimize(recipe);
    }
    state.counters["lines"] = double(text.count(QLatin1Char('\n')));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Bench::LibrarySession session(1000, QStringLiteral("capture-parse.box"));
    benchmark::RegisterBenchmark("CapturedWhole", CapturedWhole, &session)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
