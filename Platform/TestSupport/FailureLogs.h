#pragma once

#include <QHash>
#include <QString>
#include <gtest/gtest.h>

// Prints what the program's logs (the database log and the error trace) gained during a case
// that failed: a failure that shows only under load, such as a save refused for a lock, then
// says why without a rerun.
class FailureLogs : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    static QStringList logFiles();

    QHash<QString, qint64> m_sizesAtStart;
};
