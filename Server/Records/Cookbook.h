#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A cookbook of chapters of recipes, meal plans and texts. A row of the table "cookbooks".
class Cookbook : public MainRecord
{
    Q_OBJECT

public:
    explicit Cookbook(QObject* parent = nullptr);

    int Class() const override { return twCookbook; }

protected:
    QString tableName() const override { return QStringLiteral("cookbooks"); }
    QString listView() const override { return QStringLiteral("search_cookbooks"); }
    bool validate() override;
};

} // namespace TW3Lib
