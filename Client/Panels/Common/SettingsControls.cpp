#include "SettingsControls.h"

#include "VbControls.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>

namespace SettingsControls {

void placeControl(QWidget* control, const QString& name, int textId, const QRect& place)
{
    control->setObjectName(name);
    if (textId)
        VbControls::setTag(control, QString::number(textId));
    control->setGeometry(place);
    QFont plain = control->font();
    plain.setBold(false);
    control->setFont(plain);
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, int textId, const QRect& place)
{
    auto* frame = make<QGroupBox>(parent, name, textId, place);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    return frame;
}

QLabel* makeText(QWidget* parent, const QString& name, int textId, const QRect& place)
{
    auto* label = make<QLabel>(parent, name, textId, place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace SettingsControls
