#pragma once

#include "KeyedCollection.h"
#include "MessageSink.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

class QWidget;

namespace kvcmnfnc {
class Cmn;
}
namespace Resource {
class Helper;
}
namespace TW3Lib {
class Application;
class Namespace;
class Options;
} // namespace TW3Lib

// The start-up module of the main program: who the program is, the values start-up fixes for
// the whole process, and the database opening that start-up and the database commands share.
namespace basMain {

// The routing table read from "panels.ini": "<panel type>.<task or form>" -> target.
using TaskMapList = Platform::KeyedCollection<QString>;

QString ProgramTitle(); // "Pantrio"
QString CommentsText(); // first part of the language file's name
QString ProductName();  // "2007pt"
QString CompanyName();
int VersionMajor();
int VersionMinor();
int VersionRevision();
constexpr qint16 kEdition = 4;

// The folder that holds the program, without a trailing separator.
QString ProgramFolder();
// The program file itself (the update utility restarts it from there).
QString ExecutablePath();
// "SOFTWARE\<company>\<title>": the installation's version records.
QString ProductKey();
// "SOFTWARE\<company>\<title>\<version>" for any version text.
QString AppKeyFor(const QString& versionText);

// Set once by start-up and read by every window of the program.
struct ProgramValues
{
    QString VersionText;
    QString AppKey;
    qint16 Edition = kEdition;
    QString LanguageCode;
    QPointer<kvcmnfnc::Cmn> Cmn;
    QPointer<Resource::Helper> Helper;
    QPointer<TW3Lib::Application> Application;
    QString PackageCode;
    QString UpgradeCode;
    QString UpdateUtilityPath; // ends with a separator; empty when not installed
    bool HasLearningModule = false;
    QPointer<TW3Lib::Namespace> Namespace; // owned by Application as its session
    std::unique_ptr<TaskMapList> TaskMap;
};

ProgramValues& Globals();

// The business library's settings, or null while it is not created.
TW3Lib::Options* ProgramOptions();
// Plays one of the program's sounds; nothing while the business library is not created.
void PlaySound(int sound);
// A text of the language file, with `parameter` for its "%1"; empty while there is none.
QString Translate(int id, const QVariant& parameter = QVariant());
// A message box titled with the program's name; the answer the user gave.
Platform::MessageAnswer
ShowMessage(const QString& text, Platform::MessageRequest::Icon icon,
            Platform::MessageRequest::Buttons buttons = Platform::MessageRequest::Buttons::Ok,
            bool beep = false);

// The default user database: "Resource.box" in the data folder.
QString DefaultDatabasePath();

// Makes `Path` (or the default user database when it is blank) the current database and logs
// on with the shared credentials; then brings occurrences and the pantry up to date. False when
// the database cannot be opened or logged on. A missing default database is first created from
// the empty template; an existing file is never replaced.
bool OpenDatabase(const QString& Path);

// Asks where a document printed to a file goes: a PDF or a word-processor document proposed
// under `DefaultName` in the user's documents folder. The chosen path, or empty when the user
// cancelled or the dialog could not be shown.
QString AskPrintFileName(QWidget* owner, const QString& DefaultName, bool Pdf);

// Logs off and releases the program's components: Helper and Cmn first, Application last.
void ReleaseAll();

} // namespace basMain
