#include "Nutrients.h"

#include "Application.h"
#include "Component.h"
#include "KvError.h"
#include "LibraryState.h"
#include "Nutrient.h"
#include "Options.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <limits>

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

// The owners whose serving the values are for, by the class they report.
constexpr int kIngredientClass = 12;
constexpr int kRecipeClass = 14;
constexpr int kRecipeLineClass = 15;
constexpr int kMealPlanClass = 61;

QString ownerText(QObject* owner, const char* property)
{
    return Vb::CStr(Platform::Component::property(owner, QString::fromLatin1(property)));
}

double optionsDailyValue()
{
    Options* options = library().options;
    return options ? options->DailyValue() : 2000;
}

} // namespace

Nutrients::Nutrients(QObject* parent) : QObject(parent)
{
    m_dailyValue = optionsDailyValue();
}

Nutrients::~Nutrients()
{
    qDeleteAll(m_items);
}

int Nutrients::Class() const
{
    return twNutrients;
}

void Nutrients::Init(Application* application)
{
    m_application = application;
}

void Nutrients::raiseChanged()
{
    if (!m_isSilent)
        Q_EMIT Changed();
}

void Nutrients::EventRaise(const QString& EventName)
{
    if (EventName == QLatin1String("Changed"))
        raiseChanged();
}

void Nutrients::setIsSilent(bool value)
{
    m_isSilent = value;
    if (!value)
        Q_EMIT Changed();
}

qint32 Nutrients::IndexOfNutrient(qint32 NutrientID) const
{
    for (int position = 0; position < m_items.size(); ++position) {
        if (m_items.at(position)->NutrientID() == NutrientID)
            return position + 1;
    }
    return 0;
}

Nutrient* Nutrients::Add(qint32 NutrientID, double Value, const QString& Key)
{
    Nutrient* nutrient = nullptr;
    const qint32 position = IndexOfNutrient(NutrientID);
    const bool isNew = position == 0;
    try {
        if (!isNew) {
            nutrient = m_items.at(position - 1);
        } else {
            if (!Key.isEmpty() && m_keys.contains(Key, Qt::CaseInsensitive))
                throw KvError::duplicateKey(QStringLiteral("TW3Lib"));
            nutrient = new Nutrient;
            nutrient->Init(m_application);
            nutrient->setTableName(QString());
            nutrient->SetParent(this);
            nutrient->setNutrientID(NutrientID);
        }
        nutrient->setValue(Value);
        nutrient->setBaseValue(nutrient->Value());
        if (isNew) {
            m_items.append(nutrient);
            m_keys.append(Key);
        }
        raiseChanged();
        return nutrient;
    } catch (const KvError& error) {
        if (isNew)
            delete nutrient;
        WriteTrace(-1, QStringLiteral("Nutrients.Add()"), error.number(), error.description());
        raiseChanged();
        return nullptr;
    }
}

Nutrient* Nutrients::Item(const QVariant& Index) const
{
    if (Index.typeId() == QMetaType::QString) {
        for (qsizetype i = 0; i < m_keys.size(); ++i) {
            if (!m_keys.at(i).isEmpty() &&
                m_keys.at(i).compare(Index.toString(), Qt::CaseInsensitive) == 0)
                return m_items.at(i);
        }
        return nullptr;
    }
    bool isNumber = false;
    const int position = Index.toInt(&isNumber);
    return isNumber && position >= 1 && position <= m_items.size() ? m_items.at(position - 1)
                                                                   : nullptr;
}

Nutrient* Nutrients::ItemByNutrient(qint32 NutrientID) const
{
    const qint32 position = IndexOfNutrient(NutrientID);
    return position > 0 ? m_items.at(position - 1) : nullptr;
}

void Nutrients::Reset(bool IncludeValues)
{
    try {
        m_calories = 0;
        m_fat.energy = 0;
        m_carbs.energy = 0;
        m_proteins.energy = 0;
        if (IncludeValues) {
            for (Nutrient* nutrient : std::as_const(m_items)) {
                nutrient->setValue(0);
                nutrient->setBaseValue(0);
                nutrient->setIntake(0);
            }
        }
        m_isCalculated = false;
        raiseChanged();
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Reset()"), error.number(), error.description());
    }
}

