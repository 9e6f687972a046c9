/*
 * Lets the user name a cuisine and choose its parent from a combo whose entries carry cuisine ids,
 * with 0 for no parent. takeRecord finds or creates the cuisine and fills the combo, which has to
 * happen before showRecord looks up the current parent in it. writeRecord turns the chosen id back
 * into a cuisine object. An index of -1 means that nothing is chosen yet, and the checks for OK
 * refuse that state.
 */
#include "frmAddCuisine.h"

#include "CuisineParents.h"

#include <Application.h>
#include <Cuisine.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <LibraryContext.h>
#include <Options.h>
#include <Parameters.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <stdexcept>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr qint32 kNoParentText = 47701;
constexpr qint32 kNoParentChosenText = 9731;

} // namespace

frmAddCuisine::frmAddCuisine(QWidget* parent)
    : CatalogueEntryDialog(2013, {"Cuisine", 9101, 9102, 9103, 9104, 9730}, parent),
      m_cboType(place<QComboBox>(this, "cboType", QRect(96, 76, 195, 21)))
{
    placeNameRow(299, 81);
    place<QLabel>(this, "lblParent", QRect(8, 80, 81, 15), 9119);
    helpButton()->setGeometry(8, 112, 77, 21);
    okButton()->setGeometry(132, 112, 77, 21);
    cancelButton()->setGeometry(214, 112, 77, 21);
    fixSize(299, 140);
    connect(m_cboType, &QComboBox::currentIndexChanged, this, [this] { updateOkButton(); });
}

// Defined here because the header only declares Search and FlatControl, and a unique_ptr needs the
// full type to delete its object.
frmAddCuisine::~frmAddCuisine() = default;

// "Cuisine" and "Parents" are found by name; a bag without a cuisine gets a new one.
TW3Lib::ReferenceRecord* frmAddCuisine::takeRecord(Parameters* bag)
{
    TW3Lib::Application* application = library().application();
    if (application && application->Options()->PerformanceFlatCombos()) {
        m_flatParents = std::make_unique<kvcmctl1::FlatControl>();
        m_flatParents->Attach(m_cboType, false, false, QString(), QString());
    }
    const QString parentsName = QStringLiteral("Parents");
    auto* parents =
        bag ? qobject_cast<TW3Lib::Search*>(bag->valueOr(parentsName).value<QObject*>()) : nullptr;
    if (!parents && application) {
        // The dialog keeps its own search as a member; one that came in the bag is only borrowed.
        m_ownParents = CuisineParents::search(*application);
        parents = m_ownParents.get();
    }
    auto* cuisine = bag ? qobject_cast<TW3Lib::Cuisine*>(
                              bag->valueOr(QStringLiteral("Cuisine")).value<QObject*>())
                        : nullptr;
    if (!cuisine && application) {
        cuisine =
            qobject_cast<TW3Lib::Cuisine*>(application->CreateItem(TW3Lib::twItemType::Cuisine));
        // As a child of the dialog, the new cuisine is deleted with it unless it is given another
        // parent.
        if (cuisine)
            cuisine->setParent(this);
    }
    if (!cuisine)
        throw std::runtime_error("no cuisine for the cuisine dialog");
    fillParents(parents, *cuisine);
    return cuisine;
}

