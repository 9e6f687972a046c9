#pragma once

#include <QString>

namespace KvADO {

// The library's log file "Dataloom.log", in the user's state folder. Every line is opened, appended
// and closed on its own: "dd/MM/yyyy HH:mm:ss - <thread id> - text" and a CR LF. Nothing here ever
// fails towards its caller: a line that cannot be written is lost.
class DatabaseLog
{
public:
    static QString fileName();
    // The file the lines go to now.
    static QString filePath();

    // Starts the file afresh (each new Database does): deletes it and writes
    // "Initialized <version>".
    static void start(const QString& version);
    static void write(const QString& text);
};

} // namespace KvADO
