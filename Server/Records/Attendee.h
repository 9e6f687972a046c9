#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A person who attends events; deleted outright, without a usage check. A row of the table
// "attendees".
class Attendee : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Attendee(QObject* parent = nullptr);

    int Class() const override { return twAttendee; }

protected:
    QString tableName() const override { return QStringLiteral("attendees"); }
    bool validate() override;
    int cachedListKind() const override { return 0; }
};

} // namespace TW3Lib
