#pragma once

#include "Parameters.h"

#include "RecordMode.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Panels {

class DialogWindow;
class LibraryContext;

// The creatable "<library>.Dialog" of a panel library: opens the library's dialog windows by
// form name for the main window and for panels of other libraries. Each library derives its
// Dialog with its own table of form names, compared exactly.
class PanelDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString VERSION READ VERSION)
    Q_PROPERTY(QString LanguageFile READ languageFile WRITE setLanguageFile)
    Q_PROPERTY(QString ResourceFile READ resourceFile WRITE setResourceFile)
    Q_PROPERTY(QObject* Server READ server WRITE setServer)
    Q_PROPERTY(int RecordMode READ RecordMode WRITE setRecordMode)
    Q_PROPERTY(::Parameters* Parameters READ parameters)

public:
    using WindowFactory = std::function<DialogWindow*(LibraryContext&)>;
    struct Form
    {
        QString name;
        WindowFactory create;
    };

    // The factory of the form `name` in a library's table of windows; none for a name the table
    // does not hold.
    static WindowFactory
    windowNamed(const QString& name,
                std::initializer_list<std::pair<const char*, WindowFactory>> windows);

    PanelDialog(LibraryContext& library, std::vector<Form> forms, QObject* parent = nullptr);
    ~PanelDialog() override;

    QString VERSION() const;
    QString languageFile() const;
    void setLanguageFile(const QString& file);
    QString resourceFile() const;
    void setResourceFile(const QString& file);
    QObject* server() const;
    void setServer(QObject* application);
    int RecordMode() const { return m_recordMode; }
    void setRecordMode(int mode) { m_recordMode = mode; }
    ::Parameters* parameters() const { return m_parameters; }

    // Shows the window of that form modally with the caller's bag. True when it was
    // cancelled, failed or the name is unknown; the bag then holds what it held before. A
    // library may answer some names itself; callers by name reach its answer too.
    Q_INVOKABLE bool Show(const QString& FormName, ::Parameters* Parameters = nullptr);

protected:
    // What Show does; a library with a window of its own kind (a modeless one) answers its name
    // here: a call by name finds the base's Show first, so no library declares Show again.
    virtual bool showForm(const QString& FormName, ::Parameters* Parameters);
    LibraryContext& library() const { return m_library; }
    void keepParameters(::Parameters* Parameters) { m_parameters = Parameters; }

private:
    DialogWindow* createWindow(const QString& name) const;
    const Form* formNamed(const QString& name) const;
    bool isNotBuilt(const QString& name) const;
    void tellNotInstalled() const;

    LibraryContext& m_library;
    std::vector<Form> m_forms;
    int m_recordMode = RecordAdd;
    QPointer<::Parameters> m_parameters;
};

} // namespace Panels
