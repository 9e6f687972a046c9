/*
 * Turns texts of the language library into custom searches and pours the rows they deliver into
 * combo boxes. Run builds the statement and hands the caller the search it owns; Fill hooks a list
 * to that search's events, starts it and unhooks on return. IdList turns a comma-separated text
 * into clean numbers, for use as such a list of ids.
 */
#include "SearchLists.h"

#include "LibraryContext.h"
#include "SortedComboBox.h"
#include "Variant.h"
#include "basIngredients.h"

#include <Application.h>
#include <Helper.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <twEnums.h>

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

namespace SearchLists {

std::unique_ptr<TW3Lib::Search> Run(TW3Lib::Application* application, qint32 statementText,
                                    const QString& parameter)
{
    Resource::Helper* helper = basIngredients::Library().helper();
    if (!application || !helper)
        return nullptr;
    // Only a null string means "no parameter"; an empty but non-null one still goes through the
    // form that fills the text.
    const QString statement =
        parameter.isNull() ? helper->Translate(statementText)
                           : helper->Translate(statementText, nullptr, QString(), false, parameter);
    return std::unique_ptr<TW3Lib::Search>(
        application->NewSearch(TW3Lib::twSearchCustom, statement, false));
}

void Fill(QComboBox* list, TW3Lib::Search* search, const QString& textColumn,
          const QString& idColumn)
{
    if (!list || !search)
        return;
    // The list's own reactions run when the caller chooses, never for an entry on its way in.
    const QSignalBlocker quiet(list);
    // The connections below hang on this local object and end with it on return. Their lambdas
    // refer to locals of this call, so rows can only be taken in while StartSearch runs.
    QObject context;
    QObject::connect(search, &TW3Lib::Search::StartSearchEvent, &context, [list](qint32) {
        list->setUpdatesEnabled(false);
        list->clear();
    });
    bool failed = false;
    QObject::connect(search, &TW3Lib::Search::SearchProgress, &context,
                     [&, list, search](const QVariant& index, bool* cancel, qint32) {
                         // Once a row has failed, rows that still arrive after the cancel request
                         // are passed over.
                         if (failed)
                             return;
                         // Exceptions stop here so that none travels through the signal into the
                         // search; a missing row is thrown too, to share the same ending.
                         try {
                             const auto row = TW3Lib::ResultRow::at(search->Results(), index);
                             if (!row)
                                 throw std::runtime_error("the row lacks its columns");
                             const QString shown = Vb::CStr(row.value(textColumn));
                             const qint32 id = Vb::CLng(row.value(idColumn));
                             if (auto* sorted = qobject_cast<SortedComboBox*>(list))
                                 sorted->AddItem(shown, id);
                             else
                                 list->addItem(shown, id);
                         } catch (const std::exception&) {
                             failed = true;
                             if (cancel)
                                 *cancel = true;
                         }
                     });
    QObject::connect(search, &TW3Lib::Search::EndSearch, &context,
                     [list] { list->setUpdatesEnabled(true); });
    search->StartSearch(true, true);
    // Painting comes back on even if EndSearch was never raised.
    list->setUpdatesEnabled(true);
    list->setCurrentIndex(-1);
}

QString IdList(const QString& ids)
{
    QStringList numbers;
    // "3, x,,12" gives "3,12": the empty part is skipped and "x" fails to convert, as does a
    // number too large for 32 bits. Nothing readable gives an empty text.
    for (const QString& part : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 id = part.trimmed().toInt(&ok);
        if (ok)
            numbers << QString::number(id);
    }
    return numbers.join(QLatin1Char(','));
}

} // namespace SearchLists
