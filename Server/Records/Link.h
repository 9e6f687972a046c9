#pragma once

#include "AttachedRow.h"

namespace TW3Lib {

// What a link points to, told from its value.
enum twLinkType {
    twLinkNone = 0,
    twLinkURL = 1,
    twLinkPicture = 2,
    twLinkVideo = 3,
    twLinkAudio = 4,
    twLinkMIDI = 5,
    twLinkMedia = 6,
    twLinkOther = 99,
};

namespace LinkColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"notes", "Notes", Text, Silent},
    {"link", "Value", Text, Silent},
    {"type", "LinkType", Long, Silent},
};
} // namespace LinkColumns

// A named web address or file path that the user attached to a record. A row of "links".
class Link : public AttachedRow
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName STORED false)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Value READ Value WRITE setValue STORED false)
    Q_PROPERTY(qint32 LinkType READ LinkType)

public:
    RECORD_COLUMNS(LinkColumns::table)

    explicit Link(QObject* parent = nullptr);

    int Class() const override { return twLink; }

    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN_READ(QString, Value)
    // Stores the value and the kind it tells: an "http" address, else the kind of the
    // extension (from the last full stop), else twLinkOther.
    void setValue(const QString& value);
    // 0 for a link whose value was never set.
    RECORD_COLUMN_READ(qint32, LinkType)

    static twLinkType typeOf(const QString& value);

protected:
    QString tableName() const override { return QStringLiteral("links"); }
};

} // namespace TW3Lib
