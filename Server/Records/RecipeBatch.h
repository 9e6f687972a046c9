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
class Recipe;

// The recipes of many lines for one calculation, read set-wise: their rows, their stored
// nutrient values and those values' definitions (and, when asked, their lines), each with one
// statement per few hundred recipes instead of a few statements per line. A recipe made from
// it is the one Application.GetItem would load, its values already read.
class RecipeBatch
{
public:
    enum class Reads { Values, ValuesAndLines };

    explicit RecipeBatch(TW3Lib::Application* application, Reads reads = Reads::Values);
    ~RecipeBatch();
    RecipeBatch(const RecipeBatch&) = delete;
    RecipeBatch& operator=(const RecipeBatch&) = delete;

    // Reads what the recipes need; ids read before are skipped. A failed read leaves those
    // recipes to be read one by one.
    void read(const QSet<qint32>& ids);
    // Whether a recipe made from the batch takes its values, or reads them itself when asked.
    enum class Values { Given, Left };
    // A new loaded recipe of that id; none when its row was not read.
    std::unique_ptr<TW3Lib::Recipe> made(qint32 id, Values values = Values::Given) const;
    // The stored value rows of a recipe read, in the order it reads them; none when it was not.
    const QList<const KvADO::Fields*>* valueRows(qint32 id) const;
    // The definitions of the nutrients the values name, by nutrient id.
    const QHash<qint32, const KvADO::Fields*>& definitions() const { return m_definitions; }

private:
    struct Stored
    {
        const KvADO::Fields* row = nullptr;
        QList<const KvADO::Fields*> values;
        QList<KvADO::Fields*> lines;
        bool linesRead = false;
    };
    // Reads the rows of a statement over `ids` bound in its "(?)", kept whole and handed to
    // `keep`; false when it could not run.
    template <class Keep>
    bool readRows(const QString& statement, const QList<qint32>& ids, Keep keep);
    bool readChunk(const QList<qint32>& ids);
    bool readLines(const QList<qint32>& ids);
    bool readDefinitions(const QList<qint32>& ids);

    QPointer<TW3Lib::Application> m_application;
    Reads m_reads;
    QHash<qint32, Stored> m_stored;
    QHash<qint32, const KvADO::Fields*> m_definitions; // by nutrient id
    QSet<qint32> m_asked;
    std::vector<std::unique_ptr<KvADO::Fields>> m_rows; // owns every row kept
};

} // namespace TW3Lib
