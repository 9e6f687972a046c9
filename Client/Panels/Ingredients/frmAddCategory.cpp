/*
 * Runs a two-page dialog that collects a category's name and kind. readInputs fills the kind list
 * and then selects from the bag, activated settles the focus and a fallback kind, and storeValues
 * replaces the bag's contents with the answer. Changes to the name box or the kind list run
 * updateOkButton; readyToConfirm tests the same two conditions again and tells the user which one
 * fails. showPage swaps the details page and the pairings page, which share one rectangle.
 */
#include "frmAddCategory.h"

#include "CategoryPairingsPage.h"
#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basIngredients.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <stdexcept>
#include <utility>

using Platform::MessageRequest;

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kCategoryHelpContext = 1037;
constexpr int kCategoryNameMaxLength = 50;
// The kind selected when there is no bag or an empty one; it has to stay among kOfferedKinds,
// because it is looked up in the list built from them.
constexpr qint32 kDrinkCategories = 1;

// The kinds a category may be given here, in the order offered: the kind and its name.
constexpr std::pair<qint32, qint32> kOfferedKinds[] = {
    {1, 2031}, {11, 2037}, {2, 4087},   {6, 4094},   {7, 4092},
    {8, 4346}, {9, 45000}, {15, 45200}, {16, 21400}, {13, 5500}};

// The page fills the space between the top band and the lower rule: it starts at 64 and is 252
// high, so it ends at 316, where layOut draws Line1.
QWidget* categoryPage(QWidget* parent, const char* name)
{
    return place<QWidget>(parent, name, QRect(0, 64, 505, 252));
}

// The page titles and descriptions that Next and Previous show.
constexpr int kCategoryDetailsTitle = 2016;
constexpr int kDetailsText = 2017;
constexpr int kPairingsTitle = 2018;
constexpr int kPairingsText = 2019;

} // namespace

// Members are built in the order the class declares them, so m_pbxDetails must stay declared
// before m_txtName and m_cboType, which take it as their parent.
frmAddCategory::frmAddCategory(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), kCategoryHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(9, 8, 324, 13))),
      m_lblTitleDesc(place<QLabel>(this, "lblTitleDesc", QRect(24, 24, 417, 37))),
      m_pbxDetails(categoryPage(this, "pbxDetails")),
      m_txtName(place<QLineEdit>(m_pbxDetails, "txtName", QRect(112, 20, 233, 21))),
      m_cboType(place<QComboBox>(m_pbxDetails, "cboType", QRect(112, 48, 233, 21))),
      m_pbxPairings(new CategoryPairingsPage(this)),
      m_cmdPrevious(
          place<kvcmctl1::FlatButton>(this, "cmdPrevious", QRect(264, 324, 73, 21), 30012)),
      m_cmdNext(place<kvcmctl1::FlatButton>(this, "cmdNext", QRect(340, 324, 73, 21), 30013))
{
    VbControls::setTag(this, QStringLiteral("2010"));
    place<QLabel>(m_pbxDetails, "lblName", QRect(24, 24, 85, 13), 11029);
    place<QLabel>(m_pbxDetails, "lblType", QRect(24, 52, 85, 13), 2009);
    m_pbxPairings->setObjectName(QStringLiteral("pbxPairings"));
    // Taking the rectangle from the details page keeps both pages in the same place when showPage
    // swaps them.
    m_pbxPairings->setGeometry(m_pbxDetails->geometry());
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_lblTitleDesc->setWordWrap(true);
    m_txtName->setMaxLength(kCategoryNameMaxLength);
    m_cmdPrevious->setArrowDirection(kvcmctl1::FlatButton::DirectionLeft);
    m_cmdPrevious->setArrowPosition(kvcmctl1::FlatButton::PositionLeft);
    m_cmdNext->setArrowDirection(kvcmctl1::FlatButton::DirectionRight);
    layOut();
    okButton()->setEnabledProperty(false);
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddCategory::updateOkButton);
    // currentIndexChanged also fires when code changes the index, so the selections made in
    // readInputs and activated update OK as well.
    connect(m_cboType, &QComboBox::currentIndexChanged, this, &frmAddCategory::updateOkButton);
    connect(m_cmdNext, &kvcmctl1::FlatButton::Click, this, [this] { showPage(true); });
    connect(m_cmdPrevious, &kvcmctl1::FlatButton::Click, this, [this] { showPage(false); });
    m_pbxPairings->hide();
    m_cmdPrevious->setEnabledProperty(false);
}

// The white band on top, the pages under it and the button bar along the bottom.
void frmAddCategory::layOut()
{
    auto* band = place<QWidget>(this, "pbxTop", QRect(0, 0, 505, 64));
    QPalette white = band->palette();
    white.setColor(QPalette::Window, Qt::white);
    band->setPalette(white);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // band would not be white.
    band->setAutoFillBackground(true);
    // The title labels were created before the band, and Qt stacks newer siblings on top, so the
    // band would hide them if it were not lowered.
    band->lower();
    Panels::DesignedControls::rule(this, "linStep", QRect(0, 63, 505, 1));
    Panels::DesignedControls::rule(this, "Line1", QRect(0, 316, 505, 1));
    helpButton()->setGeometry(8, 324, 77, 21);
    cancelButton()->setGeometry(180, 324, 77, 21);
    okButton()->setGeometry(424, 324, 73, 21);
    fixSize(505, 354);
}

