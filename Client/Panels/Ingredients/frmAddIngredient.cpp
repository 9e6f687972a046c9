#include "frmAddIngredient.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "SortedComboBox.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basIngredients.h"

#include <Application.h>
#include <Helper.h>
#include <Results.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>
#include <utility>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr int kIngredientNameLength = 50;
constexpr qint32 kIngredientCategoryType = 2;
constexpr qint32 kNoPlaceChosen = -1;
// The type entries' texts; an entry's item data is its position plus one.
constexpr std::array<qint32, 3> kIngredientTypeTexts{4335, 4336, 2575};

// One of the three lists of records: its label, the top of its row and its name in the bag.
struct IngredientPlaceRow
{
    const char* label;
    QRect labelPlace;
    qint32 labelText;
    const char* list;
    const char* removeButton;
    int top;
    const char* parameter;
};

const std::array<IngredientPlaceRow, 3> kIngredientPlaceRows{{
    {"lblAisle", QRect(8, 152, 97, 13), 2614, "cboAisles", "cmdRemoveAisle", 148, "Aisle"},
    {"Label17", QRect(8, 180, 125, 17), 2571, "cboLocations", "cmdRemoveLocation", 176, "Location"},
    {"lblCategory", QRect(8, 208, 97, 13), 2035, "cboCategories", "cmdRemoveCategory", 204,
     "Category"},
}};

// A check box value as the caller gives it: 1 ticked, 0 not; anything else is refused.
void setTickFromValue(QCheckBox* box, const QVariant& value)
{
    const qint32 tick = Vb::CLng(value);
    if (tick != 0 && tick != 1)
        throw std::invalid_argument("a tick is 0 or 1");
    box->setChecked(tick == 1);
}

qint32 chosenPlaceId(const SortedComboBox* list)
{
    const int index = list->currentIndex();
    return index < 0 ? kNoPlaceChosen : list->ItemData(index);
}

} // namespace

namespace pnlIngredients {

frmAddIngredient::frmAddIngredient(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), 0, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 397, 37), 5051)),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(144, 52, 265, 21))),
      m_cboType(place<QComboBox>(this, "cboType", QRect(144, 80, 265, 21))),
      m_chkAlcohol(place<QCheckBox>(this, "chkAlcohol", QRect(144, 108, 261, 17), 2508)),
      m_chkFavorite(place<QCheckBox>(this, "chkFavorite", QRect(144, 128, 261, 17), 2513))
{
    setObjectName(QStringLiteral("frmAddIngredient"));
    VbControls::setTag(this, QStringLiteral("5050"));
    m_lblTitle->setWordWrap(true);
    place<QLabel>(this, "lblName", QRect(8, 56, 97, 13), 11029);
    place<QLabel>(this, "lblType", QRect(8, 84, 97, 13), 2509);
    m_txtName->setMaxLength(kIngredientNameLength);
    m_txtName->setDragEnabled(true);
    placeChoices();
    layOut();
    connectControls();
}

QComboBox* frmAddIngredient::placeList(Place which) const
{
    return m_placeLists.at(which);
}

void frmAddIngredient::placeChoices()
{
    for (std::size_t row = 0; row < kIngredientPlaceRows.size(); ++row) {
        const IngredientPlaceRow& design = kIngredientPlaceRows.at(row);
        place<QLabel>(this, design.label, design.labelPlace, design.labelText);
        m_placeLists.at(row) =
            place<SortedComboBox>(this, design.list, QRect(144, design.top, 181, 21));
        m_placeLists.at(row)->setSorted(true);
        m_removeButtons.at(row) = place<kvcmctl1::FlatButton>(this, design.removeButton,
                                                              QRect(332, design.top, 77, 21), 7011);
        m_removeButtons.at(row)->setEnabledProperty(false);
    }
}

void frmAddIngredient::layOut()
{
    VbControls::setTag(okButton(), QStringLiteral("1029"));
    okButton()->setGeometry(248, 236, 77, 21);
    cancelButton()->setGeometry(332, 236, 77, 21);
    fixSize(6225 / 15, 3945 / 15);
}

void frmAddIngredient::connectControls()
{
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddIngredient::nameChanged);
    for (std::size_t row = 0; row < m_placeLists.size(); ++row) {
        SortedComboBox* list = m_placeLists.at(row);
        kvcmctl1::FlatButton* remove = m_removeButtons.at(row);
        connect(list, &QComboBox::currentIndexChanged, remove,
                [remove](int index) { remove->setEnabledProperty(index >= 0); });
        connect(remove, &kvcmctl1::FlatButton::Click, list, [list, remove] {
            list->setCurrentIndex(-1);
            remove->setEnabledProperty(false);
        });
    }
}

// ---- Set-up ----------------------------------------------------------------------------------

void frmAddIngredient::readInputs()
{
    if (!library().application())
        throw std::runtime_error("the dialog has no server");
    flattenCombos({m_cboType, m_placeLists[Aisle], m_placeLists[Category], m_placeLists[Location]});
    fillTypes();
    fillLists();
    showMode();
    if (RecordMode() == Panels::RecordEdit && parameters())
        showEditValues(*parameters());
    showName(parameters());
}

