/*
 * Shows the rows of an import and, on OK, has the import object save them. The caller fills the
 * grid and passes the import through setImport, which also decides whether OK can be used;
 * storeValues then calls the import's Save by name.
 */
#include "frmImportSuppliers.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basSuppliers.h"

#include <Component.h>
#include <vbalGrid.h>

#include <QPainter>
#include <stdexcept>

namespace {

constexpr qint32 kImportSuppliersCaption = 11070;
constexpr qint32 kImportText = 30229;
// The literal is too large for a positive qint32; the cast keeps its bits as a negative number.
constexpr qint32 kImportFrameColour = static_cast<qint32>(0x8000000C);

} // namespace

namespace pnlSuppliers {

frmImportSuppliers::frmImportSuppliers(QWidget* parent)
    : Panels::DialogFrame(basSuppliers::Library(), 0, parent), m_grid(new vbalGrid(this))
{
    VbControls::setTag(this, QString::number(kImportSuppliersCaption));
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setGeometry(4, 8, 625, 297);
    Panels::basPanels::ApplyPickListLook(m_grid);
    VbControls::setTag(okButton(), QString::number(kImportText));
    okButton()->setGeometry(468, 316, 77, 21);
    cancelButton()->setGeometry(552, 316, 77, 21);
    // OK stays off until setImport finds a row.
    okButton()->setEnabledProperty(false);
    fixSize(9525 / 15, 5145 / 15);
}

frmImportSuppliers::~frmImportSuppliers() = default;

// The rows are counted once, at this call, so the grid has to be filled before it; rows added
// later do not switch OK on.
void frmImportSuppliers::setImport(QObject* import)
{
    m_import = import;
    okButton()->setEnabledProperty(m_grid->Rows() > 0);
}

bool frmImportSuppliers::Canceled() const
{
    return library().dialogCancelled;
}

// A save that fails counts as cancelled.
void frmImportSuppliers::storeValues()
{
    const Panels::basPanels::BusyPointer busy;
    // The QPointer is null if no import was set or it has been destroyed. That and a Save that
    // does not answer true end in the same exception.
    if (!m_import || !Platform::Component::call(m_import, QStringLiteral("Save")).toBool())
        throw std::runtime_error("the suppliers could not be saved");
}

void frmImportSuppliers::paintEvent(QPaintEvent* event)
{
    Panels::DialogFrame::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kImportFrameColour, m_grid, false, 0, 0, 0, 0);
}

} // namespace pnlSuppliers
