/*
 * Drives the unit entry control through its setters, boxes and signals, and checks the units it
 * lists, how it words them, and the weight and cost it takes from an ingredient. The fixture logs
 * on, changes unit flags in the database, and only then makes the form and gives it its server,
 * language file and measure system. Tests bind an ingredient where the case needs one and call
 * Create before they work with the boxes. Prices and numbers are read and written in the default
 * locale, which the fixture sets to US English and puts back afterwards.
 */
#include "UnitsForm.h"
#include "Database.h"
#include "FlatControlOverlay.h"
#include "Ingredient.h"
#include "IngredientMeasures.h"
#include "LibraryContext.h"
#include "Namespace.h"
#include "Options.h"
#include "Results.h"
#include "SessionFixture.h"
#include "basCommon.h"

#include <Component.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr qint32 kUS = 3;
constexpr int kIngredientItem = 8;
// From here on these are ids of rows in the units table. The fixture's SQL writes 119, 120 and 124
// out as numbers, so it has to change together with kPinch, kDash and kEach.
constexpr qint32 kCup = 13;
constexpr qint32 kFluidOunce = 12;
constexpr qint32 kOunce = 17;
constexpr qint32 kPound = 18;
constexpr qint32 kMillilitre = 52;
constexpr qint32 kGram = 71;
constexpr qint32 kKilogram = 72;
constexpr qint32 kServing = 118;
constexpr qint32 kPinch = 119;
constexpr qint32 kDash = 120;
constexpr qint32 kToTaste = 121;
constexpr qint32 kEach = 124;
constexpr qint32 kCan = 125;
constexpr qint32 kClove = 130;

// Keeps the order of the list, so comparing with a QList checks the sorting as well as the
// contents.
QList<qint32> ids(const QComboBox* list)
{
    QList<qint32> found;
    for (int i = 0; i < list->count(); ++i)
        found.append(list->itemData(i).toInt());
    return found;
}

// Every signal of the control, by name, in the order raised.
class EventLog : public QObject
{
public:
    explicit EventLog(UnitsForm& form)
    {
        for (const char* name : {"SetButtons", "QuantityChanged", "UnitChanged", "WeightChanged",
                                 "ActualUnitChanged", "CostChanged"}) {
            // The lambda keeps only the pointer in name, which stays valid after the loop because
            // it points to a string literal. Only signals raised after the log is made are
            // recorded.
            Platform::Component::connectEvent(
                &form, QString::fromLatin1(name), this,
                [this, name](const QVariantList&) { names.append(QString::fromLatin1(name)); });
        }
    }
    QStringList names;
};

// A unit entry control of US units on a logged-on copy of the shipped database, whose units
// carry the list flags the cases need: pinch is offered to every ingredient, dash is a fluid
// unit without system, each is left out of filtered lists and "to taste" is abstract.
struct UnitEntry : ::testing::Test
{
    UnitEntry()
    {
        // Expected texts such as "$1.25" depend on this locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_TRUE(session.logon());
        KvADO::Database* database = session.application().Session()->Database();
        // The flags are set before the form is made, so that its lists are filled from the changed
        // rows.
        database->ExecuteSQL(QStringLiteral("UPDATE units SET include_yn = 1 WHERE id = 119"));
        database->ExecuteSQL(QStringLiteral("UPDATE units SET fluid_yn = 1 WHERE id = 120"));
        // filter_yn = 1 takes a unit out of filtered lists; it does not put it in.
        database->ExecuteSQL(QStringLiteral("UPDATE units SET filter_yn = 1 WHERE id = 124"));
        form = std::make_unique<UnitsForm>();
        form->setServer(&session.application());
        form->setLanguageFile(QFileInfo(Platform::Component::registrationFile()).path() +
                              QStringLiteral("/PantrioUS.dll"));
        form->setMeasureSystem(kUS);
        basCommon::Library().renewHelper();
    }
    ~UnitEntry() override
    {
        // The form goes first: it was given a plain pointer to the ingredient, and it may be a
        // child of window. Members are destroyed in reverse order, so window would otherwise
        // delete the form and the unique_ptr would delete it a second time.
        form.reset();
        ingredient.reset();
        basCommon::Library().setApplication(nullptr);
        // The default locale holds for the whole process, and one test switches it to German.
        QLocale::setDefault(QLocale::c());
    }

