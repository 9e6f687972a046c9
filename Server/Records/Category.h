#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A category of recipes, ingredients, suppliers, shopping lists, meal plans and the others; one
// list of all kinds. A row of the table "categories".
class Category : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Category(QObject* parent = nullptr);

    int Class() const override { return twCategory; }

protected:
    QString tableName() const override { return QStringLiteral("categories"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchCategories; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
