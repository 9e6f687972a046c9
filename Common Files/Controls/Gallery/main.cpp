// The control gallery program: shows the sheet in a scrolling window, or with
// "--picture <file>" writes the sheet with its staged looks to a PNG file and ends.
#include "ControlGallery.h"

#include <QApplication>
#include <QScrollArea>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype pictureOption = arguments.indexOf(QStringLiteral("--picture"));

    auto* gallery = new ControlGallery;
    QScrollArea window;
    window.setWindowTitle(QStringLiteral("Control gallery"));
    window.setWidget(gallery);
    window.resize(gallery->sizeHint().boundedTo(QSize(1200, 900)) + QSize(24, 24));
    window.show();
    if (pictureOption < 0 || pictureOption + 1 >= arguments.size())
        return application.exec();

    const QString file = arguments.at(pictureOption + 1);
    QTimer::singleShot(200, &application, [&]() {
        gallery->stageLooks();
        const bool saved = gallery->render().save(file, "PNG");
        std::printf("%s %s\n", saved ? "Wrote" : "Could not write", qPrintable(file));
        application.exit(saved ? 0 : 1);
    });
    return application.exec();
}
