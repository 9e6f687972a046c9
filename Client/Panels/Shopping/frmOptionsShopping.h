#pragma once

#include "DialogFrame.h"

class QCheckBox;
class QComboBox;

namespace pnlShopping {

// The shopping settings: leave out what the pantry holds, perishables on a page of their own,
// new lists as favourites, the print layout of new lists and whether the pantry's shopping list
// takes every item. OK writes all five; however the window closes, the Dialog answers "not
// cancelled", and the window keeps its own Canceled.
class frmOptionsShopping : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)
    Q_PROPERTY(bool Canceled READ Canceled)

public:
    explicit frmOptionsShopping(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    bool Canceled() const { return m_canceled; }
    QCheckBox* excludeBox() const { return m_chkExclude; }
    QCheckBox* separateBox() const { return m_chkSeparate; }
    QCheckBox* favoriteBox() const { return m_chkFavorite; }
    QCheckBox* forceBox() const { return m_chkForce; }
    QComboBox* printingBox() const { return m_cboPrinting; }

protected:
    void readInputs() override;
    void storeValues() override;
    void done(int result) override;

private:
    QCheckBox* m_chkExclude;
    QCheckBox* m_chkSeparate;
    QCheckBox* m_chkFavorite;
    QComboBox* m_cboPrinting;
    QCheckBox* m_chkForce;
    bool m_canceled = true;
};

} // namespace pnlShopping
