#include "dialogs/TAboutBox.h"

#include "Version.h"
#include "dialogs/Dialogbau.h"

using namespace dialogbau;

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    fest(this, 400, 210);
    ProgramIcon = platziere<QLabel>(this, 16, 16, 48, 48);
    QPixmap bild(48, 48);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setBrush(QColor(200, 0, 0));
        maler.setPen(Qt::NoPen);
        maler.drawEllipse(QRectF(10, 14, 28, 30));
        const QPointF tropfen[] = {{24, 2}, {12, 26}, {36, 26}};
        maler.drawPolygon(tropfen, 3);
    }
    ProgramIcon->setPixmap(bild);
    ProductName = platziere<QLabel>(this, 80, 20, 300, 24, QStringLiteral("Veltaro " VELTARO_VERSION));
    ProductName->setFont(verdana(19, true));
    Comments = platziere<QLabel>(this, 80, 56, 300, 90,
                                 QStringLiteral("Veltaro zeigt Ihre eingetragenen Blutwerte als Verlaufsdiagramm im "
                                                "Browser an."));
    Comments->setWordWrap(true);
    OKButton = platziere<QPushButton>(this, 157, 164, 86, 30, QStringLiteral("OK"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
