/*
 * Checks the in-memory row, a list of named values read and written either by position or through
 * Field objects that act as views of it. The first tests share a small row and look at lookup,
 * cloning, ownership, write notification and text output. The last two take rows from a database
 * through GetStructure. Positions count from one in Item and Remove but from zero in valueAt,
 * setValueAt, positionOf and the write observer, so many expected numbers differ by one. Failures
 * are compared by Visual Basic run-time error number.
 */
#include "AdoTestSupport.h"

#include "Component.h"
#include "KvError.h"
#include "Variant.h"

#include <QPointer>

using TestSupport::errorOf;
using namespace AdoTest;
using KvADO::Database;
using KvADO::Field;
using KvADO::Fields;

namespace {

// The starting row for most tests here: id holds the integer 7, name a text, and notes stays Empty
// because Add gets no value for it. The caller owns the result.
std::unique_ptr<Fields> glassRow()
{
    auto row = std::make_unique<Fields>();
    row->Add(QStringLiteral("id"), 7);
    row->Add(QStringLiteral("name"), QStringLiteral("Flute"));
    row->Add(QStringLiteral("notes"));
    return row;
}

// The kind of the argument picks the lookup: a text is taken as a name, a number as a one-based
// position.
TEST(Fields, AreKeptInOrderAndFoundByNameWithoutCaseOrByPosition)
{
    auto row = glassRow();
    EXPECT_EQ(row->Count(), 3);
    EXPECT_EQ(row->Item(QVariant(QStringLiteral("NAME")))->Name(), QStringLiteral("name"));
    EXPECT_EQ(row->Item(QVariant(1))->Name(), QStringLiteral("id"));
    EXPECT_TRUE(Vb::isEmpty(row->Item(QStringLiteral("notes"))->Value()));

    // A name that differs only in case counts as a duplicate, and the refused Add must leave the
    // row at three fields.
    EXPECT_EQ(errorOf([&] { row->Add(QStringLiteral("Name")); }), 457);
    EXPECT_EQ(row->Count(), 3);
    EXPECT_EQ(errorOf([&] { row->Item(QVariant(QStringLiteral("colour"))); }), 5);
    // Zero and Count + 1 are the nearest positions outside the range. They raise 9, while an
    // unknown name raises 5.
    EXPECT_EQ(errorOf([&] { row->Item(QVariant(0)); }), 9);
    EXPECT_EQ(errorOf([&] { row->Item(QVariant(4)); }), 9);
    EXPECT_EQ(errorOf([&] { row->Remove(QVariant(QStringLiteral("colour"))); }), 5);

    // Removing id closes the gap: name moves from position 2 to 1 and notes from 3 to 2. Lookup by
    // name and by position must then give the same Field pointer.
    row->Remove(QVariant(QStringLiteral("ID")));
    EXPECT_EQ(row->Count(), 2);
    EXPECT_EQ(row->Item(1)->Name(), QStringLiteral("name"));
    EXPECT_EQ(row->Item(QStringLiteral("notes")), row->Item(2));
}

// A row wider than its first lookup table, names outside ASCII, a field added to a clone and
// one removed from the middle: every name still finds its own field, in any case.
TEST(Fields, ManyNamesAndNamesOutsideAsciiAreFoundAfterAddsAndRemovals)
{
    Fields row;
    // Each value equals the number in its field's name, so a lookup that lands on the wrong field
    // shows up in the result.
    for (int i = 1; i <= 80; ++i)
        row.Add(QStringLiteral("Column_%1").arg(i), i);
    row.Add(QStringLiteral("Größe"), 81);
    row.Add(QStringLiteral("ÉTÉ"), 82);
    // find answers an unknown name with a null pointer where Item raises. The -1 stands for that,
    // as no field in this test holds -1.
    const auto valueOf = [](const Fields& fields, const QString& name) {
        const Field* field = fields.find(name);
        return field ? field->Value().toInt() : -1;
    };
    EXPECT_EQ(valueOf(row, QStringLiteral("column_1")), 1);
    EXPECT_EQ(valueOf(row, QStringLiteral("COLUMN_80")), 80);
    EXPECT_EQ(valueOf(row, QStringLiteral("GRÖSSE")), -1); // folding keeps one letter per letter
    EXPECT_EQ(valueOf(row, QStringLiteral("grÖße")), 81);
    EXPECT_EQ(valueOf(row, QStringLiteral("été")), 82);
    EXPECT_EQ(valueOf(row, QStringLiteral("column_81")), -1);
    // The duplicate check folds accented letters too: this spelling meets the field added as
    // "ÉTÉ".
    EXPECT_EQ(errorOf([&] { row.Add(QStringLiteral("éTé")); }), 457);

    // Clone hands over a raw pointer that the caller must delete, hence the unique_ptr around it
    // at once.
    std::unique_ptr<Fields> copy(row.Clone(true));
    copy->Add(QStringLiteral("Extra"), 99);
    EXPECT_EQ(valueOf(*copy, QStringLiteral("extra")), 99);
    EXPECT_EQ(valueOf(row, QStringLiteral("extra")), -1);
    EXPECT_EQ(valueOf(*copy, QStringLiteral("Column_40")), 40);

    // Fields behind the removed one move down a place. Column_41 goes from one-based position 41
    // to 40, which is 39 counted from zero, while the clone keeps its own Column_40.
    row.Remove(QVariant(QStringLiteral("column_40")));
    EXPECT_EQ(valueOf(row, QStringLiteral("column_40")), -1);
    EXPECT_EQ(valueOf(row, QStringLiteral("column_41")), 41);
    EXPECT_EQ(row.Item(40)->Name(), QStringLiteral("Column_41"));
    EXPECT_EQ(valueOf(*copy, QStringLiteral("column_40")), 40);
    // A position given as a hint that holds another field still finds the named one.
    EXPECT_EQ(row.valueAt(row.positionOfKey(QStringLiteral("column_41"), 0)).toInt(), 41);
    // The hint 40 is one place too far, since the field now sits at 39. In the next check the hint
    // is right but the key has a capital, so it matches nothing: positionOfKey does not fold its
    // argument.
    EXPECT_EQ(row.valueAt(row.positionOfKey(QStringLiteral("column_41"), 40)).toInt(), 41);
    EXPECT_EQ(row.positionOfKey(QStringLiteral("Column_41"), 39), -1); // keys are folded names
}

// Clear leaves Null, not the Empty a field has when it was added without a value. Names and
// positions stay as they were.
TEST(Fields, ClearSetsEveryValueToNullAndKeepsTheFields)
{
    auto row = glassRow();
    row->Clear();
    EXPECT_EQ(row->Count(), 3);
    for (Field* field : *row)
        EXPECT_TRUE(Vb::isNull(field->Value())) << field->Name().toStdString();
    EXPECT_EQ(row->Item(3)->Name(), QStringLiteral("notes"));
}

TEST(Fields, CloneGivesANewRowWhoseIdIsZero)
{
    auto row = glassRow();
    std::unique_ptr<Fields> withValues(row->Clone(true));
    EXPECT_EQ(withValues->Item(QStringLiteral("name"))->Value(), QVariant(QStringLiteral("Flute")));
    // QVariant compares numbers of different types by value, so the type needs a check of its own:
    // the clone's id is a Short zero, not the Int that was added.
    const QVariant id = withValues->Item(1)->Value();
    EXPECT_EQ(id.typeId(), QMetaType::Short);
    EXPECT_EQ(id.toInt(), 0);
    // Only the field named exactly "id" is reset.
    Fields capitals;
    capitals.Add(QStringLiteral("ID"), 9);
    std::unique_ptr<Fields> capitalsCopy(capitals.Clone(true));
    EXPECT_EQ(capitalsCopy->Item(1)->Value(), QVariant(9));

    // Without an argument Clone copies the names and leaves the values Empty, except that id is
    // still set to zero.
    std::unique_ptr<Fields> empty(row->Clone());
    EXPECT_EQ(empty->Item(1)->Value().toInt(), 0);
    EXPECT_TRUE(Vb::isEmpty(empty->Item(2)->Value()));
    EXPECT_EQ(row->Item(2)->Value(), QVariant(QStringLiteral("Flute")));
}

// A QPointer turns null when its object is destroyed, so the test can watch lifetimes without
// touching a deleted field. Remove destroys the removed field and the end of the row destroys the
// others, so a plain Field pointer must not be used after either.
TEST(Fields, GoWithTheRowThatHoldsThem)
{
    auto row = glassRow();
    std::unique_ptr<Fields> copy(row->Clone(true));
    const QPointer<Field> kept = row->Item(QStringLiteral("name"));
    const QPointer<Field> copied = copy->Item(QStringLiteral("name"));
    const QPointer<Field> removed = row->Item(QStringLiteral("notes"));
    row->Remove(QVariant(QStringLiteral("notes")));
    EXPECT_TRUE(removed.isNull());
    row.reset();
    EXPECT_TRUE(kept.isNull());
    // A clone's fields are its own.
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied->Value(), QVariant(QStringLiteral("Flute")));
    copied->setValue(QStringLiteral("Coupe"));
    EXPECT_EQ(copy->Item(QStringLiteral("NAME"))->Value(), QVariant(QStringLiteral("Coupe")));
}

