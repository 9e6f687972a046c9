#pragma once

#include "HeldRecord.h"
#include "MainRecord.h"

namespace TW3Lib {

class Aisle;
class Category;
class ShoppingList;
class SupplierAisles;
class SupplierCoupons;
class SupplierIngredients;

namespace SupplierColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"address1", "Number", Text, After},
    {"address2", "Street", Text, After},
    {"address3", "City", Text, After},
    {"postcode", "PostCode", Text, After},
    {"country", "Country", Text, After},
    {"contact", "ContactPerson", Text, After},
    {"telephone", "Telephone", Text, After},
    {"fax", "Fax", Text, After},
    {"email", "EMail", Text, After},
    {"site", "WebSite", Text, After},
    {"notes", "Notes", Text, After},
    {"template", "Template", Text, After},
    {"category_id", "CategoryID", Long, Silent},
    {"favorite_yn", "IsFavorite", Boolean, After},
    {"distributor_yn", "IsDistributor", Boolean, After},
    {"manufacturer_yn", "IsManufacturer", Boolean, After},
    {"hours_open", "OpeningHours", Text, After},
    {"tours_yn", "GivesTours", Boolean, After},
    {"tastefee_yn", "HasTastingFees", Boolean, After},
    {"owners", "Owners", Text, After},
    {"winemakers", "Winemakers", Text, After},
    {"directions", "Directions", Text, After},
    {"features", "Features", Text, After},
    {"events", "Events", Text, After},
    {"establish_year", "YearEstablished", Variant, After},
    {"annual_cases", "AnnualCases", Variant, After},
    {"acres_owned", "AcresOwned", Variant, After},
    {"employees", "Employees", Variant, After},
    {"distribution", "Distribution", Text, After},
};
} // namespace SupplierColumns

// A supplier of ingredients and wines. A row of the table "suppliers" with the ingredients it
// sells, the aisles of its shop and its coupons, all saved with it.
class Supplier : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Number READ Number WRITE setNumber)
    Q_PROPERTY(QString Street READ Street WRITE setStreet)
    Q_PROPERTY(QString City READ City WRITE setCity)
    Q_PROPERTY(QString PostCode READ PostCode WRITE setPostCode)
    Q_PROPERTY(QString Country READ Country WRITE setCountry)
    Q_PROPERTY(QString ContactPerson READ ContactPerson WRITE setContactPerson STORED false)
    Q_PROPERTY(QString Telephone READ Telephone WRITE setTelephone)
    Q_PROPERTY(QString Fax READ Fax WRITE setFax)
    Q_PROPERTY(QString EMail READ EMail WRITE setEMail)
    Q_PROPERTY(QString WebSite READ WebSite WRITE setWebSite)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(bool IsDistributor READ IsDistributor WRITE setIsDistributor)
    Q_PROPERTY(bool IsManufacturer READ IsManufacturer WRITE setIsManufacturer)
    Q_PROPERTY(QString OpeningHours READ OpeningHours WRITE setOpeningHours)
    Q_PROPERTY(bool GivesTours READ GivesTours WRITE setGivesTours)
    Q_PROPERTY(bool HasTastingFees READ HasTastingFees WRITE setHasTastingFees)
    Q_PROPERTY(QString Owners READ Owners WRITE setOwners)
    Q_PROPERTY(QString Winemakers READ Winemakers WRITE setWinemakers)
    Q_PROPERTY(QString Directions READ Directions WRITE setDirections)
    Q_PROPERTY(QString Features READ Features WRITE setFeatures)
    Q_PROPERTY(QString Events READ Events WRITE setEvents)
    Q_PROPERTY(QVariant YearEstablished READ YearEstablished WRITE setYearEstablished)
    Q_PROPERTY(QVariant AnnualCases READ AnnualCases WRITE setAnnualCases)
    Q_PROPERTY(QVariant AcresOwned READ AcresOwned WRITE setAcresOwned)
    Q_PROPERTY(QVariant Employees READ Employees WRITE setEmployees)
    Q_PROPERTY(QString Distribution READ Distribution WRITE setDistribution)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_PROPERTY(TW3Lib::SupplierIngredients* Ingredients READ Ingredients STORED false)
    Q_PROPERTY(TW3Lib::SupplierAisles* Aisles READ Aisles STORED false)
    Q_PROPERTY(TW3Lib::SupplierCoupons* Coupons READ Coupons STORED false)
    Q_MOC_INCLUDE("Aisle.h")
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("ShoppingList.h")
    Q_MOC_INCLUDE("SupplierAisles.h")
    Q_MOC_INCLUDE("SupplierCoupons.h")
    Q_MOC_INCLUDE("SupplierIngredients.h")

