#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

class QImage;

namespace Documents {
class Document;
}

namespace TW3Lib {
class Application;
class Nutrients;
} // namespace TW3Lib

// Printing through documents made from templates: a record's PrintTo opens a document on its
// template, fills it section by section from the rows of the print views, adds its picture
// and nutrition label, hands it to DispatchPrint and closes it. Documents belong to the
// library's word processor until they are closed; callers hold them in a QPointer, which
// empties itself when a document is closed.
namespace TW3Lib::basServer {

// Starts the library's word processor when it is not running yet (`started` then becomes
// true) and adds a new document based on the template: 0, -999900 (no template) or -999901.
int OpenWordDocument(const QString& templatePath, QPointer<Documents::Document>& document,
                     bool& started);

// Appends the section's template block once per row of its view whose key column holds the
// key value, filling the block's bookmarks from the columns of the same names. `criteria` is
// either a fixed clause of the caller ("ORDER BY [ItemOrder]") or a recordset whose rows are
// filtered by the key instead. With `collect` the text of the new blocks moves into the
// document's bookmark named like the section. 0, or -999903 when the section is unknown or
// its template block is missing.
int FillWordBookmarks(TW3Lib::Application* application, Documents::Document* document,
                      const QString& templatePath, int section, const QString& keyColumn,
                      const QVariant& keyValue, const QVariant& criteria = QVariant(),
                      bool collect = false);

// Puts a picture at a bookmark (none empties it): 0, or -999903 on failure.
int InsertWordPicture(TW3Lib::Application* application, Documents::Document* document,
                      const QString& bookmark, const QImage* picture);

// Puts the nutrition label page, filled from the value set, at a bookmark (none empties it):
// 0, or -999903 on failure. Without the label page the bookmark stays as it is.
int InsertNutritionHtml(TW3Lib::Application* application, Documents::Document* document,
                        const QString& bookmark, TW3Lib::Nutrients* nutrients);

// The page header: the application title and the publisher's web site, Arial 8.
void SetWordHeader(Documents::Document* document);

// Closes the document without saving; for the mail targets the copy saved for the mail is
// deleted.
void CloseWordDocument(QPointer<Documents::Document>& document, int target);

// Ends the library's use of the word processor; one this library started is shut down with
// the documents still open in it.
void QuitWord(bool started);

} // namespace TW3Lib::basServer