// A field is a view of its row: writes through the row show in fields handed out earlier, also
// after a removal moves them down a place, and a field added later is a field of its own.
TEST(Fields, AFieldHandedOutShowsWhatTheRowHolds)
{
    auto row = glassRow();
    Field* name = row->Item(QStringLiteral("name"));
    Field* notes = row->Item(3);
    // Position 1 counts from zero here and is the name field, which Item calls 2.
    row->setValueAt(1, QStringLiteral("Coupe"));
    row->setValueQuietly(2, QStringLiteral("wide"));
    EXPECT_EQ(name->Value(), QVariant(QStringLiteral("Coupe")));
    EXPECT_EQ(notes->Value(), QVariant(QStringLiteral("wide")));
    name->setValue(QStringLiteral("Tulip"));
    EXPECT_EQ(row->valueAt(1), QVariant(QStringLiteral("Tulip")));

    // This removes id, so name moves to zero-based place 0 and notes to 1. The pointers taken
    // earlier must follow their fields rather than stay with the old places.
    row->Remove(QVariant(1));
    EXPECT_EQ(name->Name(), QStringLiteral("name"));
    EXPECT_EQ(name->Value(), QVariant(QStringLiteral("Tulip")));
    EXPECT_EQ(row->Item(1), name);
    EXPECT_EQ(row->Item(QStringLiteral("NOTES")), notes);
    row->setValueAt(0, QStringLiteral("Snifter"));
    EXPECT_EQ(name->Value(), QVariant(QStringLiteral("Snifter")));
    notes->setValue(QStringLiteral("short"));
    EXPECT_EQ(row->valueAt(1), QVariant(QStringLiteral("short")));

    // The new field takes zero-based place 2, where notes stood before the removal. Setting the
    // type at place 1 must therefore reach notes and leave size at 0.
    Field* size = row->Add(QStringLiteral("size"), 3);
    row->setType(1, 202);
    EXPECT_EQ(notes->Type(), 202);
    EXPECT_EQ(size->Type(), 0);
    EXPECT_EQ(size->Value(), QVariant(3));
    EXPECT_NE(size, notes);

    row->Clear();
    for (Field* field : {name, notes, size})
        EXPECT_TRUE(Vb::isNull(field->Value())) << field->Name().toStdString();
    EXPECT_EQ(row->NewEnum(), (QVariantList{QVariant::fromValue(name), QVariant::fromValue(notes),
                                            QVariant::fromValue(size)}));
}

