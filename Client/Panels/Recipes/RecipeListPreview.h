#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QTableWidget;
class vbalImageList;
namespace TW3Lib {
class RecipeItem;
class RecipeItems;
class RecipeProcedures;
} // namespace TW3Lib

// The recipe list's preview grids: the ingredient lines of the previewed recipe with their
// pantry, supplier and nutrient marks, and its procedure steps. A row remembers the key and
// the kind of its line, so the commands on the selected line find it in the recipe.
class RecipeListPreview
{
public:
    enum Column { Cabinet, Supplier, Zavazadiz, Quantity, Ingredient, Type, ColumnCount };
    // Icons of the ingredient grid, in the order of `iconPictures`.
    enum Icon { NoIcon = -1, Exclamation = 0, Flag = 1, NoNutrients = 2 };
    // The icon number a cell shows, kept for the commands and the tests.
    static constexpr int kIconRole = Qt::UserRole + 1;

    static const QList<qint32>& iconPictures();

    RecipeListPreview(QTableWidget* ingredients, QTableWidget* procedures);

    void setIcons(const QList<QIcon>& icons) { m_icons = icons; }
    // The texts of the named columns and the pictures over the three icon columns, from the
    // main window's 16-pixel image list.
    void setHeaders(const QString& quantity, const QString& ingredient, const vbalImageList* icons);
    void fillIngredients(TW3Lib::RecipeItems& items);
    void fillIngredientRow(int row, TW3Lib::RecipeItem& item);
    void fillProcedures(TW3Lib::RecipeProcedures& procedures);
    void clear();

    // The line behind a row of the ingredient grid: its key, and its kind (0 for no row).
    QString lineKey(int row) const;
    qint32 lineKind(int row) const;

private:
    void setUpIngredients();
    void setUpProcedures();
    void setIcon(int row, Column column, Icon icon);
    void setText(int row, Column column, const QString& text, bool bold);

    QTableWidget* m_ingredients;
    QTableWidget* m_procedures;
    QList<QIcon> m_icons;
};
