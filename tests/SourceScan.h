#pragma once

#include <QList>
#include <QString>

// Reads one C++ source file the way the house rules need it: the code alone, without its
// comments and literals, and the lines where a rule is broken.
class SourceScan
{
public:
    explicit SourceScan(const QString& text);

    // Lines of catch blocks whose body is empty or holds only comments.
    QList<int> emptyCatches() const;
    // Lines that serve the event loop by calling processEvents themselves.
    QList<int> eventLoopCalls() const;
    // Lines that open a recordset not handed straight to an OpenRows guard.
    QList<int> rawRecordsets() const;

    // The text with every comment and literal blanked out; line breaks stay where they were.
    const QString& code() const { return m_code; }

private:
    int lineAt(qsizetype position) const;
    QList<qsizetype> calls(const QString& name) const;
    bool heldByOpenRows(qsizetype position) const;
    qsizetype matchingClose(qsizetype open) const;
    QString nameBefore(qsizetype position) const;

    QString m_code;
};