// A clone starts from the row's names but its values, fields and later changes of names are
// its own, with or without the values copied.
TEST(Fields, AClonesValuesAndNamesChangeApartFromTheRow)
{
    auto row = glassRow();
    Field* name = row->Item(QStringLiteral("name"));
    // Both ways of cloning run against the same source row. The checks at the end of each pass
    // show that it is still unchanged when the next pass begins.
    for (const bool withValues : {true, false}) {
        std::unique_ptr<Fields> copy(row->Clone(withValues));
        Field* copied = copy->Item(QStringLiteral("name"));
        EXPECT_NE(copied, name);
        EXPECT_EQ(copied->Value(), withValues ? QVariant(QStringLiteral("Flute")) : Vb::empty());
        copied->setValue(QStringLiteral("Coupe"));
        copy->setValueAt(2, QStringLiteral("copied"));
        copy->Remove(QVariant(QStringLiteral("id")));
        copy->Add(QStringLiteral("size"));
        EXPECT_EQ(copied->Name(), QStringLiteral("name"));
        // GetAsString takes the names to leave out and raises on an empty list, so "x", which
        // matches no field, is passed to list them all.
        EXPECT_EQ(copy->GetAsString(QVariantList{QStringLiteral("x")}),
                  QStringLiteral("name, notes, size"));

        EXPECT_EQ(row->GetAsString(QVariantList{QStringLiteral("x")}),
                  QStringLiteral("id, name, notes"));
        EXPECT_EQ(name->Value(), QVariant(QStringLiteral("Flute")));
        EXPECT_TRUE(Vb::isEmpty(row->valueAt(2)));
        EXPECT_EQ(row->positionOf(QStringLiteral("size")), -1);
        EXPECT_EQ(row->valueAt(0), QVariant(7));
    }
}

