#pragma once

#include <QDate>
#include <QPointer>
#include <QString>

namespace TW3Lib {

class Application;
class Options;

// What every class of the library reads: set up by Application, one copy per loaded library.
struct LibraryState
{
    QPointer<QObject> TraceLog; // the error-reporting library's trace, or none
    QString TempFolder;         // ends with a separator
    QDate EmptyDate;            // an optional date at or below it counts as not given
    QString Title;              // the application title the host set
    QString SettingsKey;        // "Software\<company>\<title>\<version>"
    QString WorkgroupPath;
    QString StandardPath;
    QString CommonPath;
    QString NutrientPath; // empty: not installed
    QString GlossaryPath; // empty: not installed
    QString ClientPath;
    TW3Lib::Options* options = nullptr; // owned here: one per loaded library
};

LibraryState& library();

// The folder of the business library file itself ("beside the library"), without separator.
QString libraryFolder();
// The company name of the library's version information.
QString companyName();
// The library's own version: major, minor and revision, e.g. "4.0.88".
QString libraryVersion();

// The shared database credentials: settings whose defaults are the values the shipped
// databases are secured with (SQLite checks none of them).
QString sharedUserName();
QString sharedUserPassword();
QString sharedDatabasePassword();

} // namespace TW3Lib
