/*
 * Asks for the name of a copy and whether to go on with it, and hands both answers back through
 * the bag. readInputs shows the current name, enableOk keeps OK off while the typed name is blank
 * or equal to it, and storeValues replaces the bag's content. Unlike frmRenameItem, it calls no
 * record, so a name already in use is not noticed here.
 */
#include "frmSaveAsItem.h"

#include "FlatButton.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace {
constexpr int kSaveAsCaption = 7290;
constexpr int kSaveAsExplanation = 7291;
constexpr int kSaveAsGoto = 7292;
// frmRenameItem uses the same two numbers, so a change to either text shows in both dialogs.
constexpr int kSaveAsCurrentLabel = 7516;
constexpr int kSaveAsNewLabel = 7517;
} // namespace

// The rectangles are given in twips, 15 to a pixel (1680 is 112), while fixSize gets pixels.
frmSaveAsItem::frmSaveAsItem(QWidget* parent)
    : RecipeItemDialog(0, parent),
      m_current(makeLabel("lblCurrent", 0, twips(1680, 840, 3075, 195))),
      m_new(new QLineEdit(this)), m_goto(new QCheckBox(this))
{
    setObjectName(QStringLiteral("frmSaveAsItem"));
    VbControls::setTag(this, QString::number(kSaveAsCaption));
    QLabel* title = makeLabel("lblTitle", kSaveAsExplanation, twips(120, 120, 4635, 555));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeLabel("lblRecipe", kSaveAsCurrentLabel, twips(120, 840, 1455, 195));
    makeLabel("Label1", kSaveAsNewLabel, twips(120, 1260, 1455, 195));
    m_new->setObjectName(QStringLiteral("txtNew"));
    m_new->setGeometry(twips(1680, 1200, 3075, 315));
    m_new->setDragEnabled(true);
    m_goto->setObjectName(QStringLiteral("chkGoto"));
    VbControls::setTag(m_goto, QString::number(kSaveAsGoto));
    m_goto->setGeometry(twips(1680, 1650, 3075, 255));
    okButton()->setGeometry(twips(2340, 2040, 1155, 315));
    cancelButton()->setGeometry(twips(3600, 2040, 1155, 315));
    okButton()->setEnabledProperty(false);
    connect(m_new, &QLineEdit::textChanged, this, &frmSaveAsItem::enableOk);
    fixSize(323, 164);
}

void frmSaveAsItem::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag || bag->Count() < 1)
        throw std::runtime_error("no current name to copy from");
    m_current->setText(Vb::CStr(bag->Item(1).Value()));
    // The choice to go to the copy starts unticked whenever the inputs are read.
    m_goto->setChecked(false);
    // Needed because a change of the label alone does not fire textChanged.
    enableOk();
}

void frmSaveAsItem::focusFirstControl()
{
    m_new->setFocus();
    Panels::basPanels::SelectText(m_new);
}

// Letter case counts: another case of the current name is a new name.
void frmSaveAsItem::enableOk()
{
    const QString name = trimBlanks(m_new->text());
    okButton()->setEnabledProperty(!name.isEmpty() && name != m_current->text());
}

void frmSaveAsItem::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    // This drops the current name too. Both answers come from the controls, so nothing still
    // needed is lost.
    bag->Clear();
    bag->Add(QStringLiteral("SaveAs"), trimBlanks(m_new->text()));
    bag->Add(QStringLiteral("Goto"), m_goto->isChecked());
}
