#pragma once

#include "Dialog.h"
#include "LibraryPanelFixture.h"

#include <Ingredient.h>
#include <ShoppingList.h>
#include <ShoppingListIngredients.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QImage>

// The shopping library's windows on a logged-on copy of the shipped databases, with a unit and
// a shopping list category of its own.
class ShoppingPanelTest : public LibraryPanelTest<pnlShopping::Dialog>
{
protected:
    ShoppingPanelTest() : LibraryPanelTest(QSize(900, 600)) {}

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        category = insert(QStringLiteral("INSERT INTO categories (name, \"type\") VALUES "
                                         "('Weekly', 7)"),
                          QStringLiteral("categories"));
        unit = insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", convert_yn) "
                                     "VALUES ('bag', 'bg', 'bags', 1, 0)"),
                      QStringLiteral("units"));
    }

    std::unique_ptr<TW3Lib::Ingredient> ingredient(const QString& name, bool perishable = false)
    {
        const qint32 id = insert(QStringLiteral("INSERT INTO ingredients (name, perish_yn) "
                                                "VALUES (?, ?)"),
                                 QStringLiteral("ingredients"), {name, perishable ? 1 : 0});
        return std::unique_ptr<TW3Lib::Ingredient>(qobject_cast<TW3Lib::Ingredient*>(
            application().GetItem(TW3Lib::twItemType::Ingredient, id)));
    }
    std::unique_ptr<TW3Lib::ShoppingList> shoppingList(qint32 id = 0)
    {
        return std::unique_ptr<TW3Lib::ShoppingList>(qobject_cast<TW3Lib::ShoppingList*>(
            id > 0 ? application().GetItem(TW3Lib::twItemType::ShoppingList, id)
                   : application().CreateItem(TW3Lib::twItemType::ShoppingList)));
    }
    // A stored list of the fixture's category with one bag of each ingredient named, read back.
    std::unique_ptr<TW3Lib::ShoppingList> storedList(const QString& name,
                                                     const QStringList& ingredients = {})
    {
        auto made = shoppingList();
        made->setName(name);
        made->setCategoryID(category);
        for (const QString& each : ingredients) {
            auto what = ingredient(each);
            made->Ingredients()->Add(what.get(), 2, 1, unit);
        }
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        return shoppingList(made->ID());
    }

    // Opens a form of the library's Dialog with the bag, adding by default; true when it ended
    // cancelled.
    template <class Window>
    bool show(const char* form, const std::function<void(Window*)>& act, int recordMode = 1)
    {
        return LibraryPanelTest::show<Window>(form, recordMode, act);
    }

    // The columns of the grid's picture in which the pixel at that height has the button face
    // colour: the rules the panels draw in front of the totals, where no grid line is.
    static QList<int> buttonFaceColumns(vbalGrid* grid, int y)
    {
        const QImage seen = grid->viewport()->grab().toImage();
        const QRgb face = grid->translateColour(static_cast<qint32>(0x8000000F)).rgb();
        QList<int> columns;
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) == face)
                columns << x;
        }
        return columns;
    }

    qint32 category = 0;
    qint32 unit = 0;
};