    // Milk-like or flour-like, with a can measure (8 oz at 1.25) and a clove measure.
    TW3Lib::Ingredient* bindIngredient(bool fluid)
    {
        ingredient.reset(
            qobject_cast<TW3Lib::Ingredient*>(session.application().CreateItem(kIngredientItem)));
        ingredient->setName(QStringLiteral("Tomatoes"));
        ingredient->setIsFluid(fluid);
        // One can weighs 8 ounces and costs 1.25; both figures are for a single can, whatever
        // quantity is entered.
        ingredient->Measures()->Add(kCan, 8, kOunce, 1.25);
        ingredient->Measures()->Add(kClove, 0.5, kOunce, 0.1);
        form->setIngredient(ingredient.get());
        return ingredient.get();
    }

    SessionFixture session;
    std::unique_ptr<TW3Lib::Ingredient> ingredient;
    std::unique_ptr<UnitsForm> form;
    // The window of showBesideAnotherField; the form leaves it before the window goes.
    std::unique_ptr<QWidget> window;

    // The entry created in a window beside another field, shown and active, so that its boxes
    // can be left as in a dialog; the other field, or null when the window did not come up.
    QLineEdit* showBesideAnotherField()
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        form->setParent(window.get());
        layout->addWidget(form.get());
        auto* other = new QLineEdit(window.get());
        layout->addWidget(other);
        // Created only after it has its parent and its place in the layout.
        form->Create();
        window->show();
        window->activateWindow();
        // Boxes gain and lose keyboard focus properly only in the active window. A null result
        // lets the caller stop, since leaving a box could not be tested.
        return QTest::qWaitForWindowActive(window.get()) ? other : nullptr;
    }
};

} // namespace

TEST_F(UnitEntry, theUnitListFollowsTheSystemTheFluidFlagAndTheFilter)
{
    bindIngredient(true);
    form->setShowAbstractUnits(true);
    form->Create();
    const QList<qint32> fluid = ids(form->unitList());
    EXPECT_TRUE(fluid.contains(kCup) && fluid.contains(kFluidOunce));
    EXPECT_FALSE(fluid.contains(kOunce) || fluid.contains(kPound) || fluid.contains(kGram));
    EXPECT_TRUE(fluid.contains(kMillilitre)) << "a US kitchen measures in millilitres too";
    EXPECT_TRUE(fluid.contains(kPinch)) << "listed for every ingredient";
    EXPECT_TRUE(fluid.contains(kDash)) << "a fluid unit without system";
    EXPECT_TRUE(fluid.contains(kToTaste)) << "abstract units are shown";
    EXPECT_FALSE(fluid.contains(kServing) || fluid.contains(kCan));
    EXPECT_FALSE(fluid.contains(kEach)) << "the first fill uses no filter, but each is solid";

    ingredient->setIsFluid(false);
    form->FilterUnits(false, false);
    // The first argument switches the filter: kEach is listed with false and missing with true,
    // for the same solid ingredient.
    EXPECT_TRUE(ids(form->unitList()).contains(kEach));
    form->FilterUnits(true, false);
    const QList<qint32> solid = ids(form->unitList());
    EXPECT_FALSE(solid.contains(kEach)) << "left out of a filtered list";
    EXPECT_TRUE(solid.contains(kOunce) && solid.contains(kCan) && solid.contains(kPinch));
    EXPECT_FALSE(solid.contains(kFluidOunce) || solid.contains(kKilogram));
    EXPECT_TRUE(solid.contains(kGram)) << "a US kitchen weighs in grams too";
    EXPECT_TRUE(solid.contains(kCup)) << "offered to every ingredient";
    // No unit was chosen, so refilling the list must not select its first entry.
    EXPECT_EQ(form->unitList()->currentIndex(), -1);
}

