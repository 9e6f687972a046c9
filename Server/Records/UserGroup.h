#pragma once

#include "twEnums.h"

#include <QObject>

namespace TW3Lib {

class Group;

// One group of a user's groups. Declared only: it keeps nothing and answers with fixed values.
class UserGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::Group* Group READ Group WRITE setGroup)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Group.h")

public:
    explicit UserGroup(QObject* parent = nullptr);

    void setGroup(TW3Lib::Group*) {}
    TW3Lib::Group* Group() const { return nullptr; }
    int Class() const { return twUserGroup; }
};

} // namespace TW3Lib
