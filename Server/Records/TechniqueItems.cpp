/*
 * Builds new steps for a technique and lists stored ones by their counter.
 */
#include "TechniqueItems.h"

#include "Application.h"

namespace TW3Lib {

TechniqueItems::TechniqueItems(QObject* parent) : RecordCollection<TechniqueItem>(parent) {}

QString TechniqueItems::loadStatement() const
{
    return QStringLiteral("SELECT id FROM techniques_text WHERE technique_id = ? ORDER BY counter");
}

TechniqueItem* TechniqueItems::Add(const QString& Text, qint16 Order, QString* Key)
{
    auto* step = new TechniqueItem();
    try {
        step->Init(m_application);
        step->setText(Text);
        // With three steps listed, Order 0 gives 4, while Order 2 stays 2 and moves no other step.
        step->setOrder(Order > 0 ? Order : static_cast<qint16>(Count() + 1));
    } catch (const std::exception& error) {
        // The step is not in the collection yet, so it must be freed here.
        delete step;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    return static_cast<TechniqueItem*>(appendNew(step, Key));
}

} // namespace TW3Lib
