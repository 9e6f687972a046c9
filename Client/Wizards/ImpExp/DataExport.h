#pragma once

#include "ExportChoice.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ImpExp {

class FileBatch;
class PackageDocument;

// The export class ("kvtwwiex.Export"): takes the target folder and name, the selection and
// the option bits, and writes the selected records once per call as a package, text, web
// pages or spreadsheets. Selection and options are its own, in force for its runs only.
class DataExport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsLearnMode READ IsLearnMode)
    Q_PROPERTY(qint32 EDITION READ edition WRITE setEdition)
    Q_PROPERTY(QObject* Application READ application WRITE setApplication)
    Q_PROPERTY(QObject* Language READ language WRITE setLanguage)
    Q_PROPERTY(QString Folder READ folder WRITE setFolder)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(qint32 CriteriaType READ criteriaType WRITE setCriteriaType)
    Q_PROPERTY(QVariant CriteriaFrom READ criteriaFrom WRITE setCriteriaFrom)
    Q_PROPERTY(QVariant CriteriaTo READ criteriaTo WRITE setCriteriaTo)
    Q_PROPERTY(qint32 Criteria READ criteria WRITE setCriteria)
    Q_PROPERTY(bool IsMultiple READ isMultiple WRITE setIsMultiple)
    Q_PROPERTY(QString Error READ Error)
    Q_PROPERTY(bool ReleaseGlobals MEMBER m_releaseGlobals)

public:
    explicit DataExport(QObject* parent = nullptr);
    ~DataExport() override;

    bool IsLearnMode() const;
    qint32 edition() const;
    QObject* application() const;
    QObject* language() const;
    QString folder() const;
    // The name with the extension of the last target, which it keeps from then on.
    QString FileName();
    qint32 criteriaType() const;
    QVariant criteriaFrom() const;
    QVariant criteriaTo() const;
    qint32 criteria() const;
    bool isMultiple() const;
    QString Error() const;

    void setEdition(qint32 edition);
    void setApplication(QObject* application);
    void setLanguage(QObject* language);
    void setFolder(const QString& folder);
    void setFileName(const QString& fileName);
    void setCriteriaType(qint32 type);
    void setCriteriaFrom(const QVariant& value);
    void setCriteriaTo(const QVariant& value);
    void setCriteria(qint32 criteria);
    void setIsMultiple(bool multiple);

    // Writes the data kinds of `lType` (twDataTypes bits) to the target `lFile`; false with
    // Error set when the target cannot be written.
    Q_INVOKABLE bool Export(qint32 lType, qint32 lFile);
    // Whether the wizard offers the target (twExportFiles): the spreadsheet targets are written
    // without a spreadsheet program, so they always are, and calendar entries and tasks as
    // calendar files.
    static bool writesTarget(qint32 lFile);

signals:
    void ExportStart();
    void WorkItem(qint32 ExportType, const QString& sItem, bool* Cancel);
    void WorkFile(const QString& ExportFile);
    void ExportEnd(bool Success);

private:
    bool run(qint32 dataKinds, qint32 exportFile);
    bool exportPackage(qint32 dataKinds, qint32 exportFile);
    // Writes the records of the data kinds into the package; false when the export went away.
    bool fillPackage(PackageDocument& package, qint32 dataKinds, qint32 exportFile);
    // Posts the package to the online recipe service, when an address of it is set.
    bool publishPackage(qint32 dataKinds);
    bool exportRecipeFiles(qint32 exportFile);
    // Writes the one file of the recipes' texts, when they are not a file each.
    // Adds the file of one recipe to the run's files; true when there was nothing to write.
    bool addRecipeFile(qint32 exportFile, FileBatch& files, const QString& recipeName,
                       const QString& content, QString& error);
    // Names the run's files, or writes the one file of every recipe.
    bool finishRecipeFiles(qint32 exportFile, FileBatch& files, const QString& text);
    bool exportShoppingText();
    // Writes a text file of the export's folder and tells its path through WorkFile.
    bool writeReportedText(qint32 exportFile, const QString& fileName, const QString& text,
                           bool uniqueName, QString& error);
    bool exportContacts(qint32 dataKinds);
    bool exportCalendar(qint32 dataKinds, qint32 exportFile);
    bool exportSpreadsheet(qint32 dataKinds, qint32 exportFile);
    bool savePackage(PackageDocument& package, qint32 exportFile);
    bool fail(qint32 number, const QString& description);
    // Raises WorkItem; true when the handler cancelled or the export is gone.
    bool announce(qint32 kind, const QString& name);

    ExportChoice m_choice;
    qint32 m_lastFileType = 0;
    // The items of the run whose own files could not be written, with the reason.
    QStringList m_failedItems;
    bool m_releaseGlobals = true;
};

} // namespace ImpExp
