#pragma once

#include "AttachedRows.h"
#include "Property.h"

namespace TW3Lib {

// The user properties of one record.
class Properties : public AttachedRows
{
    Q_OBJECT

public:
    explicit Properties(QObject* parent = nullptr);

    int Class() const override { return twProperties; }

    // The property of that exact name, or a new one keyed by the name; without a value the
    // property's value is left as it is. None when the name differs only in case from a key
    // already taken.
    Q_INVOKABLE QObject* Add(const QString& Name);
    Q_INVOKABLE QObject* Add(const QString& Name, const QVariant& Value);
    TW3Lib::Property* item(int position) const
    {
        return static_cast<TW3Lib::Property*>(at(position));
    }

protected:
    TW3Lib::ChildRecord* createItem() const override { return new TW3Lib::Property(); }
    QString rowTable() const override { return QStringLiteral("properties"); }

private:
    TW3Lib::Property* add(const QString& Name, const QVariant* Value);
};

} // namespace TW3Lib
