// Rows of a keyed collection (the lines of a meal plan; the pantry, shopping list lines and
// measures are the same collection) filed under 20,000 keys of the pantry's form ("I" + an
// ingredient id) and then each found by its key in another case, through the business library,
// against the same keys filed in and found through a plain hash of folded keys: the floor of a
// keyed list. Each AddItem checks that its key is not taken. Both sides give the position of
// every key found.
//
// Argument: the recipe count of the fixture logged on to (1000 when none).
#include "Application.h"
#include "Fixtures.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "MealPlanItem.h"
#include "MealPlanItems.h"
#include "PairedRun.h"

#include <QCoreApplication>
#include <QHash>
#include <memory>
#include <string>
#include <vector>

namespace Bench {
namespace {

constexpr int kRows = 20000;

class KeyedRowsRun
{
public:
    explicit KeyedRowsRun(int recipes) : m_session(recipes)
    {
        for (int n = 1; n <= kRows; ++n)
            m_keys.append(QStringLiteral("I%1").arg(n * 7));
    }

    void fileAndFind()
    {
        std::unique_ptr<TW3Lib::MealPlanItems> lines;
        std::vector<std::unique_ptr<TW3Lib::MealPlanItem>> made;
        Side layer;
        // Making the rows is not the collection's work: they are made before the run.
        layer.prepare = [this, &lines, &made] {
            lines = std::make_unique<TW3Lib::MealPlanItems>();
            lines->Init(&m_session.application());
            made.clear();
            for (int n = 0; n < kRows; ++n) {
                made.push_back(std::make_unique<TW3Lib::MealPlanItem>());
                made.back()->Init(&m_session.application());
            }
        };
        layer.work = [this, &lines, &made] {
            for (int n = 0; n < kRows; ++n)
                lines->AddItem(made[n].release(), m_keys.at(n));
            // The row found under the n-th key must be the n-th row.
            Ids positions;
            for (int n = 0; n < kRows; ++n) {
                QObject* row = lines->Item(m_keys.at(n).toLower());
                positions.push_back(row && row == lines->Item(n + 1) ? n + 1 : 0);
            }
            return positions;
        };
        layer.finish = [&lines] { lines.reset(); };
        Side raw;
        raw.work = [this] {
            QHash<QString, int> positionOfKey;
            for (int n = 0; n < kRows; ++n) {
                const QString folded = m_keys.at(n).toCaseFolded();
                if (!positionOfKey.contains(folded))
                    positionOfKey.insert(folded, n + 1);
            }
            Ids positions;
            for (const QString& key : m_keys)
                positions.push_back(positionOfKey.value(key.toLower().toCaseFolded()));
            return positions;
        };
        Line measured;
        measured.work = "file rows under keys, then find each by its key";
        measured.size = Fixtures::grouped(kRows).toStdString() + " rows";
        measured.goal = "≤ 5× raw";
        measured.note = "raw: a hash of the folded keys, in memory (no SQLite)";
        PairedRun(measured).run(layer, raw);
    }

private:
    LibrarySession m_session;
    QStringList m_keys;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    // The library reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    const int recipes = argc > 1 ? Bench::LibrarySession::recipeCount(argc, argv) : 1000;
    Bench::KeyedRowsRun(recipes).fileAndFind();
    return 0;
}
