/*
 * Reads a glossary entry and, on demand, its category and picture. Both are kept after the first
 * successful read, and rowLoaded drops them so that a newly loaded row does not show those of the
 * previous one.
 */
#include "Glossary.h"

#include "Application.h"
#include "Category.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Variant.h"

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

Glossary::Glossary(QObject* parent) : Record(parent) {}

Glossary::~Glossary() = default;

bool Glossary::Load(qint32 ID)
{
    return loadRow(ID);
}

void Glossary::rowLoaded()
{
    m_category.reset();
    m_picture = QImage();
}

TW3Lib::Category* Glossary::Category()
{
    // The entry owns this record; a pointer handed out earlier ends when rowLoaded resets it.
    if (!m_category) {
        auto category = std::make_unique<TW3Lib::Category>();
        category->Init(m_application);
        m_category = std::move(category);
    }
    // An empty category is filled as soon as the row names one; a category with an id is not read
    // again.
    if (m_category->ID() == 0 && CategoryID() > 0)
        m_category->Load(CategoryID());
    return m_category.get();
}

// The bytes are read into an image in memory: no temporary file is written.
QImage Glossary::Picture()
{
    if (!m_picture.isNull())
        return m_picture;
    try {
        // Without an id there is no row to ask for, so no query is made.
        if (ID() <= 0)
            return {};
        KvADO::Database* db = database();
        OpenRows row(db,
                     db->OpenRecordset(
                         QStringLiteral("SELECT picture FROM glossary_ingredients WHERE id = ?"),
                         QVariantList{ID()}));
        if (!row || row->isEOF())
            return {};
        const QVariant bytes = row->Fields()->Item(QStringLiteral("picture"))->Value();
        if (Vb::isNull(bytes))
            return {};
        QImage picture;
        if (picture.loadFromData(bytes.toByteArray()))
            m_picture = picture;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Picture"), error);
    }
    return m_picture;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
