#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QTreeWidget;
class QTreeWidgetItem;

// A node of a cookbook's chapter tree as the chapter dialogs receive it: the dialogs copy the
// tree from these values and hand back a node's key, which the panel maps to its own node.
struct ChapterNode
{
    QString key;
    QString text;
    QString parentKey; // empty for the root
    QString tag;       // the chapter record's key in the cookbook's chapters

    QVariant toVariant() const;
    static ChapterNode fromVariant(const QVariant& value);
};

namespace ChapterNodes {

// The key of the tree's root node, the cookbook itself.
inline const QString kRootKey = QStringLiteral("ROOT");

// Every node of the tree, parents before their children.
QVariantList collect(const QTreeWidget& tree);
// Builds the tree from the nodes (parents first); a node whose parent is missing is left out.
// Each item keeps its key in Qt::UserRole and its tag in Qt::UserRole + 1.
void rebuild(QTreeWidget& tree, const QVariantList& nodes);
QString keyOf(const QTreeWidgetItem* item);
QString tagOf(const QTreeWidgetItem* item);
// The item of that key, none when the tree has none.
QTreeWidgetItem* find(const QTreeWidget& tree, const QString& key);

} // namespace ChapterNodes