TEST_F(UnitEntry, theEntryTextsFollowTheQuantity)
{
    form->Create();
    const struct
    {
        const char* quantity;
        const char* ounceText;
    } cases[] = {{"2", "ounces"}, {"1", "oz"}, {"1/2", "oz"}, {"", "oz"}, {"1 1/2", "ounces"}};
    // Quantities above 1 take the long plural and the rest, the empty one included, the short
    // form: "1 1/2" gives "ounces", "1/2" gives "oz".
    for (const auto& entry : cases) {
        form->setQuantity(QString::fromLatin1(entry.quantity));
        // Looked up again for each quantity, so the check does not rely on the unit keeping its
        // place in the list.
        const int ounce = form->unitList()->findData(kOunce);
        ASSERT_GE(ounce, 0) << entry.quantity;
        EXPECT_EQ(form->unitList()->itemText(ounce), QString::fromLatin1(entry.ounceText))
            << entry.quantity;
    }
    // One style for the whole list: no "c." beside "grams".
    const auto texts = [this] {
        QStringList shown;
        for (int i = 0; i < form->unitList()->count(); ++i)
            shown << form->unitList()->itemText(i);
        return shown;
    };
    form->setQuantity(QStringLiteral("1 1/2"));
    EXPECT_TRUE(texts().contains(QStringLiteral("cups")) && texts().contains("grams"));
    // contains() on a string list compares whole entries, so "g" is not found inside "grams".
    EXPECT_FALSE(texts().contains(QStringLiteral("c.")) || texts().contains("g"));
    form->setQuantity(QStringLiteral("3/4"));
    EXPECT_TRUE(texts().contains(QStringLiteral("c.")) && texts().contains("g"));
    EXPECT_FALSE(texts().contains(QStringLiteral("cups")) || texts().contains("grams"));
}

TEST_F(UnitEntry, theActualUnitListNeverFiltersTheSharedList)
{
    TW3Lib::Results* shared = session.application().Conversions();
    // The conversions belong to the session and not to this form. A filter left on them would
    // shorten the list for other users, so count and filter are compared after both fills.
    const qint32 count = shared->Count();
    form->FilterActualUnits(false);
    // The argument is the fluid flag: false drops the fluid ounce (12) but keeps the cup (13),
    // true drops ounce and pound.
    EXPECT_EQ(ids(form->actualList()), (QList<qint32>{10, 11, kCup, kOunce, kPound, 19}))
        << "the spoons and the cup are offered to every ingredient";
    form->FilterActualUnits(true);
    EXPECT_EQ(ids(form->actualList()), (QList<qint32>{10, 11, kFluidOunce, kCup, 14, 15, 16}))
        << "units without system are never listed, not even those offered to every ingredient";
    EXPECT_EQ(shared->Count(), count);
    EXPECT_EQ(shared->Filter(), QStringLiteral("0"));
}

TEST_F(UnitEntry, aUnitWithoutConversionTakesTheIngredientsMeasure)
{
    bindIngredient(false);
    form->Create();
    form->setQuantity(2);
    form->setUnitID(kCan);
    // Weight and cost stay those of one can; only the total is multiplied, 2 × 1.25 = 2.50.
    EXPECT_EQ(form->weightBox()->text(), QStringLiteral("8"));
    EXPECT_EQ(form->ActualUnitID(), kOunce);
    EXPECT_EQ(form->costBox()->text(), QStringLiteral("$1.25"));
    EXPECT_EQ(form->totalBox()->text(), QStringLiteral("$2.50"));
    EXPECT_TRUE(form->weightBox()->isEnabled() && form->actualList()->isEnabled());

    // An ounce needs no weight from the user, so the can's 8 is cleared and the box disabled.
    form->setUnitID(kOunce);
    EXPECT_TRUE(form->weightBox()->text().isEmpty());
    EXPECT_FALSE(form->weightBox()->isEnabled() || form->weightLabel()->isEnabled());

    form->setUnitID(kServing);
    EXPECT_TRUE(form->weightBox()->isEnabled()) << "no measure: the weight is asked for";
    EXPECT_TRUE(form->weightBox()->text().isEmpty());
}

