/*
 * Lets the user build a list of varietals from a combo box, with buttons to add, remove and clear.
 * An entry's identity is the data of its combo item, copied into the row's user role, while its
 * text is only for display. Each button changes the list and then goes through finishCommand(),
 * which drops the choice and sets the buttons anew. Changes of the choice or of the row selection
 * lead to updateCommands() as well.
 */
#include "CategoryPairingsPage.h"

#include "DesignedControls.h"
#include "FlatButton.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

using Panels::DesignedControls::place;

CategoryPairingsPage::CategoryPairingsPage(QWidget* parent)
    : QWidget(parent),
      m_cboVarietals(place<QComboBox>(this, "cboVarietals", QRect(8, 40, 405, 21))),
      m_grdPairings(place<QListWidget>(this, "grdPairings", QRect(9, 65, 403, 172))),
      m_cmdAdd(place<kvcmctl1::FlatButton>(this, "cmdAdd", QRect(420, 40, 77, 21), 1029)),
      m_cmdRemove(place<kvcmctl1::FlatButton>(this, "cmdRemove", QRect(420, 72, 77, 21), 1032)),
      m_cmdRemoveAll(
          place<kvcmctl1::FlatButton>(this, "cmdRemoveAll", QRect(420, 96, 77, 21), 1033))
{
    // Its own caption: the shared "Ingredient" text names the wrong thing here.
    place<QLabel>(this, "lblVarietal", QRect(8, 20, 405, 13), 2015);
    m_cboVarietals->setEditable(true);
    m_cboVarietals->setInsertPolicy(QComboBox::InsertAlphabetically);
    m_grdPairings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Nothing is chosen or listed yet, and no signal has fired that would call updateCommands().
    for (kvcmctl1::FlatButton* button : {m_cmdAdd, m_cmdRemove, m_cmdRemoveAll})
        button->setEnabledProperty(false);
    connect(m_cboVarietals, &QComboBox::currentIndexChanged, this,
            &CategoryPairingsPage::updateCommands);
    connect(m_grdPairings, &QListWidget::itemSelectionChanged, this,
            &CategoryPairingsPage::updateCommands);
    connect(m_cmdAdd, &kvcmctl1::FlatButton::Click, this, &CategoryPairingsPage::addChosen);
    connect(m_cmdRemove, &kvcmctl1::FlatButton::Click, this, &CategoryPairingsPage::removeSelected);
    connect(m_cmdRemoveAll, &kvcmctl1::FlatButton::Click, this, &CategoryPairingsPage::removeAll);
}

// A varietal is listed at most once.
void CategoryPairingsPage::addChosen()
{
    // The box is editable, so it may hold typed text with no entry behind it; such text adds
    // nothing.
    if (m_cboVarietals->currentIndex() < 0)
        return;
    const QVariant id = m_cboVarietals->currentData();
    // Compared by id, not by text. A varietal already listed is passed over silently, but the
    // choice is still cleared.
    if (findPairingRow(id) < 0) {
        // Passing the list as parent appends the row and makes the list its owner.
        auto* row = new QListWidgetItem(m_cboVarietals->currentText(), m_grdPairings);
        row->setData(Qt::UserRole, id);
    }
    finishCommand();
}

void CategoryPairingsPage::removeSelected()
{
    // Goes from last to first because taking a row out moves the later ones up. takeItem() also
    // gives up ownership, so the row must be deleted here.
    for (int row = m_grdPairings->count() - 1; row >= 0; --row)
        if (m_grdPairings->item(row)->isSelected())
            delete m_grdPairings->takeItem(row);
    finishCommand();
}

void CategoryPairingsPage::removeAll()
{
    m_grdPairings->clear();
    finishCommand();
}

void CategoryPairingsPage::finishCommand()
{
    m_cboVarietals->setCurrentIndex(-1);
    // Needed even though the index signal leads here too: when no varietal was chosen, the index
    // does not change and no signal comes.
    updateCommands();
}

void CategoryPairingsPage::updateCommands()
{
    m_cmdAdd->setEnabledProperty(m_cboVarietals->currentIndex() >= 0);
    m_cmdRemove->setEnabledProperty(!m_grdPairings->selectedItems().isEmpty());
    m_cmdRemoveAll->setEnabledProperty(m_grdPairings->count() > 0);
}

int CategoryPairingsPage::findPairingRow(const QVariant& id) const
{
    for (int row = 0; row < m_grdPairings->count(); ++row)
        if (m_grdPairings->item(row)->data(Qt::UserRole) == id)
            return row;
    // Rows count from 0, so -1 cannot be mistaken for a row.
    return -1;
}
