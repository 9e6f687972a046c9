#pragma once

#include <QSet>
#include <QString>

namespace ImpExp {

// Folders, names and extensions of the files an export writes. A name never leads out of
// its folder: separators and the other characters a file name cannot hold are removed, and a
// name of dots alone counts as no name.
class ExportPath
{
public:
    // The extension of a target (".SFX" and so on) when `fileName` does not end in it yet.
    static QString extension(qint32 exportFile, const QString& fileName);
    // Completes the folder (documents folder when empty, ends with "/") and the name (cleaned,
    // "Export" and the time stamp when empty, shortened to fit, the target's extension).
    static void prepare(qint32 exportFile, QString& folder, QString& fileName);
    // The name without separators, the characters file names cannot hold, control and format
    // characters; other white space becomes blanks.
    static QString cleanFileName(const QString& name);
    // The name shortened on whole characters so that it and `tail` (an extension, a number)
    // fit the 255 bytes a file name may have.
    static QString fittedName(const QString& name, const QString& tail);
    // The path of a new file: " (2)" and so on before the extension when the name is taken
    // on disk or among the `reserved` paths of files not written yet.
    static QString unusedPath(const QString& folder, const QString& fileName,
                              const QSet<QString>& reserved = {});
    // What a text file of the target holds: `text`, a line break, and a byte order mark
    // for the text exchange format.
    static QByteArray textFileBytes(qint32 exportFile, const QString& text);
    // Writes `text` and a line break to a file named after `fileName` in `folder`; false when
    // there was nothing to write or the file could not be written (`error` tells why).
    static bool writeTextFile(qint32 exportFile, const QString& folder, const QString& fileName,
                              const QString& text, bool uniqueName, QString* error = nullptr);
};

} // namespace ImpExp
