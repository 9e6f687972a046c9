#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <memory>
#include <vector>

namespace KvADO {
class Fields;
}

namespace TW3Lib {

class Application;
class Ingredient;

// The ingredients of many recipe lines for one calculation, read set-wise: their rows, their
// own nutrient values and their measures, each with one statement per few hundred
// ingredients instead of a few statements per line. An ingredient made from it is the one
// Application.GetItem would load, its values and measures already read.
class IngredientBatch
{
public:
    // What a calculation needs of the ingredients: a shopping list weighs and prices them but
    // counts no nutrients, so their values are read only when an ingredient is asked for them.
    enum class Values { Read, Unread };
    explicit IngredientBatch(TW3Lib::Application* application, Values values = Values::Read);
    ~IngredientBatch();
    IngredientBatch(const IngredientBatch&) = delete;
    IngredientBatch& operator=(const IngredientBatch&) = delete;

    // Reads what the ingredients need; ids read before are skipped. A failed read leaves
    // those ingredients to be read one by one.
    void read(const QSet<qint32>& ids);
    // A new loaded ingredient of that id; none when its row was not read.
    std::unique_ptr<TW3Lib::Ingredient> made(qint32 id) const;
    // Loads an ingredient of the library from what was read; false when its row was not.
    bool load(TW3Lib::Ingredient& ingredient, qint32 id) const;

private:
    struct Stored
    {
        KvADO::Fields* row = nullptr;
        QList<KvADO::Fields*> nutrients;
        QList<KvADO::Fields*> measures;
    };
    using Grouping = QList<KvADO::Fields*> Stored::*;

    // The rows of one statement over a chunk of ids, kept whole; false when it could not run.
    bool readRows(const QString& statement, const QList<qint32>& ids, const char* ownerColumn,
                  Grouping into);

    QPointer<TW3Lib::Application> m_application;
    Values m_values;
    QHash<qint32, Stored> m_stored;
    QSet<qint32> m_asked;
    std::vector<std::unique_ptr<KvADO::Fields>> m_rows; // owns every row kept
};

} // namespace TW3Lib
