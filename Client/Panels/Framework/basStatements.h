#pragma once

#include <QString>
#include <QStringList>

// Statements that panels build from the statement texts of the language file: the one
// routine that writes a value into statement text, and the one that reads an id list.
namespace Panels::basStatements {

// A text value for a place between single quotes of a template: every quote doubled.
QString quoted(const QString& text);
// "12, 7,3" as "12,7,3"; empty unless the text is whole numbers separated by commas, so that
// nothing but digits and commas ever reaches a statement from an id list.
QString idList(const QString& text);
// The template with "%1".."%n" replaced by the values in one pass, so that a value holding
// "%2" is never filled again.
QString fill(const QString& statement, const QStringList& values);

} // namespace Panels::basStatements
