#pragma once

#include <QVariant>

namespace ImpExp {

// What one export selects and how: the twExportCriteriaType, its two values, the
// twExportCriteria option bits and whether it writes a file per item. Each export holds its own
// and puts it in force for its run only, where the exporters read it from the shared state; so
// no caller's choice carries into another's export.
struct ExportChoice
{
    qint32 criteriaType = 0;
    QVariant from;
    QVariant to;
    qint32 criteria = 0;
    bool multiple = false;

    static ExportChoice inForce();
    void putInForce() const;
};

// Puts a choice in force for a scope, and what was in force before back at its end.
class ExportChoiceInForce
{
public:
    explicit ExportChoiceInForce(const ExportChoice& choice);
    ~ExportChoiceInForce();
    ExportChoiceInForce(const ExportChoiceInForce&) = delete;
    ExportChoiceInForce& operator=(const ExportChoiceInForce&) = delete;

private:
    ExportChoice m_before;
};

} // namespace ImpExp