// The recordset hears of every value a caller writes, through a field (at its place after a
// removal) or through the row, and of none set quietly or cleared.
TEST(Fields, TheWriteObserverHearsWritesThroughFieldsAndTheRow)
{
    auto row = glassRow();
    QList<std::pair<int, QVariant>> heard;
    // The observer gets the zero-based position and the new value. It holds a reference to heard,
    // so that list has to exist for as long as values are written.
    row->setWriteObserver([&heard](int position, const QVariant& value) {
        heard.append({position, value});
    });
    Field* notes = row->Item(QStringLiteral("notes"));
    notes->setValue(QStringLiteral("tall"));
    row->setValueAt(1, QStringLiteral("Coupe"));
    row->setValueQuietly(1, QStringLiteral("quiet"));
    row->Clear();
    // With id gone, notes stands at place 1 instead of 2, and the last write must be reported with
    // the new place.
    row->Remove(QVariant(QStringLiteral("id")));
    notes->setValue(QStringLiteral("short"));
    const QList<std::pair<int, QVariant>> expected{
        {2, QStringLiteral("tall")}, {1, QStringLiteral("Coupe")}, {1, QStringLiteral("short")}};
    EXPECT_EQ(heard, expected);
}

TEST(Fields, GetAsStringListsTheNamesNotExcepted)
{
    auto row = glassRow();
    EXPECT_EQ(row->GetAsString(QVariantList{QStringLiteral("id")}), QStringLiteral("name, notes"));
    // Names to leave out are compared with case, unlike lookup by name: "ID" excludes nothing.
    EXPECT_EQ(row->GetAsString(QVariantList{QStringLiteral("ID")}),
              QStringLiteral("id, name, notes"));
    // An empty list raises 9, and a list that leaves no name over raises 5 instead of giving an
    // empty text.
    EXPECT_EQ(errorOf([&] { row->GetAsString(QVariantList{}); }), 9);
    EXPECT_EQ(errorOf([&] {
                  row->GetAsString(QVariantList{QStringLiteral("id"), QStringLiteral("name"),
                                                QStringLiteral("notes")});
              }),
              5);
}

TEST(Fields, GetXmlWritesOneElementWithQuotesReplaced)
{
    auto row = glassRow();
    row->Item(QStringLiteral("notes"))->setValue(QStringLiteral("say \"cheers\" & <sip>"));
    EXPECT_EQ(row->GetXML(QStringLiteral("glass")),
              QStringLiteral("<glass id=\"7\" name=\"Flute\" notes=\"say ?cheers? & <sip>\"/>"));

    // Empty values are written as empty attributes. The clone's id is zero, so it is set to Empty
    // first.
    std::unique_ptr<Fields> empty(row->Clone());
    empty->Item(1)->setValue(Vb::empty());
    EXPECT_EQ(empty->GetXML(QStringLiteral("g")),
              QStringLiteral("<g id=\"\" name=\"\" notes=\"\"/>"));

    // A default QVariant stands for Null, unlike Vb::empty(), and Null cannot be written as text:
    // error 94.
    row->Item(QStringLiteral("notes"))->setValue(QVariant());
    EXPECT_EQ(errorOf([&] { row->GetXML(QStringLiteral("glass")); }), 94);
}

