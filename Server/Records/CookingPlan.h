#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A cooking plan of what to prepare when. A row of the table "cookingplans".
class CookingPlan : public MainRecord
{
    Q_OBJECT

public:
    explicit CookingPlan(QObject* parent = nullptr);

    int Class() const override { return twCookingPlan; }

protected:
    QString tableName() const override { return QStringLiteral("cookingplans"); }
    QString listView() const override { return QStringLiteral("search_cookingplans"); }
    bool validate() override;
};

} // namespace TW3Lib
