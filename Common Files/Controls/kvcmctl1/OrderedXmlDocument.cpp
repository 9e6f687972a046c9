/*
 * Turns the reader's stream of XML tokens into a tree of nodes. load hands a file's bytes to
 * parse, which empties the previous tree and then appends nodes to whichever element is innermost
 * at the time. A failure leaves no nodes, only the error text and line. Child and attribute
 * lookups return pointers into the tree, so these last only until the next load or parse, or until
 * the document is destroyed.
 */
#include "OrderedXmlDocument.h"

#include <QFile>
#include <QXmlStreamReader>

const OrderedXmlNode* OrderedXmlNode::child(int index) const
{
    return index >= 0 && index < childCount() ? &children[size_t(index)] : nullptr;
}

const QString* OrderedXmlNode::attribute(int index) const
{
    return index >= 0 && index < attributes.size() ? &attributes[index].second : nullptr;
}

const QString* OrderedXmlNode::attribute(const QString& name) const
{
    for (const auto& attribute : attributes) {
        if (attribute.first == name)
            return &attribute.second;
    }
    return nullptr;
}

QString OrderedXmlNode::text() const
{
    QString result;
    appendText(result);
    // Only the ends of the joined text are trimmed; white space inside it stays.
    return result.trimmed();
}

void OrderedXmlNode::appendText(QString& into) const
{
    if (kind == Kind::Text) {
        into += value;
        return;
    }
    // Comments, processing instructions and the like add nothing, so text() called on one of them
    // is empty.
    if (kind != Kind::Element)
        return;
    for (const auto& node : children)
        node.appendText(into);
}

OrderedXmlDocument::~OrderedXmlDocument()
{
    // Letting the members destroy themselves would recurse once per level of nesting.
    clear();
}

void OrderedXmlDocument::clear()
{
    std::vector<OrderedXmlNode> pending;
    pending.swap(m_document.children);
    while (!pending.empty()) {
        std::vector<OrderedXmlNode> below;
        // The children are detached before their parent is popped, so its destructor finds nothing
        // below it to recurse into.
        below.swap(pending.back().children);
        pending.pop_back();
        for (OrderedXmlNode& node : below)
            pending.push_back(std::move(node));
    }
    m_document = {};
}

bool OrderedXmlDocument::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        m_errorString = file.errorString();
        m_errorLine = 0;
        return false;
    }
    return parse(file.readAll());
}

bool OrderedXmlDocument::parse(const QByteArray& content)
{
    clear();
    m_errorString.clear();
    m_errorLine = 0;

    QXmlStreamReader xml(content);
    // The path from the document down to the innermost open element. These raw pointers stay valid
    // because only the last one's children grow: an element gets no further siblings until it is
    // popped, so the vector that holds it is not reallocated while it is open.
    std::vector<OrderedXmlNode*> open{&m_document};
    const auto add = [&open](OrderedXmlNode::Kind kind, const QString& name,
                             const QString& value) -> OrderedXmlNode& {
        auto& siblings = open.back()->children;
        siblings.push_back({kind, name, value, {}, {}});
        return siblings.back();
    };

    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            // The version is empty when the file has no declaration; no node is added then, and
            // position 0 goes to whatever comes first.
            if (!xml.documentVersion().isEmpty())
                add(OrderedXmlNode::Kind::Declaration, QStringLiteral("xml"), QString());
            break;
        case QXmlStreamReader::DTD:
            add(OrderedXmlNode::Kind::DocumentType, xml.dtdName().toString(),
                xml.text().toString());
            break;
        case QXmlStreamReader::StartElement: {
            // The element's name loses its namespace prefix while attributes keep theirs: a:b is
            // stored as b, but its attribute c:d as c:d.
            auto& element = add(OrderedXmlNode::Kind::Element, xml.name().toString(), QString());
            for (const auto& attribute : xml.attributes())
                element.attributes.append(
                    {attribute.qualifiedName().toString(), attribute.value().toString()});
            open.push_back(&element);
            // The document node counts too: 256 nested elements make 257 entries and pass, one
            // more makes 258 and raises the error, which ends the loop through atEnd().
            if (open.size() > size_t(kMaximumDepth) + 1)
                xml.raiseError(QStringLiteral("Elements are nested more than %1 levels deep.")
                                   .arg(kMaximumDepth));
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            if (xml.isWhitespace())
                break;
            auto& siblings = open.back()->children;
            // Text split by entities or character data sections is still one node.
            if (!siblings.empty() && siblings.back().kind == OrderedXmlNode::Kind::Text)
                siblings.back().value += xml.text();
            else
                add(OrderedXmlNode::Kind::Text, QString(), xml.text().toString());
            break;
        }
        case QXmlStreamReader::Comment:
            add(OrderedXmlNode::Kind::Comment, QString(), xml.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            add(OrderedXmlNode::Kind::ProcessingInstruction,
                xml.processingInstructionTarget().toString(),
                xml.processingInstructionData().toString());
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        m_errorString = xml.errorString();
        m_errorLine = xml.lineNumber();
        // Drops the partly built tree, so that callers don't take half a document for a whole one.
        clear();
        return false;
    }
    return true;
}