TEST_F(UnitEntry, whileLoadingTheHostsCostStays)
{
    bindIngredient(false);
    form->setIsLoading(true);
    form->Create();
    // The clove's own measure costs 0.1. While loading, choosing the clove still fills in its
    // weight of 0.5 but must not replace the 3 given by the host.
    form->setCost(3);
    form->setUnitID(kClove);
    EXPECT_EQ(form->weightBox()->text(), QStringLiteral("0.5"));
    EXPECT_EQ(form->costBox()->text(), QStringLiteral("$3.00"));
}

// Typing the quantity again, through an empty box, leaves the unit chosen with the weight and
// cost the user gave it: each (left out of filtered lists) has no measure of the ingredient,
// the can has one whose weight and cost the user changed.
TEST_F(UnitEntry, aChosenUnitStaysWithItsWeightWhileTheQuantityIsTypedAgain)
{
    bindIngredient(false);
    form->Create();
    for (const qint32 unit : {kEach, kCan}) {
        SCOPED_TRACE(unit);
        form->setUnitID(unit);
        ASSERT_EQ(form->UnitID(), unit);
        // 9 and 2 differ from the can's own 8 and 1.25, so a measure looked up again while the
        // list is refilled would show at once.
        form->weightBox()->setText(QStringLiteral("9"));
        form->setCost(2);
        // The steps go through an empty box, the long unit names ("1 1/2") and the short ones
        // ("1"), so the entry texts change under the chosen unit.
        for (const char* quantity : {"", "1 1/2", "1"}) {
            form->setQuantity(QString::fromLatin1(quantity));
            EXPECT_EQ(form->UnitID(), unit) << quantity;
            EXPECT_EQ(form->weightBox()->text(), QStringLiteral("9")) << quantity;
            EXPECT_EQ(form->costBox()->text(), QStringLiteral("$2.00")) << quantity;
        }
    }
}

TEST_F(UnitEntry, unitIdsAndTheCustomBox)
{
    bindIngredient(false);
    form->Create();
    form->setDoFilter(false);
    form->setUnitID(kOunce);
    EXPECT_EQ(form->UnitID(), 0) << "ignored while do filter is off";
    form->setDoFilter(true);
    form->setUnitID(kOunce);
    form->setDoFilter(false);
    // Setting 0 clears the unit even while do filter is off, unlike the ounce above, which was
    // ignored.
    form->setUnitID(0);
    EXPECT_EQ(form->UnitID(), 0);

    QSignalSpy buttons(form.get(), &UnitsForm::SetButtons);
    form->setUnitID(0);
    form->setDoFilter(true);
    form->setUnitID(kClove);
    form->setCustomFilter(true);
    // The custom filter leaves just the units the ingredient has measures for, here the can and
    // the clove.
    EXPECT_EQ(ids(form->unitList()), (QList<qint32>{kCan, kClove}));
    EXPECT_EQ(form->UnitID(), kClove) << "the chosen unit stays chosen";
    // Compared with the count so far and not with a fixed number, because the calls above may
    // raise SetButtons too.
    const int raised = buttons.count();
    form->setCustomFilter(true);
    EXPECT_EQ(buttons.count(), raised) << "the same value changes nothing";
}

