/*
 * Checks the rows attached to a record, its links and properties, through the cycle of adding,
 * saving, loading and removing. Both collections find their rows by the owner's table name and id,
 * so the tests save under one owner and load into a fresh collection to see what was really
 * stored. The kind of a link is tested apart, without a session, because it depends on the value
 * alone.
 */
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Links.h"
#include "Namespace.h"
#include "Properties.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Variant.h"
#include "twEnums.h"

#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class AttachedRowsTest : public SessionTest
{
protected:
    // The owner's table and id are set before Load, which needs them to choose the rows. With load
    // false the collection starts empty, as for a record not yet saved.
    template <class T> std::unique_ptr<T> rowsOf(const QString& table, qint32 id, bool load)
    {
        auto rows = std::make_unique<T>();
        rows->Init(&m_fixture.application());
        rows->setParentTable(table);
        rows->setParentID(id);
        if (load) {
            EXPECT_TRUE(rows->Load());
        }
        return rows;
    }
    int count(const QString& table)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM ") + table, QVariantList()));
        // Fields are counted from 1. A query that cannot be opened gives -1, which no real count
        // can equal.
        return rows ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }
};

} // namespace

TEST(LinkType, TheValueTellsTheKind)
{
    // A web prefix wins over the file extension, and case does not matter in either. A dot in a
    // folder name is no extension, so "my.folder/readme" is of the other kind.
    const QList<QPair<const char*, twLinkType>> cases{
        {"HTTPS://example.org/cake.jpg", twLinkURL},
        {"http://example.org", twLinkURL},
        {"/pictures/cake.JPG", twLinkPicture},
        {"C:\\clips\\whisk.Wmv", twLinkVideo},
        {"song.wma", twLinkAudio},
        {"tune.midi", twLinkMIDI},
        {"show.asf", twLinkMedia},
        {"notes.txt", twLinkOther},
        {"no extension", twLinkOther},
        {"", twLinkOther},
        {"/home/cook/my.folder/readme", twLinkOther},
        {"run.sh", twLinkOther},
    };
    for (const auto& [value, type] : cases)
        EXPECT_EQ(Link::typeOf(QString::fromUtf8(value)), type) << value;
}

