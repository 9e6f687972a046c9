/*
 * Fills documents made from templates, ready for printing or mailing. OpenWordDocument comes
 * first: it creates the shared processor object that owns the documents, and FillWordBookmarks
 * refuses to work without it. The section, picture, nutrition label and header functions then
 * change the document in place, CloseWordDocument deletes it and QuitWord ends the processor. A
 * section's data runs from sectionRows through insertRows and fillBlock to columnText, which makes
 * the text for one bookmark. The functions that open and fill report problems as twErr codes, with
 * details in the trace.
 */
#include "WordDocuments.h"

#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Document.h"
#include "Field.h"
#include "Fields.h"
#include "HtmlDocument.h"
#include "KvError.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Options.h"
#include "Paths.h"
#include "Quantities.h"
#include "Recordset.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QUrl>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib::basServer {

namespace {

const QString kWordDocumentsSource = QStringLiteral("TW3Lib");
// Joined directly to the templates folder, so that folder's path has to end with a separator.
const QString kLabelPage = QStringLiteral("Nutrition/nut_1033_b.htm");

// The library's word processor: the owner of the open documents, none until a document is
// opened. Parented to the application object so nothing outlives the process's clean-up.
QPointer<QObject>& wordApplication()
{
    // Handed out by reference so that OpenWordDocument can fill it and QuitWord can clear it. The
    // QPointer also turns null by itself when the application object deletes the processor.
    static QPointer<QObject> instance;
    return instance;
}

// Callers append a file name directly to the result, so it has to end with a separator.
QString documentsTempFolder()
{
    const QString folder = library().TempFolder;
    return folder.isEmpty() ? GetTempFolder() : folder;
}

// Empty when there are no options; InsertNutritionHtml then leaves the label out.
QString templatesFolder()
{
    Options* options = library().options;
    return options ? options->Path(twPathTemplates) : QString();
}

KvError objectRequired()
{
    return {91, kWordDocumentsSource,
            QStringLiteral("Object variable or With block variable not set")};
}

// Raises error 91 when any link from application to database is missing, so callers need not test
// the result for null.
KvADO::Database* documentsDatabase(Application* application)
{
    Namespace* session = application ? application->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    if (!database)
        throw objectRequired();
    return database;
}

// Compares absolute paths, so a relative and a full spelling of one path agree. The comparison
// heeds case, and an empty first path matches nothing, not even another empty one.
bool sameFile(const QString& first, const QString& second)
{
    const QFileInfo one(Platform::Paths::toInternal(first));
    const QFileInfo other(Platform::Paths::toInternal(second));
    return !first.isEmpty() && one.absoluteFilePath() == other.absoluteFilePath();
}

// The caller owns the unit; the pointer is null when the item obtained is not a Conversion.
std::unique_ptr<Conversion> unitOf(Application* application, qint32 unitId)
{
    return std::unique_ptr<Conversion>(
        qobject_cast<Conversion*>(application->GetItem(twItemType::Conversion, unitId)));
}

// A quantity in the user's measure system with the unit's name, plural or abbreviation.
QString quantityText(Application* application, const KvADO::Fields& row)
{
    const KvADO::Field* quantityField = row.find(QStringLiteral("_quantity"));
    const KvADO::Field* unitField = row.find(QStringLiteral("_unitid"));
    if (!quantityField || !unitField)
        throw KvError::invalidProcedureCall(kWordDocumentsSource);
    qint32 unitId = Vb::CLng(NzVariant(unitField->Value()));
    std::unique_ptr<Conversion> unit = unitOf(application, unitId);
    if (!unit || unit->ID() < 1)
        return QString();
    QVariant quantity = quantityField->Value();
    unit->ConvertToDefault(quantity, unitId, false);
    // The conversion can change unitId along with the quantity, so the unit is fetched again; the
    // old one would put the wrong name beside the converted amount.
    unit = unitOf(application, unitId);
    if (!unit)
        throw objectRequired();
    // An abstract unit prints as its name alone, without the amount.
    if (unit->IsAbstract())
        return unit->Name().trimmed();
    const QString amount = NzString(quantity);
    // A quantity of 2 takes the plural, while 1 or 0.5 takes the abbreviation.
    const QString unitName = ParseQuantity(quantity, 2) > 1 ? unit->Plural() : unit->Abbr();
    // Trimming removes the joining blank when either the amount or the unit name is empty.
    return (amount + QLatin1Char(' ') + unitName).trimmed();
}

QString columnText(Application* application, const KvADO::Fields& row, const KvADO::Field& column)
{
    // The column's own value is not used here: the text is built from the row's _quantity and
    // _unitid, which the view must therefore supply. The test on the name's ending heeds case.
    if (column.Name().endsWith(QLatin1String("Quantity")))
        return quantityText(application, row);
    return Vb::isNull(column.Value()) ? QString() : Vb::CStr(column.Value());
}

// Fills the bookmarks of one inserted block; a column whose bookmark or value is missing
// leaves that part as the template has it.
void fillBlock(Application* application, Documents::Document& document, int block,
               const KvADO::Fields& row)
{
    for (const KvADO::Field* column : row) {
        // The guard stands inside the loop so that a failing column does not keep the later ones
        // from being filled.
        Platform::guardLoadStep(
            "fill a bookmark",
            "a column whose bookmark or value is missing leaves that part as the template has it",
            [&] {
                document.setBookmarkText(column->Name(), columnText(application, row, *column),
                                         block);
            });
    }
}

// The criteria argument carries either a recordset object or SQL text; null here tells sectionRows
// to treat it as text.
KvADO::Recordset* recordsetIn(const QVariant& criteria)
{
    if (!criteria.canConvert<QObject*>())
        return nullptr;
    return qobject_cast<KvADO::Recordset*>(criteria.value<QObject*>());
}

// The rows of a section: the caller's recordset filtered by the key, or the view's rows of the
// key. The view's name comes from the database, so the statement may only read.
OpenRows sectionRows(Application* application, const QString& view, const QString& keyColumn,
                     const QVariant& keyValue, const QVariant& criteria)
{
    // Without a key there is nothing to look up; the empty rows make insertRows clear the
    // bookmark.
    if (Vb::isNull(keyValue))
        return OpenRows(nullptr, nullptr);
    if (KvADO::Recordset* source = recordsetIn(criteria)) {
        // The filter goes on a clone and not on the caller's recordset, which may serve further
        // sections.
        OpenRows rows(nullptr, source->Clone());
        rows->setFilter(keyColumn + QStringLiteral(" = ") + Vb::CStr(keyValue));
        return rows;
    }
    const QString clause =
        Vb::isNull(criteria) || Vb::isEmpty(criteria) ? QString() : Vb::CStr(criteria);
    // The criteria text follows the key test directly, so it must bring its own keyword: "ORDER BY
    // pos" gives "... WHERE key = ? ORDER BY pos", and a further condition has to begin with AND.
    // The key itself is bound as a parameter, converted to a Long.
    const QString statement = QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" WHERE ") +
                              keyColumn + QStringLiteral(" = ? ") + clause;
    KvADO::Database* database = documentsDatabase(application);
    return OpenRows(database, database->OpenRecordset(statement, {Vb::CLng(keyValue)}, true,
                                                      KvADO::Recordset::adOpenKeyset,
                                                      KvADO::Recordset::adLockReadOnly));
}

