#include "History.h"
#include "HistoryBag.h"
#include "Parameters.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

// Shows each panel in turn, with no parameters.
void show(History& history, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        history.Add(QString::fromLatin1(name), nullptr);
}

QString back(History& history)
{
    std::shared_ptr<HistoryBag> parameters;
    return history.PrevPanel(parameters);
}

QString forward(History& history)
{
    std::shared_ptr<HistoryBag> parameters;
    return history.NextPanel(parameters);
}

// The bag an entry gives, without records to read.
std::unique_ptr<Parameters> given(const std::shared_ptr<HistoryBag>& stored)
{
    std::vector<std::unique_ptr<QObject>> records;
    return stored->give({}, records);
}

} // namespace

// A new panel after going back replaces the way forward: Back then leads where the user came
// from, and Forward has nothing to offer.
TEST(HistoryTest, NewPanelAfterGoingBackReplacesTheWayForward)
{
    History history;
    show(history, {"A", "B", "C"});
    EXPECT_EQ(history.Position(), 3);
    EXPECT_EQ(back(history), QStringLiteral("B"));
    show(history, {"B"}); // the entry Back showed, shown: it stays current
    EXPECT_EQ(history.Position(), 2);
    EXPECT_EQ(history.Count(), 3);
    show(history, {"D"});
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(history.Position(), 3);
    EXPECT_EQ(forward(history), QStringLiteral("D"));
    EXPECT_EQ(back(history), QStringLiteral("B"));
}

// Every navigation but to the current entry is recorded after it, a panel shown before too.
TEST(HistoryTest, AGoneBackToPanelIsRecordedAnew)
{
    History history;
    show(history, {"A", "B", "A"});
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(history.Position(), 3);
    EXPECT_EQ(back(history), QStringLiteral("B"));

    History cased;
    show(cased, {"pnlRecipes_RecipeList", "pnlrecipes_recipelist"});
    EXPECT_EQ(cased.Count(), 2);
    EXPECT_TRUE(cased.Exists(QStringLiteral("pnlRecipes_RecipeList")));
    EXPECT_FALSE(cased.Exists(QStringLiteral("PNLRECIPES_RECIPELIST")));
}

TEST(HistoryTest, BackAndForwardStopAtTheEndsAndAnEmptyHistoryGivesNothing)
{
    History empty;
    Parameters shown;
    std::shared_ptr<HistoryBag> parameters = std::make_shared<HistoryBag>(shown);
    EXPECT_TRUE(empty.PrevPanel(parameters).isEmpty());
    EXPECT_EQ(parameters, nullptr);
    EXPECT_TRUE(forward(empty).isEmpty());
    EXPECT_EQ(empty.Position(), 0);

    History history;
    show(history, {"A", "B"});
    EXPECT_EQ(forward(history), QStringLiteral("B"));
    EXPECT_EQ(history.Position(), 2);
    EXPECT_EQ(back(history), QStringLiteral("A"));
    EXPECT_EQ(back(history), QStringLiteral("A"));
    EXPECT_EQ(history.Position(), 1);
    EXPECT_EQ(forward(history), QStringLiteral("B"));
}

// An entry keeps the values it was shown with, and an object that has gone since is given as
// none, never as the place it was.
TEST(HistoryTest, AnEntryGivesItsValuesAndNoObjectThatHasGone)
{
    auto watched = std::make_unique<QObject>();
    Parameters shown;
    shown.Add(QStringLiteral("RecipeID"), 7);
    shown.Add(QStringLiteral("Results"), QVariant::fromValue(watched.get()));
    History history;
    history.Add(QStringLiteral("A"), &shown);
    history.Add(QStringLiteral("B"), nullptr);
    shown.Item(QStringLiteral("RecipeID")).setValue(8);

    std::shared_ptr<HistoryBag> first;
    ASSERT_EQ(history.PrevPanel(first), QStringLiteral("A"));
    ASSERT_NE(first, nullptr);
    std::unique_ptr<Parameters> bag = given(first);
    EXPECT_EQ(bag->Item(QStringLiteral("RecipeID")).Value().toInt(), 7);
    EXPECT_EQ(bag->Item(QStringLiteral("Results")).Value().value<QObject*>(), watched.get());

    watched.reset();
    bag = given(first);
    ASSERT_EQ(bag->Count(), 2);
    EXPECT_EQ(bag->Item(QStringLiteral("Results")).Value().value<QObject*>(), nullptr);

    std::shared_ptr<HistoryBag> second;
    EXPECT_EQ(history.NextPanel(second), QStringLiteral("B"));
    EXPECT_EQ(second, nullptr);
}

// A record saved by the entry's editor goes first in the entry's bag, under its class's name,
// an entry without parameters (a new record) included; other entries keep theirs.
TEST(HistoryTest, ASavedRecordGoesFirstInItsEntry)
{
    QObject saved;
    Parameters shown;
    shown.Add(QStringLiteral("Date"), 3);
    History history;
    history.Add(QStringLiteral("A"), nullptr);
    history.Add(QStringLiteral("B"), &shown);
    history.RecordSaved(1, saved);
    history.RecordSaved(2, saved);
    history.RecordSaved(7, saved);
    EXPECT_EQ(history.NameAt(2), QStringLiteral("B"));
    EXPECT_TRUE(history.NameAt(3).isEmpty());

    std::shared_ptr<HistoryBag> entry;
    history.PrevPanel(entry);
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<Parameters> bag = given(entry);
    ASSERT_EQ(bag->Count(), 1);
    EXPECT_EQ(bag->Item(1).Name(), QStringLiteral("QObject"));
    EXPECT_EQ(bag->Item(1).Value().value<QObject*>(), &saved);

    history.NextPanel(entry);
    bag = given(entry);
    ASSERT_EQ(bag->Count(), 2);
    EXPECT_EQ(bag->Item(1).Name(), QStringLiteral("QObject"));
    EXPECT_EQ(bag->Item(2).Name(), QStringLiteral("Date"));
}

TEST(HistoryTest, ClearParametersForgetsOnlyThatEntrysParameters)
{
    Parameters shown;
    shown.Add(QStringLiteral("RecipeID"), 7);
    History history;
    history.Add(QStringLiteral("A"), &shown);
    history.Add(QStringLiteral("B"), &shown);
    history.ClearParameters(1);
    history.ClearParameters(0);
    history.ClearParameters(5);

    std::shared_ptr<HistoryBag> parameters;
    EXPECT_EQ(history.PrevPanel(parameters), QStringLiteral("A"));
    EXPECT_EQ(parameters, nullptr);
    EXPECT_EQ(history.NextPanel(parameters), QStringLiteral("B"));
    EXPECT_NE(parameters, nullptr);
    EXPECT_EQ(history.Count(), 2);
}

TEST(HistoryTest, HoldsAtMost101EntriesThenStartsOver)
{
    History history;
    for (int i = 1; i <= 101; ++i)
        history.Add(QStringLiteral("P%1").arg(i), nullptr);
    EXPECT_EQ(history.Count(), 101);
    EXPECT_EQ(history.Position(), 101);

    // Even the current panel's name starts the list over once it is full.
    history.Add(QStringLiteral("P101"), nullptr);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(history.Position(), 1);
    EXPECT_FALSE(history.Exists(QStringLiteral("P1")));
}