TEST_F(AttachedRowsTest, LinksAreAddedByNameSavedUnderTheirOwnerAndLoadedWithoutKeys)
{
    auto links = rowsOf<Links>(QStringLiteral("recipes"), 0, false);
    // Saving under 7 although the parent id is still 0 mirrors a new record, whose id is known
    // only when it is saved.
    EXPECT_TRUE(links->Save(7)); // nothing to write
    auto* site =
        qobject_cast<Link*>(links->Add(QStringLiteral("Site"), QStringLiteral("http://a.example")));
    ASSERT_TRUE(site);
    EXPECT_EQ(site->LinkType(), twLinkURL);
    // The same name updates the link; Value and Notes left out become empty.
    EXPECT_EQ(links->Add(QStringLiteral("Site")), site);
    EXPECT_EQ(site->Value(), QString());
    EXPECT_EQ(site->LinkType(), twLinkOther);
    site->setValue(QStringLiteral("http://b.example"));
    // A name that differs only in case from a key is refused.
    EXPECT_EQ(links->Add(QStringLiteral("SITE")), nullptr);
    links->Add(QString(), QStringLiteral("/p/a.gif"));
    links->Add(QString(), QStringLiteral("/p/b.gif")); // reuses the unnamed link
    links->Add(QStringLiteral("Clip"), QStringLiteral("/v/c.avi"), QStringLiteral("Whisking"));
    // The six calls leave three links: Site, the unnamed one and Clip.
    ASSERT_EQ(links->Count(), 3);
    ASSERT_TRUE(links->Save(7));

    auto loaded = rowsOf<Links>(QStringLiteral("recipes"), 7, true);
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_EQ(loaded->Item(QStringLiteral("Site")), nullptr); // loaded links have no key
    // Exists still finds a loaded link by its name and answers with its position, counted from 1.
    EXPECT_EQ(loaded->Exists(QStringLiteral("Clip")), 3);
    EXPECT_EQ(loaded->item(3)->Notes(), QStringLiteral("Whisking"));
    EXPECT_EQ(loaded->item(3)->LinkType(), twLinkVideo);
    EXPECT_EQ(loaded->item(3)->ParentTable(), QStringLiteral("recipes"));
    EXPECT_EQ(loaded->item(2)->Value(), QStringLiteral("/p/b.gif"));
    // The same id under another table, and another id under the same table, must both find
    // nothing.
    EXPECT_EQ(rowsOf<Links>(QStringLiteral("ingredients"), 7, true)->Count(), 0);
    EXPECT_EQ(rowsOf<Links>(QStringLiteral("recipes"), 8, true)->Count(), 0);

    loaded->Remove(1);
    // Removing link 1 does not move the others up, so 3 still means Clip.
    loaded->Remove(3);
    EXPECT_EQ(loaded->Count(), 3); // flagged until the save
    // Adding a removed link's name again keeps it.
    loaded->Add(QStringLiteral("Clip"), QStringLiteral("/v/d.mpg"));
    ASSERT_TRUE(loaded->Save(7));
    // Site is dropped by the save, and Clip stays because adding it again cleared its removal.
    EXPECT_EQ(loaded->Count(), 2);
    EXPECT_EQ(count(QStringLiteral("links")), 2);
    auto again = rowsOf<Links>(QStringLiteral("recipes"), 7, true);
    ASSERT_EQ(again->Count(), 2);
    EXPECT_EQ(again->item(2)->Value(), QStringLiteral("/v/d.mpg"));
}

TEST_F(AttachedRowsTest, PropertiesKeepTheirValuesAndTypes)
{
    // The owner's table name is bound, never pasted into the statement.
    const QString owner = QStringLiteral("o'brien's");
    auto properties = rowsOf<Properties>(owner, 3, false);
    auto* origin = qobject_cast<Property*>(properties->Add(QStringLiteral("Origin")));
    ASSERT_TRUE(origin);
    EXPECT_TRUE(Vb::isEmpty(origin->Value()));
    origin->setValue(QStringLiteral("Normandy"));
    // Unlike a link, a property added again without a value keeps the one it has.
    EXPECT_EQ(properties->Add(QStringLiteral("Origin")), origin);
    EXPECT_EQ(origin->Value().toString(), QStringLiteral("Normandy"));
    properties->Add(QStringLiteral("Servings"), 4);
    properties->Add(QStringLiteral("Weight"), 2.5);
    // A property without a value is still stored as a row, which makes the loaded count 4.
    properties->Add(QStringLiteral("Blank"), QVariant());
    ASSERT_TRUE(properties->Save(3));

    auto loaded = rowsOf<Properties>(owner, 3, true);
    ASSERT_EQ(loaded->Count(), 4);
    EXPECT_EQ(loaded->item(1)->Value().toString(), QStringLiteral("Normandy"));
    // The exact integer type is left open; what matters is that the number does not come back as
    // text.
    EXPECT_NE(loaded->item(2)->Value().typeId(), QMetaType::QString);
    EXPECT_EQ(loaded->item(2)->Value().toInt(), 4);
    EXPECT_EQ(loaded->item(3)->Value().typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(loaded->item(3)->Value().toDouble(), 2.5);
    EXPECT_EQ(loaded->item(4)->Name(), QStringLiteral("Blank"));

    loaded->Remove(2);
    // Adding the name again takes back the removal, so all four rows survive the save.
    loaded->Add(QStringLiteral("Servings"));
    ASSERT_TRUE(loaded->Save(3));
    EXPECT_EQ(rowsOf<Properties>(owner, 3, true)->Count(), 4);
}
