#pragma once

#include "MainRecord.h"

#include <QList>
#include <QPair>

namespace TW3Lib {

class CookbookChapters;
class Ingredient;
class Nutrients;
class Recipe;
class ShoppingList;

namespace CookbookColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"template", "Template", Text, After},
    {"author", "Author", Text, After},
    {"publisher", "Publisher", Text, After},
    {"publish_date", "DatePublished", Variant, After},
    {"isbn", "ISBN", Text, After},
    {"source", "Source", Text, After},
    {"web_site", "WebSite", Text, After},
    {"picture", "Picture", Text, After},
    {"rating", "Rating", Long, After},
    {"notes", "Notes", Text, After},
    {"favorite_yn", "IsFavorite", Boolean, After},
};
} // namespace CookbookColumns

// A cookbook of chapters of recipes, meal plans, wines and texts, with its bibliographic
// fields and its nutrient values. A row of the table "cookbooks".
class Cookbook : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(QString Author READ Author WRITE setAuthor)
    Q_PROPERTY(QString Publisher READ Publisher WRITE setPublisher)
    Q_PROPERTY(QVariant DatePublished READ DatePublished WRITE setDatePublished)
    Q_PROPERTY(QString ISBN READ ISBN WRITE setISBN)
    Q_PROPERTY(QString Source READ Source WRITE setSource)
    Q_PROPERTY(QString WebSite READ WebSite WRITE setWebSite)
    Q_PROPERTY(QString Picture READ Picture WRITE setPicture)
    Q_PROPERTY(int Rating READ Rating WRITE setRating)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(TW3Lib::CookbookChapters* Chapters READ Chapters STORED false)
    Q_PROPERTY(TW3Lib::Nutrients* Nutrients READ Nutrients STORED false)
    Q_PROPERTY(qint32 TotalItems READ TotalItems STORED false)
    Q_MOC_INCLUDE("CookbookChapters.h")
    Q_MOC_INCLUDE("Nutrients.h")

public:
    RECORD_COLUMNS(CookbookColumns::table)

    explicit Cookbook(QObject* parent = nullptr);
    ~Cookbook() override;

    int Class() const override { return twCookbook; }

    // A copy of the cookbook with every chapter, line and nutrient value (read first when
    // they were not), saved as new rows under the new name.
    Q_INVOKABLE qint32 SaveAs(const QString& NewName) override;
    // A new shopping list of every ingredient of the cookbook's recipes (sub-recipes
    // included) and of its meal plans' recipe and ingredient lines, in chapter and line order,
    // each recipe counted once more among the list's recipes for every line that uses it,
    // scheduled once on StartDate when one is given. Saved and handed to the caller only
    // when it holds an ingredient; none otherwise or after an error.
    Q_INVOKABLE TW3Lib::ShoppingList* CreateShoppingList(const QString& Name,
                                                         const QVariant& StartDate = QVariant());
    // The whole cookbook as one document made from its template: its own sections, then each
    // chapter with its lines, every recipe (and every recipe of a meal plan) as a full recipe
    // block. 0, -999900 without a template, or the codes of opening and dispatching it.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);

    RECORD_COLUMN(QString, Template, setTemplate)
    RECORD_COLUMN(QString, Author, setAuthor)
    RECORD_COLUMN(QString, Publisher, setPublisher)
    RECORD_COLUMN(QVariant, DatePublished, setDatePublished)
    RECORD_COLUMN(QString, ISBN, setISBN)
    RECORD_COLUMN(QString, Source, setSource)
    RECORD_COLUMN(QString, WebSite, setWebSite)
    // The cover picture's file name; the cookbook reads no picture itself.
    RECORD_COLUMN(QString, Picture, setPicture)
    RECORD_COLUMN(int, Rating, setRating)
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)

    // The chapters, made on first read and loaded while the cookbook is stored and has not
    // loaded them yet (a cookbook never stored has none to load). None after an error, and
    // when the cookbook was deleted while they were read (a read serves the event loop).
    TW3Lib::CookbookChapters* Chapters();
    // The nutrient values, made and loaded the same way. None after an error.
    TW3Lib::Nutrients* Nutrients();
    // The lines of every chapter, flagged ones included; 0 after an error.
    qint32 TotalItems();

protected:
    QString tableName() const override { return QStringLiteral("cookbooks"); }
    QString listView() const override { return QStringLiteral("search_cookbooks"); }
    int templateItemKind() const override { return twItemType::Cookbook; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    bool validate() override;
    // The nutrient values are written whole again: the stored ones go first.
    bool saveValueSets(qint32 id) override;

private:
    // The recipes and meal plans a shopping list is made of, in the cookbook's order; the
    // recipes that are not loaded yet are read set-wise.
    QList<QPair<int, QObject*>> shoppingRecords(TW3Lib::CookbookChapters& chapters);

    TW3Lib::CookbookChapters* m_chapters = nullptr;
    bool m_chaptersLoaded = false;
    TW3Lib::Nutrients* m_nutrients = nullptr;
    bool m_nutrientsLoaded = false;
};

} // namespace TW3Lib
