/*
 * Serves the glass record: its name check, the recipe column that refers to it, and its picture.
 * Picture joins the options' folder and the row's file name, reads the image and keeps it for
 * later calls.
 */
#include "Glass.h"

#include "Application.h"
#include "ItemFactory.h"
#include "Options.h"
#include "basServer.h"

#include <QImageReader>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Glass, TW3Lib::Glass);

namespace TW3Lib {

Glass::Glass(QObject* parent) : ReferenceRecord(parent) {}

bool Glass::validate()
{
    return validateName(twErrGlassNoName);
}

QList<UsageCheck> Glass::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("glass_id")},
    };
}

QImage Glass::Picture()
{
    if (!m_picture.isNull())
        return m_picture;
    try {
        const QString file = read<QString>(column("Picture")).trimmed();
        if (file.isEmpty() || !m_application)
            return {};
        QString folder = m_application->Options()->Path(twPathGlasses);
        if (folder.isEmpty())
            return {};
        // The folder may come with or without its final slash: "glasses" and "flute" give
        // "glasses/flute".
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QString path = folder + file;
        if (!basServer::FileExists(path))
            return {};
        // The content decides the format: stored names need not carry an extension.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        m_picture = reader.read();
    } catch (...) {
        // Any failure leaves a null image, so the caller sees no exception and the next call tries
        // again.
        m_picture = QImage();
    }
    return m_picture;
}

} // namespace TW3Lib
