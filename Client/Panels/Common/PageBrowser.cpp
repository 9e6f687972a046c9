#include "PageBrowser.h"

#include "HtmlBodyElements.h"

#include <QStringDecoder>
#include <QTextDocument>

PageBrowser::PageBrowser(QWidget* parent) : QTextBrowser(parent) {}

void PageBrowser::setTaskBarColour(const QColor& colour)
{
    if (colour == m_taskBarColour)
        return;
    m_taskBarColour = colour;
    if (!source().isEmpty())
        reload();
}

QString PageBrowser::hexColour(const QColor& colour)
{
    return colour.name(QColor::HexRgb).mid(1).toUpper();
}

QString PageBrowser::coloured(const QString& page) const
{
    const HtmlBodyElements body(page);
    if (!body.lastHasClass(QStringLiteral("frameLeft")))
        return page;
    return body.withFirstBackground(QLatin1Char('#') + hexColour(m_taskBarColour));
}

QVariant PageBrowser::loadResource(int type, const QUrl& name)
{
    const QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || !resource.isValid())
        return resource;
    if (resource.typeId() == QMetaType::QString)
        return coloured(resource.toString());
    // Decoded as the browser decodes a page: by its declared encoding, else as UTF-8.
    const QByteArray bytes = resource.toByteArray();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    return coloured(decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromUtf8(bytes));
}