public:
    RECORD_COLUMNS(SupplierColumns::table)

    explicit Supplier(QObject* parent = nullptr);
    ~Supplier() override;

    int Class() const override { return twSupplier; }

    RECORD_COLUMN(QString, Number, setNumber)
    RECORD_COLUMN(QString, Street, setStreet)
    RECORD_COLUMN(QString, City, setCity)
    RECORD_COLUMN(QString, PostCode, setPostCode)
    RECORD_COLUMN(QString, Country, setCountry)
    // A write raises PropertyChange("Contact").
    QString ContactPerson() const { return read<QString>(column("ContactPerson")); }
    void setContactPerson(const QString& contact);
    RECORD_COLUMN(QString, Telephone, setTelephone)
    RECORD_COLUMN(QString, Fax, setFax)
    RECORD_COLUMN(QString, EMail, setEMail)
    RECORD_COLUMN(QString, WebSite, setWebSite)
    RECORD_COLUMN(QString, Notes, setNotes)
    // The word-processor template of the supplier sheet.
    RECORD_COLUMN(QString, Template, setTemplate)
    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    RECORD_COLUMN(bool, IsDistributor, setIsDistributor)
    RECORD_COLUMN(bool, IsManufacturer, setIsManufacturer)
    // Winery details.
    RECORD_COLUMN(QString, OpeningHours, setOpeningHours)
    RECORD_COLUMN(bool, GivesTours, setGivesTours)
    RECORD_COLUMN(bool, HasTastingFees, setHasTastingFees)
    RECORD_COLUMN(QString, Owners, setOwners)
    RECORD_COLUMN(QString, Winemakers, setWinemakers)
    RECORD_COLUMN(QString, Directions, setDirections)
    RECORD_COLUMN(QString, Features, setFeatures)
    RECORD_COLUMN(QString, Events, setEvents)
    // The winery's figures: whole numbers, Null while unknown.
    RECORD_COLUMN(QVariant, YearEstablished, setYearEstablished)
    RECORD_COLUMN(QVariant, AnnualCases, setAnnualCases)
    RECORD_COLUMN(QVariant, AcresOwned, setAcresOwned)
    RECORD_COLUMN(QVariant, Employees, setEmployees)
    RECORD_COLUMN(QString, Distribution, setDistribution)

    // The supplier's category; an empty one (id 0) without. The let keeps the given category
    // (the caller's), stores its id and raises PropertyChange("Category").
    TW3Lib::Category* Category();
    void setCategory(TW3Lib::Category* category);

    // The price list, made on first use and read for a stored supplier until a read succeeds.
    // None when the supplier was deleted while its rows were read (a read serves the event
    // loop), as for every list of rows below.
    TW3Lib::SupplierIngredients* Ingredients();
    // The aisles of the shop, made and read on first use.
    TW3Lib::SupplierAisles* Aisles();
    // The coupons, made and read on first use.
    TW3Lib::SupplierCoupons* Coupons();
    // The aisle in which the supplier shelves the ingredient (kept by the supplier's line for
    // it); none when the supplier does not sell it or shelves it nowhere.
    Q_INVOKABLE TW3Lib::Aisle* GetIngredientAisle(qint32 IngredientID);
    // The price list holds a line of the ingredient.
    Q_INVOKABLE bool HasIngredient(const QVariant& IngredientID);
    // The shop's aisles list the aisle.
    Q_INVOKABLE bool HasAisle(const QVariant& AisleID);

    // Prints the supplier sheet through its template: contact details, price list and aisles.
    // 0 (also after a cancel), -999900 without a template, or the print's code.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);
    // A copy under a new name with copies of the price list, the aisles and the coupons; the
    // source keeps all of its own. 0, or -100001 (never stored, same name or failed).
    qint32 SaveAs(const QString& NewName) override;
    // Soft delete; the built-in supplier of imported wines is never deleted (-100003).
    qint32 Delete() override;
    // A saved shopping list of the price list, bought here (category 123), with one occurrence
    // on StartDate when given; none when nothing could be put on it or its save failed. The
    // caller owns it.
    Q_INVOKABLE TW3Lib::ShoppingList* CreateShoppingList(const QString& Name,
                                                         const QVariant& StartDate = QVariant());

    // Library-internal.
    RECORD_COLUMN(qint32, CategoryID, setCategoryID)

protected:
    QString tableName() const override { return QStringLiteral("suppliers"); }
    QString listView() const override { return QStringLiteral("search_suppliers"); }
    int templateItemKind() const override { return twItemType::Supplier; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    bool validate() override;

private:
    bool fillShoppingList(TW3Lib::ShoppingList* list);

    TW3Lib::SupplierIngredients* m_ingredients = nullptr;
    bool m_ingredientsRead = false;
    TW3Lib::SupplierAisles* m_aisles = nullptr;
    bool m_aislesRead = false;
    TW3Lib::SupplierCoupons* m_coupons = nullptr;
    bool m_couponsRead = false;
    HeldRecord<TW3Lib::Category> m_category;
};

} // namespace TW3Lib
