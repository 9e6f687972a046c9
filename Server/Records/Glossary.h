#pragma once

#include "Record.h"

#include <QImage>
#include <memory>

namespace TW3Lib {

class Category;

namespace GlossaryColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"cat_id", "CategoryID", Long, Silent},     {"ing_desc", "Description", Text, Silent},
    {"percent", "Percent", Text, Silent},       {"us_proof", "USProof", Text, Silent},
    {"uk_proof", "UKProof", Text, Silent},      {"flavour", "Flavor", Text, Silent},
    {"country", "Country", Text, Silent},       {"brand_yn", "IsBrand", Boolean, Silent},
    {"NDB_No", "NDBNo", Text, Silent},          {"resize_yn", "IsResizeable", Boolean, Silent},
    {"system_yn", "IsSystem", Boolean, Silent},
};
} // namespace GlossaryColumns

// A reference description of an ingredient or product (a row of "glossary_ingredients" in the
// glossary database): description, category, strength, flavour, origin, brand, picture and
// USDA number. Entries are shipped data: the library only reads them. An ingredient reaches
// its entry through Ingredient::Glossary.
class Glossary : public Record
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::Category* Category READ Category STORED false)
    Q_PROPERTY(qint32 CategoryID READ CategoryID)
    Q_PROPERTY(QString Description READ Description)
    Q_PROPERTY(QString Percent READ Percent)
    Q_PROPERTY(QString USProof READ USProof)
    Q_PROPERTY(QString UKProof READ UKProof)
    Q_PROPERTY(QString Flavor READ Flavor)
    Q_PROPERTY(QString Country READ Country)
    Q_PROPERTY(bool IsBrand READ IsBrand)
    Q_PROPERTY(QImage Picture READ Picture STORED false)
    Q_PROPERTY(QString NDBNo READ NDBNo)
    Q_PROPERTY(bool IsResizeable READ IsResizeable)
    Q_PROPERTY(bool IsSystem READ IsSystem)
    Q_MOC_INCLUDE("Category.h")

public:
    RECORD_COLUMNS(GlossaryColumns::table)

    explicit Glossary(QObject* parent = nullptr);
    ~Glossary() override;

    int Class() const override { return twGlossary; }

    // The entry's category, read on first use; an empty category (id 0) when it has none.
    TW3Lib::Category* Category();
    RECORD_COLUMN_READ(qint32, CategoryID)
    RECORD_COLUMN_READ(QString, Description)
    RECORD_COLUMN_READ(QString, Percent)
    RECORD_COLUMN_READ(QString, USProof)
    RECORD_COLUMN_READ(QString, UKProof)
    RECORD_COLUMN_READ(QString, Flavor)
    RECORD_COLUMN_READ(QString, Country)
    RECORD_COLUMN_READ(bool, IsBrand)
    // The entry's picture, read from the database once found; a null image while the entry
    // has none (each get asks again) or it cannot be read.
    QImage Picture();
    RECORD_COLUMN_READ(QString, NDBNo)
    RECORD_COLUMN_READ(bool, IsResizeable)
    RECORD_COLUMN_READ(bool, IsSystem)

    // Library-internal: true when the entry was found.
    bool Load(qint32 ID);

protected:
    QString tableName() const override { return QStringLiteral("glossary_ingredients"); }
    void rowLoaded() override;

private:
    std::unique_ptr<TW3Lib::Category> m_category;
    QImage m_picture;
};

} // namespace TW3Lib
