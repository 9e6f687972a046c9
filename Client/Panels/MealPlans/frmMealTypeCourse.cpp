/*
 * Offers two linked lists, meal types and the courses that go with the chosen one, built from the
 * id pairs in the bag. readInputs collects the pairs into m_pairs and fills the first list; each
 * change there refills the second from the same pairs. The lists show names but carry ids as item
 * data, which storeValues reads back. The bag is input and output at once, so the pairs must be
 * read out before the answer replaces them.
 */
#include "frmMealTypeCourse.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "SortedComboBox.h"
#include "Variant.h"
#include "VbControls.h"
#include "basMealPlans.h"

#include <Application.h>
#include <twEnums.h>

#include <QLabel>
#include <QSet>
#include <QSignalBlocker>
#include <memory>
#include <stdexcept>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr int kNoMealType = 9740;
constexpr int kNoCourse = 9741;

// "3;12" as its two ids; false for a value that is not two ids.
bool readPair(const QVariant& value, qint32& mealType, qint32& course)
{
    // The first two parts count: "3;12;7" gives 3 and 12. "3" or "a;12" is refused and leaves both
    // outputs untouched.
    const QStringList parts = Vb::CStr(value).split(QLatin1Char(';'));
    if (parts.size() < 2 || !Vb::isNumeric(parts.at(0)) || !Vb::isNumeric(parts.at(1)))
        return false;
    mealType = Vb::CLng(parts.at(0));
    course = Vb::CLng(parts.at(1));
    return true;
}

} // namespace

namespace pnlMealPlans {

frmMealTypeCourse::frmMealTypeCourse(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), 0, parent),
      m_cboMealTypes(place<SortedComboBox>(this, "cboMealTypes", QRect(112, 64, 181, 21))),
      m_cboCourses(place<SortedComboBox>(this, "cboCourses", QRect(112, 92, 181, 21)))
{
    setObjectName(QStringLiteral("frmMealTypeCourse"));
    VbControls::setTag(this, QStringLiteral("9167"));
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 285, 49), 9216);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place<QLabel>(this, "lblMealType", QRect(8, 68, 97, 13), 9208);
    place<QLabel>(this, "lblCourse", QRect(8, 96, 97, 13), 9209);
    m_cboMealTypes->setSorted(true);
    m_cboCourses->setSorted(true);
    VbControls::setTag(okButton(), QStringLiteral("1029"));
    okButton()->setGeometry(132, 124, 77, 21);
    cancelButton()->setGeometry(216, 124, 77, 21);
    okButton()->setEnabledProperty(false);
    // A new meal type refills the courses, and fillCourses ends by setting the OK button itself.
    connect(m_cboMealTypes, &QComboBox::currentIndexChanged, this, &frmMealTypeCourse::fillCourses);
    connect(m_cboCourses, &QComboBox::currentIndexChanged, this,
            &frmMealTypeCourse::updateOkButton);
    fixSize(300, 152);
}

// Without a meal type to offer the dialog ends unseen, as cancelled.
void frmMealTypeCourse::readInputs()
{
    flattenCombos({m_cboMealTypes, m_cboCourses});
    readPairs();
    fillMealTypes();
    if (m_cboMealTypes->count() == 0)
        throw std::runtime_error("no meal type and course to choose from");
    m_cboMealTypes->setCurrentIndex(0); // fills the courses
    // Needed as well: the first item added while signals were blocked may already be current, and
    // then setCurrentIndex(0) changes nothing and emits nothing.
    fillCourses();
}

void frmMealTypeCourse::readPairs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        return;
    // Bag positions count from 1. The names of the entries do not matter, and values that are not
    // pairs are passed over.
    for (int i = 1; i <= bag->Count(); ++i) {
        Pair pair{};
        if (readPair(bag->Item(i).Value(), pair.mealType, pair.course))
            m_pairs.push_back(pair);
    }
}

// Looks the record up and returns its name. An empty text means no application, no record or a
// record with another id; both fill methods leave such an id out.
QString frmMealTypeCourse::nameOf(int itemType, qint32 id) const
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return QString();
    // The record is owned here and deleted on return, so the name is copied out of it first.
    const std::unique_ptr<QObject> record(application->GetItem(itemType, id));
    if (!record || record->property("ID").toInt() != id)
        return QString();
    return record->property("Name").toString();
}

// Names compare without regard to case: the first pair that names one decides its id.
void frmMealTypeCourse::fillMealTypes()
{
    // Without this, adding the first item could run fillCourses on a half-filled list.
    const QSignalBlocker quiet(m_cboMealTypes);
    m_cboMealTypes->clear();
    QSet<QString> listed;
    for (const Pair& pair : m_pairs) {
        const QString name = nameOf(TW3Lib::twItemType::MealType, pair.mealType);
        // If id 3 is "Lunch" and a later id 7 is "lunch", the list gets one entry, "Lunch", with
        // id 3.
        if (name.isEmpty() || listed.contains(name.toCaseFolded()))
            continue;
        listed.insert(name.toCaseFolded());
        m_cboMealTypes->AddItem(name, pair.mealType);
    }
}

void frmMealTypeCourse::fillCourses()
{
    const int chosen = m_cboMealTypes->currentIndex();
    if (chosen >= 0) {
        const qint32 mealType = m_cboMealTypes->ItemData(chosen);
        const QSignalBlocker quiet(m_cboCourses);
        m_cboCourses->clear();
        QSet<QString> listed;
        for (const Pair& pair : m_pairs) {
            // With the pairs 3;12, 3;14 and 7;12, choosing meal type 3 offers courses 12 and 14,
            // and choosing 7 offers 12 alone.
            if (pair.mealType != mealType)
                continue;
            const QString name = nameOf(TW3Lib::twItemType::Course, pair.course);
            if (name.isEmpty() || listed.contains(name.toCaseFolded()))
                continue;
            listed.insert(name.toCaseFolded());
            m_cboCourses->AddItem(name, pair.course);
        }
        // An index of -1 selects nothing, which keeps OK off.
        m_cboCourses->setCurrentIndex(m_cboCourses->count() > 0 ? 0 : -1);
    }
    // The blocked course list sent no signal, so the button is brought up to date here.
    updateOkButton();
}

void frmMealTypeCourse::activated()
{
    // The focus is set just when no child has it, so coming back to the window does not move the
    // user out of a list.
    if (!focusWidget())
        m_cboMealTypes->setFocus();
}

void frmMealTypeCourse::updateOkButton()
{
    okButton()->setEnabledProperty(m_cboMealTypes->currentIndex() >= 0 &&
                                   m_cboCourses->currentIndex() >= 0);
}

bool frmMealTypeCourse::readyToConfirm()
{
    // Tests the same two conditions as updateOkButton but tells the user which choice is lacking,
    // the meal type first; 0 means nothing is missing.
    int missing = 0;
    if (m_cboMealTypes->currentIndex() < 0)
        missing = kNoMealType;
    else if (m_cboCourses->currentIndex() < 0)
        missing = kNoCourse;
    if (missing)
        services().titled(windowTitle()).tell(missing, MessageRequest::Icon::Information);
    return missing == 0;
}

void frmMealTypeCourse::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    const qint32 mealType = m_cboMealTypes->ItemData(m_cboMealTypes->currentIndex());
    const qint32 course = m_cboCourses->ItemData(m_cboCourses->currentIndex());
    // Drops the caller's pairs so that the answer stands alone in the bag.
    bag->Clear();
    bag->Add(QStringLiteral("MealType"), mealType);
    bag->Add(QStringLiteral("Course"), course);
}

} // namespace pnlMealPlans
