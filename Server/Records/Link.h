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

// A named web address or file path that the user attached to a record. A row of "links".
class Link : public AttachedRow
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(qint32 LinkType READ LinkType)

public:
    explicit Link(QObject* parent = nullptr);

    int Class() const override { return twLink; }

    QString Notes() const { return textValue(QStringLiteral("notes")); }
    void setNotes(const QString& notes) { writeColumn(QStringLiteral("notes"), notes); }
    QString Value() const { return textValue(QStringLiteral("link")); }
    // Stores the value and the kind it tells: an "http" address, else the kind of the
    // extension (from the last full stop), else twLinkOther.
    void setValue(const QString& value);
    // 0 for a link whose value was never set.
    qint32 LinkType() const { return longValue(QStringLiteral("type")); }

    static twLinkType typeOf(const QString& value);

protected:
    QString tableName() const override { return QStringLiteral("links"); }
};

} // namespace TW3Lib