TEST_F(UnitEntry, theQuantityCheck)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {{"3/4", true}, {"1.5", true},    {"2", true},    {"0", false},
                 {"-2", false}, {"/", false},     {"1/0", false}, {"..", false},
                 {"", false},   {"1 1/2", false}, {"abc", false}};
    // The plain check takes a positive decimal or a simple fraction. Mixed numbers such as "1 1/2"
    // fail here and pass only with setKitchenQuantities(true).
    for (const auto& entry : cases) {
        form->setQuantity(QString::fromLatin1(entry.text));
        EXPECT_EQ(form->IsQuantityValid(), entry.valid) << entry.text;
    }
    form->setQuantity(QStringLiteral("½"));
    // The text is kept as given even though the check refuses it.
    EXPECT_EQ(form->Quantity().toString(), QStringLiteral("½"));
    EXPECT_FALSE(form->IsQuantityValid());
}

// For a host that checks the quantity itself, as the application reads quantities.
TEST_F(UnitEntry, theKitchenQuantityCheckLeavesLeavingTheBoxToTheHost)
{
    form->setKitchenQuantities(true);
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {{"1 1/2", true}, {"½", true},    {"1½", true}, {"1/1000", true},  {"2", true},
                 {"1 1/", false}, {"1/0", false}, {"0", false}, {"-1 1/2", false}, {"two", false}};
    // Mixed numbers and the ½ sign pass now, while zero, negative and unfinished quantities are
    // still refused. The texts are read as UTF-8 because ½ takes more than one byte.
    for (const auto& entry : cases) {
        form->setQuantity(QString::fromUtf8(entry.text));
        EXPECT_EQ(form->IsQuantityValid(), entry.valid) << entry.text;
    }

    QLineEdit* other = showBesideAnotherField();
    ASSERT_TRUE(other);
    form->quantityBox()->setFocus();
    // "two" fails the kitchen check as well, so staying on the other field shows that the form
    // leaves the decision to its host.
    form->quantityBox()->setText(QStringLiteral("two"));
    other->setFocus();
    // A refused leave takes the focus back by a queued call, which runs before this one.
    bool queuedRan = false;
    QTimer::singleShot(0, window.get(), [&queuedRan] { queuedRan = true; });
    ASSERT_TRUE(QTest::qWaitFor([&queuedRan] { return queuedRan; }));
    // Checking right after setFocus would prove nothing, since the other field has the focus then
    // even if a call to take it back is waiting.
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(UnitEntry, costAndWeightReadings)
{
    form->Create();
    form->setQuantity(2);
    // An empty cost reads as 0, but the total stays blank and does not show $0.00.
    form->setCost(QString());
    EXPECT_EQ(form->Cost().toInt(), 0);
    EXPECT_TRUE(form->totalBox()->text().isEmpty());
    form->setCost(1.5);
    EXPECT_EQ(form->costBox()->text(), QStringLiteral("$1.50"));
    EXPECT_DOUBLE_EQ(form->Cost().toDouble(), 1.5);
    EXPECT_EQ(form->totalBox()->text(), QStringLiteral("$3.00"));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The German locale writes the decimal sign as a comma, so "0,5" must be read as one half.
    form->setWeight(QStringLiteral("0,5"));
    EXPECT_DOUBLE_EQ(form->Weight().toDouble(), 0.5);
}

TEST_F(UnitEntry, aWeightOfLettersIsRefusedWithAMessage)
{
    TestSupport::MessageRecorder messages;
    form->Create();
    form->weightBox()->setText(QStringLiteral("abc"));
    // Setting the text is enough to raise the message. There must be exactly one: emptying the box
    // afterwards may not raise another.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("Please enter the weight as a number."));
    EXPECT_TRUE(form->weightBox()->text().isEmpty());
    EXPECT_EQ(form->Weight().toInt(), 0);
}

TEST_F(UnitEntry, eventsComeAfterSetButtons)
{
    form->Create();
    // Set before the log exists, so that its own signals are not recorded.
    form->setCost(2);
    EventLog log(*form);
    form->setQuantity(3);
    EXPECT_EQ(log.names, (QStringList{"SetButtons", "QuantityChanged"}));
    log.names.clear();
    // A release without a press leaves the text alone, so CostChanged is raised here without
    // QuantityChanged.
    QTest::keyRelease(form->quantityBox(), Qt::Key_Delete);
    EXPECT_EQ(log.names, (QStringList{"SetButtons", "CostChanged"}));
}

TEST_F(UnitEntry, leavingTheCostBoxFormatsAndRefusesBadText)
{
    QLineEdit* other = showBesideAnotherField();
    ASSERT_TRUE(other);

    form->costBox()->setFocus();
    QTest::keyClicks(form->costBox(), QStringLiteral("1.5"));
    other->setFocus();
    // Leaving the box turns the typed number into a price, and coming back shows the plain number
    // again for editing.
    EXPECT_EQ(form->costBox()->text(), QStringLiteral("$1.50"));
    form->costBox()->setFocus();
    EXPECT_EQ(form->costBox()->text(), QStringLiteral("1.5"));

    form->quantityBox()->setFocus();
    // The plain check refuses a mixed number, so leaving is turned back. The focus returns by a
    // queued call, which is why the test waits for it.
    form->quantityBox()->setText(QStringLiteral("1 1/2"));
    other->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->quantityBox()->hasFocus(); }));
}

