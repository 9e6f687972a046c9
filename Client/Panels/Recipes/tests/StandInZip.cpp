/*
 * Writes the collected specs as text and returns 0, or 1 if folder names are still switched on or
 * the file does not open.
 */
#include "StandInZip.h"

#include <Component.h>

#include <QFile>

PANTRIO_COMPONENT("kvbakres.Zip", StandInZip);

qint32 StandInZip::Zip()
{
    QFile archive(zipFile);
    if (storeFolderNames || !archive.open(QIODevice::WriteOnly))
        return 1;
    archive.write(specs.join(QLatin1Char('\n')).toUtf8());
    return 0;
}
