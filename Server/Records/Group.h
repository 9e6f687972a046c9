#pragma once

#include "twEnums.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace TW3Lib {

// A group of users. Declared only: it keeps nothing and answers with fixed values.
class Group : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QVariant DateDeleted READ DateDeleted)
    Q_PROPERTY(bool IsDeleted READ IsDeleted)
    Q_PROPERTY(int Class READ Class)

public:
    explicit Group(QObject* parent = nullptr);

    Q_INVOKABLE qint32 SaveAs(const QString&) { return twRecordSuccess; }
    Q_INVOKABLE qint32 Save() { return twRecordSuccess; }
    Q_INVOKABLE qint32 Delete() { return twRecordSuccess; }
    qint32 ID() const { return 0; }
    QVariant DateDeleted() const { return QVariant(); }
    bool IsDeleted() const { return false; }
    void setName(const QString&) {}
    QString Name() const { return QString(); }
    int Class() const { return twGroup; }

Q_SIGNALS:
    // The record events of the library; none is ever raised.
    void BeforeDelete(QObject* Item, bool* Cancel);
    void PropertyChange(const QString& PropertyName);
    void WriteItem();
};

} // namespace TW3Lib
