/*
 * Picks and loads the template text for an export and lays out plain text in fixed widths.
 * ReadExportTemplate has templateFileOf choose a file by data kind and target, looks for it in
 * exportTemplatesFolder and returns it with uniform line ends. A template that cannot be had comes
 * back as empty text, not as an error. The folder and the maker's address depend on the
 * application in the shared import state and have a fallback when it is null; the other functions
 * use only their arguments.
 */
#include "ExportTemplate.h"

#include "Application.h"
#include "ExportEnums.h"
#include "ImportState.h"
#include "Options.h"
#include "Paths.h"
#include "Variant.h"

#include <QDir>
#include <QFile>

namespace ImpExp {

namespace {

const QString kTemplateLineEnd = QStringLiteral("\r\n");

// Without an application, or with no templates path in its options, the Templates folder under the
// program folder is used.
QString exportTemplatesFolder()
{
    TW3Lib::Application* application = state().Application;
    const QString folder =
        application ? application->Options()->Path(TW3Lib::twPathTemplates) : QString();
    return folder.isEmpty() ? Platform::Paths::programFolder() + QStringLiteral("/Templates")
                            : Platform::Paths::toInternal(folder);
}

const char* templateFileOf(qint32 dataKind, qint32 exportFile)
{
    // Shopping lists have one template for every target, so they are decided before exportFile is
    // looked at.
    if (dataKind == twDataShopping)
        return "Standard/_twShoppingExportFile.dat";
    if (dataKind != twDataRecipes)
        return nullptr;
    if (exportFile == twExportFileTextCommon)
        return "Standard/_twExportFile.dat";
    if (exportFile == twExportFileWebPage)
        return "Standard/_twExportHTML.htm";
    return nullptr;
}

} // namespace

QString ExportTemplate::ReadExportTemplate(qint32 lType, qint32 lFile)
{
    const char* name = templateFileOf(lType, lFile);
    if (!name)
        return {};
    QFile file(QDir(exportTemplatesFolder()).filePath(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Whatever the file's own line ends, the documents end their lines in CR LF.
    QString content = QString::fromUtf8(file.readAll());
    // Reducing to LF first keeps existing pairs whole: going straight to CR LF would turn "\r\n"
    // into "\r\r\n".
    content.replace(kTemplateLineEnd, QStringLiteral("\n"));
    content.replace(QLatin1Char('\n'), kTemplateLineEnd);
    return content;
}

QString ExportTemplate::NzText(const QVariant& value)
{
    return Vb::isNull(value) || Vb::isEmpty(value) ? QString() : Vb::CStr(value);
}

QString ExportTemplate::CenterText(const QString& sText, int iWidth)
{
    const QString trimmed = sText.trimmed();
    // Width 10 and a text of 5 give (10 - 5) / 2 = 2 blanks; none are added on the right.
    const qsizetype blanks = std::max<qsizetype>(0, (iWidth - trimmed.size()) / 2);
    return QString(blanks, QLatin1Char(' ')) + trimmed;
}

QString ExportTemplate::PadRight(const QString& sText, int iWidth, QChar sFill)
{
    return sText.size() < iWidth ? sText + QString(iWidth - sText.size(), sFill)
                                 : sText.left(iWidth);
}

QString ExportTemplate::PadLeft(const QString& sText, int iWidth, QChar sFill)
{
    return sText.size() < iWidth ? QString(iWidth - sText.size(), sFill) + sText
                                 : sText.left(iWidth);
}

QString ExportTemplate::WrapText(const QString& sText, int iWidth)
{
    QString result;
    qsizetype start = 0;
    qsizetype lastBlank = -1;
    for (qsizetype at = 0; at + 1 < sText.size(); ++at) {
        // The blank is noted before the width test, so one just past the width still ends the
        // line: at width 5, "abcde fgh" breaks after "abcde".
        if (sText.at(at) == QLatin1Char(' '))
            lastBlank = at;
        if (at != start + iWidth)
            continue;
        // A line without a blank is cut at the width.
        const qsizetype end = lastBlank >= start ? lastBlank + 1 : at;
        result += sText.mid(start, end - start).trimmed() + kTemplateLineEnd;
        start = end;
        while (start < sText.size() && sText.at(start) == QLatin1Char(' '))
            ++start;
    }
    return result + sText.mid(start).trimmed() + kTemplateLineEnd;
}

QString ExportTemplate::productName(qint32 edition)
{
    switch (edition) {
    case 0:
    case 1:
        return QStringLiteral("Tapwell");
    case 2:
        return QStringLiteral("Nutrilo");
    case 3:
        return QStringLiteral("Corkvale");
    case 4:
    case 5:
        return QStringLiteral("Pantrio");
    default:
        return {};
    }
}

QString ExportTemplate::makerAddress()
{
    TW3Lib::Application* application = state().Application;
    return application ? application->Options()->DefaultURL() : QString();
}

} // namespace ImpExp
