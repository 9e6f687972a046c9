#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// An event (a function) with its attendees and items. A row of the table "events".
class EventFunction : public MainRecord
{
    Q_OBJECT

public:
    explicit EventFunction(QObject* parent = nullptr);

    int Class() const override { return twEvent; }

protected:
    QString tableName() const override { return QStringLiteral("events"); }
    QString listView() const override { return QStringLiteral("search_events"); }
    bool validate() override;
};

} // namespace TW3Lib
