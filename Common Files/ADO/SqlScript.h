#pragma once

#include <QStringList>

namespace KvADO {

// A script of SQL statements taken apart as SQLite reads it: a ";" inside a quoted text, a
// quoted name, a comment or a trigger's body ends no statement.
class SqlScript
{
public:
    // The statements in order, each without its ";", the blanks around it and the comments
    // before it (the text SQLite keeps of a CREATE statement). Blank statements are left out;
    // text after the last ";" counts as a last statement.
    static QStringList statements(const QString& script);

private:
    static QString withoutOuterComments(const QString& statement);
};

} // namespace KvADO
