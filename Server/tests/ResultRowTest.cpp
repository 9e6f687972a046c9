#include "ResultRow.h"
#include "Results.h"
#include "Search.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <memory>

using namespace TW3Lib;

namespace {

class ResultRowTest : public SessionTest
{
protected:
    // The cached rows of a statement of the user database.
    Results* rowsOf(const QString& statement)
    {
        m_search.reset(application().NewSearch(twSearchCustom, statement, true));
        m_search->StartSearch(true, false);
        return m_search->Results();
    }

    std::unique_ptr<Search> m_search;
};

} // namespace

TEST_F(ResultRowTest, ReadsColumnsByNameAndCountsBlankNumbersAndFlagsAsNotSet)
{
    Results* rows = rowsOf(QStringLiteral(
        "SELECT 7 AS id, 'Cup' AS name, NULL AS none_yn, '' AS empty_yn, 1 AS set_yn, "
        "'12' AS amount"));
    const ResultRow row = ResultRow::first(rows);
    ASSERT_TRUE(row);
    EXPECT_EQ(row.value(QStringLiteral("NAME")).toString(), QStringLiteral("Cup"));

    const struct
    {
        const char* column;
        qint32 number;
        bool flag;
    } cases[] = {
        {"id", 7, true},       {"amount", 12, true},   {"set_yn", 1, true},
        {"none_yn", 0, false}, {"empty_yn", 0, false}, {"missing", 0, false},
    };
    for (const auto& entry : cases) {
        const QString column = QString::fromLatin1(entry.column);
        EXPECT_EQ(row.number(column), entry.number) << entry.column;
        EXPECT_EQ(row.flag(column), entry.flag) << entry.column;
    }
    // A column the row lacks raises as the row does; asked for leniently it is Null.
    EXPECT_ANY_THROW(row.value(QStringLiteral("missing")));
    EXPECT_TRUE(row.valueOrNull(QStringLiteral("missing")).isNull());
    EXPECT_TRUE(ResultRow().value(QStringLiteral("name")).isNull());
}

TEST_F(ResultRowTest, WalksTheListAndFindsRowsByPositionOrKeyButNotBeyondThem)
{
    Results* rows = rowsOf(QStringLiteral(
        "SELECT 3 AS id, 'c' AS name UNION ALL SELECT 5, 'e' UNION ALL SELECT 9, 'i' ORDER BY id"));
    QList<qint32> walked;
    for (auto row = ResultRow::first(rows); row; row = ResultRow::next(rows))
        walked << row.number(QStringLiteral("id"));
    EXPECT_EQ(walked, (QList<qint32>{3, 5, 9}));

    EXPECT_EQ(ResultRow::at(rows, 2).value(QStringLiteral("name")).toString(), QStringLiteral("e"));
    EXPECT_EQ(ResultRow::at(rows, QStringLiteral("O9")).value(QStringLiteral("name")).toString(),
              QStringLiteral("i"));
    for (const QVariant& absent : {QVariant(0), QVariant(4), QVariant(QStringLiteral("O4"))})
        EXPECT_FALSE(ResultRow::at(rows, absent)) << absent.toString().toStdString();
    EXPECT_FALSE(ResultRow::first(nullptr));
    // A progress Index that is a row number is no row.
    EXPECT_FALSE(ResultRow::ofProgress(QVariant(2)));
}
