/*
 * Turns a chapter tree into a flat list of variants and back, so that a dialog can work on its own
 * copy. collect() writes one entry per item with its key, text, parent's key and tag, and
 * rebuild() links the entries again through the parent keys. Both rely on the same two data roles,
 * which keyOf() and tagOf() read.
 */
#include "ChapterNode.h"

#include <QHash>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariantMap>

QVariant ChapterNode::toVariant() const
{
    return QVariantMap{{QStringLiteral("key"), key},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("parentKey"), parentKey},
                       {QStringLiteral("tag"), tag}};
}

// Reads the names that toVariant() writes, so both must change together. A missing name, or a
// value that is no map, gives empty strings.
ChapterNode ChapterNode::fromVariant(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    return {map.value(QStringLiteral("key")).toString(),
            map.value(QStringLiteral("text")).toString(),
            map.value(QStringLiteral("parentKey")).toString(),
            map.value(QStringLiteral("tag")).toString()};
}

namespace ChapterNodes {

// No item gives an empty key. collect() relies on this: a top-level item has no parent, so its
// parentKey comes out empty.
QString keyOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QString tagOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole + 1).toString() : QString();
}

QVariantList collect(const QTreeWidget& tree)
{
    QVariantList nodes;
    // The iterator walks depth first, so a parent always comes before its children.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        nodes.append(ChapterNode{keyOf(item), item->text(0), keyOf(item->parent()), tagOf(item)}
                         .toVariant());
    }
    return nodes;
}

void rebuild(QTreeWidget& tree, const QVariantList& nodes)
{
    tree.clear();
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const QVariant& value : nodes) {
        const ChapterNode node = ChapterNode::fromVariant(value);
        QTreeWidgetItem* parent = node.parentKey.isEmpty() ? nullptr : byKey.value(node.parentKey);
        // A skipped node never enters byKey, so its own children find no parent either and the
        // whole branch is left out.
        if (!node.parentKey.isEmpty() && !parent)
            continue;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setText(0, node.text);
        item->setData(0, Qt::UserRole, node.key);
        item->setData(0, Qt::UserRole + 1, node.tag);
        // Registered after creation for the entries that follow: with ROOT, then Soups below ROOT,
        // then Cold below Soups, each parent is found here.
        byKey.insert(node.key, item);
    }
    tree.expandAll();
}

QTreeWidgetItem* find(const QTreeWidget& tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        // Keys are compared exactly, with case; should two items share a key, the first in
        // depth-first order is returned.
        if (keyOf(*it) == key)
            return *it;
    }
    return nullptr;
}

} // namespace ChapterNodes
