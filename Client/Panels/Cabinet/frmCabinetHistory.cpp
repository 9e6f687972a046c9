/*
 * Fills a grid with the stock movements of one pantry item and offers two ways out, a report or a
 * plain close. The constructor only places the grid and buttons; captions and columns wait for
 * readInputs, which takes the item from the parameter bag and then calls fillRows. fillRows
 * queries the item's history once and turns each row into four cells, using the small helpers
 * above for the action's wording, the date and the colour of the cost. Nothing here writes to the
 * item or to the bag.
 */
#include "frmCabinetHistory.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Variant.h"
#include "basCabinet.h"

#include <CabinetItem.h>
#include <Ingredient.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Quantities.h>
#include <Results.h>
#include <vbalGrid.h>

#include <QDateTime>
#include <QLocale>
#include <memory>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kHistoryHelpContext = 1245;
constexpr qint32 kAlternateRows = 16315377;
constexpr qint32 kLeftColour = 255; // red, as BGR
constexpr int kRightAligned = 2;

// What a history row's letter says: added, deleted, restocked, used by a meal plan, bought
// from a shopping list, changed.
qint32 actionText(const QString& status)
{
    // Maps a letter to the number of its caption. Zero means the letter is not in the table, so no
    // caption may be numbered 0; fillRows then shows the letter itself.
    static const QHash<QString, qint32> texts{{"A", 1058}, {"D", 1059}, {"R", 1060},
                                              {"M", 1061}, {"P", 1062}, {"C", 1063}};
    return texts.value(status, 0);
}

// Decides the cost's colour only. Letters not tested here, unknown or empty ones included, keep
// the grid's own text colour.
bool stockLeft(const QString& status)
{
    return status == QLatin1String("D") || status == QLatin1String("R") ||
           status == QLatin1String("M");
}

QString shortDate(const QVariant& stored)
{
    // The value may arrive as a real date-time or as text. Text must match the whole pattern:
    // "2024-03-05 00:00:00" is read, while "2024-03-05" alone is not and leaves the cell empty.
    const QDateTime stamp = stored.metaType().id() == QMetaType::QDateTime
                                ? stored.toDateTime()
                                : QDateTime::fromString(Vb::CStr(stored).trimmed(),
                                                        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return stamp.isValid() ? QLocale::system().toString(stamp.date(), QLocale::ShortFormat)
                           : QString();
}

} // namespace

namespace pnlCabinet {

frmCabinetHistory::frmCabinetHistory(QWidget* parent)
    : Panels::DialogFrame(basCabinet::Library(), kHistoryHelpContext, parent),
      m_grdHistory(place<vbalGrid>(this, "grdHistory", QRect(8, 8, 515, 249)))
{
    m_grdHistory->setAlternateRowBackColor(kAlternateRows);
    // The outer buttons line up with the grid's edges: Cancel ends at 446 + 77 = 523, as the grid
    // does at 8 + 515, and the width of 531 leaves the same margin of 8. Resizing the grid means
    // moving these too.
    helpButton()->setGeometry(8, 266, 77, 21);
    okButton()->setGeometry(362, 266, 77, 21);
    cancelButton()->setGeometry(446, 266, 77, 21);
    fixSize(531, 293);
}

// The pantry item comes first in the bag as "Item"; without it the window ends unseen.
void frmCabinetHistory::readInputs()
{
    ::Parameters* bag = parameters();
    // A missing bag, a missing entry and an object of another type all end as a null stock, so the
    // one test below covers them.
    QObject* item = bag ? bag->valueOr(QStringLiteral("Item")).value<QObject*>() : nullptr;
    auto* stock = qobject_cast<TW3Lib::CabinetItem*>(item);
    if (!stock)
        throw std::runtime_error("the history needs the pantry item");
    setWindowTitle(services().text(1055) + QLatin1Char(' ') + stock->Ingredient()->PurchaseAs());
    // Report closes the window without cancelling: the caller then previews the history report.
    okButton()->setCaption(services().text(1056));
    cancelButton()->setCaption(services().text(3005));
    // The first argument is the key by which fillRows addresses the cells, not the visible
    // heading, so the keys must match there and the columns must exist before it runs.
    m_grdHistory->AddColumn(QStringLiteral("Date"), services().text(4164), 0, -1, 95);
    m_grdHistory->AddColumn(QStringLiteral("Amount"), services().text(30197), 0, -1, 150);
    m_grdHistory->AddColumn(QStringLiteral("Action"), services().text(1057), 0, -1, 150);
    m_grdHistory->AddColumn(QStringLiteral("Cost"), services().text(1017), kRightAligned, -1, 100);
    fillRows(*stock);
}

// All the rows from one query of the item's history.
void frmCabinetHistory::fillRows(TW3Lib::CabinetItem& item)
{
    // The result is owned here and released on every way out. Without one the grid keeps its
    // headings and stays empty.
    std::unique_ptr<TW3Lib::Results> history(item.GetHistory());
    if (!history)
        return;
    TW3Lib::ListRows rows;
    rows.load(history.get());
    // Redrawing is held back while rows are added; a return placed inside the loop would leave it
    // off.
    m_grdHistory->setRedraw(false);
    for (int position = 0; position < rows.count(); ++position) {
        const TW3Lib::ListRow row = rows.row(position);
        const QString status = Vb::CStr(row.value(QStringLiteral("status"))).trimmed();
        const QString quantity = Vb::CStr(row.value(QStringLiteral("qty"))).trimmed();
        // The quantity's whole value decides: "3/4" takes the singular, "1 1/2" the plural.
        const bool plural = TW3Lib::basServer::ParseQuantity(quantity, 6) > 1;
        const QString unit = Vb::CStr(
            row.value(plural ? QStringLiteral("unit_plural") : QStringLiteral("unit_name")));
        const int line = m_grdHistory->AddRow();
        m_grdHistory->setCellText(line, QStringLiteral("Date"),
                                  shortDate(row.value(QStringLiteral("date_purchased"))));
        // Trimming drops the joining space when the quantity or the unit is empty.
        m_grdHistory->setCellText(line, QStringLiteral("Amount"),
                                  (quantity + QLatin1Char(' ') + unit).trimmed());
        const qint32 action = actionText(status);
        m_grdHistory->setCellText(line, QStringLiteral("Action"),
                                  action ? services().text(action) : status);
        m_grdHistory->setCellText(
            line, QStringLiteral("Cost"),
            QLocale::system().toCurrencyString(Vb::CDbl(row.value(QStringLiteral("cost")))));
        m_grdHistory->setCellTextAlign(line, QStringLiteral("Cost"), kRightAligned);
        if (stockLeft(status))
            m_grdHistory->setCellForeColor(line, QStringLiteral("Cost"), kLeftColour);
    }
    m_grdHistory->setRedraw(true);
}

} // namespace pnlCabinet