// Each entry carries its kind as item data, so the answer does not depend on the caption's
// language or on the entry's position.
void frmAddCategory::fillTypes()
{
    m_cboType->clear();
    for (const auto& [kind, nameId] : kOfferedKinds)
        m_cboType->addItem(services().text(nameId), kind);
    // Adding the first entry to an empty combo box selects it; this undoes that, so readInputs
    // starts from no selection.
    m_cboType->setCurrentIndex(-1);
}

// A first entry that is not "Category" ends the show unseen, as cancelled.
void frmAddCategory::readInputs()
{
    flattenCombos({m_cboType});
    fillTypes();
    const bool editing = RecordMode() == Panels::RecordEdit;
    setWindowTitle(services().text(editing ? 2012 : 2010));
    m_lblTitle->setText(services().text(editing ? 2013 : 2011));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    ::Parameters* bag = parameters();
    // Without input the name box is left alone and the kind list stays enabled, since the "System"
    // test below is never reached.
    if (!bag || bag->Count() == 0) {
        m_cboType->setCurrentIndex(Panels::basCombos::FindComboItem(m_cboType, kDrinkCategories));
        return;
    }
    if (bag->Item(1).Name() != QLatin1String("Category"))
        throw std::runtime_error("the category dialog needs \"Category\" first");
    m_txtName->setText(Vb::CStr(bag->Item(1).Value()));
    const QVariant type = bag->valueOr(QStringLiteral("Type"));
    // A type that is missing or not numeric leaves the list without a selection, and activated
    // then picks the first entry.
    if (Vb::isNumeric(type))
        m_cboType->setCurrentIndex(Panels::basCombos::FindComboItem(m_cboType, Vb::CLng(type)));
    const QVariant system = bag->valueOr(QStringLiteral("System"));
    // A missing or blank "System" leaves the kind free to change. The blank test comes first so
    // that CBool is not asked to convert a blank.
    m_cboType->setEnabled(Vb::isBlank(system) || !Vb::CBool(system));
}

// A kind the dialog does not offer shows as drinks.
void frmAddCategory::activated()
{
    const bool editing = RecordMode() == Panels::RecordEdit;
    // Editing starts on the kind list, but a locked list is disabled and cannot take the focus, so
    // the name box gets it then, as it does when adding.
    QWidget* first =
        editing && m_cboType->isEnabled() ? static_cast<QWidget*>(m_cboType) : m_txtName;
    first->setFocus();
    if (m_cboType->currentIndex() < 0 && m_cboType->count() > 0)
        m_cboType->setCurrentIndex(0);
    updateOkButton();
}

void frmAddCategory::updateOkButton()
{
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty() &&
                                   m_cboType->currentIndex() >= 0);
}

bool frmAddCategory::readyToConfirm()
{
    // Only the first gap is reported: with no name and no kind, the user is told 2039 and not
    // 2040.
    qint32 missing = 0;
    if (m_txtName->text().trimmed().isEmpty())
        missing = 2039;
    else if (m_cboType->currentIndex() < 0)
        missing = 2040;
    if (missing)
        basIngredients::Services().tell(missing, MessageRequest::Icon::Information);
    return missing == 0;
}

// The name goes back as typed: the caller decides about its spaces.
void frmAddCategory::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    // Clearing also drops the inputs, "System" among them, so the caller finds just the two
    // answers.
    bag->Clear();
    bag->Add(QStringLiteral("Category"), m_txtName->text());
    // The item data is the kind, not the row: the second entry answers 11, although its index is
    // 1.
    bag->Add(QStringLiteral("Type"), m_cboType->currentData().toInt());
}

// Keeps one page visible and only the button leading to the other page enabled, then moves the
// focus into the page now shown.
void frmAddCategory::showPage(bool pairings)
{
    m_pbxDetails->setVisible(!pairings);
    m_pbxPairings->setVisible(pairings);
    (pairings ? static_cast<QWidget*>(m_pbxPairings) : m_pbxDetails)->raise();
    m_cmdNext->setEnabledProperty(!pairings);
    m_cmdPrevious->setEnabledProperty(pairings);
    // Texts of this dialog's own: the shared ids hold the alternative dialog's wording.
    m_lblTitle->setText(services().text(pairings ? kPairingsTitle : kCategoryDetailsTitle));
    m_lblTitleDesc->setText(services().text(pairings ? kPairingsText : kDetailsText));
    (pairings ? static_cast<QWidget*>(m_pbxPairings->varietalList()) : m_txtName)->setFocus();
}
