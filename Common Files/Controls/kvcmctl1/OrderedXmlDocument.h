#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <vector>

// One node of an OrderedXmlDocument: children and attributes in document order.
struct OrderedXmlNode
{
    enum class Kind { Declaration, DocumentType, Element, Text, Comment, ProcessingInstruction };

    Kind kind = Kind::Element;
    QString name;
    // Text and comment content, the data of a processing instruction.
    QString value;
    QList<QPair<QString, QString>> attributes;
    std::vector<OrderedXmlNode> children;

    int childCount() const { return static_cast<int>(children.size()); }
    // Null when there is no child at that position (from 0).
    const OrderedXmlNode* child(int index) const;
    // Null when there is no attribute at that position (from 0) or of that name.
    const QString* attribute(int index) const;
    const QString* attribute(const QString& name) const;
    // The text of the node and everything below it, without surrounding white space.
    QString text() const;

private:
    void appendText(QString& into) const;
};

// An XML file read whole into nodes for readers that go by position: the XML declaration is
// node 0 of the document when the file has one, comments, processing instructions and
// non-blank text are nodes, white space between elements is not, and attributes keep their
// order. Entities are resolved by the parser; nothing outside the file is read.
// A file that nests elements deeper than kMaximumDepth does not parse.
class OrderedXmlDocument
{
public:
    // Deeper files are refused: no layout nests more than a few levels.
    static constexpr int kMaximumDepth = 256;

    OrderedXmlDocument() = default;
    OrderedXmlDocument(const OrderedXmlDocument&) = default;
    OrderedXmlDocument& operator=(const OrderedXmlDocument&) = default;
    ~OrderedXmlDocument();

    // False when the file cannot be opened or does not parse; errorString() and errorLine()
    // then say why and where.
    bool load(const QString& path);
    bool parse(const QByteArray& content);

    int childCount() const { return m_document.childCount(); }
    const OrderedXmlNode* child(int index) const { return m_document.child(index); }

    QString errorString() const { return m_errorString; }
    qint64 errorLine() const { return m_errorLine; }

private:
    // Takes the tree apart level by level, without one nested call per level.
    void clear();

    OrderedXmlNode m_document;
    QString m_errorString;
    qint64 m_errorLine = 0;
};
