#pragma once

#include <Parameters.h>
#include <Variant.h>

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// The panel a line dialog is opened for, as far as the dialog reaches it: EventRaise plays the
// ingredient library's add dialog for a name the catalogue lacks, recording what it was asked
// ("form mode ingredient"), and answers with `answer`; none cancels.
class NewIngredientParentPanel : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                QVariant* RecordMode)
    {
        requests << FormName + QLatin1Char(' ') + Vb::CStr(*RecordMode) + QLatin1Char(' ') +
                        Vb::CStr(Parameters->valueOr(QStringLiteral("Ingredient")));
        *Cancel = !answer;
        if (!answer)
            return;
        Parameters->Clear();
        for (const auto& [name, value] : *answer)
            Parameters->Add(name, value);
    }

    QStringList requests;
    std::optional<std::vector<std::pair<QString, QVariant>>> answer;
};
