#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A shopping list. A row of the table "shopping".
class ShoppingList : public MainRecord
{
    Q_OBJECT

public:
    explicit ShoppingList(QObject* parent = nullptr);

    int Class() const override { return twShoppingList; }

protected:
    QString tableName() const override { return QStringLiteral("shopping"); }
    QString listView() const override { return QStringLiteral("search_shoppinglists"); }
    bool validate() override;
};

} // namespace TW3Lib