QVariant Nutrients::Recalculate(bool ResetFirst)
{
    m_isSilent = true;
    if (!m_calculationEventsOff)
        Q_EMIT CalculateStarted();
    try {
        if (ResetFirst)
            Reset(false);
        const double scale = m_dailyValue / optionsDailyValue();
        for (Nutrient* nutrient : std::as_const(m_items)) {
            double energy = 0;
            switch (nutrient->Factor()) {
            case twFactorFat:
                energy = nutrient->Value() * m_fat.factor;
                m_fat.energy += energy;
                break;
            case twFactorProtein:
                energy = nutrient->Value() * m_proteins.factor;
                m_proteins.energy += energy;
                break;
            case twFactorCarbo:
                energy = nutrient->Value() * m_carbs.factor;
                m_carbs.energy += energy;
                break;
            default:
                break;
            }
            m_calories += energy;
            nutrient->setIntake(nutrient->IntakeM() * scale);
            if (!m_calculationEventsOff)
                Q_EMIT CalculateProgress(nutrient);
        }
        m_isCalculated = true;
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Nutrients.Recalculate()"), error.number(),
                   error.description());
    }
    if (!m_calculationEventsOff)
        Q_EMIT CalculateEnded();
    m_isSilent = false;
    return QVariant();
}

// The first read of a total on a set whose totals are 0 computes them once, quietly.
void Nutrients::computeOnce(bool& computed)
{
    const bool silent = m_isSilent;
    m_isSilent = false;
    m_calculationEventsOff = true;
    Reset(false);
    Recalculate(false);
    m_isSilent = silent;
    m_calculationEventsOff = false;
    computed = true;
}

double Nutrients::Calories()
{
    if (m_calories == 0 && !m_caloriesComputed)
        computeOnce(m_caloriesComputed);
    return m_calories;
}

void Nutrients::setCalories(double value)
{
    m_calories = value;
    raiseChanged();
}

double Nutrients::amount(Group& group, int amountType)
{
    try {
        if (m_calories == 0 && group.energy == 0 && !group.computed)
            computeOnce(group.computed);
        switch (amountType) {
        case twAmountTotal:
            return group.energy;
        case twAmountPercentage: {
            if (m_calories == 0)
                return 0;
            const double share = Vb::roundHalfEven(group.energy * 100 / m_calories);
            const bool fits = share >= std::numeric_limits<qint16>::min() &&
                              share <= std::numeric_limits<qint16>::max();
            return fits ? share : 0;
        }
        case twAmountFactor:
            if (!(group.factor > 0))
                group.factor = group.defaultFactor;
            return group.factor;
        default:
            return 0;
        }
    } catch (...) {
        return 0;
    }
}

void Nutrients::setAmount(Group& group, double value, int amountType)
{
    if (amountType == twAmountTotal)
        group.energy = value;
    else if (amountType == twAmountFactor)
        group.factor = value > 0 ? value : group.defaultFactor;
    raiseChanged();
}

double Nutrients::Fat(int AmountType)
{
    return amount(m_fat, AmountType);
}

void Nutrients::setFat(double value, int AmountType)
{
    setAmount(m_fat, value, AmountType);
}

double Nutrients::Carbs(int AmountType)
{
    return amount(m_carbs, AmountType);
}

void Nutrients::setCarbs(double value, int AmountType)
{
    setAmount(m_carbs, value, AmountType);
}

double Nutrients::Proteins(int AmountType)
{
    return amount(m_proteins, AmountType);
}

void Nutrients::setProteins(double value, int AmountType)
{
    setAmount(m_proteins, value, AmountType);
}

void Nutrients::setDailyValue(double value)
{
    m_dailyValue = value;
    raiseChanged();
}

QString Nutrients::ServingCapacity() const
{
    QObject* owner = m_parent;
    if (!owner)
        return QString();
    try {
        switch (Vb::CLng(Platform::Component::property(owner, QStringLiteral("Class")))) {
        case kRecipeClass:
            return QStringLiteral("1 ") + ownerText(owner, "Yield");
        case kRecipeLineClass:
            return ownerText(owner, "Capacity");
        case kIngredientClass: {
            const QString serving = ownerText(owner, "ServingCapacity").trimmed();
            if (Vb::Val(serving) != 0)
                return serving;
            return Vb::CBool(Platform::Component::property(owner, QStringLiteral("IsFluid")))
                       ? QStringLiteral("100 ml.")
                       : QStringLiteral("100 g.");
        }
        case kMealPlanClass:
            return ownerText(owner, "Servings");
        default:
            return QString();
        }
    } catch (const KvError&) {
        return QString();
    }
}

} // namespace TW3Lib