// Methods and properties are named by text at run time. An object result comes back as a QVariant
// holding the Field pointer, and writing through that pointer changes the row itself.
TEST(Fields, AreReachedByLateBoundCalls)
{
    auto row = glassRow();
    EXPECT_EQ(Platform::Component::property(row.get(), QStringLiteral("Count")).toInt(), 3);
    const QVariant item =
        Platform::Component::call(row.get(), QStringLiteral("Item"), {QStringLiteral("NAME")});
    auto* field = item.value<Field*>();
    ASSERT_NE(field, nullptr);
    Platform::Component::setProperty(field, QStringLiteral("Value"), QStringLiteral("Coupe"));
    EXPECT_EQ(row->Item(QStringLiteral("name"))->Value(), QVariant(QStringLiteral("Coupe")));
    EXPECT_EQ(Platform::Component::call(row.get(), QStringLiteral("Add"), {QStringLiteral("size")})
                  .value<Field*>()
                  ->Name(),
              QStringLiteral("size"));
    // An error raised inside the called method must reach the caller as a KvError with its own
    // number.
    try {
        Platform::Component::call(row.get(), QStringLiteral("Item"), {QStringLiteral("nope")});
        FAIL() << "an unknown name must raise";
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 5);
    }
}

// Adds nothing to DatabaseTest and only gives these tests a suite name of their own.
class StructureTest : public DatabaseTest
{
};

TEST_F(StructureTest, TheFirstRowIsEmptyAndLaterOnesAreCopiesWithIdZero)
{
    auto database =
        openDatabase(createDatabase(QStringLiteral("s.box"), QString::fromLatin1(glassesSchema())));
    std::unique_ptr<Fields> first(database->GetStructure(QStringLiteral("glasses")));
    ASSERT_NE(first, nullptr);
    QStringList names;
    // In the first row even id is Empty. Rows asked for later are clones, so their id is zero.
    for (Field* field : *first) {
        names.append(field->Name());
        EXPECT_TRUE(Vb::isEmpty(field->Value())) << field->Name().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"id", "name", "capacity", "shape", "price", "rating", "counter",
                                  "stemmed_yn", "bought", "notes", "picture", "origin"}));

    // A value written into the first row must not turn up in the second. The other spelling of the
    // table name must lead to the same columns.
    first->Item(QStringLiteral("name"))->setValue(QStringLiteral("kept out"));
    std::unique_ptr<Fields> second(database->GetStructure(QStringLiteral("GLASSES")));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->Item(1)->Value().toInt(), 0);
    EXPECT_TRUE(Vb::isEmpty(second->Item(QStringLiteral("name"))->Value()));
    EXPECT_EQ(second->Count(), first->Count());
}

TEST_F(StructureTest, ANameThatIsNoTableGivesNoneAndOnlyTheRecordsetLine)
{
    auto database =
        openDatabase(createDatabase(QStringLiteral("s.box"), QString::fromLatin1(glassesSchema())));
    EXPECT_EQ(database->GetStructure(QStringLiteral("goblets")), nullptr);
    // The first log text is skipped. The one that must follow shows that the columns are read by
    // opening a recordset on the table.
    EXPECT_EQ(logTexts().mid(1),
              QStringList{QStringLiteral("OpenRecordset(SELECT * FROM goblets WHERE id = -1): "
                                         "no such table: goblets")});
    // The empty entry is tried again; once the table exists the row comes back, and the
    // name stays uncached (the duplicate name is recorded).
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("CREATE TABLE goblets (id INTEGER PRIMARY "
                                                    "KEY, name TEXT)")));
    std::unique_ptr<Fields> row(database->GetStructure(QStringLiteral("goblets")));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Count(), 2);
    // The row is returned although 457 is recorded, so a nonzero ErrorNumber does not mean that
    // GetStructure gave nothing.
    EXPECT_EQ(database->ErrorNumber(), 457);
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("GetStructure: ")));

    // A Database that was never opened gives null and error 91 instead of throwing.
    Database closed;
    EXPECT_EQ(closed.GetStructure(QStringLiteral("glasses")), nullptr);
    EXPECT_EQ(closed.ErrorNumber(), 91);
}

} // namespace