TEST_F(UnitEntry, theInformationFaceWritesItsLabels)
{
    form->Create();
    form->ShowInput(false);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->setUnitID(kOunce);
    form->setCost(2);
    form->setQuantity(2);
    // The unit's wording follows the quantity here as in the list, and the total is 2 × 2.
    EXPECT_EQ(form->infoQuantity()->text(), QStringLiteral("2 ounces"));
    EXPECT_EQ(form->infoTotal()->text(), QStringLiteral("$4.00"));
    form->setQuantity(1);
    EXPECT_EQ(form->infoQuantity()->text(), QStringLiteral("1 oz"));
    QSignalSpy clicks(form.get(), &UnitsForm::Click);
    QTest::mouseClick(form->infoTotal(), Qt::LeftButton);
    QTest::mouseClick(form->infoCost(), Qt::LeftButton);
    // Two labels are clicked, but only one of the clicks may raise Click.
    ASSERT_EQ(clicks.count(), 1);
    form->Clear();
    // After Clear the quantity reads 1, not an empty text.
    EXPECT_EQ(form->Quantity().toString(), QStringLiteral("1"));
}

TEST_F(UnitEntry, theListsDrawFlatOnlyWhileTheSettingSaysSo)
{
    session.application().Options()->setPerformanceFlatCombos(false);
    form->Create();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(form->unitList()->findChildren<kvcmctl1::FlatControlOverlay*>().isEmpty());
    // The setting is changed while the form is hidden and is taken up when it is shown again, with
    // exactly one overlay for each list.
    form->hide();
    session.application().Options()->setPerformanceFlatCombos(true);
    form->show();
    EXPECT_EQ(form->unitList()->findChildren<kvcmctl1::FlatControlOverlay*>().size(), 1);
    EXPECT_EQ(form->actualList()->findChildren<kvcmctl1::FlatControlOverlay*>().size(), 1);
}

// Both faces, as an ingredient dialog shows a line of two cans of tomatoes.
TEST_F(UnitEntry, thePicturesOfBothFaces)
{
    bindIngredient(false);
    form->Create();
    form->setQuantity(2);
    form->setUnitID(kCan);
    form->resize(360, 112);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QString folder = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(form->grab().toImage().save(folder + "/UnitsForm.png"));

    form->ShowInput(false);
    // Cost, quantity and weight are given after the switch of faces, and the information labels
    // are read only then.
    form->setCost(1.25);
    form->setQuantity(2);
    form->setWeight(8);
    EXPECT_EQ(form->infoQuantity()->text(), QStringLiteral("2 cans"));
    // The label shows the weight of one can, not the 16 ounces of both.
    EXPECT_EQ(form->infoWeight()->text(), QStringLiteral("8 oz"));
    EXPECT_TRUE(form->grab().toImage().save(folder + "/UnitsFormInformation.png"));
}
