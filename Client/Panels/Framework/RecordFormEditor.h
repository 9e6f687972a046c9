#pragma once

#include "RecordDetails.h"

#include <utility>

namespace Panels {

// A record editor laid out by its form (`EditorForm`, a `RecordForm` with the editor's pages) whose
// helpers reach it through `Editing`, the narrow interface of the panel, its record and its change
// mark. What every such editor answers alike is here: the form, the name box as the first
// control, the form's layout on every resize, and the panel and change mark its helpers get.
template <class EditorForm, class Editing>
class RecordFormEditor : public RecordDetails, protected Editing
{
public:
    const EditorForm& form() const { return m_form; }

protected:
    RecordFormEditor(LibraryContext& library, RecordEditing editing, QWidget* parent)
        : RecordDetails(library, std::move(editing), parent), m_form(this)
    {
    }

    QWidget* firstControl() const override { return m_form.txtName; }
    void arrangeForSize() override { m_form.arrange(width(), height()); }
    PanelControl& panel() override { return *this; }
    void markChanged() override { setIsChanged(true); }

    EditorForm m_form;
};

} // namespace Panels
