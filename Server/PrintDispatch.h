#pragma once

#include <QString>

class QObject;

// The last step of every printout: a finished document or a run report goes to the printer,
// a file, the screen preview, a mail or the desktop.
namespace TW3Lib::basServer {

// Sends a document (Documents::Document) or a report (Reports::ActiveReport) to one target
// (twPrintToEnum). `name` is the file the host chose for File and the item's name otherwise;
// `path` returns the file written (the preview file for Screen). A document is closed by
// Printer and Screen; File, Desktop and the mail targets leave it to CloseWordDocument.
// 0; -999904 when mail is not set up; -9999905 when the export filter is missing; -999901
// for any other failure, and for the fax targets, which have no service here.
int DispatchPrint(QObject* item, int target, const QString& name, QString& path,
                  const QString& sendTo, const QString& subject, const QString& body);

// Throws a print failure when a file target's folder is missing or cannot take the file:
// called before a report is rendered, which takes long for a big one.
void CheckPrintTarget(int target, const QString& name);

// Writes a report's pages through an export filter (twReportExportType); the file name gets
// the filter's extension when it lacks it. 0, -9999905 without the filter, -999901 when the
// file could not be written.
int ExportReport(QObject* report, QString& fileName, int exportType);

} // namespace TW3Lib::basServer
