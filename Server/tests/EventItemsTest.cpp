/*
 * Checks the menu lines of an event: how they are keyed, ordered, removed, stored and copied. A
 * line for a recipe, ingredient or wine is identified by its item's id plus a letter for the type,
 * while headers and texts have no item and are new each time. The tests work through lines() on an
 * event with one guest and store changes by saving the event. Results are then checked by row
 * counts or on a reloaded event.
 */
#include "EventItems.h"
#include "Application.h"
#include "Database.h"
#include "EventAttendees.h"
#include "EventFunction.h"
#include "Recipe.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// The menu of a stored event with one guest.
class EventItemsTest : public SessionTest
{
protected:
    // The guest is there because an event without guests is refused on save. Nothing is saved yet,
    // and a test must add a line before it calls save().
    void SetUp() override
    {
        SessionTest::SetUp();
        m_event.reset(
            qobject_cast<EventFunction*>(application().CreateItem(twItemType::EventFunction)));
        m_event->setName(QStringLiteral("Party"));
        m_event->Attendees()->Add(1);
    }
    EventItems* lines() { return m_event->Items(); }
    void save() { ASSERT_EQ(m_event->Save(), twRecordSuccess); }
    std::unique_ptr<EventFunction> reloaded()
    {
        return std::unique_ptr<EventFunction>(qobject_cast<EventFunction*>(
            application().GetItem(twItemType::EventFunction, m_event->ID())));
    }
    qint64 storedLines()
    {
        return scalar(database(), QStringLiteral("SELECT COUNT(*) FROM events_items")).toLongLong();
    }

    // Makes a real recipe row for tests that read the item's name through the line. Other tests
    // pass bare ids, since keys and order do not need the item.
    qint32 storedRecipe(const QString& name)
    {
        std::unique_ptr<Recipe> recipe(
            qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
        recipe->setName(name);
        recipe->setCategoryID(125);
        EXPECT_EQ(recipe->Save(), twRecordSuccess);
        return recipe->ID();
    }

    std::unique_ptr<EventFunction> m_event;
};

} // namespace

TEST_F(EventItemsTest, AnItemAddedTwiceIsOneLineUnderItsIdAndLetter)
{
    QString key;
    // The last argument works both ways: an empty string receives the key that was made, here "7R"
    // from id 7 and the letter for a recipe, while a filled one is used as the key, as with "mine"
    // below.
    EventItem* tart = lines()->Add(twEventRecipe, 7, QString(), 0, &key);
    ASSERT_TRUE(tart);
    EXPECT_EQ(key, QStringLiteral("7R"));
    EXPECT_EQ(lines()->Add(twEventRecipe, 7), tart);
    EXPECT_EQ(lines()->Count(), 1);
    // Keys are found whatever their case.
    EXPECT_EQ(lines()->item(QStringLiteral("7r")), tart);
    EXPECT_EQ(lines()->ItemByID(twEventRecipe, 7), tart);
    EXPECT_EQ(lines()->ItemByID(twEventIngredient, 7), nullptr);

    QString own = QStringLiteral("mine");
    EventItem* flour = lines()->Add(twEventIngredient, 12, QString(), 0, &own);
    EXPECT_EQ(own, QStringLiteral("mine"));
    EXPECT_EQ(lines()->item(QStringLiteral("mine")), flour);
    QString wineKey;
    lines()->Add(twEventWine, 3, QString(), 0, &wineKey);
    EXPECT_EQ(wineKey, QStringLiteral("3W"));
    EXPECT_EQ(flour->Order(), 2);
    EXPECT_EQ(flour->IngredientID(), 12);
    // Only the id that fits the line's type is set; the other two stay 0.
    EXPECT_EQ(flour->RecipeID() + flour->WineID(), 0);
}

TEST_F(EventItemsTest, TextLinesAreAlwaysNewEvenWithinOneTick)
{
    QString first;
    QString second;
    // With an item id of 0 there is nothing to tell two lines apart, so each add must make a key
    // of its own, even when both come in quick succession. Headers and texts share the letter H.
    EventItem* header = lines()->Add(twEventHeader, 0, QStringLiteral("Starters"), 0, &first);
    EventItem* text = lines()->Add(twEventText, 0, QStringLiteral("Served cold"), 0, &second);
    ASSERT_TRUE(header);
    ASSERT_TRUE(text);
    EXPECT_NE(header, text);
    EXPECT_TRUE(first.endsWith(QLatin1Char('H')));
    EXPECT_TRUE(second.endsWith(QLatin1Char('H')));
    EXPECT_NE(first, second);
    // Lookup by id does not find text lines, even with the id the line itself reports.
    EXPECT_EQ(lines()->ItemByID(twEventHeader, header->ItemID()), nullptr);
    EXPECT_EQ(header->Text(), QStringLiteral("Starters"));
    EXPECT_EQ(lines()->Count(), 2);

    // A key already taken fails the add and leaves the lines as they were.
    QString taken = first;
    EXPECT_EQ(lines()->Add(twEventText, 0, QStringLiteral("Again"), 0, &taken), nullptr);
    EXPECT_EQ(lines()->Count(), 2);
}

TEST_F(EventItemsTest, RemovingTakesANewLineOutAtOnceAndAStoredOneAtTheSave)
{
    lines()->Add(twEventRecipe, 1);
    lines()->Add(twEventRecipe, 2);
    save();
    lines()->Add(twEventRecipe, 3);
    lines()->RemoveByID(twEventRecipe, 3);
    EXPECT_EQ(lines()->Count(), 2);

    lines()->RemoveByID(twEventRecipe, 1);
    EXPECT_EQ(lines()->Count(), 2);
    EXPECT_TRUE(lines()->item(1)->ToDelete());
    save();
    EXPECT_EQ(lines()->Count(), 1);
    EXPECT_EQ(storedLines(), 1);
    EXPECT_EQ(reloaded()->Items()->item(1)->RecipeID(), 2);
}

