/*
 * Builds a fixed-size dialog with a title, a credit line and an OK button, all placed by absolute
 * coordinates and owned by the dialog through Qt's parent link.
 */
#include "UnitSobre.h"

#include "Estilo.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

TFormSobre::TFormSobre(QWidget* APai) : QDialog(APai) {
    setObjectName(QStringLiteral("FormSobre"));
    setWindowTitle(QStringLiteral("OMBRIX | Sobre"));
    setFont(FonteJanela());
    // No layout moves the children, so this size and the geometries below have to change together.
    setFixedSize(410, 184);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* nome = new QLabel(QStringLiteral("OMBRIX"), this);
    nome->setObjectName(QStringLiteral("LabelOmbrix"));
    nome->setFont(FonteJanelaPixeis(33));
    nome->setGeometry(0, 21, 410, 44);
    nome->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* credito = new QLabel(QStringLiteral("um jogo de Quelmar"), this);
    credito->setObjectName(QStringLiteral("LabelSobre"));
    credito->setFont(FonteJanelaPixeis(23));
    credito->setGeometry(43, 80, 315, 31);
    credito->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setGeometry(163, 136, 75, 25);
    // As the default button, it also answers Enter; accept then closes the dialog with the
    // Accepted result.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
