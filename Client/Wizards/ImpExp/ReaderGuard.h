#pragma once

#include "LifeGuard.h"

namespace ImpExp {

// Serves the event loop between the recipes a reader reads. A reader works for the import that
// was current when it began and stores into the application it found; whatever runs meanwhile
// (the user closing the wizard) may delete either, and the reader then stops as if cancelled.
// A reader called without an import or an application watches only what it had.
class ReaderGuard
{
public:
    ReaderGuard();

    // Serves the pending events; false when the import or the application was deleted meanwhile.
    [[nodiscard]] bool yield() const;

private:
    bool m_watchesImport;
    bool m_watchesApplication;
    Platform::LifeGuard m_import;
    Platform::LifeGuard m_application;
};

} // namespace ImpExp
