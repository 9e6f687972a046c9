#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace TW3Lib {
class Application;
class Recipe;
} // namespace TW3Lib

namespace ImpExp {

// Results of a file beside twReaderResult: a file larger than ImportFile::MaxFileSize, and a
// file of which no recipe could be read or stored.
constexpr qint32 twReaderNothingRead = -7;
constexpr qint32 twReaderFileTooLarge = -8;
// A file read in part: what came before a break is kept, the rest could not be read.
constexpr qint32 twReaderReadInPart = -9;

// The import class ("kvtwwiex.Import"): takes the import's settings, runs the reader of a
// file format over the matching files of a folder, and parses one captured recipe text.
// The settings are shared by every import of the process; the most recently created import
// is the one the readers report to.
class RecipeImport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 EDITION READ edition WRITE setEdition)
    Q_PROPERTY(QObject* Application READ application WRITE setApplication)
    Q_PROPERTY(QObject* Language READ language WRITE setLanguage)
    Q_PROPERTY(QString Folder READ folder WRITE setFolder)
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)
    Q_PROPERTY(qint32 DuplicatesAction READ duplicatesAction WRITE setDuplicatesAction)
    Q_PROPERTY(qint32 DuplicatesID READ duplicatesID WRITE setDuplicatesID)
    Q_PROPERTY(qint32 IngredientsAction READ ingredientsAction WRITE setIngredientsAction)
    Q_PROPERTY(bool Warning READ Warning)
    Q_PROPERTY(qint32 Criteria READ criteria WRITE setCriteria)
    Q_PROPERTY(bool IsLearnMode READ IsLearnMode)
    Q_PROPERTY(QObject* ParseRecipe READ ParseRecipe)
    Q_PROPERTY(bool ReleaseGlobals MEMBER m_releaseGlobals)
    Q_PROPERTY(qint32 Result READ Result)
    Q_PROPERTY(QString FailedFile READ FailedFile)
    Q_PROPERTY(QObject* Grid READ grid WRITE setGrid)
    Q_PROPERTY(QString Error READ Error)

public:
    explicit RecipeImport(QObject* parent = nullptr);
    ~RecipeImport() override;

    // The shared settings, as every import of the process sees them.
    qint32 edition() const;
    QObject* application() const;
    QObject* language() const;
    QString folder() const;
    QString fileName() const;
    qint32 duplicatesAction() const;
    qint32 duplicatesID() const;
    qint32 ingredientsAction() const;
    qint32 criteria() const;

    void setEdition(qint32 edition);
    void setApplication(QObject* application);
    void setLanguage(QObject* language);
    void setFolder(const QString& folder);
    void setFileName(const QString& fileName);
    void setDuplicatesAction(qint32 action);
    void setDuplicatesID(qint32 id);
    void setIngredientsAction(qint32 action);
    void setCriteria(qint32 criteria);
    // The caller's grid that the contacts import fills and Save writes.
    QObject* grid() const;
    void setGrid(QObject* grid);
    // Why the last Import or Save failed, as "number - description"; empty after a success.
    // An import that read every file whole succeeds even when some recipes could not be
    // stored: its tally tells them. A file read in part, empty, or a folder named like one
    // fails it.
    QString Error() const { return m_error; }
    // The description alone, for a window that shows it.
    QString failureText() const { return m_failureText; }
    bool Warning() const { return false; }
    bool IsLearnMode() const;
    QObject* ParseRecipe() const;
    // The result of the last Import (0, a negative reader result or an error number) and the
    // first file that failed it (empty when none did).
    qint32 Result() const { return m_result; }
    QString FailedFile() const { return m_failedFile; }
    // The recipe the last parse read; the import owns it.
    void setParseRecipe(TW3Lib::Recipe* recipe);

    // Runs the reader of a format over the folder's files; true when it succeeded.
    Q_INVOKABLE bool Import(qint32 lFile);
    // Parses a captured text into ParseRecipe: 0 or a negative reader result.
    Q_INVOKABLE qint32 Parse(const QString& sContents);
    // The format recognised in a text, empty when none; `name` gets the layout's name.
    Q_INVOKABLE QString GetParseType(const QString& Contents, QString* Name = nullptr);
    // Writes the rows an import left in the grid (the suppliers of a contacts import); false
    // when there was nothing to write or writing ended on an error.
    Q_INVOKABLE bool Save();

    // Raises WorkItem (recipes unless told otherwise) or WorkFile for the readers; Cancel may
    // be none.
    void RaiseWorkEvent(const QString& EventName, const QString& Text, bool* Cancel,
                        qint32 ImportType = 1);

signals:
    void ImportStart();
    void WorkItem(qint32 ImportType, const QString& sItem, bool* Cancel);
    void WorkFile(const QString& ImportFile);
    void ImportEnd(bool Success);
    void SaveStart();
    void SaveEnd(bool Success);

private:
    struct FileMark;
    qint32 runReader(qint32 format);
    // Runs a reader over the folder's files of a pattern and endings; a recipe reader's files
    // are judged by what they gave.
    qint32 readFiles(const QString& pattern, const QStringList& endings,
                     const std::function<qint32(const QString&)>& reader, bool recipes = true);
    static qint32 judgeFile(const QString& path, qint32 result, const FileMark& before);
    // Whether the file itself failed (not one of its recipes) since the mark.
    static bool fileFailure(const QString& path, const FileMark& before);
    void noteFailure(const QString& path, qint32 result);
    qint32 readContacts();
    // The setting "LearnMode" of the wizard's key: on for a whole number but 0, `current` for a
    // text that is no number.
    static bool readLearnMode(bool current);

    std::unique_ptr<TW3Lib::Recipe> m_parseRecipe;
    bool m_releaseGlobals = true;
    qint32 m_result = 0;
    QString m_failedFile;
    // The kind of rows waiting in the grid for Save (twDataSuppliers), 0 for none.
    qint32 m_pendingSave = 0;
    QString m_error;
    QString m_failureText;
};

} // namespace ImpExp
