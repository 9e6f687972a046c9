#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QMimeData;

// The clipboard by the system's format numbers, over Qt's clipboard: 1, 7, 13 and 129 are
// text, 2, 8 and 17 a picture, 15 a file list; other standard numbers and registered names
// travel as MIME types of their own, and a MIME type another program offers is a registered
// format of its name. "Open" is this program's own claim on the clipboard: the guarded
// operations refuse to work unless this object holds it with a window.
class CustomClipboard : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 kText = 1;
    static constexpr qint32 kBitmap = 2;
    static constexpr qint32 kOemText = 7;
    static constexpr qint32 kDib = 8;
    static constexpr qint32 kUnicodeText = 13;
    static constexpr qint32 kFileList = 15;
    static constexpr qint32 kDibV5 = 17;
    static constexpr qint32 kDisplayText = 129;
    static constexpr qint32 kFirstRegistered = 49152;
    // The error a guarded operation traps when the clipboard is not open.
    static constexpr qint32 kNotOpenError = -2147219934;

    explicit CustomClipboard(QObject* parent = nullptr);
    ~CustomClipboard() override;

    Q_INVOKABLE qint32 AddFormat(const QString& sName);
    Q_INVOKABLE qint16 FormatCount() const;
    Q_INVOKABLE qint32 GetCurrentFormats(qint64 hWndOwner);
    Q_INVOKABLE qint32 GetCurrentFormatID(qint32 lIndex) const;
    Q_INVOKABLE QString GetCurrentFormatName(qint32 lIndex) const;
    Q_INVOKABLE bool HasCurrentFormat(qint32 lFormatId) const;
    Q_INVOKABLE QString FormatName(qint32 lFormatId) const;
    Q_INVOKABLE qint32 FormatIDForName(qint64 hWndOwner, const QString& sName);
    Q_INVOKABLE bool IsDataAvailableForFormatName(qint64 hWndOwner, const QString& sFormatName);
    Q_INVOKABLE bool IsDataAvailableForFormat(qint32 lFormatId) const;
    bool GetBinaryData(qint32 lFormatId, QByteArray& bData);
    // A token for the format's data while this object holds the clipboard; 0 without it.
    Q_INVOKABLE qint64 GetClipboardMemoryHandle(qint32 lFormatId);
    bool SetBinaryData(qint32 lFormatId, const QByteArray& bData);
    // Memory blocks of the system do not exist here: nothing is accepted.
    Q_INVOKABLE bool SetClipboardMemoryHandle(qint32 lFormatId, qint64 hMem);
    bool GetTextData(qint32 lFormatId, QString& sTextOut);
    Q_INVOKABLE bool SetTextData(qint32 lFormatId, const QString& sText);
    bool GetFileList(QStringList& sFiles, qint32& iFileCount);
    Q_INVOKABLE bool SetFileList(const QStringList& sFiles);
    Q_INVOKABLE bool ClearClipboard();
    Q_INVOKABLE void ClipboardClose();
    Q_INVOKABLE bool ClipboardOpen(qint64 hWndOwner);

    bool isOpen() const { return m_open; }
    qint64 owner() const { return m_owner; }
    // The last error a guarded operation trapped; 0 after a call that was not refused.
    qint32 lastError() const { return m_lastError; }

    // The MIME type that carries a format number.
    static QString mimeType(qint32 formatId);
    // The format numbers a MIME type stands for, in the order the clipboard lists them.
    static QVector<qint32> formatIds(const QString& mimeType);

private:
    bool clipboardNotOpen();
    const QMimeData* contents() const;
    bool setFormats(qint32 formatId, const QByteArray& bytes,
                    const QList<QPair<QString, QByteArray>>& readable);
    void replaceFormats(const QList<QPair<QString, QByteArray>>& formats);

    QVector<qint32> m_ids;
    QStringList m_names;
    bool m_open = false;
    qint64 m_owner = 0;
    qint32 m_lastError = 0;
};
