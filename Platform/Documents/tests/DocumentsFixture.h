#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QString>

// Shared helpers of the document tests: the template fixture, pictures and file reading.
namespace DocumentsFixture {

inline QString fixtureTemplate()
{
    return TestSupport::sourcePath(QStringLiteral("Platform/Documents/tests/data/Fixture.dot"));
}

inline QString shippedTemplate(const QString& relative)
{
    return TestSupport::sourcePath(QStringLiteral("Data/Templates/") + relative);
}

QByteArray readFile(const QString& path);
// Writes a small PNG picture and answers its bytes.
QByteArray writePicture(const QString& path, int width = 6, int height = 4);

// The text a PDF shows, read from its content streams through the fonts' Unicode maps. It
// expects one font face (several sizes are fine), as the test pages use.
QString pdfText(const QByteArray& pdf);
int pdfPageCount(const QByteArray& pdf);

// The parts of a MIME multipart file: each part's headers and decoded body.
struct MimePart
{
    QByteArray headers;
    QByteArray body;
    QByteArray header(const QByteArray& name) const;
};
QList<MimePart> mimeParts(const QByteArray& message);

} // namespace DocumentsFixture
