#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace ImpExp {

class frmWizard;

// twWizardAction: the direction the wizard opens on; 0 (none) lets the user choose.
enum twWizardAction { twActionExport = 1, twActionImport = 2 };

// The import and export wizard ("kvtwwiex.Wizard"): the caller sets the direction, the data
// type and selection of an export, and LoadMe shows the wizard window modally. Every value
// lives in the library's shared state, so it outlasts this object.
class Wizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Action READ action WRITE setAction)
    Q_PROPERTY(qint32 CriteriaType READ criteriaType WRITE setCriteriaType)
    Q_PROPERTY(QVariant CriteriaFrom READ criteriaFrom WRITE setCriteriaFrom)
    Q_PROPERTY(QVariant CriteriaTo READ criteriaTo WRITE setCriteriaTo)
    Q_PROPERTY(qint32 Criteria READ criteria WRITE setCriteria)
    Q_PROPERTY(qint32 DataType READ dataType WRITE setDataType)
    Q_PROPERTY(bool IsLearnMode READ IsLearnMode)
    Q_PROPERTY(QString Error READ Error)
    Q_PROPERTY(bool Canceled READ Canceled)
    Q_PROPERTY(qint32 EDITION READ edition WRITE setEdition)
    Q_PROPERTY(QObject* Application READ application WRITE setApplication)
    Q_PROPERTY(QObject* Language READ language WRITE setLanguage)
    Q_PROPERTY(QString VERSION READ VERSION)

public:
    explicit Wizard(QObject* parent = nullptr);
    ~Wizard() override;

    // Shows the wizard window modally; 0 once it has closed.
    Q_INVOKABLE qint32 LoadMe();

    qint32 action() const;
    void setAction(qint32 action);
    qint32 criteriaType() const;
    void setCriteriaType(qint32 type);
    QVariant criteriaFrom() const;
    void setCriteriaFrom(const QVariant& value);
    QVariant criteriaTo() const;
    void setCriteriaTo(const QVariant& value);
    qint32 criteria() const;
    void setCriteria(qint32 criteria);
    qint32 dataType() const;
    void setDataType(qint32 dataType);
    bool IsLearnMode() const;
    QString Error() const;
    bool Canceled() const;
    qint32 edition() const;
    void setEdition(qint32 edition);
    QObject* application() const;
    void setApplication(QObject* application);
    QObject* language() const;
    void setLanguage(QObject* language);
    QString VERSION() const;

    // The window LoadMe shows while it is open; none otherwise.
    frmWizard* window() const { return m_window; }

private:
    QPointer<frmWizard> m_window;
};

} // namespace ImpExp
