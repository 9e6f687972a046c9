#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

namespace Panels {

// The statement of a find dialog's search, built from the statement texts of the language
// file and what the user chose. A template's places between single quotes take the typed
// text, and its bare places a number, an operator or a row connector; the typed text and the
// numbers are bound as parameters, so the statement never holds what the user typed. Text in
// a LIKE place is matched literally: its "%", "_" and "\" are escaped.
class SearchStatement
{
public:
    // The statement texts by id (the language file's Translate).
    using TextSource = std::function<QString(int)>;

    // One row of a list criterion: the values of the row template's places before its last,
    // which takes the connector to the next row ("AND", "OR", or "" for the last row).
    struct Row
    {
        QVariantList values;
        QString connector;
        // Templates of this row when its list mixes kinds of rows (0: the list's own).
        int oneRowText = 0;
        int rowText = 0;
    };

    // The texts that frame the conditions: the select prefix, the opening WHERE, the ordering
    // added when none is there, and the opening and closing of a group of conditions.
    struct Frame
    {
        int selectPrefix = 0;
        int whereOpening = 0;
        int ordering = 0;
        int groupOpening = 0;
        int groupClosing = 0;
    };

    SearchStatement(TextSource text, Frame frame);
    virtual ~SearchStatement() = default;

    // A range of a date column of the records, both ends included; a statement whose records
    // carry dates names its columns, others refuse.
    virtual void addDateRange(const QString& column, const QDateTime& from, const QDateTime& to);

    // A condition template beginning with "AND (", its places filled by the values in order.
    void addCondition(int condition, const QVariantList& values);
    // Several condition templates joined by OR as one condition, each with the same values.
    void addAnyOf(const QList<int>& conditions, const QVariantList& values);
    // One row uses the one-row template; several rows are grouped by the row template.
    void addRows(int oneRow, int row, const QList<Row>& rows);

    bool isEmpty() const { return m_conditions.isEmpty(); }
    // The select prefix, the opening WHERE, the conditions and the ordering.
    QString sql() const;
    QVariantList parameters() const { return m_parameters; }

    // Comparison symbols of the numeric criteria, by code 1..6; empty for other codes.
    static QString operatorSymbol(int code);

protected:
    // A condition of the caller's own, its "?" places taking the values in order.
    void addBoundCondition(const QString& condition, const QVariantList& values);

private:
    // The template with its places made "?" (values added to the parameters) or, for
    // operators and connectors, the word itself.
    QString bind(const QString& statementText, const QVariantList& values);
    QString bindQuoted(const QString& literal, bool like, const QVariantList& values);
    QString bindBare(const QVariant& value);

    TextSource m_text;
    Frame m_frame;
    QString m_conditions;
    QVariantList m_parameters;
};

} // namespace Panels
