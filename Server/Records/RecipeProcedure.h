#pragma once

#include "RecipeChildRecord.h"

namespace TW3Lib {

// One procedure step of a recipe: a header (twRecipeHeader) or a text step (twRecipeText) with
// an optional media path. A row of the table "recipes_procedures".
class RecipeProcedure : public RecipeChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 ItemType READ ItemType)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString Path READ Path WRITE setPath)

public:
    explicit RecipeProcedure(QObject* parent = nullptr);

    int Class() const override { return twRecipeProcedure; }

    // The step's kind, stored as given.
    qint32 ItemType() const;
    void setItemType(qint32 itemType);
    QString Text() const;
    void setText(const QString& text);
    QString Path() const;
    void setPath(const QString& path);
    // Library-internal: fills a step never stored as the setters of its kind, text, path and
    // place would, in one go.
    void fillNew(qint32 itemType, const QString& text, const QString& path, qint16 order);

protected:
    QString tableName() const override { return QStringLiteral("recipes_procedures"); }
    QString rowEvent() const override { return QStringLiteral("ProcedureAdded"); }
};

} // namespace TW3Lib