void insertRows(Application* application, Documents::Document& document, const QString& entry,
                KvADO::Recordset* rows)
{
    // No recordset, a closed one and an empty one are treated alike: the section's bookmark is
    // emptied, so the template's placeholder does not show.
    if (!rows || rows->State() == 0 || rows->RecordCount() < 1) {
        document.setBookmarkText(entry, QString());
        return;
    }
    for (rows->MoveFirst(); !rows->isEOF(); rows->MoveNext()) {
        const int block = document.insertSection(entry);
        // Block numbers start at 1; anything lower means there is no new block to fill.
        if (block > 0)
            fillBlock(application, document, block, *rows->Fields());
    }
    rows->setFilter(QString());
}

bool writeText(const QString& path, const QString& text)
{
    // QSaveFile replaces the target only at commit, so a failed write leaves no half-written file
    // under this path.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

} // namespace

int OpenWordDocument(const QString& templatePath, QPointer<Documents::Document>& document,
                     bool& started)
{
    QPointer<QObject>& processor = wordApplication();
    if (!processor) {
        processor = new QObject(QCoreApplication::instance());
        // Set only when this call creates the processor and never reset to false, so the caller
        // must initialise it. It is set before the template is checked: even after a failed
        // opening, started can be true and QuitWord is still due.
        started = true;
    }
    if (templatePath.isEmpty())
        return twErrPrintNoTemplate;
    try {
        QString error;
        std::unique_ptr<Documents::Document> added =
            Documents::Document::fromTemplate(templatePath, &error);
        if (!added) {
            WriteTrace(0, QStringLiteral("basServer.OpenWordDocument(): ") + error);
            return twErrPrintNoTemplate;
        }
        // From here the processor owns the document. The caller's QPointer merely observes it and
        // turns null if the processor is deleted first.
        added->setParent(processor);
        document = added.release();
        return twErrSuccess;
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("basServer.OpenWordDocument()"), 5,
                   QString::fromUtf8(error.what()));
        return twErrPrintFailed;
    }
}

