#include "CatalogueFacts.h"

#include "TestSupport.h"

#include <QFile>

namespace CatalogueFacts {

QStringList catalogueRow(const QString& name)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("Data/Catalogue/ingredients.tsv")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(QLatin1Char('\t'));
        if (fields.size() > 5 && !fields[0].startsWith(QLatin1Char('#')) &&
            (fields[0].compare(name, Qt::CaseInsensitive) == 0 ||
             fields[1].compare(name, Qt::CaseInsensitive) == 0))
            return fields;
    }
    return {};
}

QList<QByteArray> usdaFood(const QString& number)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("Data/usda-sr21/ABBREV.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray start = "~" + number.toLatin1() + "~^";
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith(start))
            return line.split('^');
    }
    return {};
}

} // namespace CatalogueFacts
