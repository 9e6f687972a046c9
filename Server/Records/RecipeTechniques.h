#pragma once

#include "RecipeLinkedRows.h"
#include "RecipeTechnique.h"

namespace TW3Lib {

// The techniques a recipe uses, in their order; a technique is listed once.
class RecipeTechniques : public RecipeLinkedRows<RecipeTechnique, &RecipeTechnique::TechniqueID,
                                                 &RecipeTechnique::setTechniqueID>
{
    Q_OBJECT

public:
    explicit RecipeTechniques(QObject* parent = nullptr);

    int Class() const override { return twRecipeTechniques; }

    // The listed row of the technique (flagged rows included) is used again: its flag is
    // cleared, its notes replaced (empty when none are given), its order and key kept, and the
    // recipe hears TechniqueAdded(False). Otherwise a new row at Order (Count + 1 for 0 or
    // less) under Key as appendNew says. None after an error.
    TW3Lib::RecipeTechnique* Add(qint32 TechniqueID, const QString& Notes = QString(),
                                 qint16 Order = 0, QString* Key = nullptr);
    // Announces every row again, flagged rows included, between the retrieve events.
    Q_INVOKABLE QVariant Refresh();
    // Library-internal: the 1-based position of the technique's first row, 0 when none.
    int IndexOfTechnique(qint32 TechniqueID) const { return positionOfLinked(TechniqueID); }

protected:
    QString loadStatement() const override;
    QString rowEvent() const override { return QStringLiteral("TechniqueAdded"); }
};

} // namespace TW3Lib
