#pragma once

#include <QObject>
#include <QPointer>

namespace TW3Lib {

class Application;

// Row counts over the user database for a summary of the collection; it holds nothing but the
// Application through which it reaches the database. Made by Application.Statistics.
class Statistics : public QObject
{
    Q_OBJECT

public:
    explicit Statistics(QObject* parent = nullptr);

    // Library-internal.
    TW3Lib::Application* application() const;
    void setApplication(TW3Lib::Application* application);

private:
    QPointer<TW3Lib::Application> m_application;
};

} // namespace TW3Lib