// "No parent" first, then the parents in the search's order, leaving out the cuisine and
// those under it. A parent the cuisine has that the search does not offer is kept on offer,
// so OK never moves the cuisine silently.
void frmAddCuisine::fillParents(TW3Lib::Search* parents, TW3Lib::Cuisine& cuisine)
{
    // Clearing and filling change the index, which would otherwise update the OK button from a
    // half-filled list.
    const QSignalBlocker quiet(m_cboType);
    m_cboType->clear();
    m_cboType->addItem(services().text(kNoParentText), 0);
    // A new cuisine has no id yet and so nothing can be grouped under it; no parent is left out.
    const QSet<qint32> excluded =
        cuisine.ID() > 0 ? cuisineAndDescendants(cuisine.ID()) : QSet<qint32>();
    for (const CuisineParents::Parent& parent : CuisineParents::rows(parents)) {
        if (!excluded.contains(parent.id))
            m_cboType->addItem(parent.name, parent.id);
    }
    const qint32 current = cuisine.ParentID();
    if (current > 0 && !excluded.contains(current) && m_cboType->findData(current) < 0) {
        const QString name = cuisine.ParentCuisine()->Name();
        if (!name.isEmpty())
            m_cboType->insertItem(1, name, current);
    }
    // Leaves nothing chosen; showRecord selects the entry afterwards.
    m_cboType->setCurrentIndex(-1);
}

// Collects ids by going over the child-to-parent pairs until a pass finds nothing new. With 5
// under 2 and 7 under 5, a start at 2 gives 2, 5 and 7, in one pass or two, as the order of a
// QHash is arbitrary.
QSet<qint32> frmAddCuisine::cuisineAndDescendants(qint32 cuisine) const
{
    QSet<qint32> found{cuisine};
    TW3Lib::Application* application = library().application();
    TW3Lib::Results* all = application ? application->Cuisines() : nullptr;
    QHash<qint32, qint32> parentOf;
    for (auto row = TW3Lib::ResultRow::first(all); row; row = TW3Lib::ResultRow::next(all))
        parentOf.insert(Vb::CLng(row.value(QStringLiteral("ID"))),
                        Vb::CLng(row.value(QStringLiteral("parent_id"))));
    bool grew = true;
    while (grew) {
        grew = false;
        for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
            // An id is added only once, so the loop ends even if stored cuisines form a circle.
            if (found.contains(it.value()) && !found.contains(it.key())) {
                found.insert(it.key());
                grew = true;
            }
        }
    }
    return found;
}

void frmAddCuisine::showRecord(TW3Lib::ReferenceRecord& record)
{
    const QSignalBlocker quiet(m_cboType);
    const qint32 parent = static_cast<TW3Lib::Cuisine&>(record).ParentID();
    // An id of 0 finds the "no parent" entry. A parent that is not in the list gives -1, which
    // activated replaces with the first entry.
    m_cboType->setCurrentIndex(m_cboType->findData(parent));
}

void frmAddCuisine::activated()
{
    CatalogueEntryDialog::activated();
    // The first entry is "no parent", so the dialog opens with a valid choice even if showRecord
    // found none.
    if (m_cboType->currentIndex() < 0 && m_cboType->count() > 0)
        m_cboType->setCurrentIndex(0);
    updateOkButton();
}

// Answers silently, whereas fieldsReady makes the same test and tells the user what is missing.
bool frmAddCuisine::fieldsOffered() const
{
    return m_cboType->currentIndex() >= 0;
}

bool frmAddCuisine::fieldsReady()
{
    if (m_cboType->currentIndex() >= 0)
        return true;
    services().titled(windowTitle()).tell(kNoParentChosenText, MessageRequest::Icon::Information);
    return false;
}

void frmAddCuisine::writeRecord(TW3Lib::ReferenceRecord& record)
{
    auto& cuisine = static_cast<TW3Lib::Cuisine&>(record);
    // "No parent" carries 0, so nothing is read and the null set below takes the cuisine out of
    // its former parent.
    const qint32 parentId = m_cboType->currentData().toInt();
    TW3Lib::Application* application = library().application();
    auto* parent = parentId > 0 && application
                       ? qobject_cast<TW3Lib::Cuisine*>(
                             application->GetItem(TW3Lib::twItemType::Cuisine, parentId))
                       : nullptr;
    if (parent)
        parent->setParent(&cuisine); // the cuisine keeps the parent it is given
    cuisine.setParentCuisine(parent);
}

QWidget* frmAddCuisine::editFocus() const
{
    return m_cboType;
}
