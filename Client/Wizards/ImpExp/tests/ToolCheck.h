#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// Reads a written file back with an outside reader (a Python module of Debian's packages):
// `available` is false, with the reason in `output`, where python3 or the module is missing,
// so that the test can skip saying why.
struct ToolCheck
{
    bool available = false;
    QString output;

    static ToolCheck python(const QString& module, const QString& script,
                            const QStringList& arguments)
    {
        ToolCheck check;
        // Debian's modules are installed for the system's interpreter, whatever else PATH has.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStringLiteral("python3");
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            check.output = QStringLiteral("python3 with the module %1 is not installed "
                                          "(Debian: python3-%1)")
                               .arg(module);
            return check;
        }
        QProcess reader;
        reader.start(python, QStringList{QStringLiteral("-c"), script} + arguments);
        reader.waitForFinished(60000);
        check.available = true;
        check.output = QString::fromUtf8(reader.readAllStandardOutput());
        if (reader.exitCode() != 0)
            check.output += QString::fromUtf8(reader.readAllStandardError());
        return check;
    }
};
