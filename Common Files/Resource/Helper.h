#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace Resource {

class ResourceLibrary;

// Texts, pictures and custom resources by numeric id from the language resource file
// (DLLName) and the picture resource file (PicDLLName), and the translation of whole windows
// and report layouts. Created by name as "Resource.Helper" and called by member name.
//
// The reads raise KvError: 27000 and 27005 when a file is not set or missing, 27001 when the
// language file cannot be read, 27999 for a failed picture. The translation members never
// raise.
class Helper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version CONSTANT)
    Q_PROPERTY(QString DLLName READ DLLName WRITE setDLLName)
    Q_PROPERTY(QString PicDLLName READ PicDLLName WRITE setPicDLLName)

public:
    enum PicType { resIcon = 1, resBitmap = 2, resCursor = 3, resJPEG = 4, resGIF = 5 };
    Q_ENUM(PicType)
    enum CustomType { resAVI = 1, resMENU = 2, resMHT = 3 };
    Q_ENUM(CustomType)

    explicit Helper(QObject* parent = nullptr);
    ~Helper() override;

    QString Version() const;
    QString DLLName() const { return m_dllName; }
    // ".dll" is appended unless the path already ends in it, in any case.
    void setDLLName(const QString& vData);
    QString PicDLLName() const { return m_picDllName; }
    void setPicDLLName(const QString& vData);

    // The text, trimmed; empty when the language file has no text of that number.
    Q_INVOKABLE QString LoadStringFromDLL(qint32 lngID);
    // The full path of a private temporary file holding resource "#<id>" of type "AVI" (1),
    // "MENU" (2) or "MHT" (3) of the picture file; empty on any failure. The file is deleted
    // when this Helper is destroyed.
    Q_INVOKABLE QString LoadCustomFromDLL(const QString& sResourceID, int eCustomType);
    // A QIcon for icons (1) and cursors (3), a QPixmap for bitmaps (2) and for JPEG (4) and GIF
    // (5) pictures, which come from the language file; Null for any other kind.
    Q_INVOKABLE QVariant LoadPictureFromDLL(qint32 intID, int pic);

    // Text `id` with the placeholders "%1" to "%4" filled by the parameters that are not Null;
    // "Placeholder" when the text is empty. With a control, its current text stands in when
    // no text is read, and its tool tip (when it has one) becomes text id + 1.
    Q_INVOKABLE QString Translate(qint32 id, QObject* obj = nullptr, const QString& s = QString(),
                                  bool bCheckLen = false, const QVariant& Param1 = QVariant(),
                                  const QVariant& Param2 = QVariant(),
                                  const QVariant& Param3 = QVariant(),
                                  const QVariant& Param4 = QVariant());
    // Translates every control of a window whose tag holds a text id, and the window caption
    // from the window's tag. Any other object stands for a collection of controls (a panel):
    // its controls are translated, and it keeps its own caption.
    Q_INVOKABLE void TranslateForm(QObject* frm, bool bCheckLen = false);
    void TranslateForm(const QList<QObject*>& controls, bool bCheckLen = false);
    // Translates the controls of each section of a report layout by their tags.
    Q_INVOKABLE void TranslateReport(QObject* rpt);
    // Sets the pictures of the image controls whose tag reads "<kind>,<id>".
    Q_INVOKABLE void LoadPictures(QObject* oFrm);

private:
    void checkLanguageLibrary() const;
    void checkPictureLibrary() const;
    ResourceLibrary* openLanguageLibrary(std::unique_ptr<ResourceLibrary>& opened);
    QByteArray extractResource(qint32 id, const QString& type);
    QString makeTempFile(const QString& extension, const QByteArray& content);
    void translateControls(const QList<QObject*>& controls, bool bCheckLen);
    void translateToolbar(QObject* toolbar, bool bCheckLen);
    void deleteTempFiles();

    QString m_dllName;
    QString m_picDllName;
    bool m_translating = false;
    // The language file stays open for the length of one window walk.
    std::unique_ptr<ResourceLibrary> m_walkLibrary;
    QStringList m_tempFiles;
};

} // namespace Resource