void frmAddIngredient::fillTypes()
{
    m_cboType->clear();
    for (std::size_t entry = 0; entry < kIngredientTypeTexts.size(); ++entry)
        m_cboType->addItem(services().text(kIngredientTypeTexts.at(entry)),
                           static_cast<qint32>(entry + 1));
    m_cboType->setCurrentIndex(-1);
}

void frmAddIngredient::fillLists()
{
    TW3Lib::Application* application = library().application();
    Panels::basCombos::FillCombo(m_placeLists[Aisle], application->Aisles());
    Panels::basCombos::FillCombo(m_placeLists[Location], application->Locations());
    if (TW3Lib::Results* categories = application->Categories()) {
        categories->setFilter(QStringLiteral("type = %1").arg(kIngredientCategoryType));
        Panels::basCombos::FillCombo(m_placeLists[Category], categories);
        // The list is shared: no other window may see it narrowed.
        categories->setFilter(QString());
    } else {
        m_placeLists[Category]->clear();
    }
    for (SortedComboBox* list : m_placeLists)
        list->setCurrentIndex(-1);
}

// Other modes keep the designed captions.
void frmAddIngredient::showMode()
{
    const bool editing = RecordMode() == Panels::RecordEdit;
    if (!editing && RecordMode() != Panels::RecordAdd)
        return;
    setWindowTitle(services().text(editing ? 2502 : 2500));
    m_lblTitle->setText(services().text(editing ? 2503 : 2501));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    if (!editing)
        okButton()->setEnabledProperty(false);
}

// Each value on its own: one that cannot be read or matched leaves its control as loaded.
void frmAddIngredient::showEditValues(const ::Parameters& bag)
{
    const auto value = [&bag](const char* name) { return bag.Item(QLatin1String(name)).Value(); };
    basIngredients::IgnoringErrors([&] { selectType(Vb::CLng(value("Type"))); });
    basIngredients::IgnoringErrors([&] { setTickFromValue(m_chkAlcohol, value("Alcohol")); });
    basIngredients::IgnoringErrors([&] { setTickFromValue(m_chkFavorite, value("Favorite")); });
    for (std::size_t row = 0; row < m_placeLists.size(); ++row) {
        basIngredients::IgnoringErrors([&] {
            SortedComboBox* list = m_placeLists.at(row);
            const qint32 id = Vb::CLng(value(kIngredientPlaceRows.at(row).parameter));
            list->setCurrentIndex(Panels::basCombos::FindComboItem(list, id, true));
        });
    }
}

void frmAddIngredient::selectType(qint32 type)
{
    const int index = type - 1;
    if (index < -1 || index >= m_cboType->count())
        throw std::out_of_range("no such ingredient type");
    m_cboType->setCurrentIndex(index);
}

void frmAddIngredient::showName(const ::Parameters* bag)
{
    basIngredients::IgnoringErrors([&] {
        if (!bag)
            return;
        const QString name = Vb::CStr(bag->Item(QStringLiteral("Ingredient")).Value());
        // A longer stored name shows whole, so OK never cuts it; typing stays within the limit.
        m_txtName->setMaxLength(qMax(kIngredientNameLength, static_cast<int>(name.size())));
        m_txtName->setText(name);
    });
}

void frmAddIngredient::activated()
{
    if (RecordMode() == Panels::RecordAdd)
        m_txtName->setFocus();
    else if (RecordMode() == Panels::RecordEdit)
        m_chkAlcohol->setFocus();
    if (m_cboType->currentIndex() < 0 && m_cboType->count() > 0) {
        TW3Lib::Application* application = library().application();
        basIngredients::IgnoringErrors([&] {
            selectType(basIngredients::NewIngredientType(application ? application->Edition() : 0));
        });
    }
}

void frmAddIngredient::nameChanged()
{
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty());
}

// ---- The answer ------------------------------------------------------------------------------

bool frmAddIngredient::readyToConfirm()
{
    if (!m_txtName->text().trimmed().isEmpty())
        return true;
    basIngredients::Services().tell(2560, MessageRequest::Icon::Information);
    return false;
}

// The answer is built whole before the bag is touched: a failure leaves the caller's values.
void frmAddIngredient::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    const int type = m_cboType->currentIndex();
    if (type < 0)
        throw std::runtime_error("no ingredient type chosen");
    const std::array<std::pair<QString, QVariant>, 7> answer{{
        {QStringLiteral("Ingredient"), m_txtName->text()},
        {QStringLiteral("Type"), m_cboType->itemData(type).toInt()},
        {QStringLiteral("Alcohol"), m_chkAlcohol->isChecked()},
        {QStringLiteral("Favorite"), m_chkFavorite->isChecked()},
        {QStringLiteral("Aisle"), chosenPlaceId(m_placeLists[Aisle])},
        {QStringLiteral("Location"), chosenPlaceId(m_placeLists[Location])},
        {QStringLiteral("Category"), chosenPlaceId(m_placeLists[Category])},
    }};
    bag->Clear();
    for (const auto& [name, value] : answer)
        bag->Add(name, value);
}

} // namespace pnlIngredients
