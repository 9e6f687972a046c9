#include "RecipeText.h"

#include "Application.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "Recipe.h"
#include "twEnums.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <memory>

namespace ImpExp {

namespace {

struct RecipeContent
{
    QString name;
    QList<QPair<QString, QString>> labels;
    QStringList ingredients;
    QStringList steps;
    QString notes;
};

QString ingredientLine(const KvADO::Fields& row)
{
    const QString quantity = ImportDatabase::text(row, QStringLiteral("qty"));
    const QString unit = ImportDatabase::text(row, QStringLiteral("unit"));
    QString line = quantity.leftJustified(8) + QLatin1Char(' ') + unit.leftJustified(12) +
                   QLatin1Char(' ') + ImportDatabase::text(row, QStringLiteral("item"));
    const QString preparation = ImportDatabase::text(row, QStringLiteral("prep"));
    if (!preparation.isEmpty())
        line += QStringLiteral(" -- ") + preparation;
    // Fixed columns: quantity, unit, then the text, as the text import cuts them.
    return line.trimmed().isEmpty() ? QString() : line;
}

RecipeContent contentOf(qint64 recipeId)
{
    RecipeContent content;
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT r.name AS name, r.source AS source, r.serves AS serves, "
                       "r.yield AS yield, r.prep_time AS prep, c.name AS category, "
                       "r.notes AS notes FROM recipes r "
                       "LEFT JOIN categories c ON c.id = r.category_id WHERE r.id = ?"),
        {recipeId}, [&content](const KvADO::Fields& row) {
            content.name = ImportDatabase::text(row, QStringLiteral("name"));
            const auto label = [&](const char* title, const char* column) {
                const QString value = ImportDatabase::text(row, QString::fromLatin1(column));
                if (!value.isEmpty() && value != QLatin1String("0"))
                    content.labels.append({QString::fromLatin1(title), value});
            };
            label("Source", "source");
            label("Servings", "serves");
            label("Yield", "yield");
            label("Preparation", "prep");
            label("Categories", "category");
            content.notes = ImportDatabase::text(row, QStringLiteral("notes"));
        });
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT i.qty AS qty, u.name AS unit, "
                       "COALESCE(g.name, s.name, i.header) AS item, p.name AS prep "
                       "FROM recipes_items i LEFT JOIN units u ON u.id = i.unit_id "
                       "LEFT JOIN ingredients g ON g.id = i.ing_id "
                       "LEFT JOIN recipes s ON s.id = i.rcp_id "
                       "LEFT JOIN preparation p ON p.id = i.prep_id "
                       "WHERE i.recipe_id = ? ORDER BY i.counter, i.id"),
        {recipeId}, [&content](const KvADO::Fields& row) {
            const QString line = ingredientLine(row);
            if (!line.isEmpty())
                content.ingredients.append(line);
        });
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT \"text\" AS step FROM recipes_procedures WHERE recipe_id = ? "
                       "ORDER BY counter, id"),
        {recipeId}, [&content](const KvADO::Fields& row) {
            content.steps.append(ImportDatabase::text(row, QStringLiteral("step")));
        });
    return content;
}

QString recipePageBody(const RecipeContent& content)
{
    // Line breaks of the text stay line breaks on the page.
    const auto html = [](const QString& text) {
        QString escaped = text.toHtmlEscaped();
        return escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    };
    QString page = QStringLiteral("<h1>") + html(content.name) + QStringLiteral("</h1>\n");
    for (const auto& [label, value] : content.labels)
        page += QStringLiteral("<p><b>%1:</b> %2</p>\n").arg(html(label), html(value));
    page += QStringLiteral("<h2>Ingredients</h2>\n<ul>\n");
    for (const QString& line : content.ingredients)
        page += QStringLiteral("<li>") + html(line.simplified()) + QStringLiteral("</li>\n");
    page += QStringLiteral("</ul>\n<h2>Directions</h2>\n<ol>\n");
    for (const QString& step : content.steps)
        page += QStringLiteral("<li>") + html(step) + QStringLiteral("</li>\n");
    page += QStringLiteral("</ol>\n");
    if (!content.notes.isEmpty())
        page +=
            QStringLiteral("<h2>Notes</h2>\n<p>") + html(content.notes) + QStringLiteral("</p>\n");
    return page;
}

} // namespace

QString RecipeText::asText(qint64 recipeId)
{
    const RecipeContent content = contentOf(recipeId);
    if (content.name.isEmpty())
        return {};
    QStringList lines{QStringLiteral("@@@@@ Recipe Exchange Format 1"),
                      QStringLiteral("Name: ") + content.name};
    for (const auto& [label, value] : content.labels)
        lines.append(label + QStringLiteral(": ") + value);
    lines << QString() << QStringLiteral("Ingredients:") << content.ingredients << QString()
          << QStringLiteral("Directions:");
    for (int step = 0; step < content.steps.size(); ++step)
        lines << QStringLiteral("%1. %2").arg(step + 1).arg(content.steps.at(step)) << QString();
    if (!content.notes.isEmpty())
        lines << QStringLiteral("Notes:") << content.notes << QString();
    lines << QStringLiteral("@@@@@") << QString();
    return lines.join(QStringLiteral("\r\n"));
}

QString RecipeText::asWebPage(qint64 recipeId)
{
    const RecipeContent content = contentOf(recipeId);
    if (content.name.isEmpty())
        return {};
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
           content.name.toHtmlEscaped() + QStringLiteral("</title></head><body>\n") +
           recipePageBody(content) + QStringLiteral("</body></html>");
}

QString RecipeText::webPageBody(qint64 recipeId)
{
    const RecipeContent content = contentOf(recipeId);
    return content.name.isEmpty() ? QString() : recipePageBody(content);
}

QByteArray RecipeText::picture(qint64 recipeId)
{
    TW3Lib::Application* application = state().Application;
    if (!application)
        return {};
    std::unique_ptr<QObject> item(
        application->GetItem(TW3Lib::twItemType::Recipe, qint32(recipeId)));
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(item.get());
    const QImage image = recipe ? recipe->Picture() : QImage();
    QByteArray png;
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace ImpExp
