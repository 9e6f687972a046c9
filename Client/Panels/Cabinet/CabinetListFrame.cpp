// The pantry list's own part of the frame: the total under the list and its own task bar.
#include "CabinetList.h"

#include "CabinetEntryStrip.h"
#include "DesignedControls.h"
#include "LibraryContext.h"

#include <QLabel>

namespace {

using Panels::DesignedControls::place;

constexpr int kTotalBarHeight = 18;
// The optional leftovers wizard; the task shows only while it is installed.
constexpr qint32 kLeftoversWizard = 9;

} // namespace

void CabinetList::placeTotal()
{
    m_lblTotal = place<QLabel>(this, "lblTotal", QRect(400, 430, 160, kTotalBarHeight));
    m_lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = m_lblTotal->font();
    bold.setBold(true);
    m_lblTotal->setFont(bold);
    m_lblTotal->setAutoFillBackground(true);
    QPalette grey = m_lblTotal->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    m_lblTotal->setPalette(grey);
    setFooter(m_lblTotal, kTotalBarHeight);
}

pnlCabinet::CabinetEntryStrip* CabinetList::entryStrip() const
{
    return static_cast<pnlCabinet::CabinetEntryStrip*>(strip());
}

std::vector<Panels::ListTaskBar> CabinetList::ownTaskBars()
{
    return {{QStringLiteral("barOther"),
             4328,
             {{QStringLiteral("itmShopList"), 8118, {}, [this] { CreateShoppingList(); }},
              {QStringLiteral("itmLeftOver"),
               31900,
               {},
               {},
               kLeftoversWizard,
               QStringLiteral("kvtwwovr.Wizard")}}}};
}
