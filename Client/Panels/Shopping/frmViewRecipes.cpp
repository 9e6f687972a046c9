/*
 * Shows the values of the caller's bag as rows, so the bag is input first and is emptied on
 * closing. readInputs rebuilds column, icon and rows at each call; the icon is loaded before the
 * rows because each row asks whether the image list holds one. Escape is routed to confirm in two
 * places, the event filter and the dialog's own key handler, so that it ends like OK.
 */
#include "frmViewRecipes.h"

#include "PopupKeys.h"
#include "basShopping.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Helper.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basPanels.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QKeyEvent>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kViewRecipesPicture = 16002;
constexpr int kViewRecipesTextFlags = 32804; // one line, centred, cut with an ellipsis

} // namespace

namespace pnlShopping {

frmViewRecipes::frmViewRecipes(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), 0, parent),
      m_grdRecipes(place<vbalGrid>(this, "grdRecipes", QRect(6, 5, 234, 326))),
      m_imglist16(new vbalImageList(this))
{
    setObjectName(QStringLiteral("frmViewRecipes"));
    VbControls::setTag(this, QStringLiteral("8143"));
    Panels::basPanels::ApplyLineGridLook(m_grdRecipes, 17);
    m_grdRecipes->setRowMode(true);
    m_grdRecipes->setMultiSelect(true);
    m_grdRecipes->setStretchLastColumnToFit(true);
    m_grdRecipes->setBorderStyle(0);
    m_imglist16->setImageWidth(16);
    m_imglist16->setImageHeight(16);
    m_grdRecipes->setImageList(m_imglist16);
    okButton()->setGeometry(164, 340, 77, 21);
    // The window has no Cancel: the close box alone cancels.
    cancelButton()->hide();
    fixSize(246, 367);
    // A double click outside the rows arrives with a row of 0 or less and must not close the
    // window.
    connect(m_grdRecipes, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row > 0)
            confirm();
    });
    // Refuses each change of width, so the single column keeps filling the grid.
    connect(m_grdRecipes, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
}

void frmViewRecipes::readInputs()
{
    Resource::Helper* helper = library().helper();
    m_grdRecipes->Clear(true);
    // Without a helper the column is still added, with a blank heading, because the rows below
    // write to column 1.
    m_grdRecipes->AddColumn(QStringLiteral("Recipe"), helper ? helper->Translate(4046) : QString());
    Platform::guardLoadStep("the recipes' icon", "the rows show without an icon", [&] {
        // Emptied first so that a second call does not add the icon again; index 0 stays the one
        // loaded now.
        m_imglist16->Clear();
        if (helper && !library().resourceFile.isEmpty()) {
            const QVariant picture = helper->LoadPictureFromDLL(kViewRecipesPicture, 1);
            if (picture.isValid())
                m_imglist16->AddFromHandle(picture, 1, QStringLiteral("standarditem"));
        }
    });
    ::Parameters* bag = parameters();
    m_grdRecipes->setRedraw(false);
    // No bag counts as an empty one and gives a grid without rows.
    const int count = bag ? bag->Count() : 0;
    // Items count from 1: a bag of three is read at positions 1, 2 and 3.
    for (int position = 1; position <= count; ++position) {
        // The row is added outside the guarded step, so a value that cannot be read leaves an
        // empty row and the later ones keep their places.
        const int row = m_grdRecipes->AddRow();
        Platform::guardLoadStep("a recipe of the line", "the row stays empty", [&] {
            m_grdRecipes->setCellText(row, 1, Vb::CStr(bag->Item(position).Value()));
            m_grdRecipes->setCellTextAlign(row, 1, kViewRecipesTextFlags);
            // Image indexes start at 0 while rows and columns start at 1; -1 stands for no icon
            // when loading it failed.
            m_grdRecipes->setCellIcon(row, 1, m_imglist16->ImageCount() > 0 ? 0 : -1);
        });
    }
    m_grdRecipes->setRedraw(true);
}

void frmViewRecipes::storeValues()
{
    // There is nothing to answer, so a missing bag is accepted here and does not stop the closing.
    if (::Parameters* bag = parameters())
        bag->Clear();
}

bool frmViewRecipes::eventFilter(QObject* watched, QEvent* event)
{
    // Escape meant for an open popup is left alone, so it does not close the whole window as well.
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        confirm();
        // Consuming the key keeps it from reaching keyPressEvent and confirming a second time.
        return true;
    }
    return DialogFrame::eventFilter(watched, event);
}

void frmViewRecipes::keyPressEvent(QKeyEvent* event)
{
    // Catches an Escape that reaches the dialog without having been consumed by the filter; the
    // base class would otherwise decide what it does.
    if (event->key() == Qt::Key_Escape) {
        confirm();
        return;
    }
    DialogFrame::keyPressEvent(event);
}

} // namespace pnlShopping