int FillWordBookmarks(Application* application, Documents::Document* document,
                      const QString& templatePath, int section, const QString& keyColumn,
                      const QVariant& keyValue, const QVariant& criteria, bool collect)
{
    QString entry;
    QString view;
    try {
        // Section 3 is looked up as "T3".
        const QString key = QStringLiteral("T") + QString::number(section);
        // The document must come from the very template the caller names; otherwise its sections
        // might not be the ones TemplateViews describes.
        if (!application || !document || !wordApplication() ||
            !application->TemplateViews().contains(key) ||
            !sameFile(document->templatePath(), templatePath))
            throw KvError::invalidProcedureCall(kWordDocumentsSource);
        // The entry reads "section;view". With no second part, value(1) gives an empty view, which
        // means a section without rows.
        const QStringList parts = application->TemplateViews().value(key).split(QLatin1Char(';'));
        entry = parts.value(0);
        view = parts.value(1);
        if (!document->hasSection(entry))
            throw KvError::invalidProcedureCall(kWordDocumentsSource);
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("basServer.FillWordBookmarks()"), 5,
                   QString::fromUtf8(error.what()));
        return twErrPrintNoSection;
    }

    // Taken before anything is inserted, so that the text after the mark is just what this call
    // adds.
    const int mark = document->endMark();
    if (view.isEmpty()) {
        // A section without a view is inserted once and no bookmarks are filled from data.
        document->insertSection(entry);
    } else {
        OpenRows rows(nullptr, nullptr);
        Platform::guardLoadStep(
            "read a section's rows", "with no rows the section's bookmark is emptied below",
            [&] { rows = sectionRows(application, view, keyColumn, keyValue, criteria); });
        // Reading and inserting are guarded separately, so a failed read still reaches insertRows,
        // with empty rows. Neither failure changes the result code.
        Platform::guardLoadStep("insert a section's rows",
                                "the section keeps what was inserted before the failure",
                                [&] { insertRows(application, *document, entry, rows.get()); });
    }
    if (collect) {
        // The new blocks move into the parent block's bookmark of the section's name.
        const QString collected = document->textAfter(mark);
        // The text has to be copied before this removal, and the removal has to come before the
        // text goes into the bookmark, or the blocks would appear twice.
        document->removeAfter(mark);
        document->setBookmarkText(entry, collected);
    }
    return twErrSuccess;
}

