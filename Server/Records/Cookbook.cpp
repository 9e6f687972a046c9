#include "Cookbook.h"

#include "Application.h"
#include "CookbookChapters.h"
#include "CookbookItems.h"
#include "Database.h"
#include "ItemFactory.h"
#include "Nutrients.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Cookbook, TW3Lib::Cookbook);

namespace TW3Lib {

Cookbook::Cookbook(QObject* parent) : MainRecord(parent) {}

Cookbook::~Cookbook() = default;

bool Cookbook::validate()
{
    return validateName(twErrCookbookNoName);
}

QString Cookbook::Template() const
{
    return textValue(QStringLiteral("template"));
}

void Cookbook::setTemplate(const QString& value)
{
    writeProperty(QStringLiteral("template"), value, QStringLiteral("Template"));
}

QString Cookbook::Author() const
{
    return textValue(QStringLiteral("author"));
}

void Cookbook::setAuthor(const QString& value)
{
    writeProperty(QStringLiteral("author"), value, QStringLiteral("Author"));
}

QString Cookbook::Publisher() const
{
    return textValue(QStringLiteral("publisher"));
}

void Cookbook::setPublisher(const QString& value)
{
    writeProperty(QStringLiteral("publisher"), value, QStringLiteral("Publisher"));
}

QVariant Cookbook::DatePublished() const
{
    return value(QStringLiteral("publish_date"));
}

void Cookbook::setDatePublished(const QVariant& value)
{
    writeProperty(QStringLiteral("publish_date"), value, QStringLiteral("DatePublished"));
}

QString Cookbook::ISBN() const
{
    return textValue(QStringLiteral("isbn"));
}

void Cookbook::setISBN(const QString& value)
{
    writeProperty(QStringLiteral("isbn"), value, QStringLiteral("ISBN"));
}

QString Cookbook::Source() const
{
    return textValue(QStringLiteral("source"));
}

void Cookbook::setSource(const QString& value)
{
    writeProperty(QStringLiteral("source"), value, QStringLiteral("Source"));
}

QString Cookbook::WebSite() const
{
    return textValue(QStringLiteral("web_site"));
}

void Cookbook::setWebSite(const QString& value)
{
    writeProperty(QStringLiteral("web_site"), value, QStringLiteral("WebSite"));
}

QString Cookbook::Picture() const
{
    return textValue(QStringLiteral("picture"));
}

void Cookbook::setPicture(const QString& value)
{
    writeProperty(QStringLiteral("picture"), value, QStringLiteral("Picture"));
}

int Cookbook::Rating() const
{
    return longValue(QStringLiteral("rating"));
}

void Cookbook::setRating(int value)
{
    writeProperty(QStringLiteral("rating"), value, QStringLiteral("Rating"));
}

QString Cookbook::Notes() const
{
    return textValue(QStringLiteral("notes"));
}

void Cookbook::setNotes(const QString& value)
{
    writeProperty(QStringLiteral("notes"), value, QStringLiteral("Notes"));
}

bool Cookbook::IsFavorite() const
{
    return flagValue(QStringLiteral("favorite_yn"));
}

void Cookbook::setIsFavorite(bool value)
{
    writeProperty(QStringLiteral("favorite_yn"), value, QStringLiteral("IsFavorite"));
}

CookbookChapters* Cookbook::Chapters()
{
    try {
        if (!m_chapters) {
            auto* chapters = new CookbookChapters();
            chapters->Init(m_application);
            chapters->setParentObject(this);
            adoptChildren(chapters);
            m_chapters = chapters;
            // Chapters added before the first save are the only ones: a later read must not
            // load their stored rows beside them.
            m_chaptersLoaded = ID() <= 0;
        }
        if (!m_chaptersLoaded && ID() > 0)
            m_chaptersLoaded = m_chapters->Load(ID());
        return m_chapters;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Chapters_Get"), error);
        return nullptr;
    }
}

TW3Lib::Nutrients* Cookbook::Nutrients()
{
    try {
        if (!m_nutrients) {
            auto* values = new TW3Lib::Nutrients(this);
            values->Init(m_application);
            values->SetParent(this);
            values->setTableName(QStringLiteral("cookbooks_nutrients"));
            values->setForeignKey(QStringLiteral("cookbook_id"));
            m_nutrients = values;
            m_nutrientsLoaded = ID() <= 0;
        }
        if (!m_nutrientsLoaded && ID() > 0)
            m_nutrientsLoaded = m_nutrients->Load(ID());
        return m_nutrients;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
        return nullptr;
    }
}

qint32 Cookbook::TotalItems()
{
    try {
        CookbookChapters* chapters = Chapters();
        if (!chapters)
            return 0;
        qint32 total = 0;
        for (CookbookChapter* chapter : *chapters) {
            if (CookbookItems* items = chapter->Items())
                total += items->Count();
        }
        return total;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("TotalItems_Get"), error);
        return 0;
    }
}

qint32 Cookbook::SaveAs(const QString& NewName)
{
    try {
        if (ID() > 0 && NewName != Name()) {
            // The copy takes everything along, so whatever was not read yet is read now.
            if (CookbookChapters* chapters = Chapters()) {
                for (CookbookChapter* chapter : *chapters)
                    chapter->Items();
            }
            Nutrients();
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotInserted;
    }
    return MainRecord::SaveAs(NewName);
}

bool Cookbook::saveValueSets(qint32 id)
{
    if (!m_nutrients)
        return true;
    if (!database()->ExecuteSQL(
            QStringLiteral("DELETE FROM cookbooks_nutrients WHERE cookbook_id = ?"), {id}))
        return false;
    return m_nutrients->Save(id);
}

} // namespace TW3Lib
