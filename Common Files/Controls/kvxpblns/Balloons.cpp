/*
 * Creates balloons and keeps them in a keyed list. Item and Remove both resolve their argument
 * through positionOf, where 0 means absent, so the list is only asked for positions it holds.
 */
#include "Balloons.h"

#include "Balloon.h"
#include "Component.h"
#include "ErrorBox.h"

PANTRIO_COMPONENT("kvxpblns.Balloons", Balloons);

Balloons::Balloons(QObject* parent) : QObject(parent) {}

Balloon* Balloons::Add(QObject* Control, int BalloonTipIcon, const QString& BalloonTipTitle,
                       const QString& BalloonTipText, const QString& CueBanner, qint32 Notify,
                       const QString& sKey)
{
    auto* balloon = new Balloon(this);
    // The control comes before the cue banner, because setCueBanner can show its text at once only
    // on a field that is already set.
    balloon->setControl(Control);
    balloon->setBalloonTipIcon(BalloonTipIcon);
    balloon->setBalloonTipTitle(BalloonTipTitle);
    balloon->setBalloonTipText(BalloonTipText);
    balloon->setCueBanner(CueBanner);
    balloon->setNotify(Notify);
    Balloon* added = nullptr;
    kvxpblns::trapErrors("Balloons", "Add", [&] {
        m_items.Add(balloon, sKey);
        added = balloon;
    });
    // Still null when the list refused the key by throwing; the balloon never entered the list and
    // is discarded.
    if (!added)
        delete balloon;
    return added;
}

Balloon* Balloons::Item(const QVariant& vntIndexKey)
{
    const int position = positionOf(vntIndexKey);
    return position > 0 ? m_items.Item(position) : nullptr;
}

void Balloons::Remove(const QVariant& vntIndexKey)
{
    const int position = positionOf(vntIndexKey);
    if (position == 0)
        return;
    Balloon* balloon = m_items.Item(position);
    m_items.Remove(position);
    // Deferred deletion keeps the balloon alive for calls still running on it, such as its own
    // event filter.
    balloon->deleteLater();
}

QString Balloons::Version() const
{
    return kvxpblns::libraryVersion();
}

int Balloons::positionOf(const QVariant& indexKey) const
{
    // A text is always a key: "2" looks up the key "2", while the number 2 means the second
    // balloon.
    if (indexKey.typeId() == QMetaType::QString)
        return m_items.IndexOf(indexKey.toString());
    bool isNumber = false;
    const int position = indexKey.toInt(&isNumber);
    return isNumber && position >= 1 && position <= m_items.Count() ? position : 0;
}
