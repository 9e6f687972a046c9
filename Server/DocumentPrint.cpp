/*
 * Drives one printout from template to output and reports its course through application events.
 * The run method asks for a recipient where needed, opens the document, lets the caller's fill
 * function add sections, dispatches the result and closes up again. The section, block and recipe
 * methods are meant to be called from that fill function, while the document is open. Event
 * handlers answer by changing the argument list they are given, so the positions in those lists
 * are a contract with them.
 */
#include "DocumentPrint.h"

#include "Application.h"
#include "Document.h"
#include "Nutrients.h"
#include "PrintDispatch.h"
#include "Recipe.h"
#include "Swallowed.h"
#include "WordDocuments.h"
#include "twEnums.h"

#include <QImage>
#include <iterator>

namespace TW3Lib {

namespace {

// One step of a recipe's printout: which section to fill, whether its rows belong to the recipe,
// and their sort clause.
struct RecipeSection
{
    int section;
    // False for the titles, which are filled without key or order.
    bool keyed;
    const char* order;
};

// The lists of a recipe and their titles in print order; each lands in the bookmark of its
// name in the recipe's details.
constexpr RecipeSection kRecipeSections[] = {
    {twSectionRecipeItemsHeader, false, ""},
    {twSectionRecipeItemDetails, true, "ORDER BY [ItemOrder]"},
    {twSectionRecipeResourcesHeader, false, ""},
    {twSectionRecipeResourceDetails, true, "ORDER BY [ResourceOrder]"},
    {twSectionRecipeProceduresHeader, false, ""},
    {twSectionRecipeProcedureDetails, true, "ORDER BY [ProcedureOrder]"},
    {twSectionRecipeTechniquesHeader, false, ""},
    {twSectionRecipeTechniqueDetails, true, "ORDER BY [TechniqueOrder]"},
    {twSectionRecipePropertiesHeader, false, ""},
    {twSectionRecipePropertyDetails, true, ""},
};
// The header's constant bounds the index in recipeSection and the loop in recipeBlock, so a row
// added to the table must be matched there to compile.
static_assert(std::size(kRecipeSections) == DocumentPrint::RecipeSections);

const QString kRecipeKey = QStringLiteral("RecipeID");

} // namespace

DocumentPrint::DocumentPrint(Application* application, const QString& templatePath, int toWhere,
                             qint32 steps)
    : m_application(application), m_template(templatePath), m_toWhere(toWhere), m_steps(steps)
{
}

DocumentPrint::~DocumentPrint()
{
    // A repeat of the close in run(), for a document still held when the object goes.
    basServer::CloseWordDocument(m_document, m_toWhere);
}

qint32 DocumentPrint::run(const std::function<bool(DocumentPrint&)>& fill,
                          const std::function<void()>& delivered)
{
    if (m_template.isEmpty())
        return twErrPrintNoTemplate;
    // Only targets that all need a recipient ask for one (0 included).
    if ((m_toWhere & ~twPrintToMail) == 0) {
        // Handlers fill positions 1 to 3 with recipient, subject and message, and set position 4
        // to cancel. A cancel here ends the run before BeforePrint, so no AfterPrint follows
        // either.
        QVariantList ask{m_toWhere, QString(), QString(), QString(), false};
        raise(QStringLiteral("AskRecipient"), ask);
        if (ask.value(4).toBool())
            return twErrSuccess;
        m_sendTo = ask.value(1).toString();
        m_subject = ask.value(2).toString();
        m_message = ask.value(3).toString();
    }
    qint32 status = twErrSuccess;
    QString path;
    bool started = false;
    try {
        // Position 1 takes an output name from the handler and position 3 a cancel. A cancel skips
        // opening and filling but still reaches AfterPrint, with status 0 and an empty path.
        QVariantList before{m_toWhere, QString(), m_steps, false};
        raise(QStringLiteral("BeforePrint"), before);
        if (!before.value(3).toBool()) {
            status = basServer::OpenWordDocument(m_template, m_document, started);
            if (status == twErrSuccess)
                status = print(before.value(1).toString(), path, fill, delivered);
        }
    } catch (const std::exception&) {
        status = twErrPrintFailed;
    }
    // Placed after the try block so that a finished, cancelled or failed print is closed alike.
    // The started flag stays false when opening was not reached, and is passed on for QuitWord to
    // decide by.
    Platform::guardCommand("close the document after printing",
                           "the print's status is told all the same", [&] {
                               basServer::CloseWordDocument(m_document, m_toWhere);
                               basServer::QuitWord(started);
                           });
    QVariantList after{m_toWhere, path, 0, status};
    raise(QStringLiteral("AfterPrint"), after);
    return status;
}

qint32 DocumentPrint::print(const QString& name, QString& path,
                            const std::function<bool(DocumentPrint&)>& fill,
                            const std::function<void()>& delivered)
{
    // The output is only the sections filled in.
    m_document->clear();
    // A cancelled fill counts as success, but nothing is dispatched and the delivered callback is
    // not run.
    if (!fill(*this))
        return twErrSuccess;
    const qint32 status =
        basServer::DispatchPrint(m_document, m_toWhere, name, path, m_sendTo, m_subject, m_message);
    if (status == twErrSuccess && delivered)
        delivered();
    return status;
}

bool DocumentPrint::progress(qint32 step)
{
    // Without an application or a handler that changes it, position 1 stays false and the print
    // goes on.
    QVariantList arguments{step, false};
    raise(QStringLiteral("PrintProgress"), arguments);
    return !arguments.value(1).toBool();
}

void DocumentPrint::section(int section, const QString& keyColumn, const QVariant& keyValue,
                            const QString& order, bool intoBookmark)
{
    if (!m_document)
        return;
    basServer::FillWordBookmarks(m_application, m_document, m_template, section, keyColumn,
                                 keyValue, order.isEmpty() ? QVariant() : QVariant(order),
                                 intoBookmark);
}

bool DocumentPrint::block(const QString& section, const QList<QPair<QString, QString>>& texts)
{
    if (!m_document)
        return false;
    // Number 0 means that nothing was inserted. Any other number is passed with each text, so that
    // it goes to the copy just appended and not to an earlier copy of the same section.
    const int number = m_document->insertSection(section);
    if (number == 0)
        return false;
    for (const auto& [bookmark, text] : texts)
        m_document->setBookmarkText(bookmark, text, number);
    return true;
}

void DocumentPrint::recipeDetails(qint32 recipeId, Recipe* recipe)
{
    section(twSectionRecipeDetails, kRecipeKey, recipeId);
    // The image is held in a local because the call below takes its address; a missing recipe or
    // picture is passed as a null pointer.
    const QImage picture = recipe ? recipe->Picture() : QImage();
    basServer::InsertWordPicture(m_application, m_document, QStringLiteral("RecipePicture"),
                                 picture.isNull() ? nullptr : &picture);
}

void DocumentPrint::recipeSection(int index, qint32 recipeId)
{
    // An index outside the table is ignored, so a caller's step counter may run past the end
    // without harm.
    if (index < 0 || index >= RecipeSections)
        return;
    const RecipeSection& list = kRecipeSections[index];
    if (list.keyed)
        section(list.section, kRecipeKey, recipeId, QString::fromLatin1(list.order), true);
    else
        section(list.section, QString(), QVariant(), QString(), true);
}

void DocumentPrint::recipeNutrition(Recipe* recipe)
{
    basServer::InsertNutritionHtml(m_application, m_document, QStringLiteral("RecipeNutrition"),
                                   recipe ? recipe->Nutrients() : nullptr);
}

void DocumentPrint::recipeBlock(qint32 recipeId, Recipe* recipe)
{
    // The details must come first: they hold the bookmarks into which the lists and the label are
    // then placed.
    recipeDetails(recipeId, recipe);
    for (int index = 0; index < RecipeSections; ++index)
        recipeSection(index, recipeId);
    recipeNutrition(recipe);
}

void DocumentPrint::updateTableOfContents()
{
    if (m_document)
        m_document->updatePageNumbers();
}

void DocumentPrint::raise(const QString& event, QVariantList& arguments)
{
    // The application may be gone before the print ends; the event is then skipped and the
    // arguments keep their defaults, which read as not cancelled.
    if (m_application)
        m_application->EventRaise(event, arguments);
}

} // namespace TW3Lib
