/*
 * Shows five shopping settings for editing and writes them back to the application's Options. The
 * constructor builds the controls and fills the layout list, readInputs() copies the settings into
 * the controls, and storeValues() copies the controls back. Neither side keeps a copy between the
 * two: the Options object is fetched anew by each. done() notes how the window closed and then
 * resets the library's shared cancel flag.
 */
#include "frmOptionsShopping.h"

#include "basShopping.h"

#include <Application.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <Options.h>
#include <VbControls.h>
#include <twEnums.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kShoppingOptionsHelp = 2035;
constexpr qint32 kShoppingOptionsCaption = 8112;
constexpr int kShoppingOptionsWidth = 372;
// Reading and writing the favourite setting must use the same kind, so both take it from here.
constexpr int kShoppingListKind = static_cast<int>(TW3Lib::twItemType::ShoppingList);

// Throws rather than returning null, so the callers need no test of their own before they touch a
// setting.
TW3Lib::Options& shoppingOptionsOf(Panels::LibraryContext& library)
{
    TW3Lib::Application* application = library.application();
    if (!application || !application->Options())
        throw std::runtime_error("the shopping options have no settings to read");
    return *application->Options();
}

} // namespace

namespace pnlShopping {

frmOptionsShopping::frmOptionsShopping(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), kShoppingOptionsHelp, parent)
{
    setObjectName(QStringLiteral("frmOptionsShopping"));
    VbControls::setTag(this, QString::number(kShoppingOptionsCaption));
    // The controls placed in the frame have positions relative to the frame, not to the window.
    auto* frame = place<QGroupBox>(this, "Frame2", QRect(8, 8, kShoppingOptionsWidth - 16, 160),
                                   kShoppingOptionsCaption);
    m_chkExclude = place<QCheckBox>(frame, "chkExclude", QRect(12, 22, 330, 19), 8172);
    m_chkSeparate = place<QCheckBox>(frame, "chkSeparate", QRect(12, 46, 330, 19), 8173);
    m_chkFavorite = place<QCheckBox>(frame, "chkFavorite", QRect(12, 70, 330, 19), 8113);
    place<QLabel>(frame, "Label2", QRect(12, 100, 100, 15), 8137);
    m_cboPrinting = place<QComboBox>(frame, "cboPrinting", QRect(112, 96, 230, 21));
    m_chkForce = place<QCheckBox>(frame, "chkForce", QRect(12, 128, 330, 19), 14105);
    // The position in this list is the number that is stored as the print layout, 0 to 3.
    // Reordering the texts would change the meaning of settings already saved.
    for (qint32 text : {8138, 8139, 8140, 8141})
        m_cboPrinting->addItem(services().text(text));
    flattenCombos({m_cboPrinting});
    helpButton()->setGeometry(8, 178, 77, 21);
    okButton()->setGeometry(kShoppingOptionsWidth - 168, 178, 77, 21);
    cancelButton()->setGeometry(kShoppingOptionsWidth - 85, 178, 77, 21);
    fixSize(kShoppingOptionsWidth, 208);
}

// A stored layout the list does not offer shows the first one.
void frmOptionsShopping::readInputs()
{
    TW3Lib::Options& options = shoppingOptionsOf(library());
    setWindowTitle(services().text(kShoppingOptionsCaption));
    m_chkExclude->setChecked(options.ExcludeOnHand());
    m_chkSeparate->setChecked(options.SeparatePerishable());
    m_chkFavorite->setChecked(options.IsAutoFavorite(kShoppingListKind));
    const qint32 layout = options.ShoppingListPrinting();
    // With four entries, a stored 3 selects the last one, while 4 or -1 falls back to 0.
    m_cboPrinting->setCurrentIndex(layout >= 0 && layout < m_cboPrinting->count() ? layout : 0);
    m_chkForce->setChecked(options.ForceIngredients());
}

// In order, each stored at once; one that fails ends the window as cancelled, the ones
// before it kept.
void frmOptionsShopping::storeValues()
{
    TW3Lib::Options& options = shoppingOptionsOf(library());
    options.setExcludeOnHand(m_chkExclude->isChecked());
    options.setSeparatePerishable(m_chkSeparate->isChecked());
    options.setIsAutoFavorite(kShoppingListKind, m_chkFavorite->isChecked());
    // A combo box without a selection reports -1, which is stored as 0.
    options.setShoppingListPrinting(qMax(0, m_cboPrinting->currentIndex()));
    options.setForceIngredients(m_chkForce->isChecked());
}

// The window keeps how it closed to itself: the Dialog answers "not cancelled" either way.
void frmOptionsShopping::done(int result)
{
    // Set before the base call, so whatever runs during the close already reads the right
    // Canceled.
    m_canceled = result != QDialog::Accepted;
    Panels::DialogFrame::done(result);
    // Must follow the base call, so that this value is the one left standing.
    library().dialogCancelled = false;
}

} // namespace pnlShopping