TEST_F(EventItemsTest, AddingARemovedLineRevivesItAsAnUpdateAtTheEnd)
{
    lines()->Add(twEventRecipe, 1);
    lines()->Add(twEventRecipe, 2);
    save();
    EventItem* first = lines()->item(1);
    const qint32 rowId = first->ID();
    lines()->Remove(1);
    EXPECT_EQ(lines()->Add(twEventRecipe, 1), first);
    EXPECT_FALSE(first->ToDelete());
    // The order is one above the highest in use: the lines had 1 and 2, so the revived one gets 3.
    // The save then updates its old row, where the counter column holds the order.
    EXPECT_EQ(first->Order(), 3);
    save();
    EXPECT_EQ(first->ID(), rowId);
    EXPECT_EQ(storedLines(), 2);
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT counter FROM events_items WHERE id = ?"), {rowId})
            .toInt(),
        3);
}

TEST_F(EventItemsTest, ClearForgetsTheLinesButKeepsTheirRows)
{
    lines()->Add(twEventRecipe, 1);
    save();
    lines()->Clear();
    EXPECT_EQ(lines()->Count(), 0);
    // Clear left the stored row in place without flagging it, so after this save the table holds
    // both the forgotten line and the new one.
    lines()->Add(twEventRecipe, 2);
    save();
    EXPECT_EQ(storedLines(), 2);
    auto again = reloaded();
    ASSERT_EQ(again->Items()->Count(), 2);
    EXPECT_EQ(again->Items()->item(1)->RecipeID(), 1);
    EXPECT_EQ(again->Items()->item(2)->RecipeID(), 2);
}

TEST_F(EventItemsTest, LoadingKeysEachLineAndNeverDoublesIt)
{
    lines()->Add(twEventIngredient, 4);
    lines()->Add(twEventWine, 5);
    lines()->Add(twEventHeader, 0, QStringLiteral("Desserts"));
    save();
    auto again = reloaded();
    EventItems* stored = again->Items();
    ASSERT_EQ(stored->Count(), 3);
    EXPECT_EQ(stored->item(QStringLiteral("4I")), stored->item(1));
    EXPECT_EQ(stored->item(QStringLiteral("5W")), stored->item(2));
    EventItem* header = stored->item(3);
    // Once loaded, a header takes its own row id as item id, and its key follows from that: row 12
    // would give "12H".
    EXPECT_EQ(header->ItemID(), header->ID());
    EXPECT_EQ(stored->item(QString::number(header->ID()) + QLatin1Char('H')), header);
    EXPECT_EQ(header->Text(), QStringLiteral("Desserts"));
    EXPECT_EQ(header->ItemType(), twEventHeader);

    // The list is already filled; without a fresh start it would hold 6 lines.
    ASSERT_TRUE(stored->Load(again->ID())); // a retried load starts afresh
    EXPECT_EQ(stored->Count(), 3);
}

TEST_F(EventItemsTest, AnObjectLineShowsItsItemsNameAndASaveWithoutChangesWritesNothing)
{
    const qint32 tart = storedRecipe(QStringLiteral("Tart"));
    const qint32 soup = storedRecipe(QStringLiteral("Soup"));
    EventItem* recipeLine = lines()->Add(twEventRecipe, tart);
    lines()->Add(twEventText, 0, QStringLiteral("Note"));
    save();
    // An object line has no text of its own here and shows the name of the recipe it points to. A
    // text line has no item, so its own text is returned.
    EXPECT_EQ(recipeLine->Text(), QStringLiteral("Tart"));
    EXPECT_EQ(lines()->item(2)->Item(), nullptr);
    EXPECT_EQ(lines()->item(2)->Text(), QStringLiteral("Note"));
    // Another id gives that item, not the one read before.
    recipeLine->setRecipeID(soup);
    EXPECT_EQ(recipeLine->Text(), QStringLiteral("Soup"));
    save();

    StatementLog log(database());
    // Saves the lines directly, not through the event, so that the log would show only their own
    // statements. With no changes it must stay empty.
    EXPECT_TRUE(lines()->Save(m_event->ID()));
    EXPECT_TRUE(log.statements().isEmpty()) << log.statements().join('\n').toStdString();

    lines()->item(2)->setText(QStringLiteral("Changed"));
    EXPECT_TRUE(lines()->IsChanged());
}

TEST_F(EventItemsTest, ACloneHoldsNewCopiesUnderTheSameKeys)
{
    lines()->Add(twEventRecipe, 1);
    lines()->Add(twEventHeader, 0, QStringLiteral("Mains"));
    save();
    std::unique_ptr<EventItems> copy(lines()->Clone());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->Count(), 2);
    for (int position = 1; position <= 2; ++position) {
        // Copied lines keep their keys, unlike cloned guest links, which get new ones. The ID of 0
        // and the changed flag mark them as not yet stored.
        EXPECT_EQ(copy->item(position)->Key(), lines()->item(position)->Key());
        EXPECT_EQ(copy->item(position)->ID(), 0);
        EXPECT_TRUE(copy->item(position)->IsChanged());
    }
    EXPECT_EQ(copy->item(2)->Text(), QStringLiteral("Mains"));
}
