#include "Statistics.h"

#include "Application.h"

namespace TW3Lib {

Statistics::Statistics(QObject* parent) : QObject(parent) {}

TW3Lib::Application* Statistics::application() const
{
    return m_application;
}

void Statistics::setApplication(TW3Lib::Application* application)
{
    m_application = application;
}

} // namespace TW3Lib
