/*
 * Turns the bytes of a document into text once and keeps that text, together with the offsets at
 * which each recipe element starts and ends. The constructor does the decoding and the offset
 * pass; a recipe is later cut out of the kept text by its offsets, so the two must stay in step.
 * Nested recipes are listed too, each after the one that holds it. The search for element texts is
 * a second pass over the same text and leaves the list alone.
 */
#include "MasterCookDocument.h"

#include "ImportText.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace ImpExp {

namespace {

const QString recipeTag = QStringLiteral("RcpE");

QString documentText(const QByteArray& bytes)
{
    static const QRegularExpression declaration(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    // A declaration is short: its encoding is looked for near the start only.
    const QByteArray start = bytes.left(1024);
    // Without "?>" in these bytes the head stays empty and decodeBytes settles the encoding. The
    // head is lowercased, so "UTF-8" counts as well.
    const qsizetype end = start.indexOf("?>");
    const QByteArray head = end >= 0 ? start.left(end).toLower() : QByteArray();
    const bool byteOrderMark = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                               bytes.startsWith("\xFE\xFF");
    QString text = head.contains("utf-8") && !byteOrderMark ? QString::fromUtf8(bytes)
                                                            : ImportText::decodeBytes(bytes);
    text.remove(declaration);
    return text;
}

} // namespace

MasterCookDocument::MasterCookDocument(const QByteArray& bytes) : m_text(documentText(bytes))
{
    QXmlStreamReader reader(m_text);
    QList<qsizetype> open; // the recipes whose end is still to come
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > MaxDepth) {
                m_tooDeep = true;
                // raiseError makes hasError() true, so this stop reaches m_error and m_errorLine
                // like a parse error does.
                reader.raiseError(QStringLiteral("nested deeper than %1").arg(MaxDepth));
                break;
            }
            if (reader.name() == recipeTag) {
                // An attribute value never holds "<": the last one before the offset opens
                // the element.
                const qsizetype start =
                    m_text.lastIndexOf(QLatin1Char('<'), reader.characterOffset() - 1);
                // The root is at depth 1, so depth 2 marks its direct children, the ones
                // childRecipeNamed looks at.
                m_recipes.append({reader.attributes().value(QStringLiteral("name")).toString(),
                                  start, -1, depth == 2});
                open.append(m_recipes.size() - 1);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The recipe opened last closes first, so an inner recipe gets its end before the one
            // around it.
            if (reader.name() == recipeTag && !open.isEmpty())
                m_recipes[open.takeLast()].end = reader.characterOffset();
            --depth;
        }
    }
    if (reader.hasError()) {
        m_error = reader.errorString();
        m_errorLine = reader.lineNumber();
    }
    // This must wait until the pass is over: the open list holds indexes that a removal would
    // shift.
    m_recipes.removeIf([](const Recipe& recipe) { return recipe.end < 0; });
}

qsizetype MasterCookDocument::childRecipeNamed(const QString& name) const
{
    for (qsizetype index = 0; index < m_recipes.size(); ++index) {
        if (m_recipes.at(index).child && m_recipes.at(index).name == name)
            return index;
    }
    return -1;
}

QDomDocument MasterCookDocument::recipe(qsizetype index) const
{
    const Recipe& recipe = m_recipes.at(index);
    QDomDocument document;
    if (!document.setContent(m_text.mid(recipe.start, recipe.end - recipe.start)))
        return QDomDocument();
    return document;
}

QStringList MasterCookDocument::texts(const QString& tag) const
{
    QStringList found;
    QXmlStreamReader reader(m_text);
    int depth = 0;
    while (!reader.atEnd() && depth <= MaxDepth) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (reader.name() == tag) {
            // This also consumes the element's end tag, so the depth is lowered here and not by
            // the EndElement branch. Elements of the same tag inside it add to its text and are
            // not listed themselves.
            found.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
            --depth;
        }
    }
    return found;
}

} // namespace ImpExp
