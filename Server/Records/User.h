#pragma once

#include "Record.h"

namespace TW3Lib {

class Category;
class UserGroups;

// A user of the database: one row of the table "users", read by id. The record stores nothing
// and deletes nothing: a changed name is announced but never written back.
class User : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_PROPERTY(TW3Lib::UserGroups* Groups READ Groups STORED false)
    Q_PROPERTY(QVariant DateDeleted READ DateDeleted STORED false)
    Q_PROPERTY(bool IsDeleted READ IsDeleted STORED false)
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("UserGroups.h")

public:
    explicit User(QObject* parent = nullptr);

    int Class() const override { return twUser; }

    // All three answer twRecordSuccess and store nothing.
    Q_INVOKABLE qint32 SaveAs(const QString& NewName);
    Q_INVOKABLE qint32 Save();
    Q_INVOKABLE qint32 Delete();
    TW3Lib::Category* Category() const { return nullptr; }
    void setCategory(TW3Lib::Category*) {}
    TW3Lib::UserGroups* Groups() const { return nullptr; }
    QVariant DateDeleted() const { return QVariant(); }
    bool IsDeleted() const { return false; }

    // Library-internal: an id without a row leaves the empty row; nothing is reported.
    void Load(qint32 ID);

protected:
    QString tableName() const override { return QStringLiteral("users"); }
};

} // namespace TW3Lib
