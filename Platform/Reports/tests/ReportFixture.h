#pragma once

#include "ActiveReport.h"
#include "MemoryDataSource.h"
#include "ReportPages.h"

#include <QRegularExpression>
#include <QStringList>
#include <memory>

// The recipes layout of tests/data/layouts and rows to run it over.
namespace ReportFixture {

inline QString layoutPath(const QString& name = QStringLiteral("recipes.xml"))
{
    return QStringLiteral(REPORTS_TEST_DATA "/layouts/") + name;
}

// `groups` categories ("Category 1" …) of `perGroup` recipes each, with servings 1.5, 2.5 …
inline Reports::ReportRows recipeRows(int groups, int perGroup)
{
    Reports::ReportRows rows;
    rows.columns = {QStringLiteral("id"), QStringLiteral("Name"), QStringLiteral("servings"),
                    QStringLiteral("category")};
    int id = 0;
    for (int group = 1; group <= groups; ++group) {
        for (int recipe = 1; recipe <= perGroup; ++recipe) {
            ++id;
            rows.rows.append({id, QStringLiteral("Recipe %1.%2").arg(group).arg(recipe),
                              recipe + 0.5, QStringLiteral("Category %1").arg(group)});
        }
    }
    return rows;
}

// A loaded recipes report whose rows come from memory.
inline std::unique_ptr<Reports::ActiveReport> recipesReport(const Reports::ReportRows& rows)
{
    auto report = std::make_unique<Reports::ActiveReport>();
    if (report->LoadLayout(layoutPath()))
        report->setDataSource(std::make_shared<Reports::MemoryDataSource>(rows));
    return report;
}

// The texts of a page, in drawing order.
inline QStringList textsOf(const Reports::ReportPage& page)
{
    QStringList texts;
    for (const Reports::PageItem& item : page.items()) {
        if (item.kind == Reports::PageItem::Kind::Text)
            texts.append(item.text);
    }
    return texts;
}

// The number of pages of a PDF file's content.
inline int pdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace ReportFixture
