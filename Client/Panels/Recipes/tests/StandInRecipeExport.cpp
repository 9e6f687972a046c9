/*
 * Imitates an export by choosing file names from the kind, writing a small file for each and
 * raising the work signals around it. A successful pass leaves its inputs in the static last, and
 * nextError sets the error that makes the result false.
 */
#include "StandInRecipeExport.h"

#include <Component.h>

#include <QDir>
#include <QFile>

PANTRIO_COMPONENT("kvtwwiex.Export", StandInRecipeExport);

StandInRecipeExport StandInRecipeExport::last;
QString StandInRecipeExport::nextError;

bool StandInRecipeExport::Export(int data, int kind)
{
    dataKind = data;
    exportKind = kind;
    m_error = nextError;
    const QStringList ids = criteriaFrom.split(QLatin1Char(','));
    QStringList files;
    // Kind 3 gives one page per ID: "3,7" becomes Recipe3.HTM and Recipe7.HTM.
    if (kind == 3) {
        for (const QString& id : ids)
            files << QStringLiteral("Recipe%1.HTM").arg(id);
    } else if (kind == 0) {
        files << (fileName.isEmpty() ? QStringLiteral("Recipes") : fileName) + ".SFX";
    } else if (!fileName.isEmpty()) {
        files << fileName + ".CEF";
    }
    for (const QString& name : files) {
        bool cancel = false;
        emit WorkItem(1, name, &cancel);
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("recipe " + name.toUtf8());
        emit WorkFile(file.fileName());
    }
    // Copied field by field because a QObject cannot be copied. This comes before fileName is
    // changed below, so last keeps the name the caller gave.
    last.fileName = fileName;
    last.folder = folder;
    last.criteria = criteria;
    last.criteriaType = criteriaType;
    last.criteriaFrom = criteriaFrom;
    last.dataKind = dataKind;
    last.exportKind = exportKind;
    last.application = application;
    // Afterwards the export names the file it wrote, as the real one does.
    if (files.size() == 1)
        fileName = files.first();
    return m_error.isEmpty();
}
