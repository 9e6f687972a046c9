/*
 * Shows an ingredient's two stock levels in the strip and opens the inventory dialog there to
 * change them. showLevels fills the labels from texts the list passes in, and open starts a new
 * dialog on the caller's parameter bag. Labels and dialog fields take their positions from the
 * same row helpers, so they line up when the strip switches between them.
 */
#include "InventoryEntryStrip.h"

#include "DesignedControls.h"
#include "PanelServices.h"
#include "Parameters.h"
#include "StripRows.h"
#include "frmAddInventory.h"

#include <QLabel>

namespace {

using Panels::DesignedControls::place;

constexpr int kLevelStripHeight = 110;

} // namespace

namespace pnlCabinet {

InventoryEntryStrip::InventoryEntryStrip(Panels::LibraryContext& library, QWidget* parent)
    : EntryStrip(library, 1100, kLevelStripHeight, parent),
      m_lnkIngredient(place<QLabel>(display(), "lnkIngredient", QRect())),
      m_lblMinimumCapacity(place<QLabel>(display(), "lblMinimumCapacity", QRect())),
      m_lblReorderCapacity(place<QLabel>(display(), "lblReorderCapacity", QRect()))
{
    const Panels::PanelServices services(library, this);
    const std::pair<const char*, qint32> captions[] = {
        {"lblIngredient", 1040}, {"lblMinimum", 1107}, {"lblReorder", 1106}};
    // The order here is the row order: layOutDisplay pairs each caption with the value label at
    // the same index, so both lists must change together.
    for (const auto& [name, textId] : captions) {
        auto* caption = place<QLabel>(display(), name, QRect(), textId);
        caption->setText(services.text(textId));
        m_captions << caption;
    }
    m_lnkIngredient->setTextFormat(Qt::RichText);
    connect(m_lnkIngredient, &QLabel::linkActivated, this, &InventoryEntryStrip::goToClicked);
}

InventoryEntryStrip::~InventoryEntryStrip() = default;

frmAddInventory* InventoryEntryStrip::form() const
{
    // Gives null until a form has been opened, since casting a null pointer yields null.
    return qobject_cast<frmAddInventory*>(shownForm());
}

void InventoryEntryStrip::open(Parameters* bag, int recordMode)
{
    auto* form = new frmAddInventory(this);
    form->setRecordMode(recordMode);
    form->setParameters(bag);
    showForm(form);
}

// Each level stands where the inventory dialog along the strip has its fields.
void InventoryEntryStrip::layOutDisplay(const QSize& room)
{
    const int right = frmAddInventory::fieldsRightAlong(room);
    const QList<QLabel*> values = {m_lnkIngredient, m_lblMinimumCapacity, m_lblReorderCapacity};
    for (int row = 0; row < values.size(); ++row) {
        m_captions[row]->setGeometry(StripRows::caption(row));
        // Three pixels come off the top and the bottom, so a field 21 high leaves a label 15 high
        // on the same centre line.
        values[row]->setGeometry(StripRows::field(row, right).adjusted(0, 3, 0, -3));
    }
}

void InventoryEntryStrip::showLevels(const QString& ingredient, const QString& minimum,
                                     const QString& reorder)
{
    // The label reads rich text, so the name is escaped; otherwise a name holding < or & could be
    // taken for markup. The link target is a fixed word because the click signal carries no
    // ingredient.
    m_lnkIngredient->setText(
        ingredient.isEmpty()
            ? QString()
            : QStringLiteral("<a href=\"goto\">%1</a>").arg(ingredient.toHtmlEscaped()));
    m_lblMinimumCapacity->setText(ingredient.isEmpty() ? QString() : minimum);
    m_lblReorderCapacity->setText(ingredient.isEmpty() ? QString() : reorder);
    // An empty name means no row, which also turns Edit and Remove off.
    setRowShown(!ingredient.isEmpty());
}

} // namespace pnlCabinet
