#pragma once

#include <QFont>
#include <QString>
#include <QVariant>

// One cell of a vbalGrid as the grid hands it to its owner-draw implementation: where it is
// and what it holds. Rows and columns count from 1.
struct GridCell
{
    int Row = 0;
    int Column = 0;
    bool Selected = false;
    QVariant Value;
    // The text as the grid shows it (the value in the column's display format).
    QString Text;
    int TextFormat = 0; // Windows text format flags
    int IconIndex = -1;
    int Indent = 0;
    qint32 ItemData = 0;
    QFont Font;
};
