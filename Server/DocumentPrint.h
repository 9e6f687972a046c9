#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

namespace Documents {
class Document;
}

namespace TW3Lib {

class Application;
class Recipe;

// One printout of a record through a document made from its template: asks for the
// recipient when every target needs one, raises BeforePrint, opens and empties the document,
// lets the record fill it between PrintProgress events, dispatches it, closes it and raises
// AfterPrint, all through the application's events. The record only fills.
class DocumentPrint
{
public:
    DocumentPrint(TW3Lib::Application* application, const QString& templatePath, int toWhere,
                  qint32 steps);
    ~DocumentPrint();
    DocumentPrint(const DocumentPrint&) = delete;
    DocumentPrint& operator=(const DocumentPrint&) = delete;

    // The whole print. `fill` fills the emptied document and answers false when the caller
    // cancelled at a progress step; `delivered` runs after a successful dispatch, before the
    // document is closed. 0 (also for a cancel), -999900 without a template, or the codes of
    // opening and dispatching; -999901 when filling or dispatching failed.
    qint32 run(const std::function<bool(DocumentPrint&)>& fill,
               const std::function<void()>& delivered = {});

    // Raises PrintProgress; false when the caller cancelled.
    bool progress(qint32 step);

    // A section filled from its view's rows of the key (none for a section of text only),
    // appended at the end or moved into the bookmark of its name.
    void section(int section, const QString& keyColumn = QString(),
                 const QVariant& keyValue = QVariant(), const QString& order = QString(),
                 bool intoBookmark = false);
    // A section appended at the end with its bookmarks set to the texts given (a section no
    // view fills); false when the template has no such section.
    bool block(const QString& section, const QList<QPair<QString, QString>>& texts);
    // The details of a recipe at the end of the document with its picture.
    void recipeDetails(qint32 recipeId, TW3Lib::Recipe* recipe);
    // One of the sections of a recipe's lists and their titles (lines, equipment, steps,
    // techniques, details), in print order from 0 to RecipeSections - 1, moved into the
    // bookmark of its name in the details appended last.
    void recipeSection(int index, qint32 recipeId);
    static constexpr int RecipeSections = 10;
    // The recipe's nutrition label, its values as they stand.
    void recipeNutrition(TW3Lib::Recipe* recipe);
    // A whole recipe block: details, picture, every list and the label.
    void recipeBlock(qint32 recipeId, TW3Lib::Recipe* recipe);
    // Numbers the entries of the document's table of contents; a document without one
    // prints the same way.
    void updateTableOfContents();

private:
    qint32 print(const QString& name, QString& path,
                 const std::function<bool(DocumentPrint&)>& fill,
                 const std::function<void()>& delivered);
    void raise(const QString& event, QVariantList& arguments);

    QPointer<TW3Lib::Application> m_application;
    QString m_template;
    int m_toWhere = 0;
    qint32 m_steps = 0;
    QString m_sendTo;
    QString m_subject;
    QString m_message;
    QPointer<Documents::Document> m_document;
};

} // namespace TW3Lib
