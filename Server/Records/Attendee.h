#pragma once

#include "ReferenceRecord.h"

#include <QPointer>

namespace TW3Lib {

class ChangeFeed;
class Results;

namespace AttendeeColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"contact", "ContactPerson", Text, Silent}, {"address1", "Number", Text, After},
    {"address2", "Street", Text, After},        {"address3", "City", Text, After},
    {"postcode", "PostCode", Text, After},      {"country", "Country", Text, After},
    {"telephone", "Telephone", Text, After},    {"email", "EMail", Text, After},
};
} // namespace AttendeeColumns

// A person or party invited to events: a row of the table "attendees". Deleted outright and
// without a usage check: the event lines that name an attendee keep its id.
class Attendee : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString ContactPerson READ ContactPerson WRITE setContactPerson STORED false)
    Q_PROPERTY(QString Number READ Number WRITE setNumber)
    Q_PROPERTY(QString Street READ Street WRITE setStreet)
    Q_PROPERTY(QString City READ City WRITE setCity)
    Q_PROPERTY(QString PostCode READ PostCode WRITE setPostCode)
    Q_PROPERTY(QString Country READ Country WRITE setCountry)
    Q_PROPERTY(QString Telephone READ Telephone WRITE setTelephone)
    Q_PROPERTY(QString EMail READ EMail WRITE setEMail)
    Q_PROPERTY(TW3Lib::Results* Results READ Results WRITE setResults STORED false)
    Q_MOC_INCLUDE("Results.h")

public:
    RECORD_COLUMNS(AttendeeColumns::table)

    explicit Attendee(QObject* parent = nullptr);

    int Class() const override { return twAttendee; }

    // 0, -7040 (no name), -100001 (insert failed) or -100002 (update failed or error).
    Q_INVOKABLE qint32 Save() override;
    // A copy under another name with the same address: Save's code, or -100001 when the
    // attendee was never stored or the name is the same (compared exactly).
    Q_INVOKABLE qint32 SaveAs(const QString& NewName);
    // 0 or -100003 (cancelled, never stored or failed).
    Q_INVOKABLE qint32 Delete() override;

    RECORD_COLUMN_READ(QString, ContactPerson)
    // Announced as "Contact".
    void setContactPerson(const QString& contact);
    RECORD_COLUMN(QString, Number, setNumber)
    RECORD_COLUMN(QString, Street, setStreet)
    RECORD_COLUMN(QString, City, setCity)
    RECORD_COLUMN(QString, PostCode, setPostCode)
    RECORD_COLUMN(QString, Country, setCountry)
    RECORD_COLUMN(QString, Telephone, setTelephone)
    RECORD_COLUMN(QString, EMail, setEMail)

    // The caller's list of attendees: a save brings the attendee's row there up to date, a
    // delete takes it out.
    TW3Lib::Results* Results() const;
    void setResults(TW3Lib::Results* results);

protected:
    QString tableName() const override { return QStringLiteral("attendees"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchAttendees; }

private:
    // The change feed of the session's database; none without a session.
    TW3Lib::ChangeFeed* feed() const;
    // Tells the caller's list of the row, together with the lists of the attendee view.
    void showIn(TW3Lib::RowChange::Kind kind, qint32 id);

    QPointer<TW3Lib::Results> m_results;
};

} // namespace TW3Lib
