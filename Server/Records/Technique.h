#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A cooking technique with its steps. A row of the table "techniques".
class Technique : public MainRecord
{
    Q_OBJECT

public:
    explicit Technique(QObject* parent = nullptr);

    int Class() const override { return twTechnique; }

protected:
    QString tableName() const override { return QStringLiteral("techniques"); }
    QString listView() const override { return QStringLiteral("search_techniques"); }
    bool validate() override;
};

} // namespace TW3Lib
