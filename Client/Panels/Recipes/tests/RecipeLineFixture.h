#pragma once

#include "RecipePanelFixture.h"

#include <MessageSink.h>
#include <TestSupport.h>

#include <QStringList>
#include <QVariantMap>
#include <functional>

class Parameters;
class vbalGrid;

// Stands in for the dialogs a panel asks for: it hears the panel's Form event, keeps what was
// sent, and answers as a completed window would (filling the bag) or cancels.
class DialogStandIn
{
public:
    struct Request
    {
        QString form;
        QVariant recordMode;
        // The bag as the panel sent it, name to value, and the names in their order.
        QVariantMap sent;
        QStringList names;
    };
    // Fills the bag of a confirmed dialog; false cancels it.
    using Answer = std::function<bool(const QString& form, Parameters& bag)>;

    void attach(QObject* panel);
    void answerWith(Answer answer) { m_answer = std::move(answer); }
    const QList<Request>& requests() const { return m_requests; }
    const Request& last() const { return m_requests.last(); }
    void clear() { m_requests.clear(); }

private:
    Answer m_answer;
    QList<Request> m_requests;
};

// A shown recipe panel with dialog and message stand-ins, and the records its lines use.
class RecipeLineTest : public RecipePanelTest
{
protected:
    static constexpr qint32 kCupUnit = 13;
    static constexpr qint32 kEachUnit = 124;

    void SetUp() override;

    // The panel, shown with the recipe's ingredient section.
    RecipeDetails* showRecipe(TW3Lib::Recipe& recipe);
    QString text(qint32 id, const QVariant& first = QVariant(),
                 const QVariant& second = QVariant()) const;
    qint32 insertRow(const QString& statement, const QString& table,
                     const QVariantList& parameters = {});
    // Selects one row as a click does.
    static void choose(vbalGrid* grid, int row);
    static QString cellOf(vbalGrid* grid, int row, const char* column);
    // "key=order" of every row.
    static QStringList rowOrders(vbalGrid* grid);

    DialogStandIn m_dialogs;
    TestSupport::MessageRecorder m_messages{Platform::MessageAnswer::Yes};
    RecipeDetails* m_panel = nullptr;
    qint32 m_milk = 0;
    qint32 m_egg = 0;
};