int InsertWordPicture(Application*, Documents::Document* document, const QString& bookmark,
                      const QImage* picture)
{
    try {
        if (!document)
            throw objectRequired();
        // A template without this bookmark does not want the picture, which counts as success.
        if (!document->hasBookmark(bookmark))
            return twErrSuccess;
        if (!picture || picture->isNull()) {
            document->setBookmarkText(bookmark, QString());
            return twErrSuccess;
        }
        const QString file = documentsTempFolder() + QStringLiteral("printpic.tmp");
        // The file name is the same for each picture, so an older file is removed first; otherwise
        // the existence test below could accept a previous picture.
        QFile::remove(file);
        if (picture->save(file, "PNG") && QFileInfo::exists(file)) {
            document->insertPicture(bookmark, file);
            QFile::remove(file);
        }
        // Runs whether or not the picture could be saved, so the bookmark's placeholder text goes
        // in both cases.
        document->replaceText(bookmark, QString());
        return twErrSuccess;
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("basServer.InsertWordPicture()"), 5,
                   QString::fromUtf8(error.what()));
        return twErrPrintNoSection;
    }
}

int InsertNutritionHtml(Application* application, Documents::Document* document,
                        const QString& bookmark, Nutrients* nutrients)
{
    try {
        if (!document || !application)
            throw objectRequired();
        if (!document->hasBookmark(bookmark))
            return twErrSuccess;
        if (!nutrients) {
            document->setBookmarkText(bookmark, QString());
            return twErrSuccess;
        }
        const QString folder = templatesFolder();
        const QString pagePath = folder + kLabelPage;
        // Without the label page the bookmark keeps the template's content and the call still
        // succeeds.
        if (folder.isEmpty() || !QFileInfo::exists(pagePath))
            return twErrSuccess;
        Documents::HtmlDocument page;
        if (!page.load(pagePath))
            throw KvError(75, kWordDocumentsSource, page.errorText());
        // The style sheet beside the page: "nut_1033" of "nut_1033_b.htm".
        const QString styleSheet = folder + QStringLiteral("Nutrition/") +
                                   QFileInfo(pagePath).fileName().left(8) + QStringLiteral(".css");
        // The address is made absolute because the filled page is written to the temporary folder,
        // where a relative one would not find the style sheet.
        page.setStyleSheetAddress(0, QUrl::fromLocalFile(styleSheet).toString());
        application->InsertNutrientsHTML(&page, nutrients);
        const QString file = documentsTempFolder() + QStringLiteral("printnut.htm");
        QFile::remove(file);
        // The inner HTML lacks the html element's own tags, so they are put back around it.
        if (writeText(file, QStringLiteral("<html>") + page.documentElement().innerHtml() +
                                QStringLiteral("</html>"))) {
            document->insertFile(bookmark, file);
            QFile::remove(file);
        }
        return twErrSuccess;
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("basServer.InsertNutritionHtml()"), 5,
                   QString::fromUtf8(error.what()));
        return twErrPrintNoSection;
    }
}

void SetWordHeader(Documents::Document* document)
{
    const auto setHeader = [&] {
        Options* options = library().options;
        if (!document || !options)
            return;
        // The header reads "Title - address", in Arial at size 8.
        document->setHeader(library().Title + QStringLiteral(" - ") + options->DefaultURL(),
                            QStringLiteral("Arial"), 8);
    };
    Platform::guardCommand("set the document header", "the document keeps its template's header",
                           setHeader);
}

void CloseWordDocument(QPointer<Documents::Document>& document, int target)
{
    if (!document)
        return;
    // Read before the document is deleted, since the name is needed afterwards to find the saved
    // copy.
    const QString savedCopy = document->fullName();
    delete document.data();
    document = nullptr;
    const bool mailed = target == twPrintToMailRecipient || target == twPrintToMailRecipientText;
    // Only the two mail targets lose their saved copy; for other targets the file stays on disk. A
    // document that was never saved has no name and nothing to remove.
    if (mailed && !savedCopy.isEmpty() && QFileInfo::exists(savedCopy))
        QFile::remove(savedCopy);
}

void QuitWord(bool started)
{
    QPointer<QObject>& processor = wordApplication();
    if (!processor)
        return;
    // Expects the flag OpenWordDocument set. Deleting the processor also deletes the documents
    // still parented to it, so QPointers to them turn null.
    if (started)
        delete processor.data();
    processor = nullptr;
}

} // namespace TW3Lib::basServer

#pragma pop_macro("EOF")
