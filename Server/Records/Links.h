#pragma once

#include "AttachedRows.h"
#include "Link.h"

namespace TW3Lib {

// The user links of one record.
class Links : public AttachedRows
{
    Q_OBJECT

public:
    explicit Links(QObject* parent = nullptr);

    int Class() const override { return twLinks; }

    // The link of that exact name, updated, or a new one keyed by the name; none when the
    // name differs only in case from a key already taken.
    Q_INVOKABLE QObject* Add(const QString& Name, const QString& Value = QString(),
                             const QString& Notes = QString());
    Link* item(int position) const { return static_cast<Link*>(at(position)); }

protected:
    TW3Lib::ChildRecord* createItem() const override { return new Link(); }
    QString rowTable() const override { return QStringLiteral("links"); }
};

} // namespace TW3Lib
