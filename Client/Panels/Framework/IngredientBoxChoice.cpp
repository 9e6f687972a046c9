#include "IngredientBoxChoice.h"

#include "DialogWindow.h"
#include "LibraryContext.h"
#include "NewIngredientAnswer.h"
#include "ParentForms.h"
#include "RecordMode.h"
#include "TypeAheadCombo.h"

#include <Application.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Variant.h>
#include <twEnums.h>

#include <QTimer>

namespace {

constexpr qint32 kChoiceNotSaved = 2504;
constexpr int kChoiceReselectDelay = 50; // milliseconds

} // namespace

namespace Panels {

IngredientBoxChoice::IngredientBoxChoice(DialogWindow& dialog, TypeAheadCombo* box, Hooks hooks)
    : QObject(&dialog), m_dialog(dialog), m_box(box), m_hooks(std::move(hooks))
{
}

IngredientBoxChoice::~IngredientBoxChoice() = default;

TW3Lib::Ingredient* IngredientBoxChoice::chosen() const
{
    return qobject_cast<TW3Lib::Ingredient*>(m_chosen.data());
}

void IngredientBoxChoice::choose(TW3Lib::Ingredient* ingredient, std::unique_ptr<QObject> owned)
{
    if (ingredient == chosen() && !owned)
        return;
    m_hooks.letGo();
    m_chosen = ingredient;
    m_owned = std::move(owned); // the one read before goes once nothing holds it
}

void IngredientBoxChoice::readChosen(qint32 id)
{
    TW3Lib::Application* application = m_dialog.library().application();
    std::unique_ptr<QObject> read(application->GetItem(TW3Lib::twItemType::Ingredient, id));
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(read.get());
    choose(ingredient, std::move(read));
}

// The name is matched against the entries' texts first: an ingredient called "100" is that
// ingredient, whatever the id 100 names.
bool IngredientBoxChoice::leave()
{
    m_foundIndex = -1;
    if (!m_dialog.library().application())
        return true;
    const QString typed = m_box->currentText().trimmed();
    const int shown = m_box->shownIndex();
    const qint32 before = chosen() ? chosen()->ID() : 0;
    bool passed = true;
    if (shown >= 0) {
        // The one chosen already (an edited line's own among them) stays the object it is.
        const qint32 id = m_box->ItemData(shown);
        if (!chosen() || chosen()->ID() != id)
            readChosen(id);
    } else if (typed.isEmpty()) {
        choose(nullptr, nullptr);
    } else if (const int exact = m_box->findText(typed, Qt::MatchFixedString); exact >= 0) {
        readChosen(m_box->ItemData(exact));
        m_foundIndex = exact;
    } else {
        const Platform::LifeGuard guard(this);
        passed = create(typed);
        if (!guard.alive())
            return false;
    }
    m_hooks.follow(chosen() && chosen()->ID() != before);
    if (m_foundIndex >= 0)
        reselectLater();
    return passed;
}

// The parent panel shows the ingredient add dialog with the typed name; a confirmed answer
// becomes a stored ingredient, chosen and listed. False when that dialog was cancelled: the
// focus stays in the box and the ingredient chosen before stays chosen.
bool IngredientBoxChoice::create(const QString& name)
{
    ::Parameters* bag = m_dialog.parameters();
    TW3Lib::Application* application = m_dialog.library().application();
    if (!bag || !application)
        return false;
    bag->ClearAndAdd(QStringLiteral("Ingredient"), name);
    const Platform::LifeGuard guard(this);
    const bool cancelled = ParentForms::RaiseForm(
        m_parentPanel, QStringLiteral("FormAddNewIngredient"), bag, RecordAdd);
    if (!guard.alive() || cancelled)
        return false;
    std::unique_ptr<QObject> made(application->CreateItem(TW3Lib::twItemType::Ingredient));
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(made.get());
    if (!ingredient)
        return false;
    // An id below 1, or one that names no record, names none.
    const auto existing = [&](int kind, const char* entry) -> qint32 {
        const qint32 id = Vb::CLng(bag->valueOr(QString::fromLatin1(entry), 0));
        if (id < 1)
            return 0;
        std::unique_ptr<QObject> record(application->GetItem(kind, id));
        return record ? id : 0;
    };
    if (!NewIngredientAnswer::fill(*ingredient, *bag, name, existing))
        return false;
    if (ingredient->Save() != TW3Lib::twRecordSuccess) {
        m_dialog.services()
            .titled(m_dialog.windowTitle())
            .tell(kChoiceNotSaved, PanelServices::Icon::Warning);
        if (!guard.alive())
            return false;
        choose(nullptr, nullptr);
        m_box->setCurrentIndex(-1);
        m_box->setEditText(name);
        return true;
    }
    m_box->addAndSelect(ingredient->Name(), ingredient->ID());
    choose(ingredient, std::move(made));
    return true;
}

// The entry an exact name matched is selected once the leave is over.
void IngredientBoxChoice::reselectLater()
{
    if (!m_reselectTimer) {
        m_reselectTimer = new QTimer(this);
        m_reselectTimer->setSingleShot(true);
        m_reselectTimer->setInterval(kChoiceReselectDelay);
        connect(m_reselectTimer, &QTimer::timeout, this, [this] {
            if (m_foundIndex >= 0 && m_foundIndex < m_box->count())
                m_box->setCurrentIndex(m_foundIndex);
            m_hooks.reselected();
        });
    }
    m_reselectTimer->start();
}

bool IngredientBoxChoice::reselectPending() const
{
    return m_reselectTimer && m_reselectTimer->isActive();
}

void IngredientBoxChoice::handOver(QObject* bag)
{
    if (m_owned)
        m_owned.release()->setParent(bag);
}

void IngredientBoxChoice::stop()
{
    if (m_reselectTimer)
        m_reselectTimer->stop();
}

} // namespace Panels
