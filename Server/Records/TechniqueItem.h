#pragma once

#include "ChildRecord.h"

#include <QStringList>

namespace TW3Lib {

namespace TechniqueItemColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"notes", "Text", Text, Silent},
    {"counter", "Order", Variant, Silent},
};
} // namespace TechniqueItemColumns

// One step of a technique: its text and the media files that illustrate it. A row of the
// table "techniques_text"; the links are rows of "techniques_links", rewritten with the step.
class TechniqueItem : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder STORED false)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QStringList Links READ Links WRITE setLinks STORED false)
    Q_PROPERTY(bool ToDelete READ ToDelete WRITE setToDelete STORED false)

public:
    RECORD_COLUMNS(TechniqueItemColumns::table)

    explicit TechniqueItem(QObject* parent = nullptr);

    int Class() const override { return twTechniqueItem; }

    qint16 Order() const;
    void setOrder(qint16 order);
    RECORD_COLUMN(QString, Text, setText)
    // The full paths of the step's media files, in their order.
    QStringList Links() const { return m_links; }
    void setLinks(const QStringList& links);

    // Library-internal. Load also reads the links; Save stores the row, then replaces the
    // stored links by the step's own.
    bool Load(qint32 ID) override;
    bool Save() override;
    qint32 TechniqueID() const { return ParentID(); }
    void setTechniqueID(qint32 techniqueId) { setParentID(techniqueId); }

protected:
    QString tableName() const override { return QStringLiteral("techniques_text"); }
    QString parentColumn() const override { return QStringLiteral("technique_id"); }

private:
    QStringList m_links;
};

} // namespace TW3Lib
