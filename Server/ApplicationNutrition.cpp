/*
 * Writes nutrition values into the elements of an HTML page and creates value sets for callers.
 * InsertNutrientsHTML passes the id of each element to fillElement, which handles a few codes
 * itself and looks up the others in two tables that give a nutrient number and a choice of weight
 * or percent. The require helpers throw when the set or a nutrient is missing. The page loop
 * catches this for each element, so one gap does not stop the rest.
 */
#include "Application.h"

#include "HtmlDocument.h"
#include "KvError.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Variant.h"
#include "basServer.h"

#include <QHash>
#include <cmath>

// The nutrition label page: elements whose id is a placeholder code are filled from a value
// set, and the value set itself.
namespace TW3Lib {

namespace {

struct LabelValue
{
    qint32 nutrient;
    bool weight; // the weight text, else the percent text
};

// "=TF_W" is the weight of nutrient 2, "=TF_P" its share of the daily intake, …
const QHash<QString, LabelValue>& labelValues()
{
    static const QHash<QString, LabelValue> values = [] {
        QHash<QString, LabelValue> table;
        const QList<QPair<QString, qint32>> codes = {
            {QStringLiteral("TF"), 2},  {QStringLiteral("SF"), 71}, {QStringLiteral("MF"), 76},
            {QStringLiteral("PF"), 77}, {QStringLiteral("CH"), 69}, {QStringLiteral("SO"), 25},
            {QStringLiteral("PO"), 24}, {QStringLiteral("CB"), 3},  {QStringLiteral("DF"), 19},
            {QStringLiteral("NC"), 17}, {QStringLiteral("P"), 1},
        };
        // Each code gives two entries, so the 11 pairs make 22 keys; "SF" becomes "=SF_W" and
        // "=SF_P", both for nutrient 71.
        for (const auto& [code, nutrient] : codes) {
            table.insert(QLatin1Char('=') + code + QStringLiteral("_W"), {nutrient, true});
            table.insert(QLatin1Char('=') + code + QStringLiteral("_P"), {nutrient, false});
        }
        return table;
    }();
    return values;
}

// Filled only on the detailed label.
const QHash<QString, LabelValue>& detailedValues()
{
    // Only these exact keys are known: the first four have a percent form alone, and "=W_W" a
    // weight form alone.
    static const QHash<QString, LabelValue> values = {
        {QStringLiteral("=VA_P"), {30, false}}, {QStringLiteral("=VC_P"), {39, false}},
        {QStringLiteral("=CA_P"), {20, false}}, {QStringLiteral("=IR_P"), {21, false}},
        {QStringLiteral("=W_W"), {13, true}},
    };
    return values;
}

KvError missingObject()
{
    return {91, QStringLiteral("TW3Lib"),
            QStringLiteral("Object variable or With block variable not set")};
}

// Turns a null set into an exception, so that the callers can chain calls without tests of their
// own.
Nutrients& requireSet(Nutrients* nutrients)
{
    if (!nutrients)
        throw missingObject();
    return *nutrients;
}

// A missing set and a missing nutrient throw the same error and so end the same way on the page.
Nutrient& requireNutrient(Nutrients* nutrients, qint32 nutrientId)
{
    Nutrient* nutrient = requireSet(nutrients).ItemByNutrient(nutrientId);
    if (!nutrient)
        throw missingObject();
    return *nutrient;
}

QString weightText(const Nutrient& nutrient)
{
    return Vb::numberText(nutrient.ValueFormatted()) + nutrient.Unit();
}

// Halves go to the even neighbour: 12.5 gives 12% and 13.5 gives 14%.
QString percentText(const Nutrient& nutrient)
{
    return Vb::numberText(Vb::roundHalfEven(nutrient.IntakePercentage())) + QLatin1Char('%');
}

// The pattern "0.0#": one decimal at least, two at most, halves away from zero.
QString oneOrTwoDecimals(double value)
{
    // Passing through 15 digits removes binary noise before rounding. 1.005 * 100 is held as
    // 100.49999999999999, which becomes 100.5, then 101, and ends as 1.01; rounding directly would
    // give 1.00.
    const double hundredths = std::round(QString::number(value * 100, 'g', 15).toDouble());
    QString text = QString::number(hundredths / 100, 'f', 2);
    // At most one zero is cut: "2.50" becomes "2.5", and "3.00" stays at "3.0".
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

// Replaces the whole content of the element, unlike replaceCode, which keeps the text around the
// code.
void fillValue(Documents::HtmlElement& element, Nutrients* nutrients, const LabelValue& value)
{
    const Nutrient& nutrient = requireNutrient(nutrients, value.nutrient);
    element.setInnerHtml(
        (value.weight ? weightText(nutrient) : percentText(nutrient)).toHtmlEscaped());
}

void replaceCode(Documents::HtmlElement& element, const QString& code, const QString& text)
{
    // With the value 2, "Serves =SERV" becomes "Serves 2". The value is escaped because it is put
    // into HTML.
    element.setInnerHtml(element.innerHtml().replace(code, text.toHtmlEscaped()));
}

// An id that is no known code leaves the element as it is.
void fillElement(Documents::HtmlElement& element, const QString& id, Nutrients* nutrients,
                 bool detailed)
{
    if (id == QLatin1String("=SERV")) {
        replaceCode(element, id, requireSet(nutrients).ServingCapacity());
    } else if (id == QLatin1String("=DV")) {
        replaceCode(element, id, Vb::numberText(requireSet(nutrients).DailyValue()));
    } else if (id == QLatin1String("=CF_W")) {
        element.setInnerHtml(oneOrTwoDecimals(requireSet(nutrients).Fat(twAmountTotal)) +
                             QLatin1Char('g'));
    } else if (id == QLatin1String("=CF_P")) {
        element.setInnerHtml(Vb::numberText(requireSet(nutrients).Fat(twAmountPercentage)) +
                             QLatin1Char('%'));
    } else if (labelValues().contains(id)) {
        fillValue(element, nutrients, labelValues().value(id));
    }
    // The two tables share no key, so an element is filled at most once.
    if (detailed && detailedValues().contains(id))
        fillValue(element, nutrients, detailedValues().value(id));
}

} // namespace

// A null document is ignored. A null set is allowed: codes that need it then fail one by one and
// take the fallback in the loop.
void Application::InsertNutrientsHTML(Documents::HtmlDocument* HTMDocument,
                                      TW3Lib::Nutrients* ObjectNutrients)
{
    if (!HTMDocument)
        return;
    // The elements below read finished values, so an uncalculated set must be worked out first.
    if (ObjectNutrients && !ObjectNutrients->IsCalculated())
        ObjectNutrients->Recalculate(true);
    // The page title selects the label, and the comparison is exact, including case.
    const bool detailed = HTMDocument->title() == QLatin1String("detailed");
    for (Documents::HtmlElement element : HTMDocument->all()) {
        const QString id = element.id();
        if (id.isEmpty())
            continue;
        try {
            fillElement(element, id, ObjectNutrients, detailed);
        } catch (const std::exception&) {
            // A value the set cannot give leaves the template's text, or "0%" for a share.
            if (id.endsWith(QLatin1String("_P")))
                element.setInnerHtml(QStringLiteral("0%"));
        }
    }
}

TW3Lib::Nutrients* Application::GetNutrients()
{
    // Each call makes a new set, and nothing here keeps a pointer to it. Null means that the set
    // could not be prepared.
    try {
        auto* nutrients = new TW3Lib::Nutrients;
        nutrients->Init(this);
        return nutrients;
    } catch (const std::exception& error) {
        basServer::WriteTrace(-1, QStringLiteral("Application.GetNutrients()"), 5,
                              QString::fromUtf8(error.what()));
        return nullptr;
    }
}

} // namespace TW3Lib
